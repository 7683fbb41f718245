#pragma once

#include <cairo.h>

#include <memory>

namespace rampiro::baker {

/// A Cairo drawing context that closes itself, and stands wherever Cairo asks for a `cairo_t*`.
class Canvas {
public:
    explicit Canvas(cairo_surface_t* surface) : _context(cairo_create(surface), cairo_destroy) {}

    operator cairo_t*() const { return _context.get(); }

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

/// Puts back the transformation, clip and paint of a canvas at the end of a scope.
class SavedState {
public:
    explicit SavedState(cairo_t* canvas) : _canvas(canvas) { cairo_save(canvas); }
    ~SavedState() { cairo_restore(_canvas); }

    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* _canvas;
};

} // namespace rampiro::baker

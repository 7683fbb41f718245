#pragma once

#include "hosts/web/Canvas.hpp"
#include "hosts/web/PageServices.hpp"
#include "hosts/web/PageSystem.hpp"
#include "platform/core/Runtime.hpp"

namespace rampiro::web {

/// The platform in a web page. It owns the runtime; the page's scripts own the loop and the input, and call
/// it through the bindings in WebHost.cpp.
class WebHost {
public:
    /// `page` holds the services that page/main.js has made.
    WebHost(const Script& page, Size stageSize);

    Runtime& runtime() { return _runtime; }

    /// Runs what is due, and answers the milliseconds until more is.
    double update();

    /// Hands the painter a new frame, if anything has changed.
    void render();

private:
    PageSystem _system;
    Canvas _canvas;
    PageServices _services;
    Runtime _runtime;
};

} // namespace rampiro::web

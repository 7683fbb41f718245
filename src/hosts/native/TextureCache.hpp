#pragma once

#include "hosts/native/Sdl.hpp"

#include <algorithm>
#include <map>

namespace rampiro::native {

/// A picture or a run of text, ready to be drawn at one size.
struct Rendition {
    Texture texture; ///< null when there is nothing to draw
    int width = 0;
    int height = 0;
    bool opaque = false;
    double scale = 0; ///< pixels to a pixel of the picture's file
    int baseline = 0; ///< of a text, in pixels from the top
    std::shared_ptr<const void> source;

    std::size_t bytes() const { return sizeof(*this) + sizeof(Uint32) * width * height; }
};

/// Keeps the renditions of the last frame, and as many older ones as fit in a budget.
template <typename Key>
class TextureCache {
public:
    explicit TextureCache(std::size_t spareBytes) : _spareBytes(spareBytes) {}

    /// An empty rendition, for the caller to fill, when the key is new.
    Rendition& use(const Key& key) {
        Entry& entry = _entries[key];
        entry.lastFrame = _frame;
        return entry.rendition;
    }

    void endFrame() {
        std::size_t spare = 0;
        for (const auto& [key, entry] : _entries) {
            spare += entry.lastFrame == _frame ? 0 : entry.rendition.bytes();
        }
        while (spare > _spareBytes) {
            const auto oldest = std::ranges::min_element(
                _entries, {}, [](const auto& keyed) { return keyed.second.lastFrame; });
            spare -= oldest->second.rendition.bytes();
            _entries.erase(oldest);
        }
        ++_frame;
    }

    void clear() { _entries.clear(); }

private:
    struct Entry {
        Rendition rendition;
        long lastFrame = 0;
    };

    std::map<Key, Entry> _entries;
    std::size_t _spareBytes;
    long _frame = 0;
};

} // namespace rampiro::native

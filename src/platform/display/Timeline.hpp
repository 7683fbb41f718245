#pragma once

#include "platform/display/Sprite.hpp"

namespace rampiro {

/// A sprite whose parts move from key to key as its frames go by (docs/layouts.md). Frames count from 1; it
/// starts playing, and loops.
class Timeline : public Sprite {
public:
    explicit Timeline(const Placement& placement = {});

    bool isPlaying() const { return _playing; }

    void play() { _playing = true; }
    void stop() { _playing = false; }
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);

protected:
    void enterFrame() override;

private:
    struct Key {
        double frame;
        double value;
    };

    /// One property of one part.
    struct Track {
        WeakRef<DisplayObject> part;
        void (*set)(DisplayObject&, double);
        std::vector<Key> keys;

        double valueAt(int frame) const;
    };

    void readTracks(const Xml& layout, DisplayObject& part);
    void showFrame(int frame);

    std::vector<Track> _tracks;
    int _totalFrames = 1;
    int _currentFrame = 1;
    bool _playing = true;
};

} // namespace rampiro

#pragma once

#include "platform/display/Sprite.hpp"
#include "platform/events/InputEvents.hpp"

namespace rampiro {

class TextField;

/// The top of the display tree: the area that the host shows, from (0, 0), in stage units. A touch that hits
/// nothing is the stage's own.
class Stage : public Sprite {
public:
    enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
    enum class ScaleMode { ShowAll, NoScale };

    explicit Stage(Size size) : _size(size) {}

    double stageWidth() const { return _size.width; }
    double stageHeight() const { return _size.height; }
    Size size() const { return _size; }

    /// Announces Event::RESIZE, also for the same size.
    void resize(Size size);

    /// What the layout code has asked for. Hosts always draw from the top left, at their best.
    Align align = Align::Centre;
    ScaleMode scaleMode = ScaleMode::ShowAll;
    std::string quality = "high";

    /// Until this is set, fingers only move the pointer.
    bool reportsTouchPoints = false;

    /// The editable field that takes the typing, or null. Giving up the focus for none closes the keyboard.
    TextField* focus() const;
    void setFocus(TextField* field);

    Point pointer() const { return _pointer; }
    void setPointer(Point pointer) { _pointer = pointer; }

    /// The innermost container or text field that takes a touch at that point.
    DisplayObject& targetAt(Point point);

    /// Where keys and turns of the device are aimed: the outermost root.
    DisplayObject& outermostRoot();

    bool autoOrients() const;
    Orientation deviceOrientation() const { return _deviceOrientation; }
    Orientation orientation() const { return _orientation; }
    void setOrientation(Orientation orientation);

    /// The host's notice that the device was turned. The stage follows unless a listener objects.
    void turnDevice(Orientation orientation);

    /// Whether anything that shows has changed since the last render().
    bool needsRender() const { return _needsRender; }
    void requestRender() const { _needsRender = true; }
    void render(Surface& surface);

private:
    const Stage* asStage() const override { return this; }

    Size _size;
    Point _pointer;
    WeakRef<TextField> _focus;
    Orientation _deviceOrientation = Orientation::Unknown;
    Orientation _orientation = Orientation::Default;
    mutable bool _needsRender = true;
};

} // namespace rampiro

#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/geom/Matrix.hpp"
#include "platform/library/Placement.hpp"

namespace rampiro {

class Stage;
class Surface;
struct Paint;

/// Anything on the display tree. Position, size and bounds are in the parent's coordinates, and rotation is
/// in degrees clockwise. A parent shares the ownership of its children with whoever else keeps them, so make
/// them with std::make_shared or Library::create.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(const Placement& placement = {});

    /// "instance" and a number, until it is given another.
    virtual const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    Sprite* parent() const { return _parent; }

    /// Null while the object is not on the stage.
    Stage* stage();

    virtual double x() const { return _matrix.tx; }
    virtual double y() const { return _matrix.ty; }
    virtual double rotation() const { return _rotation; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    virtual void setX(double x);
    virtual void setY(double y);
    virtual void setRotation(double degrees);
    virtual void setScaleX(double scale);
    virtual void setScaleY(double scale);

    Point position() const { return {x(), y()}; }
    void setPosition(Point position);

    /// Those of bounds(). Setting one scales the object.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    const Matrix& matrix() const { return _matrix; }
    void setMatrix(const Matrix& matrix);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    virtual void setVisible(bool visible);

    /// Whether it is on the stage with nothing invisible above it.
    bool isShowing() const;

    /// Touches go through an object that is not touchable, and through all that it holds.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    /// Around everything in the object, hidden children too.
    Rectangle bounds() const { return boundsUnder(_matrix); }
    Rectangle stageBounds() const { return boundsUnder(stageMatrix()); }
    virtual Rectangle boundsUnder(const Matrix& matrix) const;

    /// From the object's own coordinates to the stage's, or to those of the top of its tree.
    Matrix stageMatrix() const;
    Point localToGlobal(Point point) const { return stageMatrix().transformPoint(point); }
    Point globalToLocal(Point point) const;

    /// The pointer, in the object's own coordinates.
    Point mousePosition() const;

    /// Whether a stage point lies within the bounds, or by shape on one of the visible pictures, shapes and
    /// texts as they are turned. A picture's transparent pixels count.
    bool hitTestPoint(Point stagePoint, bool byShape = false) const;

    /// Subscribing to Event::ENTER_FRAME starts the frame callbacks.
    void addEventListener(std::string_view type, const Listener& listener,
                          ListenerOptions options = {}) override;

    std::string toString() const override;

protected:
    /// What the object itself draws, in its own coordinates.
    virtual Rectangle contentBounds() const { return {}; }
    virtual void draw(Surface& /*surface*/, const Paint& /*paint*/) {}

    /// The point is in the object's own coordinates.
    virtual bool covers(Point point) const { return contentBounds().contains(point); }

    /// Who gets a touch at a point of the object's own coordinates: null to let it through.
    virtual DisplayObject* touchTarget(Point point);

    /// Call when the object's look changes: nothing is redrawn while nothing that shows has changed.
    void invalidate();

    virtual void enterFrame();
    void receiveFrames();

    EventDispatcher* eventParent() const override;

private:
    friend class Runtime;
    friend class Sprite;
    friend class Stage;

    void place(const Xml& part);
    void change(double& property, double value);
    void composeMatrix();
    const Stage* showingStage() const;
    std::optional<Point> parentToLocal(Point point) const;
    virtual const Stage* asStage() const { return nullptr; }

    std::string _name;
    Sprite* _parent;
    Matrix _matrix;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _receivesFrames = false;
};

} // namespace rampiro

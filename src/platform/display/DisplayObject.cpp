/*
 * Keeps an object's placement and look, and asks the stage to render when a visible object
 * changes. Rotation and scales are stored beside the matrix: their setters rebuild it through
 * composeMatrix, while setMatrix derives them from it. The position lives only in the matrix.
 * Stage coordinates, hit tests and the search for the stage all follow the chain of parents, and
 * frame events arrive through the Runtime once an object has registered.
 */
#include "platform/display/DisplayObject.hpp"

#include "platform/core/Runtime.hpp"

namespace rampiro {

namespace {

std::string defaultName() {
    static unsigned long instances = 0;
    return "instance" + std::to_string(++instances);
}

} // namespace

// Only the pointer to the parent is set here. A name in the part replaces the default one, whose
// number is used up all the same.
DisplayObject::DisplayObject(const Placement& placement) : _name(defaultName()), _parent(placement.parent) {
    if (placement.part != nullptr) {
        place(*placement.part);
    }
}

Stage* DisplayObject::stage() {
    DisplayObject* top = this;
    while (top->_parent != nullptr) {
        top = top->_parent;
    }
    // Null when the topmost object is no stage. Unlike showingStage, this pays no heed to
    // visibility.
    return dynamic_cast<Stage*>(top);
}

void DisplayObject::setX(double x) {
    change(_matrix.tx, x);
}

void DisplayObject::setY(double y) {
    change(_matrix.ty, y);
}

void DisplayObject::setRotation(double degrees) {
    change(_rotation, degrees);
    composeMatrix();
}

void DisplayObject::setScaleX(double scale) {
    change(_scaleX, scale);
    composeMatrix();
}

void DisplayObject::setScaleY(double scale) {
    change(_scaleY, scale);
    composeMatrix();
}

void DisplayObject::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void DisplayObject::setWidth(double width) {
    // Measures the content without its own scale or rotation, so content 50 wide set to 100 gets a
    // scale of 2. Empty content keeps its scale, as there is nothing to divide by.
    if (const double natural = boundsUnder({}).width; natural > 0) {
        DisplayObject::setScaleX(width / natural);
    }
}

void DisplayObject::setHeight(double height) {
    if (const double natural = boundsUnder({}).height; natural > 0) {
        DisplayObject::setScaleY(height / natural);
    }
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    if (matrix == _matrix) {
        return;
    }
    _matrix = matrix;
    _rotation = toDegrees(matrix.rotationRadians());
    _scaleX = std::hypot(matrix.a, matrix.b);
    // A length cannot show mirroring, so the sign of the determinant goes to the vertical scale: a
    // = -1, d = 1 gives scales 1 and -1. The given matrix itself is kept, including any skew,
    // until composeMatrix next rebuilds it.
    _scaleY = std::copysign(std::hypot(matrix.c, matrix.d), matrix.a * matrix.d - matrix.b * matrix.c);
    invalidate();
}

void DisplayObject::setAlpha(double alpha) {
    change(_alpha, alpha);
}

void DisplayObject::setVisible(bool visible) {
    if (visible != _visible) {
        // An object reaches the stage only while visible, so the first call serves hiding and the
        // second serves showing.
        invalidate();
        _visible = visible;
        invalidate();
    }
}

bool DisplayObject::isShowing() const {
    return showingStage() != nullptr;
}

Rectangle DisplayObject::boundsUnder(const Matrix& matrix) const {
    return matrix.transformBounds(contentBounds());
}

Matrix DisplayObject::stageMatrix() const {
    return _parent != nullptr ? _matrix.then(_parent->stageMatrix()) : _matrix;
}

Point DisplayObject::globalToLocal(Point point) const {
    // A matrix that cannot be inverted, as with a scale of zero, falls back to a default one so
    // that there is always a point. hitTestPoint counts that case as a miss when it tests by
    // shape.
    return stageMatrix().inverted().value_or(Matrix{}).transformPoint(point);
}

Point DisplayObject::mousePosition() const {
    return globalToLocal(Runtime::current().stage().pointer());
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool byShape) const {
    if (!byShape) {
        // The upright box around the object on the stage counts here, so the empty corners beside
        // a rotated shape are hits too.
        return stageBounds().contains(stagePoint);
    }
    const std::optional<Matrix> inverse = stageMatrix().inverted();
    return inverse && covers(inverse->transformPoint(stagePoint));
}

void DisplayObject::addEventListener(std::string_view type, const Listener& listener,
                                     ListenerOptions options) {
    EventDispatcher::addEventListener(type, listener, options);
    if (type == Event::ENTER_FRAME) {
        receiveFrames();
    }
}

std::string DisplayObject::toString() const {
    return EventDispatcher::toString() + " " + name();
}

DisplayObject* DisplayObject::touchTarget(Point point) {
    // A touch on this object is handed to its parent, so one without a parent yields null even
    // when covered.
    return covers(point) ? _parent : nullptr;
}

void DisplayObject::invalidate() {
    if (const Stage* stage = showingStage()) {
        stage->requestRender();
    }
}

void DisplayObject::enterFrame() {
    Event event(Event::ENTER_FRAME);
    dispatchHere(event);
}

void DisplayObject::receiveFrames() {
    // The flag keeps the object from being registered again with each further listener.
    if (!_receivesFrames) {
        _receivesFrames = true;
        Runtime::current().addFrameReceiver(*this);
    }
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

void DisplayObject::place(const Xml& part) {
    if (const auto name = part.attribute("name")) {
        _name = *name;
    }
    _matrix.tx = part.number("x", 0);
    _matrix.ty = part.number("y", 0);
    // "scale" stands in for whichever axis is not given: scale 2 with scaleX 3 gives 3 across and
    // 2 down.
    _scaleX = part.number("scaleX", part.number("scale", 1));
    _scaleY = part.number("scaleY", part.number("scale", 1));
    _rotation = part.number("rotation", 0);
    _alpha = part.number("alpha", 1);
    _visible = part.flag("visible", true);
    _touchable = part.flag("touchable", true);
    // Comes last, because it reads the rotation and scales set above; it keeps tx and ty.
    composeMatrix();
}

void DisplayObject::change(double& property, double value) {
    if (property != value) {
        property = value;
        invalidate();
    }
}

void DisplayObject::composeMatrix() {
    const double cosine = std::cos(toRadians(_rotation));
    const double sine = std::sin(toRadians(_rotation));
    // A rotation of 90 degrees with scales 2 and 1 gives about 0, 2, -1, 0. Skew has no place in
    // this form, so any that setMatrix brought in is lost.
    _matrix = {cosine * _scaleX, sine * _scaleX, -sine * _scaleY, cosine * _scaleY, _matrix.tx, _matrix.ty};
}

std::optional<Point> DisplayObject::parentToLocal(Point point) const {
    const std::optional<Matrix> inverse = _matrix.inverted();
    return inverse ? std::optional(inverse->transformPoint(point)) : std::nullopt;
}

const Stage* DisplayObject::showingStage() const {
    const DisplayObject* top = this;
    // Stops at the first hidden object, so a hidden ancestor cuts everything below it off from the
    // stage.
    while (top->_visible && top->_parent != nullptr) {
        top = top->_parent;
    }
    return top->asStage();
}

} // namespace rampiro

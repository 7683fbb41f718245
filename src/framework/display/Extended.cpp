/*
 * Adds change events, linked visibility and opacity, and an announced end to a display container.
 * The geometry setters skip a value that is already there, pass a new one to the base class and
 * dispatch a DimensionEvent if somebody listens. Composite changes run inside quietly(), which
 * mutes the inner setters through _suspended, and are then reported once. The same flag serves
 * callers who want to gather several changes, with _beforeSuspension as the state to compare with.
 */
#include "framework/display/Extended.hpp"

#include "framework/display/Snapshot.hpp"
#include "framework/utils/ChildrenUtil.hpp"
#include "framework/utils/MatrixUtil.hpp"

#include <utility>

namespace rampiro {

template <typename Base>
Extended<Base>::Extended(const Placement& placement, const Value& properties) : Base(placement) {
    // The given name is kept before the properties are applied, as they may set another. name()
    // compares with it to tell a default name from a chosen one.
    if (this->parent() == nullptr) {
        _nameWithoutParent = Base::name();
    }
    set(properties);
}

// Worked out when asked for, since a constructor cannot know the class that is being built.
template <typename Base>
const std::string& Extended<Base>::name() const {
    constexpr std::string_view DEFAULT_WORD = "instance";
    const std::string& given = Base::name();
    const std::size_t word = given == _nameWithoutParent ? given.find(DEFAULT_WORD) : std::string::npos;
    if (word == std::string::npos) {
        return given;
    }
    // For a class called Menu, "instance12" becomes "Menu12". The result lives in a member because
    // a reference is returned; the next call writes over it.
    _nameWithClass = given;
    return _nameWithClass.replace(word, DEFAULT_WORD.size(), getClassName(*this));
}

template <typename Base>
void Extended<Base>::set(const Value& properties) {
    Snapshot::set(*this, properties, {.onlyOwnProperties = true});
}

// An earlier opacity is not kept: an object at 0.5 that is hidden and shown again comes back at 1.
template <typename Base>
void Extended<Base>::setVisible(bool visible) {
    Base::setVisible(visible);
    this->setAlpha(visible ? 1 : 0);
}

template <typename Base>
void Extended<Base>::setTotalAlpha(double alpha) {
    this->setAlpha(alpha);
    // The base's setter is called on purpose; this class's own would put an opacity of 0.4 back to
    // 1.
    Base::setVisible(alpha != 0);
}

template <typename Base>
void Extended<Base>::setScale(double scale) {
    // Taken before either scale changes, so that one event can name all that differs afterwards.
    // If the caller has suspended events, quietly() restores that state and nothing is sent here.
    const Dimensions before = dimensions();
    quietly([&] {
        setScaleX(scale);
        setScaleY(scale);
    });
    reportChangesFrom(before);
}

template <typename Base>
void Extended<Base>::setCScale(double scale) {
    Matrix matrix = this->matrix();
    // Halfway along the bounds, read before the matrix changes: x 10 and width 40 give 30.
    const Point centre{this->x() + this->width() / 2, this->y() + this->height() / 2};
    MatrixUtil::scaleAroundExternalPoint(matrix, centre, scale, scale);
    this->setMatrix(matrix);
}

template <typename Base>
void Extended<Base>::setX(double x) {
    if (x != this->x()) {
        Base::setX(x);
        someDimensionsAreUpdated({"x"});
    }
}

template <typename Base>
void Extended<Base>::setY(double y) {
    if (y != this->y()) {
        Base::setY(y);
        someDimensionsAreUpdated({"y"});
    }
}

template <typename Base>
void Extended<Base>::setWidth(double width) {
    if (width != this->width()) {
        // The base may reach the width through the scale setter, whose own event is muted here.
        // The event names the width alone but carries the full dimensions.
        quietly([&] { Base::setWidth(width); });
        someDimensionsAreUpdated({"width"});
    }
}

template <typename Base>
void Extended<Base>::setHeight(double height) {
    if (height != this->height()) {
        quietly([&] { Base::setHeight(height); });
        someDimensionsAreUpdated({"height"});
    }
}

template <typename Base>
void Extended<Base>::setScaleX(double scale) {
    if (scale != this->scaleX()) {
        Base::setScaleX(scale);
        someDimensionsAreUpdated({"scaleX"});
    }
}

template <typename Base>
void Extended<Base>::setScaleY(double scale) {
    if (scale != this->scaleY()) {
        Base::setScaleY(scale);
        someDimensionsAreUpdated({"scaleY"});
    }
}

template <typename Base>
void Extended<Base>::setNotDispatchDimensionsUpdateEvents(bool suspended) {
    // The flag has to change before the report, which is silent while it is set. Only the two ends
    // are compared, so x going from 0 to 50 and back is not named. The exchange empties the stored
    // state, and unsetting twice reports once.
    _suspended = suspended;
    if (suspended) {
        _beforeSuspension = dimensions();
    } else if (const std::optional<Dimensions> before = std::exchange(_beforeSuspension, std::nullopt)) {
        reportChangesFrom(*before);
    }
}

template <typename Base>
void Extended<Base>::someDimensionsAreUpdated(std::initializer_list<std::string_view> names) {
    if (reportsGeometry()) {
        this->dispatchEvent(
            DimensionEvent(DimensionEvent::UPDATED, {names.begin(), names.end()}, dimensions()));
    }
}

template <typename Base>
void Extended<Base>::clear() {
    // Comes first, so that listeners such as a ButtonDispatcher still find the object as it was.
    // Forgetting the suspended state then keeps a later unsetting from reporting old changes.
    announceWillClear();
    _beforeSuspension.reset();
    Snapshot::clearItem(*this);
    Snapshot::clearItemsSaves(ChildrenUtil::getChildren(*this));
}

template <typename Base>
void Extended<Base>::announceWillClear() {
    // The flag is set before the dispatch, so a listener that calls clear() in turn causes no
    // second announcement.
    if (!std::exchange(_willClearDispatched, true)) {
        this->dispatchEvent(CustomEvent(CustomEvent::WILL_CLEARED));
    }
}

template <typename Base>
Dimensions Extended<Base>::dimensions() const {
    return {this->x(), this->y(), this->width(), this->height(), this->scaleX(), this->scaleY()};
}

template <typename Base>
bool Extended<Base>::reportsGeometry() const {
    return !_suspended && this->hasEventListener(DimensionEvent::UPDATED);
}

template <typename Base>
void Extended<Base>::reportChangesFrom(const Dimensions& before) {
    const Dimensions now = dimensions();
    if (std::vector<std::string> names = now.changesFrom(before); reportsGeometry() && !names.empty()) {
        this->dispatchEvent(DimensionEvent(DimensionEvent::UPDATED, std::move(names), now));
    }
}

template <typename Base>
void Extended<Base>::quietly(const std::function<void()>& change) {
    // Puts back the former value instead of false, so that a change made during a caller's
    // suspension does not end it.
    const bool wasSuspended = std::exchange(_suspended, true);
    change();
    _suspended = wasSuspended;
}

// The member templates are defined in this file, so another base class needs a line here and its
// extern counterpart in the header.
template class Extended<Sprite>;
template class Extended<Timeline>;

} // namespace rampiro

#pragma once

#include "framework/core/Value.hpp"
#include "framework/events/CustomEvent.hpp"
#include "framework/events/DimensionEvent.hpp"
#include "platform/display/Timeline.hpp"

namespace rampiro {

/// What an extended display object adds, whichever container it is built on.
class ExtendedProperties {
public:
    virtual ~ExtendedProperties() = default;

    /// Any opacity; the object is visible unless it is 0.
    virtual void setTotalAlpha(double alpha) = 0;

    /// Both scales at once: from the origin, or about the centre of the bounds.
    virtual void setScale(double scale) = 0;
    virtual void setCScale(double scale) = 0;
};

/// The one behaviour of SpriteExtended and TimelineExtended: visibility tied to opacity, a DimensionEvent for
/// each change of geometry while somebody listens, and a life that ends in clear().
template <typename Base>
class Extended : public Base, public ExtendedProperties {
public:
    /// The properties are a record as Snapshot::set takes it.
    explicit Extended(const Placement& placement = {}, const Value& properties = {});

    /// An object made without a parent has its class's name in place of "instance".
    const std::string& name() const override;

    /// Properties that the object lacks are skipped.
    void set(const Value& properties);

    /// Also sets the opacity, to 1 or 0.
    void setVisible(bool visible) override;
    bool totalVisible() const { return this->visible(); }
    void setTotalVisible(bool visible) { setVisible(visible); }
    double totalAlpha() const { return this->alpha(); }
    void setTotalAlpha(double alpha) override;

    double scale() const { return this->scaleX(); }
    double CScale() const { return this->scaleX(); }
    void setScale(double scale) override;
    void setCScale(double scale) override;

    void setX(double x) override;
    void setY(double y) override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setScaleX(double scale) override;
    void setScaleY(double scale) override;

    /// While this is set, changes of geometry gather; they are announced as one when it is unset.
    bool notDispatchDimensionsUpdateEvents() const { return _suspended; }
    void setNotDispatchDimensionsUpdateEvents(bool suspended);
    void someDimensionsAreUpdated(std::initializer_list<std::string_view> names);

    /// An override calls announceWillClear(), removes its own listeners and then calls its base.
    virtual void clear();
    bool willClearDispatched() const { return _willClearDispatched; }

protected:
    /// Announces CustomEvent::WILL_CLEARED, the first time only.
    void announceWillClear();

private:
    Dimensions dimensions() const;
    bool reportsGeometry() const;
    void reportChangesFrom(const Dimensions& before);

    /// For a change that passes through other setters, which must not report on their own.
    void quietly(const std::function<void()>& change);

    std::optional<std::string> _nameWithoutParent;
    mutable std::string _nameWithClass;
    std::optional<Dimensions> _beforeSuspension;
    bool _suspended = false;
    bool _willClearDispatched = false;
};

extern template class Extended<Sprite>;
extern template class Extended<Timeline>;

} // namespace rampiro

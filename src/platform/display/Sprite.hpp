#pragma once

#include "platform/display/DisplayObject.hpp"

namespace rampiro {

/// A container, drawn from its first child to its last. Misuse (an index out of range, another's child, a
/// container put inside itself) throws std::logic_error.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    explicit Sprite(const Placement& placement = {});
    ~Sprite() override;

    const Children& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObject& getChildAt(int index) const;
    int getChildIndex(const DisplayObject& child) const;

    /// The lowest direct child of that name, or null.
    DisplayObject* getChildByName(std::string_view name) const;

    /// An optional part of the layout: null when it is absent or of another class.
    template <typename Class = DisplayObject>
    Class* findChild(std::string_view name) const {
        return dynamic_cast<Class*>(getChildByName(name));
    }

    /// A part that the layout must have.
    template <typename Class = DisplayObject>
    Class& child(std::string_view name) const {
        Class* found = findChild<Class>(name);
        if (found == nullptr) {
            throwMissingPart(name, typeid(Class));
        }
        return *found;
    }

    /// Whether the object is this one or lies inside it at any depth.
    bool contains(const DisplayObject& object) const;

    /// The child leaves its present parent first, which may be this one.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// The child is destroyed unless somebody keeps it.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject& child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void setChildIndex(DisplayObject& child, int index);
    void bringToFront(DisplayObject& child) { setChildIndex(child, numChildren() - 1); }

    /// When false, touches on the children are the sprite's own.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool mouseChildren) { _mouseChildren = mouseChildren; }

    /// Whether the mouse shows a hand over it.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool buttonMode) { _buttonMode = buttonMode; }

    Rectangle boundsUnder(const Matrix& matrix) const override;

protected:
    /// Adds the children that a placement's symbol draws. The constructor does it, except for roots.
    void buildParts(const Placement& placement);
    static bool isPart(const Xml& node);

    void draw(Surface& surface, const Paint& paint) override;
    bool covers(Point point) const override;
    DisplayObject* touchTarget(Point point) override;

private:
    void releaseChildren();
    [[noreturn]] void throwMissingPart(std::string_view name, const std::type_info& type) const;

    Children _children;
    bool _mouseChildren = true;
    bool _buttonMode = false;
};

} // namespace rampiro

/*
 * Keeps an ordered list of children that serves both drawing and touches: draw() goes from first
 * to last and touchTarget() from last to first, so the child on top is asked first. Adding and
 * removing keep two things in step, the entry in the list and the child's raw pointer to its
 * parent. Matrices and alpha are combined on the way down the tree, while points are turned into
 * each child's own coordinates.
 */
#include "platform/display/Sprite.hpp"

#include "platform/core/Trace.hpp"
#include "platform/host/Graphics.hpp"
#include "platform/library/Library.hpp"

#include <algorithm>

namespace rampiro {

Sprite::Sprite(const Placement& placement) : DisplayObject(placement) {
    try {
        buildParts(placement);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the children are
        // let go here.
        releaseChildren();
        throw;
    }
}

Sprite::~Sprite() {
    releaseChildren();
}

DisplayObject& Sprite::getChildAt(int index) const {
    // A negative index turns into a huge unsigned one, so at() throws for it as well.
    return *_children.at(static_cast<std::size_t>(index));
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    const auto found = std::find_if(_children.begin(), _children.end(),
                                    [&child](const auto& other) { return other.get() == &child; });
    // removeChild() and setChildIndex() rely on this throw to refuse a stranger before anything
    // has changed.
    if (found == _children.end()) {
        throw std::invalid_argument("[Sprite] " + child.name() + " is not a child of " + name());
    }
    return static_cast<int>(found - _children.begin());
}

DisplayObject* Sprite::getChildByName(std::string_view name) const {
    const auto found = std::find_if(_children.begin(), _children.end(),
                                    [name](const auto& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : found->get();
}

bool Sprite::contains(const DisplayObject& object) const {
    const DisplayObject* ancestor = &object;
    while (ancestor != nullptr && ancestor != this) {
        ancestor = ancestor->_parent;
    }
    return ancestor != nullptr;
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (index < 0 || index > numChildren()) {
        throw std::out_of_range("[Sprite] " + name() + " has no place " + std::to_string(index));
    }
    const auto* container = dynamic_cast<const Sprite*>(child.get());
    if (!child || (container != nullptr && container->contains(*this))) {
        throw std::invalid_argument("[Sprite] " + name() + " cannot take that child");
    }
    // A part that has just been built knows its parent but is not among its children yet.
    if (child->_parent != nullptr) {
        // The place it leaves needs redrawing too, so this comes while the child still hangs
        // there.
        child->invalidate();
        std::erase(child->_parent->_children, child);
    }
    child->_parent = this;
    child->invalidate();
    // Leaving this same sprite shortens the list after the index was checked. With three children,
    // addChild() of the first asks for place 3; two remain, so it goes in at 2, the end.
    _children.insert(_children.begin() + std::min(index, numChildren()), std::move(child));
}

std::shared_ptr<DisplayObject> Sprite::removeChild(DisplayObject& child) {
    return removeChildAt(getChildIndex(child));
}

std::shared_ptr<DisplayObject> Sprite::removeChildAt(int index) {
    std::shared_ptr<DisplayObject> child = _children.at(static_cast<std::size_t>(index));
    child->invalidate();
    child->_parent = nullptr;
    _children.erase(_children.begin() + index);
    return child;
}

void Sprite::setChildIndex(DisplayObject& child, int index) {
    // A bad index throws here, before the child is taken out. The index is the final one: moving A
    // to 2 in A, B, C leaves B, C and then gives B, C, A.
    if (&getChildAt(index) != &child) {
        addChildAt(removeChild(child), index);
    }
}

Rectangle Sprite::boundsUnder(const Matrix& matrix) const {
    Rectangle bounds{matrix.tx, matrix.ty, 0, 0};
    for (const auto& child : _children) {
        // The combined matrix goes down to the child, so a turned sprite is measured by its turned
        // children and not by a turned box around them.
        bounds = bounds.united(child->boundsUnder(child->_matrix.then(matrix)));
    }
    return bounds;
}

void Sprite::buildParts(const Placement& placement) {
    if (placement.contents == nullptr) {
        return;
    }
    for (const Xml& part : placement.contents->nodes) {
        if (isPart(part)) {
            addChild(Library::current().createPart(part, *this));
        }
    }
}

// Timeline's constructor matches layout nodes to children by this same test, so both must go on
// using it.
bool Sprite::isPart(const Xml& node) {
    return !node.isText() && node.name != "key";
}

void Sprite::draw(Surface& surface, const Paint& paint) {
    for (const auto& child : _children) {
        if (child->_visible && child->_alpha > 0) {
            // A child's alpha above 1 counts as 1: under a paint of 0.5, a child at 3 is drawn at
            // 0.5.
            const double alpha = paint.alpha * std::min(child->_alpha, 1.0);
            child->draw(surface, {child->_matrix.then(paint.matrix), alpha, paint.clip});
        }
    }
}

bool Sprite::covers(Point point) const {
    return std::any_of(_children.begin(), _children.end(), [point](const auto& child) {
        const std::optional<Point> local = child->parentToLocal(point);
        return child->_visible && local && child->covers(*local);
    });
}

DisplayObject* Sprite::touchTarget(Point point) {
    // A child that is skipped, or that returns null, leaves the touch to the children beneath it.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (!(*child)->_visible || !(*child)->_touchable) {
            continue;
        }
        const std::optional<Point> local = (*child)->parentToLocal(point);
        if (DisplayObject* target = local ? (*child)->touchTarget(*local) : nullptr) {
            return _mouseChildren ? target : this;
        }
    }
    return nullptr;
}

// Clears only the raw pointers to this sprite, which would otherwise dangle; the shares in the
// list go with the list.
void Sprite::releaseChildren() {
    // Some outlive this sprite in the hands of others.
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
}

// child() ends here both when the name is absent and when the part is of another class.
void Sprite::throwMissingPart(std::string_view name, const std::type_info& type) const {
    throw std::out_of_range("[Sprite] the layout of " + this->name() + " lacks the " + unqualifiedName(type) +
                            " \"" + std::string(name) + "\"");
}

} // namespace rampiro

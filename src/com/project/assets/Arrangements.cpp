/*
 * Moves the owner's parts to the places of the same-named guides in a chosen arrangement,
 * recording each old matrix in _moved. The next apply first puts those back, so arrangements do
 * not add up.
 */
#include "com/project/assets/Arrangements.hpp"

namespace rampiro {

void Arrangements::apply(std::string_view name) {
    for (const auto& [part, matrix] : _moved) {
        part->setMatrix(matrix);
    }
    _moved.clear();

    if (const auto* all = _owner.findChild<Sprite>("arrangements")) {
        if (const auto* guides = all->findChild<Sprite>(name)) {
            follow(_owner, *guides);
        }
    }
}

void Arrangements::follow(Sprite& container, const Sprite& guides) {
    for (const auto& guide : guides.children()) {
        DisplayObject& part = container.child(guide->name());
        // The old matrix is saved before it is overwritten. Only a pointer to the part is kept, so
        // the part must outlive the entry.
        _moved.emplace_back(&part, part.matrix());
        part.setMatrix(guide->matrix());

        auto* innerParts = dynamic_cast<Sprite*>(&part);
        const auto* innerGuides = dynamic_cast<const Sprite*>(guide.get());
        if (innerParts != nullptr && innerGuides != nullptr) {
            follow(*innerParts, *innerGuides);
        }
    }
}

} // namespace rampiro

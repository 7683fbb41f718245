#pragma once

#include "com/project/sections/Address.hpp"
#include "platform/display/Timeline.hpp"

namespace rampiro {

/// The base of every screen. Screens are placed once in the root's main container and live for the whole
/// run. The root announces each new address to all of them: its owners show themselves and the others hide.
///
/// A screen is built off the stage and before its later siblings, so its constructor reaches neither.
class Section : public Timeline {
public:
    Section(const Placement& placement, std::string_view mainAddress);

    const std::string& internalAddress() const { return _addresses.front(); }
    void addInternalAddress(std::string_view address) { _addresses.emplace_back(address); }
    bool ownThisSection(std::string_view address) const;

    void TopLevel_sectionWillAppearHandler(std::string_view address);

    /// Makes the screen visible and opaque, where the layout put it.
    virtual void show(std::string_view address);

    /// Makes the screen transparent only: each screen decides when it turns invisible.
    virtual void hide();

    /// The end of a fade-out: invisible and out of view.
    void hided();

    bool showed() const { return _showed; }

    /// For a screen with work to do at its first appearance, which clears it itself.
    bool firstTimeAppearing = true;

private:
    std::vector<std::string> _addresses;
    Point _editorPosition;
    bool _showed = true;
};

} // namespace rampiro

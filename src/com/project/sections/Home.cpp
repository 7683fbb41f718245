/*
 * Runs the main menu: its side buttons turn their FIRED events into requests to move ahead to a
 * section. Outside the phone layout it also registers the settings and credits addresses as its
 * own, listens for background clicks and spreads its buttons over the visible area. The mode
 * buttons hold an input state that is released shortly after showing and again on hiding.
 */
#include "com/project/sections/Home.hpp"

#include "com/project/assets/Pixels.hpp"
#include "com/project/buttons/MultiIOButton.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "framework/core/TopLevel.hpp"
#include "platform/time/Tweens.hpp"

namespace rampiro {

namespace {

constexpr double SECONDS_TO_SETTLE = 0.1;

} // namespace

Home::Home(const Placement& placement)
    : Section(placement, address::HOME), TL_settingsButton(child("settingsButton")),
      TL_creditsButton(child("creditsButton")), TL_highscoresButton(child("highscoresButton")) {
    bindModeButtons();
    TL_settingsButton.addEventListener(ButtonEvent::FIRED, {this, &Home::TL_settingsButton_firedHandler});
    TL_creditsButton.addEventListener(ButtonEvent::FIRED, {this, &Home::TL_creditsButton_firedHandler});
    TL_highscoresButton.addEventListener(ButtonEvent::FIRED, {this, &Home::TL_highscoresButton_firedHandler});

    if (!Vars::isPhoneLayout()) {
        addInternalAddress(address::CREDITS);
        addInternalAddress(address::SETTINGS);
        TopLevel::stage().addEventListener(MouseEvent::CLICK, {this, &Home::stage_clickHandler});
        // Needs the list filled by bindModeButtons. It shifts the buttons from where they stand,
        // so a second call would move them twice as far.
        spreadButtons();
    }
}

void Home::spreadButtons() {
    const auto [width, height] = Vars::TABLET_DESIGN_AREA;
    // The margin is half of what the visible area has beyond the design: 100 wider and 40 taller
    // gives 50 and 20. Mode buttons then go down by 20, the others right by 50 and up by 20.
    // Rounding to a pixel comes before the shift, so all move by the same amounts.
    const Point margin = nearestPixel(
        Point{(RectangleVisible::width() - width) / 2, (RectangleVisible::height() - height) / 2});
    for (MultiIOButton* button : _modeButtons) {
        button->setY(button->y() + margin.y);
    }
    for (DisplayObject* button : {&TL_highscoresButton, &TL_settingsButton, &TL_creditsButton}) {
        button->setPosition(button->position() + Point{margin.x, -margin.y});
    }
}

void Home::bindModeButtons() {
    _modeButtons = {&child<MultiIOButton>("singlePlayerButton"), &child<MultiIOButton>("challengeButton")};
    if (auto* multiPlayerButtonUI = findChild<MultiIOButton>("multiPlayerButton")) {
        // Two players on one screen need two touch points, except in local testing. The button
        // joins the list even when hidden, so it is moved and released with the rest.
        multiPlayerButtonUI->setVisible(Vars::maxTouchPoints >= 2 || Vars::localBrixoTesting);
        _modeButtons.push_back(multiPlayerButtonUI);
    }
}

void Home::show(std::string_view address) {
    Section::show(address);
    // A hide within this time leaves the call pending; it then only repeats the release that hide
    // has already made.
    tweens::delayedCall(*this, SECONDS_TO_SETTLE, [this] { releaseModeButtons(); });
}

void Home::hide() {
    Section::hide();
    setVisible(false);
    releaseModeButtons();
}

void Home::TL_settingsButton_firedHandler() {
    dispatchEvent(ProjectEvent::ahead(address::SETTINGS));
}

void Home::TL_creditsButton_firedHandler() {
    dispatchEvent(ProjectEvent::ahead(address::CREDITS));
}

void Home::TL_highscoresButton_firedHandler() {
    dispatchEvent(ProjectEvent::ahead(address::HIGHSCORE));
}

void Home::releaseModeButtons() {
    for (MultiIOButton* button : _modeButtons) {
        button->setInputStayedOnMe(false);
    }
}

void Home::stage_clickHandler(const Event& event) {
    const bool underPopUp = Vars::sectionNow == address::CREDITS || Vars::sectionNow == address::SETTINGS;
    // A click on a button has that button as its target, so only one on the menu's own background
    // closes the pop-up.
    if (underPopUp && event.target() == this) {
        dispatchEvent(ProjectEvent::back());
    }
}

} // namespace rampiro

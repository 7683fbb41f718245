/*
 * Serves two addresses with one screen: browsing the charts by track, and choosing an opponent.
 * setMode stores the address and sets up the title, shared buttons, panels and charts to match;
 * later steps ask isChoosing, which reads that stored address. A choice dims or lights the ahead
 * button, through forgetOpponent and the GHOST_SELECTED event. show and hide also share the tweens
 * of this object, so each cancels what the other left pending.
 */
#include "com/project/sections/Highscore.hpp"

#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/ChartTrackPicker.hpp"
#include "com/project/assets/SelectGhostPanel.hpp"
#include "com/project/buttons/AheadButton.hpp"
#include "com/project/buttons/BackButton.hpp"
#include "framework/localization/Localizator.hpp"
#include "platform/core/Strings.hpp"
#include "platform/time/Tweens.hpp"

namespace rampiro {

namespace {

/// So that the release which opened the screen does not also pick a track.
constexpr double ARMING_SECONDS = 0.2;
constexpr double FADE_SECONDS = 0.1;

} // namespace

Highscore::Highscore(const Placement& placement)
    : Section(placement, address::HIGHSCORE), _titleText(child<TextField>("titleText")),
      _trackPicker(child<ChartTrackPicker>("trackPicker")),
      _searchPanel(child<SelectGhostPanel>("selectGhostPanel")), _charts{&child<HighscorePanel>(
                                                                     "bestEverTimesPanel")} {
    addInternalAddress(address::SELECT_GHOST);
    // The weekly chart is optional. Code that handles charts goes through _charts, so it works
    // with one or two.
    if (auto* weekly = findChild<HighscorePanel>("weeklyBestTimes")) {
        _charts.push_back(weekly);
    }
    Section::hide();
    // Called directly, so the screen starts out hidden without the delay that hide puts before it.
    hided();

    _searchPanel.addEventListener(SelectGhostPanel::SEARCH_STARTED, {this, &Highscore::forgetOpponent});
    // Listening in the capture phase on the stage catches the event whichever object below it
    // sends it.
    TopLevel::stage().addEventListener(ProjectEvent::GHOST_SELECTED,
                                       {this, &Highscore::stage_ghostSelectedHandler}, {.useCapture = true});
    if (Vars::isTestingOffDevice()) {
        TopLevel::stage().addEventListener(MouseEvent::CLICK, {this, &Highscore::titleText_clickHandler});
    }
}

void Highscore::show(std::string_view address) {
    // A hide less than FADE_SECONDS ago still has its hided call waiting, which would strike the
    // screen just shown.
    tweens::killTweensOf(*this);
    Section::show(address);
    setTouchable(true);
    setMode(address);
    tweens::delayedCall(*this, ARMING_SECONDS, [this] {
        TopLevel::stage().addEventListener(MouseEvent::MOUSE_UP, {this, &Highscore::stage_mouseUpHandler});
    });
}

void Highscore::hide() {
    Section::hide();
    setTouchable(false);
    _searchPanel.stopEditing();
    TopLevel::stage().removeEventListener(MouseEvent::MOUSE_UP, {this, &Highscore::stage_mouseUpHandler});
    // Drops a mouse listener still waiting to be armed, which would otherwise be added to a hidden
    // screen. It must come before the next line, or it would cancel that call too.
    tweens::killTweensOf(*this);
    tweens::delayedCall(*this, FADE_SECONDS, [this] { hided(); });
}

void Highscore::setMode(std::string_view address) {
    // Must come first, as isChoosing decides nearly everything below.
    _mode = address;
    _titleText.setText(toUpperCase(isChoosing()
                                       ? Localizator::text("select") + " " + Localizator::text("ghost")
                                       : Localizator::text("highscore")));
    Main::root().aheadButton().setVisible(isChoosing());
    Main::root().aheadButton().setParentSection(address);
    Main::root().backButton().setParentSection(address);

    _trackPicker.setVisible(!isChoosing());
    _searchPanel.setVisible(isChoosing());
    _searchPanel.setMode(address);
    for (HighscorePanel* chart : _charts) {
        chart->setMode(address);
    }
    forgetOpponent();

    _searchPanel.refresh();
    // No track chosen yet, a trackId of 0, shows the charts of track 1.
    showChartsOf(std::max(Vars::trackId, 1));
    Vars::highscoresNeedToBeUpdated = false;
}

void Highscore::showChartsOf(int trackId) {
    if (!isChoosing()) {
        _trackPicker.pick(trackId);
    }
    for (HighscorePanel* chart : _charts) {
        chart->update(trackId, {}, true);
    }
}

// Does nothing while browsing, so Vars::ghostSelected then keeps its value. While choosing, the
// ahead button stays visible but dimmed until a new choice is made.
void Highscore::forgetOpponent() {
    if (!isChoosing()) {
        return;
    }
    Vars::ghostSelected = false;
    Main::root().aheadButton().setAlpha(REFUSED_ALPHA);
    _searchPanel.forgetChoice();
    for (HighscorePanel* chart : _charts) {
        chart->forgetChoice();
    }
}

void Highscore::stage_mouseUpHandler(const MouseEvent& event) {
    // The picker is asked by position even while it is hidden, so the mode has to be checked as
    // well.
    if (const std::optional<int> trackId = _trackPicker.trackAt(event.stagePoint); trackId && !isChoosing()) {
        showChartsOf(*trackId);
    }
}

void Highscore::stage_ghostSelectedHandler() {
    Main::root().aheadButton().setAlpha(1);
}

void Highscore::titleText_clickHandler(const MouseEvent& event) {
    if (showed() && _titleText.hitTestPoint(event.stagePoint)) {
        setMode(isChoosing() ? address::HIGHSCORE : address::SELECT_GHOST);
    }
}

} // namespace rampiro

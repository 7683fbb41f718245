/*
 * Lists opponents' races, found by a typed name or suggested by time. Leaving the input or closing
 * the soft keyboard starts a search if the text has changed, and an empty text asks for
 * suggestions instead. The last text, track and laps are remembered, so that refresh can tell
 * whether they were for the race chosen now.
 */
#include "com/project/assets/SelectGhostPanel.hpp"

#include "com/project/GameServer.hpp"
#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"
#include "framework/core/TopLevel.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {

namespace {

constexpr int SEARCH_ROWS = 6;
constexpr int PHONE_SEARCH_ROWS = 5;
constexpr const char* SUGGESTIONS = "suggestedTimes";

} // namespace

SelectGhostPanel::SelectGhostPanel(const Placement& placement)
    : HighscorePanel(placement, {.serviceURL = GameServer::GHOSTS_BY_NAME,
                                 .playerNumbers = Vars::isPhoneLayout() ? PHONE_SEARCH_ROWS : SEARCH_ROWS,
                                 .emptyKey = "emptyResults"}),
      _input(child<TextField>("playerNameText")) {
    GameServer::registerService(SUGGESTIONS, GameServer::GHOSTS_BY_TIME);
    setTimeTextsVisible(false);
    _input.addEventListener(Event::FOCUS_IN, {this, &SelectGhostPanel::input_focusInHandler});
    _input.addEventListener(Event::FOCUS_OUT, {this, &SelectGhostPanel::input_focusOutHandler});
}

void SelectGhostPanel::refresh() {
    if (_lastTrackIdUsed != Vars::trackId || _lastLapsUsed != Vars::laps) {
        // While 0 is stored, each refresh suggests afresh, until a newly entered text records its
        // track.
        _lastTrackIdUsed = 0;
        // Cleared together with the input, so that merely entering and leaving the empty field
        // does not count as a change.
        _lastStringSearched.clear();
        _input.setText("");
        suggest();
    }
}

void SelectGhostPanel::stopEditing() {
    if (TopLevel::stage().focus() == &_input) {
        TopLevel::stage().setFocus(nullptr);
    }
}

void SelectGhostPanel::suggest() {
    empty();
    setTimeTextsVisible(false);
    // On other screens the panel is only emptied and the server is not asked.
    if (Vars::sectionNow == address::SELECT_GHOST) {
        FormVariables fields = requestFields(Vars::trackId);
        fields["amount"] = std::to_string(Vars::bestTime(Vars::trackId, Vars::laps));
        ask(SUGGESTIONS, std::move(fields));
    }
}

void SelectGhostPanel::input_focusInHandler() {
    if (_input.text() == " ") {
        _input.setText("");
    }
    setTimeTextsVisible(false);
    marker().setVisible(false);
    // The keyboard can close while the input keeps its focus, so both events lead to the same
    // handler. If both come, the second finds the text equal to the last search and asks nothing
    // more.
    TopLevel::stage().addEventListener(Event::SOFT_KEYBOARD_DEACTIVATE,
                                       {this, &SelectGhostPanel::input_focusOutHandler});
}

void SelectGhostPanel::input_focusOutHandler() {
    TopLevel::stage().removeEventListener(Event::SOFT_KEYBOARD_DEACTIVATE,
                                          {this, &SelectGhostPanel::input_focusOutHandler});
    const std::string text = _input.text();
    if (text == _lastStringSearched) {
        // Brings back the times and the marker that input_focusInHandler hid, since the rows of
        // that search still stand.
        if (!text.empty() && hasRows()) {
            setTimeTextsVisible(true);
            marker().setVisible(true);
        }
        return;
    }
    _lastStringSearched = text;
    _lastTrackIdUsed = Vars::trackId;
    _lastLapsUsed = Vars::laps;
    dispatchEvent(Event(SEARCH_STARTED));
    if (text.empty()) {
        suggest();
    } else {
        update(Vars::trackId, text);
    }
}

} // namespace rampiro

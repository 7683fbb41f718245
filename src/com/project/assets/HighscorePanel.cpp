/*
 * Asks the game server for a chart, fills the rows from the reply and lets a touch pick one as the
 * opponent. A question passes through await, which empties the panel and notes the loading it
 * waits for; loadingEventHandler then accepts only that loading's reply. The replay data is kept
 * in step with the filled rows, so a touch finds its race by the row's index. Picks are announced
 * through the stage, where other panels hear them and drop their own, which leaves one choice
 * among them.
 */
#include "com/project/assets/HighscorePanel.hpp"

#include "com/project/GameServer.hpp"
#include "com/project/PlayerNames.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/Chart.hpp"
#include "com/project/sections/Address.hpp"
#include "framework/core/TopLevel.hpp"
#include "framework/loading/loadingitems/LoadingItem.hpp"
#include "framework/localization/Localizator.hpp"
#include "framework/text/TextHelper.hpp"
#include "platform/core/Trace.hpp"

namespace rampiro {

namespace {

constexpr Color OTHERS_COLOR = 0xFFFFFF;
constexpr Color OWN_COLOR = 0xFB5E27;

constexpr Point MARKER_OFFSET{-18, -10}; // from the name of its row
constexpr double PARKED_Y = -1000;
constexpr double ROW_MARGIN = 3; // above and below the name, where a touch still picks the row

/// Keeps a name clear of the time beside it.
void shorten(TextField& name, const TextField& time) {
    constexpr int MOST_CUTS = 20;
    constexpr int LETTERS_A_CUT = 2;
    constexpr double GAP = 20;

    // The time is taken as aligned to the right, so its text begins at the field's right edge less
    // the text's width. With the time field at 200, 80 wide, holding a text of 60, and the name at
    // 30, the room is 200 + 80 - 60 - 20 - 30 = 170.
    const double room = time.x() + time.width() - time.textWidth() - GAP - name.x();
    int cuts = 0;
    // The limit ends the loop even for a name that still does not fit after 20 cuts.
    for (; cuts < MOST_CUTS && name.textWidth() > room; ++cuts) {
        TextHelper::reduceLetters(name, LETTERS_A_CUT);
    }
    if (cuts > 0) {
        name.appendText("...");
    }
}

std::string ownNick() {
    // A player who never chose a name is sent as an empty nick, not under the default one.
    const std::string& name = Vars::player(1).name;
    return name == defaultName(1) ? "" : name;
}

} // namespace

HighscorePanel::HighscorePanel(const Placement& placement, const Kind& kind)
    : SpriteExtended(placement), _kind(kind), _table(child<Sprite>("table")),
      _loadingText(child<TextField>("loadingText")), _marker(child("ghostSelected")),
      _titleText(findChild<TextField>("titleText")) {
    // The service is registered under the instance name, the same id that update asks with.
    GameServer::registerService(name(), kind.serviceURL);

    for (int row = 1; row <= kind.playerNumbers; ++row) {
        _rows.push_back({&_table.child<TextField>("playerNameText" + std::to_string(row)),
                         &_table.child<TextField>("playerTimeText" + std::to_string(row))});
    }
    _table.child<TextField>("playerText").setText(Localizator::text("singlePlayer_player"));
    _table.child<TextField>("timeText").setText(Localizator::text("time"));
    // A layout may lack the title, and then needs no idle title either.
    if (_titleText != nullptr) {
        _titleText->setText(Localizator::text(kind.titleKey));
        // It lies beneath the title, and names the chart while that has no rows to show.
        child<TextField>("idleTitleText").setText(_titleText->text());
    }
    empty();

    addEventListener(MouseEvent::MOUSE_UP, {this, &HighscorePanel::mouseUpHandler});
    // Capturing lets the stage hear the event on its way down to another panel, even if it does
    // not bubble.
    TopLevel::stage().addEventListener(ProjectEvent::GHOST_SELECTED,
                                       {this, &HighscorePanel::stage_ghostSelectedHandler},
                                       {.useCapture = true});
}

void HighscorePanel::update(int trackId, const std::string& search, bool force) {
    FormVariables fields = requestFields(trackId);
    fields["nick"] = search.empty() ? ownNick() : search;
    // The laps, the row count and the nick are among the fields, so a change to one of them asks
    // anew even for the same track.
    if (force || LoadingManager::getVarOptions(name(), GameServer::owner()) != fields) {
        ask(name(), std::move(fields));
        return;
    }
    trace("one call saved");
    await(name());
    // A loading under way still has the handler from its first call, and await has just made its
    // reply welcome again. One that has ended sends no more events, so it is loaded again to have
    // its result delivered.
    if (LoadingManager::get(name(), GameServer::owner())->state() != LoadingItem::PROGRESSING_STATE) {
        LoadingManager::load(name(), GameServer::owner(), {this, &HighscorePanel::loadingEventHandler});
    }
}

void HighscorePanel::empty() {
    for (const Row& row : _rows) {
        row.name->setText("");
        row.time->setText("");
    }
    // With no replay data a touch finds no row, and with no awaited loading a late reply is
    // ignored.
    _replayData.clear();
    _awaitedLoading.clear();
    _loadingText.setVisible(false);
    forgetChoice();
}

void HighscorePanel::setMode(std::string_view address) {
    _choosing = address == address::SELECT_GHOST;
    forgetChoice();
    for (PlayerSlot& slot : Vars::players) {
        // Slot 1 is the player who chooses and stays as it is. The others become ghosts without a
        // car or a time until a race is picked.
        if (_choosing && slot.id != 1) {
            slot.active = false;
            slot.isGhost = true;
            slot.car = Vars::EMPTY_UINT;
            slot.time = 0;
        }
    }
}

bool HighscorePanel::timeTextsVisible() const {
    return _table.visible();
}

void HighscorePanel::setTimeTextsVisible(bool visible) {
    _table.setVisible(visible);
    if (_titleText != nullptr) {
        _titleText->setVisible(visible);
    }
}

void HighscorePanel::dispatchGhostEvent() {
    if (_ghostEventData) {
        dispatchEvent(ProjectEvent(*_ghostEventData, ProjectEvent::GHOST_SELECTED));
    }
}

void HighscorePanel::forgetChoice() {
    _ghostEventData.reset();
    _marker.setVisible(false);
    _marker.setY(PARKED_Y);
}

void HighscorePanel::clear() {
    announceWillClear();
    // Both listeners go before the base class clears. The one on the stage must be removed with
    // the capture flag it was added with, or it would stay and call a cleared panel.
    removeEventListener(MouseEvent::MOUSE_UP, {this, &HighscorePanel::mouseUpHandler});
    TopLevel::stage().removeEventListener(ProjectEvent::GHOST_SELECTED,
                                          {this, &HighscorePanel::stage_ghostSelectedHandler}, true);
    SpriteExtended::clear();
}

FormVariables HighscorePanel::requestFields(int trackId) const {
    return GameServer::withCommonFields({{"trackId", std::to_string(trackId)},
                                         {"length", std::to_string(_rows.size())},
                                         {"laps", std::to_string(Vars::laps)}});
}

void HighscorePanel::ask(const std::string& loadingId, FormVariables fields) {
    // The id is noted before the call, so that a reply delivered at once is not taken for a stale
    // one.
    await(loadingId);
    GameServer::call(loadingId, std::move(fields), {this, &HighscorePanel::loadingEventHandler});
}

void HighscorePanel::await(const std::string& loadingId) {
    empty();
    _awaitedLoading = loadingId;
    showStatus("loading");
}

void HighscorePanel::showStatus(std::string_view key) {
    setTimeTextsVisible(false);
    _loadingText.setText(Localizator::text(key));
    _loadingText.setVisible(true);
}

void HighscorePanel::loadingEventHandler(const LoadingEvent& event) {
    // The same id serves one question after another, so the keys are compared too: a reply to an
    // earlier question has another key and is dropped.
    const LoadingItem* awaited = LoadingManager::get(_awaitedLoading, GameServer::owner());
    const bool ended = event.type() == LoadingEvent::COMPLETE || event.type() == LoadingEvent::ERROR;
    if (!ended || awaited == nullptr || awaited->key() != event.key()) {
        return;
    }
    const std::optional<Chart> chart = Chart::read(GameServer::readResults(event), _rows.size());
    // A reply that cannot be read shows the connection error, while a sound but empty list shows
    // the text of the panel's kind.
    if (!chart || chart->list.empty()) {
        showStatus(chart ? _kind.emptyKey : "connectionError");
        return;
    }

    // Sized by the list and not by the rows, so that a touch on an unfilled row picks nothing. It
    // must precede fillRow, which writes by index.
    _replayData.resize(chart->list.size());
    for (std::size_t i = 0; i < chart->list.size(); ++i) {
        fillRow(i, chart->list[i], showsPositions(_awaitedLoading), OTHERS_COLOR);
    }
    // Written after the others, this replaces what its row held. Position 3 goes to index 2;
    // position 12 in a chart of seven gives min(12, 7) - 1 = 6. Chart::read lets no position below
    // 1 through, so the index cannot wrap.
    if (const auto& user = chart->currentUser) {
        // A player who ranks below the rows takes the last of them.
        fillRow(std::min(static_cast<std::size_t>(user->position), chart->list.size()) - 1, *user, true,
                OWN_COLOR);
    }
    _loadingText.setVisible(false);
    setTimeTextsVisible(true);
}

void HighscorePanel::fillRow(std::size_t index, const ChartEntry& entry, bool numbered, Color color) {
    const Row& row = _rows[index];
    row.name->setTextColor(color);
    row.time->setTextColor(color);
    row.name->setText(numbered ? std::to_string(entry.position) + " - " + entry.nick : entry.nick);
    row.time->setText(Vars::convertRaceTiming(entry.time));
    // Both texts must be set by now, as both widths are measured.
    shorten(*row.name, *row.time);
    // The race keeps the nick without its number and without the shortening.
    _replayData[index] = {entry.nick, entry.time, entry.gameId};
}

void HighscorePanel::mouseUpHandler(const MouseEvent& event) {
    if (!_choosing || !timeTextsVisible()) {
        return;
    }
    const Point touch = _table.globalToLocal(event.stagePoint);
    for (std::size_t i = 0; i < _replayData.size(); ++i) {
        const TextField& field = *_rows[i].name;
        // There is no right bound, so a touch on the time picks the row as well. A name at y 40
        // with height 20 takes touches from 37 up to, but not including, 63. Where margins
        // overlap, the upper row wins if it comes first.
        if (touch.x >= field.x() && touch.y >= field.y() - ROW_MARGIN &&
            touch.y < field.y() + field.height() + ROW_MARGIN) {
            // The field's position is relative to the table, but the marker is a child of the
            // panel, so the table's own position is added.
            _marker.setPosition(_table.position() + field.position() + MARKER_OFFSET);
            _marker.setVisible(true);
            _ghostEventData = _replayData[i];
            dispatchGhostEvent();
            return;
        }
    }
}

void HighscorePanel::stage_ghostSelectedHandler(const ProjectEvent& event) {
    // The panel hears its own announcement too, and must not drop the choice it has just made.
    if (event.target() != this) {
        forgetChoice();
    }
}

} // namespace rampiro

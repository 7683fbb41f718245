/*
 * Runs the player panels in two arrangements, one for choosing who plays and one for the result.
 * show() turns the address into a mode, and setMode() lets the layout method for that mode decide
 * which panels are visible before it passes the mode on to the panels. arrangeColumns() comes
 * last, because it counts the panels still in view to pick a shape and centre the row. The state
 * of the players lives in Vars, and switching a player on or off is announced as an event.
 */
#include "com/project/sections/PlayerOptions.hpp"

#include "com/project/Main.hpp"
#include "com/project/PlayerNames.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/PlayerData.hpp"
#include "com/project/assets/PlayerPanel.hpp"
#include "com/project/buttons/AheadButton.hpp"
#include "com/project/buttons/BackButton.hpp"
#include "com/project/sections/ShareMessages.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "framework/net/getURL.hpp"

namespace rampiro {

namespace {

constexpr double SCREEN_MIDDLE = 512;
constexpr double COLUMN_GAP = 12;

/// The arrangement of a panel's parts, and the background that goes with it.
struct ColumnShape {
    std::string_view arrangement;
    double top;
    Size size;
};

/// One or two players are given the room of four.
ColumnShape shapeFor(PlayerView view, std::size_t columns) {
    constexpr ColumnShape OPTIONS{"", 20, {236, 392}};
    constexpr ColumnShape LONE_OPTIONS{"lone", 20, {980, 392}};
    constexpr ColumnShape RESULT{"result", 86, {236, 326}};
    constexpr ColumnShape PAIR_RESULT{"pairResult", 86, {484, 326}};
    constexpr ColumnShape LONE_RESULT{"loneResult", 86, {980, 326}};

    if (view != PlayerView::Result) {
        return columns == 1 ? LONE_OPTIONS : OPTIONS;
    }
    // The widths are matched to one another. Four columns of 236 with three gaps of 12 make 980,
    // two of 484 with one gap make 980, and a lone panel is 980 wide. Three columns keep the width
    // of 236 and make a narrower row of 732.
    switch (columns) {
    case 1: return LONE_RESULT;
    case 2: return PAIR_RESULT;
    default: return RESULT;
    }
}

/// A challenge leaves a stranger's name in slot 2, which must not be stored or sent as a local player's.
void dismissOpponent() {
    PlayerSlot& slot = Vars::player(Vars::OPPONENT_ID);
    // Without a game id the slot holds a local player, whose name must stay as it is.
    if (!slot.gameId) {
        return;
    }
    const auto& records = Vars::sharedObjectPlayersData;
    // Records are matched to slots by position, so index 1 belongs to slot 2. A list that is too
    // short, a record without a name and an empty name all end in the default name.
    const std::string stored = records.size() > 1 ? records[1].name.value_or("") : "";
    slot.name = stored.empty() ? defaultName(slot.id) : stored;
    // Clearing the id turns later calls into no-ops, so a name entered for slot 2 after this is
    // not overwritten.
    slot.gameId.reset();
}

} // namespace

PlayerOptions::PlayerOptions(const Placement& placement)
    : Section(placement, address::PLAYER_OPTIONS), _titleText(child<TextField>("titleText")) {
    addInternalAddress(address::RESULT);
    for (const PlayerSlot& slot : Vars::players) {
        const std::string number = std::to_string(slot.id);
        // A layout may have fewer panels than there are slots. Slots without one are left out
        // here, so code that walks the columns must go by the panel's player id and not by its
        // index.
        if (auto* panel = findChild<PlayerPanel>("player" + number + "Panel")) {
            panel->setPlayerId(slot.id);
            _playerPanelUIs.push_back({panel, findChild("background" + number)});
        }
    }
    child<PlayerPanel>("player1Panel").showEnableButton(false);
    _titleText.setText(Localizator::text("raceResult"));
    PlayerData::registerNameChecks();
}

void PlayerOptions::show(std::string_view address) {
    Section::show(address);
    setMode(address == address::RESULT ? PlayerView::Result : PlayerView::Options);
    // The back button gets the same section under both addresses, while the ahead button is told
    // which of the two is showing.
    Main::root().backButton().setParentSection(address::PLAYER_OPTIONS);
    Main::root().aheadButton().setParentSection(address);
}

void PlayerOptions::hide() {
    Section::hide();
    setVisible(false);
    // These buttons are children of the main container, so hiding this screen does not hide them.
    showResultButtons(false);
}

void PlayerOptions::setMode(PlayerView mode) {
    _mode = mode;
    const bool result = mode == PlayerView::Result;
    if (result) {
        layOutResult();
    } else {
        layOutOptions();
    }
    _titleText.setVisible(result);
    showResultButtons(result);
    for (const Column& column : _playerPanelUIs) {
        column.panel->setMode(mode);
    }
    arrangeColumns();
}

void PlayerOptions::twitterButton_firedHandler() {
    getURL(share::twitterUrl(), "_blank");
}

void PlayerOptions::facebookButton_firedHandler() {
    getURL(share::facebookUrl(), "_blank");
}

void PlayerOptions::showResultButtons(bool visible) {
    // Bound at first use, since the constructor cannot reach siblings. The filled list also keeps
    // the listeners from being added twice.
    if (_resultButtons.empty()) {
        bindResultButtons();
    }
    for (DisplayObject* button : _resultButtons) {
        button->setVisible(visible);
    }
}

void PlayerOptions::bindResultButtons() {
    auto& charts = parent()->child<Sprite>("highscoreButton");
    DisplayObject& twitter = parent()->child("twitterButton");
    DisplayObject& facebook = parent()->child("facebookButton");
    charts.child<TextField>("text").setText(Localizator::text("highscore"));
    charts.addEventListener(ButtonEvent::FIRED, {this, &PlayerOptions::highscoreButton_firedHandler});
    twitter.addEventListener(MouseEvent::CLICK, {this, &PlayerOptions::twitterButton_firedHandler});
    facebook.addEventListener(MouseEvent::CLICK, {this, &PlayerOptions::facebookButton_firedHandler});
    _resultButtons = {&charts, &twitter, &facebook};
}

void PlayerOptions::announce(std::string_view type, int playerId) {
    dispatchEvent(ProjectEvent(ProjectEvent::Player{playerId}, type));
}

void PlayerOptions::layOutOptions() {
    const bool multiPlayer = Vars::gameMode == GameMode::MultiPlayer;
    dismissOpponent();
    for (PlayerSlot& slot : Vars::players) {
        // A player left over from another mode would be out of sight, and still have a say in car and track.
        if (!multiPlayer && slot.id > 1) {
            announce(ProjectEvent::PLAYER_DISABLED, slot.id);
        }
        if (Vars::gameMode != GameMode::Challenge) {
            // Outside a challenge no slot keeps a ghost time, so one from an earlier challenge
            // cannot carry over.
            slot.ghostTime = 0;
        }
    }

    for (const auto& [panel, background] : _playerPanelUIs) {
        const int playerId = panel->playerId();
        // Each player needs a finger on the screen: with two touch points only panels 1 and 2 can
        // show. The testing flag lifts that limit.
        const bool hasFinger = playerId <= Vars::maxTouchPoints || Vars::localBrixoTesting;
        panel->setVisible(playerId == 1 || (multiPlayer && hasFinger));
        // Slot 1 takes part in every mode and slot 2 is switched on below for multi-player, so
        // only the slots from 3 up get a choice.
        panel->showEnableButton(playerId > 2);
        panel->setEnable(playerId == 1 || Vars::player(playerId).active);
    }

    // It takes two to make a multi-player race.
    if (auto* second = findChild<PlayerPanel>("player2Panel"); second != nullptr && multiPlayer) {
        // This has to follow the loop, which has just set panel 2 from its slot and may have
        // switched it off.
        announce(ProjectEvent::PLAYER_ENABLED, 2);
        second->setEnable(true);
    }
}

void PlayerOptions::layOutResult() {
    for (const auto& [panel, background] : _playerPanelUIs) {
        // Ghosts get no result panel, except the opponent of a challenge, who is shown either way.
        panel->setVisible(Vars::isOpponent(panel->playerId()) || !Vars::player(panel->playerId()).isGhost);
    }
    SlotCarsRaceManager::instance().closeRace();
}

void PlayerOptions::arrangeColumns() {
    const bool result = _mode == PlayerView::Result;
    std::vector<Column> shown;
    for (const Column& column : _playerPanelUIs) {
        const bool shows = column.panel->visible() && (!result || column.panel->playerData().visible());
        if (shows) {
            shown.push_back(column);
        }
        if (column.background != nullptr) {
            column.background->setVisible(shows);
        }
    }

    const ColumnShape shape = shapeFor(_mode, shown.size());
    const double pitch = shape.size.width + COLUMN_GAP;
    // The last column has no gap after it, hence the subtraction before halving. For a pair the
    // pitch is 496, the row is 2 * 496 - 12 = 980 wide and starts at 512 - 490 = 22, with the
    // second column at 518.
    double x = SCREEN_MIDDLE - (static_cast<double>(shown.size()) * pitch - COLUMN_GAP) / 2;
    for (const auto& [panel, background] : shown) {
        panel->setX(x);
        panel->arrange(shape.arrangement);
        if (background != nullptr) {
            background->setPosition({x, shape.top});
            background->setWidth(shape.size.width);
            background->setHeight(shape.size.height);
        }
        x += pitch;
    }
}

void PlayerOptions::highscoreButton_firedHandler() {
    // Raised before the event goes out, so that whatever reacts to the event already finds it set.
    Vars::highscoresNeedToBeUpdated = true;
    dispatchEvent(ProjectEvent::ahead(address::HIGHSCORE));
}

} // namespace rampiro

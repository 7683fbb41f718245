#pragma once

#include "com/project/assets/PlayerView.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "framework/display/SpriteExtended.hpp"

namespace rampiro {

class CarSelector;
class LoadingEvent;
class TextField;

/// The block of a player panel. Before a race it edits the slot's name and car, and asks the server whether
/// the name is taken. After one it shows place and time, and closes the player's game record.
class PlayerData : public SpriteExtended {
public:
    /// Registers the loadings through which the first two slots check their names. Call it once.
    static void registerNameChecks();

    explicit PlayerData(const Placement& placement);

    int playerId() const { return _playerId; }
    void setPlayerId(int playerId);

    bool enableMode() const { return _enableMode; }
    void setEnableMode(bool enableMode);

    PlayerView mode() const { return _mode; }
    void setMode(PlayerView mode);

    /// The text of the name field. Setting it leaves the slot's name alone.
    std::string playerName() const;
    void setPlayerName(std::string_view playerName);

    std::string toString() const override { return "[Class PlayerData] " + name(); }

private:
    void showPartsOf(PlayerView view);
    void showOptions();
    void showResult();
    void stage_carChangedHandler(const ProjectEvent& event);

    /// Writes the hint under the name, and says whether the name is worth checking.
    bool judgeHint();
    void checkName();
    void playerNameText_changeHandler();
    void playerNameText_focusInHandler();
    void stage_softKeyboardDeactivateHandler();
    void checkName_eventHandler(const LoadingEvent& event);

    TextField& _playerNameText;
    TextField& _enterYourName;
    TextField& _carIdText;
    CarSelector& _carSelector;
    Sprite* _playerTextContainerUI;
    int _playerId = 0;
    bool _enableMode = false;
    PlayerView _mode = PlayerView::None;
    std::string _lastNameChecked;
};

} // namespace rampiro

#pragma once

#include "framework/display/SpriteExtended.hpp"
#include "platform/text/TextField.hpp"

#include <array>

namespace rampiro {

/// One row of the messaging edition's hall of fame.
class HighscoreInfo : public SpriteExtended {
public:
    /// Such as 00'43"720; empty for 0.
    static std::string convertMillisecondsIntoTime(int milliseconds);

    explicit HighscoreInfo(const Placement& placement);

    /// Takes the services' own texts, in which "-1" stands for no position and no time. None is read as HTML.
    void fillTexts(std::string_view position, std::string_view nickname, std::string_view score,
                   std::string_view wins, const std::array<std::string, 3>& bestTimes);

    /// The user's own row has a colour of its own.
    bool userMode() const { return _userMode; }
    void setUserMode(bool userMode);

    std::string toString() const override { return "[Class HighscoreInfo] " + name(); }

private:
    std::array<TextField*, 7> fields() const;

    TextField& TL_positionText;
    TextField& TL_nicknameText;
    TextField& TL_scoreText;
    TextField& TL_winsText;
    TextField& TL_track1BestTimeText;
    TextField& TL_track2BestTimeText;
    TextField& TL_track3BestTimeText;
    bool _userMode = false;
};

} // namespace rampiro

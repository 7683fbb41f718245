/*
 * Fills one row of seven text fields from the texts of a service and colours them. Each text is
 * cut, escaped and then reduced to one line, so that a reply can neither bring markup into the row
 * nor spill over it. Times arrive as milliseconds in text form and are converted on the way.
 */
#include "com/project/assets/HighscoreInfo.hpp"

#include "com/project/Vars.hpp"
#include "framework/text/HtmlText.hpp"
#include "framework/text/TextHelper.hpp"
#include "platform/core/Strings.hpp"

namespace rampiro {

namespace {

constexpr Color USER_COLOR = 0x34C8FF;
constexpr Color OTHER_USERS_COLOR = 0xFFFFFF;
constexpr std::string_view NONE = "-1";
constexpr std::string_view DASHES = "---";

/// More than the widest field holds, so that a hostile reply costs no time.
constexpr std::size_t LONGEST_TEXT = 128;

// "-1" gives dashes, while "0" and a text that is no number both end as an empty field.
std::string timeText(std::string_view milliseconds) {
    return milliseconds == NONE
               ? std::string(DASHES)
               : HighscoreInfo::convertMillisecondsIntoTime(parseInteger(milliseconds).value_or(0));
}

} // namespace

std::string HighscoreInfo::convertMillisecondsIntoTime(int milliseconds) {
    return milliseconds == 0 ? "" : Vars::convertRaceTiming(milliseconds);
}

HighscoreInfo::HighscoreInfo(const Placement& placement)
    : SpriteExtended(placement), TL_positionText(child<TextField>("positionText")),
      TL_nicknameText(child<TextField>("nicknameText")), TL_scoreText(child<TextField>("scoreText")),
      TL_winsText(child<TextField>("winsText")),
      TL_track1BestTimeText(child<TextField>("track1BestTimeText")),
      TL_track2BestTimeText(child<TextField>("track2BestTimeText")),
      TL_track3BestTimeText(child<TextField>("track3BestTimeText")) {}

void HighscoreInfo::fillTexts(std::string_view position, std::string_view nickname, std::string_view score,
                              std::string_view wins, const std::array<std::string, 3>& bestTimes) {
    const auto fill = [](TextField& field, std::string_view text) {
        // The cut comes before the escaping, since a cut afterwards could split an escaped
        // character in two.
        HtmlText::setText(field, escapeMarkup(text.substr(0, LONGEST_TEXT)));
        TextHelper::reduceLinesTo(field, 1);
    };
    // Only the position and the times turn "-1" into dashes; a score or a number of wins is shown
    // as it comes.
    fill(TL_positionText, position == NONE ? DASHES : position);
    fill(TL_nicknameText, nickname);
    fill(TL_scoreText, score);
    fill(TL_winsText, wins);
    fill(TL_track1BestTimeText, timeText(bestTimes[0]));
    fill(TL_track2BestTimeText, timeText(bestTimes[1]));
    fill(TL_track3BestTimeText, timeText(bestTimes[2]));
}

void HighscoreInfo::setUserMode(bool userMode) {
    _userMode = userMode;
    for (TextField* field : fields()) {
        field->setTextColor(userMode ? USER_COLOR : OTHER_USERS_COLOR);
    }
}

// The fields that setUserMode colours. One left out here would keep its old colour.
std::array<TextField*, 7> HighscoreInfo::fields() const {
    return {&TL_positionText,       &TL_nicknameText,       &TL_scoreText,         &TL_winsText,
            &TL_track1BestTimeText, &TL_track2BestTimeText, &TL_track3BestTimeText};
}

} // namespace rampiro

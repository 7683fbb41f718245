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

std::string timeText(std::string_view milliseconds) {
    return milliseconds == NONE
               ? std::string(DASHES)
               : HighscoreInfo::convertMillisecondsIntoTime(parseInteger(milliseconds).value_or(0));
}

} // namespace

std::string HighscoreInfo::convertMillisecondsIntoTime(int milliseconds) {
    return milliseconds == 0 ? "" : Vars::convertRaceTiming(milliseconds);
}

HighscoreInfo::HighscoreInfo(const Placement& placement) : SpriteExtended(placement) {
    for (const char* field : {"positionText", "nicknameText", "scoreText", "winsText", "track1BestTimeText",
                              "track2BestTimeText", "track3BestTimeText"}) {
        _fields.push_back(&child<TextField>(field));
    }
}

void HighscoreInfo::fillTexts(std::string_view position, std::string_view nickname, std::string_view score,
                              std::string_view wins, const std::array<std::string, 3>& bestTimes) {
    auto field = _fields.begin();
    const auto fillNext = [&field](std::string_view text) {
        HtmlText::setText(**field, escapeMarkup(text.substr(0, LONGEST_TEXT)));
        TextHelper::reduceLinesTo(**field++, 1);
    };
    for (const std::string_view text : {position == NONE ? DASHES : position, nickname, score, wins}) {
        fillNext(text);
    }
    for (const std::string& time : bestTimes) {
        fillNext(timeText(time));
    }
}

void HighscoreInfo::setUserMode(bool userMode) {
    _userMode = userMode;
    for (TextField* field : _fields) {
        field->setTextColor(userMode ? USER_COLOR : OTHER_USERS_COLOR);
    }
}

} // namespace rampiro

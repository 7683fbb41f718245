/*
 * Composes the tweet and the post about a race and puts them into the addresses of the share
 * pages. The game mode in Vars picks one of three builders for each network, and the builders join
 * localized words with times, track and player names. The finished text goes through escape() on
 * its way into an address. No text is kept, so a message reflects Vars at the moment of the call
 * and must be asked for while the race's results still stand there.
 */
#include "com/project/sections/ShareMessages.hpp"

#include "com/project/GameOptions.hpp"
#include "com/project/PlayerNames.hpp"
#include "com/project/Vars.hpp"
#include "platform/core/Strings.hpp"

#include <algorithm>

namespace rampiro::share {

namespace {

using Ranking = std::vector<const PlayerSlot*>;

std::string word(const std::string& key) {
    return Localizator::text("share_" + key);
}

/// As the result screen shows it.
std::string ownName() {
    return shownName(Vars::player(1));
}

/// The people who raced, the winner first.
Ranking ranking() {
    Ranking people;
    for (const PlayerSlot& slot : Vars::players) {
        // Ghosts take up no place. Once there are as many people as the track has rails, the slots
        // after them are left out.
        if (!slot.isGhost && static_cast<int>(people.size()) < Vars::trackNumberOfRails) {
            people.push_back(&slot);
        }
    }
    // The stable sort keeps players of equal rank in the order of their slots.
    std::stable_sort(people.begin(), people.end(), [](const PlayerSlot* a, const PlayerSlot* b) {
        return Vars::getPlayerRank(a->id) < Vars::getPlayerRank(b->id);
    });
    return people;
}

bool allNamed(const Ranking& people) {
    // One default name is enough to make this false, and the group messages then leave out the
    // names.
    return std::none_of(people.begin(), people.end(),
                        [](const PlayerSlot* slot) { return isDefaultName(shownName(*slot)); });
}

bool beatOpponent() {
    return Vars::getPlayerRank(1) == 1;
}

std::string challengeMeAt() {
    return word("challengMe") + " (" + ownName() + ") " + word("at") + " ";
}

std::string handle() {
    return "@" + word("twitterName");
}

/// An edition without a word of its own goes by the name of its system.
std::string platformTag() {
    return " #" + Localizator::get("share_" + Vars::OS + "_" + Vars::deviceType).value_or(Vars::OS);
}

std::string atTrackTag() {
    return " " + word("at") + " #" + word("track" + std::to_string(Vars::trackId) + "Tag");
}

std::string betterThan() {
    return " " + toLowerCase(word("betterThan")) + " ";
}

std::string singlePlayerTweet() {
    // A default name is no use as a search term, so the invitation to search is dropped and a
    // single space joins the parts.
    const std::string search =
        isDefaultName(ownName()) ? " " : ". " + word("searchFor") + " " + ownName() + " in ";
    return Vars::getRaceTimeString(1) + atTrackTag() + search + handle() + platformTag();
}

std::string multiPlayerTweet() {
    const Ranking people = ranking();
    if (!allNamed(people)) {
        return word("playing") + " " + handle() + " #multiplayer " + word("isAwesome") + platformTag();
    }
    std::string names;
    for (std::size_t place = 0; place < people.size(); ++place) {
        if (place == 1) {
            names += betterThan();
        } else if (place > 1) {
            // The first name is set against all the others. Four players read as "A better than B,
            // C and D", and with three the "and" already comes before the third.
            names += place + 1 == people.size() ? " " + word("and") + " " : ", ";
        }
        names += shownName(*people[place]);
    }
    return names + atTrackTag() + " " + handle() + platformTag() + " #multiplayer";
}

std::string challengeTweet() {
    const std::string boast =
        beatOpponent() ? betterThan() + shownName(Vars::player(Vars::OPPONENT_ID)) + "!" : "";
    const std::string dare = isDefaultName(ownName()) ? challengeMeAt() : "";
    return Vars::getRaceTimeString(1) + atTrackTag() + boast + " " + dare + handle() + platformTag();
}

std::string atTrackName() {
    return " " + word("at") + " " + Vars::trackName(Vars::trackId) + "! ";
}

std::string invitation(bool byName) {
    return word("haveATablet") + " " + (byName ? challengeMeAt() : word("try") + " ") + word("rampiro") + "!";
}

std::string singlePlayerPost() {
    return Vars::getRaceTimeString(1) + atTrackName() + invitation(!isDefaultName(ownName()));
}

std::string multiPlayerPost() {
    std::string times;
    // If anyone goes by a default name, times and track are both left out and the post begins with
    // the general words.
    if (const Ranking people = ranking(); allNamed(people)) {
        for (const PlayerSlot* slot : people) {
            times +=
                (times.empty() ? "" : ", ") + shownName(*slot) + ": " + Vars::getRaceTimeString(slot->id);
        }
        times += atTrackName();
    }
    return times + word("haveATablet") + " " + word("playing") + " " + word("at") + " " + word("rampiro") +
           " " + word("multiplayer") + " " + word("isAwesome") + "!";
}

std::string challengePost() {
    const std::string boast =
        beatOpponent() ? " " + word("betterThan") + " " + shownName(Vars::player(Vars::OPPONENT_ID)) + "! "
                       : "";
    return Vars::getRaceTimeString(1) + atTrackName() + boast + invitation(isDefaultName(ownName()));
}

std::string hexadecimal(char32_t unit, int digits) {
    std::string text;
    // Takes four bits at a time from the top: 0xE9 in two digits uses the shifts 4 and 0 and gives
    // "E9". Bits above the requested digits are dropped.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        text += "0123456789ABCDEF"[(unit >> shift) & 0xFU];
    }
    return text;
}

std::string escapeCharacter(char32_t code) {
    // The characters that JavaScript's escape() leaves alone as well. A space is not among them
    // and becomes "%20".
    constexpr std::u32string_view KEPT =
        U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@*_+-./";
    if (KEPT.find(code) != std::u32string_view::npos) {
        return {static_cast<char>(code)};
    }
    if (code < 0x100) {
        return "%" + hexadecimal(code, 2);
    }
    if (code < 0x10000) {
        return "%u" + hexadecimal(code, 4);
    }
    // Characters beyond 16 bits are written as a surrogate pair. For U+1F600 the rest is 0xF600,
    // its upper bits 0x3D give D83D and its lower ten bits 0x200 give DE00, so the result is
    // "%uD83D%uDE00".
    const char32_t beyond = code - 0x10000;
    return "%u" + hexadecimal(0xD800 + (beyond >> 10U), 4) + "%u" +
           hexadecimal(0xDC00 + (beyond & 0x3FFU), 4);
}

} // namespace

std::string twitterMessage() {
    const std::string closing = " #" + word("crossPlatform");
    switch (Vars::gameMode) {
    case GameMode::MultiPlayer: return multiPlayerTweet() + closing;
    case GameMode::Challenge: return challengeTweet() + closing;
    // A mode other than the two above gets the single-player text.
    default: return singlePlayerTweet() + closing;
    }
}

std::string facebookMessage() {
    switch (Vars::gameMode) {
    case GameMode::MultiPlayer: return multiPlayerPost();
    case GameMode::Challenge: return challengePost();
    default: return singlePlayerPost();
    }
}

std::string escape(std::string_view message) {
    std::string escaped;
    // Decoding comes first because the escapes stand for characters, not bytes. Taken byte by
    // byte, an accented letter would turn into two escapes.
    for (const char32_t code : decodeUtf8(message)) {
        escaped += escapeCharacter(code);
    }
    return escaped;
}

std::string twitterUrl() {
    return "https://twitter.com/home?status=" + escape(twitterMessage());
}

std::string facebookUrl() {
    return "https://www.facebook.com/sharer.php?u=" + GameOptions::current().gamePageUrl +
           "/?t=" + escape(facebookMessage());
}

} // namespace rampiro::share

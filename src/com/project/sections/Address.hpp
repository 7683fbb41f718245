#pragma once

#include <string_view>

/// The names by which the game moves from screen to screen. The server's notices use them too.
namespace rampiro::address {

inline constexpr std::string_view HOME = "home";
inline constexpr std::string_view PLAYER_OPTIONS = "playerOptions";
inline constexpr std::string_view TRACK_OPTIONS = "trackOptions";
inline constexpr std::string_view SELECT_GHOST = "selectGhost";
inline constexpr std::string_view GHOST_LOADING = "ghostLoading";
inline constexpr std::string_view PLAY_GAME = "playGame";
inline constexpr std::string_view RESULT = "result";

inline constexpr std::string_view ALERT = "alert";
inline constexpr std::string_view HIGHSCORE = "highscore";
inline constexpr std::string_view SETTINGS = "settings";
inline constexpr std::string_view CREDITS = "credits";

/// The messaging edition's.
inline constexpr std::string_view REGISTRATION = "registration";

/// Never announced: the race overlay borrows the shared buttons under this name.
inline constexpr std::string_view READY_TO_START = "readyToStart";

} // namespace rampiro::address

#pragma once

#include "com/project/GameOptions.hpp"
#include "randomplay/FickleFriend.hpp"
#include "randomplay/FlakyNetwork.hpp"
#include "randomplay/Hands.hpp"
#include "randomplay/Inspector.hpp"

#include <array>
#include <iosfwd>

namespace rampiro::randomplay {

/// One run of the game in careless hands and on a bad network. The seed decides everything: the edition, the
/// screen, the language, what earlier runs have stored, every action and every reply. The game's state is
/// static, so there is one in a process.
class RandomPlayer {
public:
    /// How often each screen was come to, and how often each of the inspector's long checks was passed.
    using Tally = std::map<std::string, long>;

    /// Successive seeds take these in turn.
    static constexpr std::array EDITIONS{Edition::AndroidTablet,  Edition::IosTablet, Edition::IosPhone,
                                         Edition::TabletosTablet, Edition::WebTablet, Edition::WebPhone,
                                         Edition::Messenger};

    /// Every action is written to the log, if there is one.
    RandomPlayer(std::uint64_t seed, std::ostream* log);
    ~RandomPlayer();

    /// Starts the game or goes on with it. Throws std::runtime_error at the first thing that is wrong, an
    /// escaped error included.
    void play(long actions);

    Edition edition() const { return _edition; }
    const Tally& tally() const { return _tally; }
    headless::HeadlessHost& host() { return _host; }

private:
    void start();
    std::string act();
    std::string wait();
    std::string stall();
    std::string changeDate();
    std::string changeWeather();
    std::string look();
    std::string raceTheFriend();
    std::string finishRace();
    std::string goHome();
    void inspect();

    Edition _edition;
    Dice _dice;
    std::ostream* _log;
    headless::HeadlessHost _host;
    Hands _hands{_host, _dice};
    std::unique_ptr<Inspector> _inspector;
    std::optional<FickleFriend> _friend;
    std::optional<FlakyNetwork> _network;
    std::optional<std::string> _escapedError;
    std::string _screen;
    Tally _tally;
};

} // namespace rampiro::randomplay

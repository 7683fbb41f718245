/*
 * Sets up a machine from the seed, starts the game on it, and then takes turns between one
 * weighted random action and a few frames, inspecting the state after both. The hands, the friend,
 * the network and the game's random source all draw from one dice, so an added or moved roll
 * changes the rest of the run for a given seed. An error that escapes the game is kept by the
 * handler and thrown at the next inspection.
 */
#include "randomplay/RandomPlayer.hpp"

#include "com/project/Game.hpp"
#include "com/project/Vars.hpp"
#include "platform/core/Trace.hpp"
#include "randomplay/Controls.hpp"
#include "randomplay/MessengerInspector.hpp"
#include "randomplay/Oddities.hpp"
#include "randomplay/Samples.hpp"
#include "randomplay/TouchInspector.hpp"

#include <ostream>

namespace rampiro::randomplay {

namespace {

headless::HeadlessOptions machineFor(Edition edition, Dice& dice) {
    headless::HeadlessOptions options;
    options.stageSize =
        stageSizeFor(edition, dice.among<Size>({{1280, 800}, {1024, 600}, {1920, 1080}, {800, 600}}));
    options.facts.languages = {dice.among({"en", "it-IT"})};
    if (edition == Edition::WebTablet || edition == Edition::WebPhone) {
        options.facts.playerType = "PlugIn";
        options.facts.domain = "games.example";
    } else if (edition != Edition::Messenger && dice.oneIn(2)) {
        options.facts.version = "AND 1,0,0,0";
        options.facts.turnsWithDevice = true;
    }
    return options;
}

} // namespace

// Members are built in the order of their declaration, so _edition and _dice are ready when
// machineFor() rolls for _host. Seed 9 gives 9 % 7 = 2, which is IosPhone.
RandomPlayer::RandomPlayer(std::uint64_t seed, std::ostream* log)
    : _edition(EDITIONS[seed % EDITIONS.size()]), _dice(seed), _log(log), _host(machineFor(_edition, _dice)) {
    // Without this the game's own random numbers would not follow from the seed.
    _host.runtime().setRandomSource([this] { return _dice.real(); });
    // value_or keeps an error that is already stored, so the first one is reported and not its
    // consequences.
    setEscapedErrorHandler(
        [this](const std::exception& error) { _escapedError = _escapedError.value_or(error.what()); });
}

RandomPlayer::~RandomPlayer() {
    // The handler holds this object's address and must not outlast it.
    setEscapedErrorHandler({});
}

void RandomPlayer::play(long actions) {
    // start() creates the network last, so its presence shows that the game is running.
    if (!_network) {
        start();
    }
    for (; actions > 0; --actions) {
        const long action = ++_tally["actions"];
        // Flushed before the deed, so that the log names the action under way even if it never
        // comes back.
        if (_log != nullptr) {
            *_log << action << " [" << Vars::sectionNow << "] " << std::flush;
        }
        const std::string deed = act();
        if (_log != nullptr) {
            *_log << deed << std::endl;
        }
        inspect();
        // Two rolls in six give no frame at all, so the next action meets the game before it has
        // drawn breath.
        _host.runFrames(_dice.among({0, 0, 1, 1, 2, 8}));
        inspect();
    }
}

void RandomPlayer::start() {
    for (const auto& [name, text] : sampleStores(_dice)) {
        // A quarter of the stores stay empty. Of the others a quarter are garbled, which is 3/4 x
        // 1/4 or about 19 in 100 of the whole.
        if (!_dice.oneIn(4)) {
            _host.stores().texts[name] = _dice.oneIn(4) ? garbled(text, _dice) : text;
        }
    }
    if (_edition == Edition::Messenger) {
        _friend.emplace(_dice);
        _inspector = std::make_unique<MessengerInspector>(_host);
    } else {
        _inspector = std::make_unique<TouchInspector>(_host);
    }
    installGame(_host.runtime(), {.edition = _edition, .debugReadouts = _dice.oneIn(8)});
    _host.launch(outermostModulePath(_dice.oneIn(2)));
    if (!_host.runUntil([] { return !Vars::sectionNow.empty(); })) {
        throw std::runtime_error("the game does not start");
    }
    _network.emplace(_host, _dice);
}

std::string RandomPlayer::act() {
    struct Choice {
        int weight;
        std::function<std::string()> action;
    };
    const auto hands = [this](std::string (Hands::*deed)()) { return std::bind_front(deed, &_hands); };
    const auto own = [this](std::string (RandomPlayer::*deed)()) { return std::bind_front(deed, this); };
    // The weights are worked out anew at each call. A weight of 0 bars an action whose friend or
    // race is not there; the friend's actions would otherwise reach into an empty optional.
    const Choice choices[] = {
        {120, hands(&Hands::tapControl)},
        {60, hands(&Hands::tapAnything)},
        {30, hands(&Hands::tapAhead)},
        {40, hands(&Hands::useFinger)},
        {15, hands(&Hands::useMouse)},
        {10, hands(&Hands::useThrottleKey)},
        {12, hands(&Hands::pressHardwareKey)},
        {_host.input().isEditingText() ? 400 : 2, hands(&Hands::type)},
        {6, hands(&Hands::fillForm)},
        {4, hands(&Hands::switchAway)},
        {1, hands(&Hands::turnDevice)},
        {30, [this] { return _hands.letGo(), "let go"; }},
        {_friend ? 20 : 0, [this] { return _friend->act(); }},
        {15, own(&RandomPlayer::wait)},
        {2, own(&RandomPlayer::stall)},
        {1, own(&RandomPlayer::changeDate)},
        {3, own(&RandomPlayer::changeWeather)},
        {1, own(&RandomPlayer::look)},
        {_inspector->hasRace() ? 8 : 0, own(&RandomPlayer::finishRace)},
        {_friend ? 6 : 0, own(&RandomPlayer::raceTheFriend)},
        {3, own(&RandomPlayer::goHome)},
    };
    int total = 0;
    for (const Choice& choice : choices) {
        total += choice.weight;
    }
    const Choice* chosen = choices;
    // A roll of 150 is above 120, leaves 30, and 30 fits into the next 60, so tapAnything is
    // chosen. The roll is at least 1, which passes over weights of 0, and at most the total, which
    // ends the walk inside the table.
    for (int roll = _dice.between(1, total); roll > chosen->weight; ++chosen) {
        roll -= chosen->weight;
    }
    return chosen->action();
}

std::string RandomPlayer::wait() {
    const int milliseconds = _dice.between(1, _dice.among({500, 3000, 8000}));
    _host.advance(milliseconds);
    return "wait " + std::to_string(milliseconds) + " ms";
}

std::string RandomPlayer::stall() {
    const int milliseconds = _dice.among({100, 2500, 60'000, 3'600'000});
    // Only the clock jumps; wait() instead lets the host advance through the time.
    _host.system().setClock(_host.system().clock() + milliseconds);
    return "the machine sleeps for " + std::to_string(milliseconds) + " ms";
}

std::string RandomPlayer::changeDate() {
    constexpr std::int64_t DAY = 86'400'000;
    // Gives up to 2 or up to 800 days either way, and sometimes 0. The date is then kept from
    // falling below 0.
    const int days = _dice.between(-2, 2) * _dice.among({1, 400});
    _host.system().setDate(std::max<std::int64_t>(_host.system().date() + days * DAY, 0));
    return "the date moves by " + std::to_string(days) + " days";
}

std::string RandomPlayer::changeWeather() {
    _network->changeWeather();
    _host.system().opensAddresses = !_dice.oneIn(4);
    return "the network changes";
}

std::string RandomPlayer::look() {
    _host.render();
    return "draw the screen";
}

/// Chance alone seldom has the patience for all the steps before the countdown.
std::string RandomPlayer::raceTheFriend() {
    constexpr int MOST_SECONDS = 20;
    _hands.letGo();
    for (int second = 0; second < MOST_SECONDS && !_inspector->hasRace(); ++second) {
        if (const auto point = pointOnAny(_host.stage(), {"Sì", "Ok", "startHotSpot", "playButton"})) {
            _host.tap(*point);
        }
        _host.advance(1000);
        inspect();
    }
    return _dice.oneIn(2) ? finishRace() : "head for a race";
}

std::string RandomPlayer::finishRace() {
    _hands.letGo();
    // raceTheFriend() may come here without having reached a race, and then nothing is tallied.
    if (_inspector->hasRace()) {
        _inspector->finishRace();
        ++_tally["races finished"];
    }
    return "finish the race";
}

std::string RandomPlayer::goHome() {
    _hands.letGo();
    _inspector->goHome();
    ++_tally["ways home"];
    return "go home";
}

void RandomPlayer::inspect() {
    // Comes before the state checks, so that the error is reported and not the disorder it may
    // have left.
    if (_escapedError) {
        throw std::runtime_error("an error escaped: " + *_escapedError);
    }
    _inspector->checkState();
    // Counts a screen when it differs from the one seen at the last inspection; one that comes and
    // goes between two inspections is missed.
    if (std::exchange(_screen, Vars::sectionNow) != Vars::sectionNow) {
        ++_tally[_screen];
    }
    _host.system().traces.clear();
}

} // namespace rampiro::randomplay

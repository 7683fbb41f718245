#include "race/BestRace.hpp"

#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "race/Rehearsal.hpp"

#include <algorithm>

namespace rampiro::race {
namespace {

/// Braking for the tightest curve costs about half of this, in pixels; a line further behind has lost.
constexpr double HOPELESS_GAP = 200;

/// Only the widest curves allow more ticks over the limit than this.
constexpr int TELLING_TICKS_OVER = 6;

/// The throttle of one tick, and the choice that came before it.
struct Choice {
    std::size_t previous;
    bool throttle;
};

struct Line {
    Rehearsal::Moment moment;
    Choice choice;
};

/// Of two lines that are alike in these, the one further on is the better.
using Likeness = std::tuple<long, int, bool>;

Likeness likenessOf(const Car& car) {
    return {std::lround(car.speed() * 100), std::min(car.slideAllowedFrames, TELLING_TICKS_OVER),
            car.turboOnStart};
}

/// Advances every promising line by one tick at a time, with the throttle down and with it up.
class Search {
public:
    Search(RaceRig& rig, int rail) : _rehearsal(rig, rail), _front{{_rehearsal.save(), 0}} {}

    std::string run(int laps) {
        for (std::size_t tick = 0; tick < MAX_REPLAY_TICKS; ++tick) {
            keepPromising(branch());
            for (const auto& [moment, choice] : _front) {
                if (moment.snapshot.lap >= laps) {
                    return replayUpTo(choice);
                }
            }
        }
        throw std::runtime_error("the race does not end within an hour");
    }

private:
    std::map<Likeness, Line> branch() {
        std::map<Likeness, Line> lines;
        for (const auto& [moment, choice] : _front) {
            for (const bool throttle : {true, false}) {
                _rehearsal.restore(moment);
                if (!_rehearsal.tick(throttle)) {
                    continue;
                }
                const Likeness likeness = likenessOf(_rehearsal.car());
                const auto rival = lines.find(likeness);
                if (rival == lines.end() ||
                    rival->second.moment.snapshot.position < _rehearsal.snapshot().position) {
                    lines.insert_or_assign(likeness, Line{_rehearsal.save(), {choice, throttle}});
                }
            }
        }
        return lines;
    }

    void keepPromising(std::map<Likeness, Line>&& lines) {
        double lead = 0;
        for (const auto& [likeness, line] : lines) {
            lead = std::max(lead, line.moment.snapshot.position);
        }

        _front.clear();
        for (auto& [likeness, line] : lines) {
            if (line.moment.snapshot.position > lead - HOPELESS_GAP) {
                _front.emplace_back(std::move(line.moment), _choices.size());
                _choices.push_back(line.choice);
            }
        }
    }

    std::string replayUpTo(std::size_t choice) const {
        std::string replay;
        for (; choice != 0; choice = _choices[choice].previous) {
            replay += _choices[choice].throttle ? '1' : '0';
        }
        std::reverse(replay.begin(), replay.end());
        return replay;
    }

    Rehearsal _rehearsal;
    std::vector<Choice> _choices{1}; ///< the first stands for the start
    std::vector<std::pair<Rehearsal::Moment, std::size_t>> _front;
};

} // namespace

std::string findBestRace(RaceRig& rig, int laps, int rail) {
    return Search(rig, rail).run(laps);
}

int timeOf(std::string_view replay) {
    return static_cast<int>(SlotCarsRaceManager::raceTimingOf(static_cast<int>(replay.size()) - 1));
}

} // namespace rampiro::race

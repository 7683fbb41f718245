#pragma once

#include "race/RaceRig.hpp"
#include "support/HeadlessTest.hpp"

namespace rampiro {

/// The XML of one brick, with any further elements.
inline std::string brickXml(const std::string& kind, int x, int y, const std::string& more = "") {
    return "<brick><className>" + kind + "TrackBrick</className><x>" + std::to_string(x) + "</x><y>" +
           std::to_string(y) + "</y>" + more + "</brick>";
}

inline std::string trackXml(int rails, const std::string& bricks, int rotation = 0) {
    return "<c><track><rotation>" + std::to_string(rotation) + "</rotation><numberOfRails>" +
           std::to_string(rails) + "</numberOfRails></track><race><laps>4</laps></race>" + bricks + "</c>";
}

/// Clockwise from the origin: a straight of 400, a crossing, a hairpin, a straight of 474 and a hairpin.
inline std::string ovalXml(int rails) {
    const int width = rails == 2 ? 62 : 126;
    const std::string right = "<right>true</right>";
    return trackXml(rails, brickXml("Start", 0, 0, "<length>400</length>") + brickXml("Cross", 0, -400) +
                               brickXml("RightAngle", 0, -474, right) +
                               brickXml("RightAngle", width, -474 - width, right) +
                               brickXml("Linear", 2 * width, -474, "<length>474</length>") +
                               brickXml("RightAngle", 2 * width, 0, right) +
                               brickXml("RightAngle", width, width, right));
}

/// The race engine on a track of the test's choosing, with pictures for four cars.
class RaceTest : public HeadlessTest {
protected:
    RaceTest() {
        std::vector<Asset> pictures;
        for (const char* name : {"CarSkin1", "CarSkin2", "CarSkin3", "CarSkin4"}) {
            pictures.push_back({Asset::Kind::Picture, name, 22, 44, "never drawn"});
        }
        host.library().add(Module(Module::write("Cars", pictures)));
    }

    void useTrack(const std::string& configuration) {
        rig.reset();
        rig.emplace(host, configuration);
    }

    void start(int laps, const std::vector<race::Entrant>& entrants) {
        rig->prepare(laps, entrants);
        rig->countDown();
    }

    /// Runs ticks with the first player's throttle held or not.
    void run(int ticks, bool held) {
        race::RaceRig::setThrottle(1, held);
        host.runFrames(ticks);
    }

    /// From now on, the running tick of each event of that type.
    const std::vector<int>& ticksOf(std::string_view type) {
        std::vector<int>& ticks = _heard.emplace_back();
        manager().addEventListener(type, [&ticks] { ticks.push_back(manager().framePassedFromStart); });
        return ticks;
    }

    static SlotCarsRaceManager& manager() { return SlotCarsRaceManager::instance(); }

private:
    std::deque<std::vector<int>> _heard;

protected:
    std::optional<race::RaceRig> rig;
};

} // namespace rampiro

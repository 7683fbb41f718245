// Module files, with a true checksum. An input's first line says what the rest is: the file's `body`, or one
// asset of a module that is otherwise sound: a `layout`, a `picture` or a `track` configuration.

#include "com/project/slot_car_racing/tracks/TrackConfiguration.hpp"
#include "race/RaceRig.hpp"
#include "shared/Fuzzing.hpp"

namespace rampiro::fuzz {

namespace {

constexpr Size SMALL_STAGE{64, 48};
constexpr std::string_view ONE_PICTURE =
    R"(<layouts><symbol name="Root"><picture source="Picture"/></symbol></layouts>)";

std::string moduleOf(std::string_view layout, std::string_view picture) {
    return Module::write("Root", {{.kind = Asset::Kind::Layout, .name = "layout", .bytes = layout},
                                  {Asset::Kind::Picture, "Picture", 32, 32, picture}});
}

void launch(std::string file) {
    // Nothing ever leaves a library, so each module needs a host of its own.
    headless::HeadlessHost host({.stageSize = SMALL_STAGE});
    try {
        host.runtime().launch(std::move(file));
    } catch (const DamagedModule&) {
        return;
    }
    host.runFrames(3);
    host.tap(Point{10, 10});
    host.input().typeText("Ada");
    host.render();
}

void raceOn(std::string_view configuration) {
    headless::HeadlessHost host({.stageSize = SMALL_STAGE});
    std::optional<race::RaceRig> rig;
    try {
        rig.emplace(host, configuration);
        rig->prepare(4, {{.rail = 1}, {.rail = 2, .replay = ""}});
    } catch (const XmlError&) {
        return;
    } catch (const BadTrackConfiguration&) {
        return;
    }
    rig->manager().endPause();
    while (!rig->manager().publicRaceIsRunning()) {
        skip(host, 1);
    }
    race::RaceRig::setThrottle(1, true);
    host.runFrames(100);
}

} // namespace

void take(std::string_view input) {
    const std::string_view kind = takeLine(input);
    if (kind == "body") {
        launch(Module::seal(input));
    } else if (kind == "layout") {
        launch(moduleOf(input, {}));
    } else if (kind == "picture") {
        launch(moduleOf(ONE_PICTURE, input));
    } else if (kind == "track") {
        raceOn(input);
    }
}

} // namespace rampiro::fuzz

/*
 * Ties class names, as strings, to the C++ types that the library builds for them.
 * registerLibraryClasses is the single entry point and runs through the groups one after another,
 * each handing its classes to the same library. It has to run before a layout that names one of
 * these classes is built.
 */
#include "com/project/LibraryClasses.hpp"

#include "com/project/assets/BestEverTimesPanel.hpp"
#include "com/project/assets/CarSelector.hpp"
#include "com/project/assets/ChartTrackPicker.hpp"
#include "com/project/assets/HighscoreInfo.hpp"
#include "com/project/assets/LapsPanel.hpp"
#include "com/project/assets/PlayerData.hpp"
#include "com/project/assets/PlayerPanel.hpp"
#include "com/project/assets/ReadyToStart.hpp"
#include "com/project/assets/ReadyToStartPlayerData.hpp"
#include "com/project/assets/ReadyToStartPlayerPanel.hpp"
#include "com/project/assets/SelectGhostPanel.hpp"
#include "com/project/assets/TrackPanel.hpp"
#include "com/project/assets/TrackSelector.hpp"
#include "com/project/assets/Waiter.hpp"
#include "com/project/assets/WeeklyBestTimes.hpp"
#include "com/project/buttons/AheadButton.hpp"
#include "com/project/buttons/BackButton.hpp"
#include "com/project/buttons/ChallengeButton.hpp"
#include "com/project/buttons/ConfirmPlayerButton.hpp"
#include "com/project/buttons/EnablePlayerButton.hpp"
#include "com/project/buttons/GenericButton.hpp"
#include "com/project/buttons/MultiIOButton.hpp"
#include "com/project/buttons/MultiPlayerButton.hpp"
#include "com/project/buttons/Pressable.hpp"
#include "com/project/buttons/SinglePlayerButton.hpp"
#include "com/project/sections/Alert.hpp"
#include "com/project/sections/ContestRace.hpp"
#include "com/project/sections/Credits.hpp"
#include "com/project/sections/GhostLoading.hpp"
#include "com/project/sections/HallOfFame.hpp"
#include "com/project/sections/Highscore.hpp"
#include "com/project/sections/Home.hpp"
#include "com/project/sections/PlayGame.hpp"
#include "com/project/sections/PlayerOptions.hpp"
#include "com/project/sections/Registration.hpp"
#include "com/project/sections/Settings.hpp"
#include "com/project/sections/TrackOptions.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/race/TrafficLights.hpp"
#include "com/project/slot_car_racing/tracks/Track.hpp"
#include "platform/library/Library.hpp"

namespace rampiro {

namespace {

// Main looks up the child "slotCarsRaceManager" as a SlotCarsRaceManager, so the object placed
// under that name has to be built as this class, which is what its entry here makes possible.
void registerRace(Library& library) {
    library.registerClass<SlotCarsRaceManager>("SlotCarsRaceManager");
    library.registerClass<TrafficLights>("TrafficLights");
    library.registerClass<Track>("Track");
}

// Main asks for the children "home" and "playGame" as Home and PlayGame. Those names belong to the
// placed objects, while the strings here name classes, and the two must not be mixed up.
void registerScreens(Library& library) {
    library.registerClass<Credits>("Credits");
    library.registerClass<Home>("Home");
    library.registerClass<PlayGame>("PlayGame");
    library.registerClass<PlayerOptions>("PlayerOptions");
    library.registerClass<Settings>("Settings");
    library.registerClass<TrackOptions>("TrackOptions");
}

// The compiler does not tie a string to its type: a misspelt one still builds and fails to match
// the layout only at run time. When a type is renamed, its string has to stay as the layouts have
// it.
void registerPanels(Library& library) {
    library.registerClass<CarSelector>("CarSelector");
    library.registerClass<LapsPanel>("LapsPanel");
    library.registerClass<PlayerData>("PlayerData");
    library.registerClass<PlayerPanel>("PlayerPanel");
    library.registerClass<ReadyToStart>("ReadyToStart");
    library.registerClass<ReadyToStartPlayerData>("ReadyToStartPlayerData");
    library.registerClass<ReadyToStartPlayerPanel>("ReadyToStartPlayerPanel");
    library.registerClass<TrackPanel>("TrackPanel");
}

// The search key reaches "selectGhostPanel" inside "highscore" as plain Sprites, so the classes
// placed under those names have to remain Sprites.
void registerOnlinePlay(Library& library) {
    library.registerClass<Alert>("Alert");
    library.registerClass<BestEverTimesPanel>("BestEverTimesPanel");
    library.registerClass<ChartTrackPicker>("ChartTrackPicker");
    library.registerClass<GhostLoading>("GhostLoading");
    library.registerClass<Highscore>("Highscore");
    library.registerClass<SelectGhostPanel>("SelectGhostPanel");
    library.registerClass<WeeklyBestTimes>("WeeklyBestTimes");
}

// AheadButton and BackButton are the types by which Main finds "aheadButton" and "backButton".
// Navigation uses showOnAlert and alertLink of the former, so an unrelated class cannot take its
// place in a layout.
void registerButtons(Library& library) {
    library.registerClass<AheadButton>("AheadButton");
    library.registerClass<BackButton>("BackButton");
    library.registerClass<ChallengeButton>("ChallengeButton");
    library.registerClass<ConfirmPlayerButton>("ConfirmPlayerButton");
    library.registerClass<EnablePlayerButton>("EnablePlayerButton");
    library.registerClass<GenericButton>("GenericButton");
    library.registerClass<MultiIOButton>("MultiIOButton");
    library.registerClass<MultiPlayerButton>("MultiPlayerButton");
    library.registerClass<Pressable>("Pressable");
    library.registerClass<SinglePlayerButton>("SinglePlayerButton");
}

// No edition is tested here or in the caller, so these names are registered in every run, whether
// or not the layouts in use place them.
void registerMessagingEdition(Library& library) {
    library.registerClass<ContestRace>("ContestRace");
    library.registerClass<HallOfFame>("HallOfFame");
    library.registerClass<HighscoreInfo>("HighscoreInfo");
    library.registerClass<Registration>("Registration");
    library.registerClass<TrackSelector>("TrackSelector");
    library.registerClass<Waiter>("Waiter");
}

} // namespace

// To make a further class available to the layouts, include its header above and add one line to a
// group. No name occurs in two groups, and no group reads what another has registered.
void registerLibraryClasses(Library& library) {
    registerRace(library);
    registerScreens(library);
    registerPanels(library);
    registerOnlinePlay(library);
    registerButtons(library);
    registerMessagingEdition(library);
}

} // namespace rampiro

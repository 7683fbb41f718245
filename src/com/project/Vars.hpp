#pragma once

#include "com/project/GameMode.hpp"
#include "com/project/PlayerSlot.hpp"
#include "com/project/StoredPlayer.hpp"
#include "framework/core/StaticOnly.hpp"
#include "platform/geom/Point.hpp"

#include <array>

namespace rampiro {

class BitmapData;
class RemoteDebugger;
class TrackView;

/// The state of the game for the whole run, and the rules that work on it. Player, car and track ids and
/// rails count from 1; times are in milliseconds. Nothing here is saved by itself.
class Vars : public StaticOnly<Vars> {
public:
    static constexpr std::string_view PROJECT_ID = "brixo-studio/kantrel";
    static constexpr std::string_view PROJECT_VERSION = "1.0";
    static constexpr std::string_view PROJECT_INFO{};

    static constexpr int EMPTY_UINT = PlayerSlot::NO_CAR;
    static constexpr int NO_RAIL = -1;
    static constexpr int NO_PLAYER = 1000;
    static constexpr int MAX_LAPS = 8;
    static constexpr int OPPONENT_ID = 2; ///< the slot of a challenge's recorded race

    /// What the two layouts are drawn for. A tablet shows its own centred on a screen that may be larger.
    static constexpr Size TABLET_DESIGN_AREA{1024, 600};
    static constexpr Size PHONE_SCREEN{960, 640};
    static constexpr double PHONE_SCALING = 0.9375; ///< of a track on the phone

    // The screens.

    static constexpr std::array<std::string_view, 7> gameProcess{
        "home", "playerOptions", "trackOptions", "selectGhost", "ghostLoading", "playGame", "result"};
    static inline std::string sectionNow;
    static inline std::string sectionPast;
    static inline bool highscoresNeedToBeUpdated = true;

    // The choice of the next race.

    static constexpr int numberOfTracks = 18;
    static constexpr std::array<int, 24> carIds{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    static inline GameMode gameMode = GameMode::None;
    static inline int trackId = 0; ///< 0 for none
    static inline int trackNumberOfRails = 0;
    static inline int laps = 0;
    static inline bool ghostSelected = false;

    // The players.

    static inline std::array<PlayerSlot, 4> players{
        {{.id = 1, .active = true, .isGhost = false}, {.id = 2}, {.id = 3}, {.id = 4}}};
    static inline std::vector<StoredPlayer> sharedObjectPlayersData; ///< empty until loaded
    static inline int maxTouchPoints = 4;

    /// Null for an id that no slot has.
    static PlayerSlot* findPlayer(int playerId);

    /// Throws std::out_of_range.
    static PlayerSlot& player(int playerId) { return players.at(static_cast<std::size_t>(playerId - 1)); }

    static int numberOfPlayers();
    static bool isOpponent(int playerId) {
        return gameMode == GameMode::Challenge && playerId == OPPONENT_ID;
    }
    static int firstActivePlayerId() { return player(1).id; }
    static int secondActivePlayerId() { return player(2).id; }
    static int thirdActivePlayerId() { return player(player(3).active ? 3 : 4).id; }
    static int fourthActivePlayerId() { return player(4).id; }

    // The race.

    /// A car's name decides the rail that it starts on.
    static constexpr std::array<std::string_view, 4> carNames{"firstCar", "secondCar", "thirdCar",
                                                              "fourthCar"};
    static inline std::array<std::shared_ptr<Car>, 4> carInstances;                     ///< by rail - 1
    static inline std::array<int, 4> assignedRails{NO_RAIL, NO_RAIL, NO_RAIL, NO_RAIL}; ///< by player id - 1
    static inline std::array<std::shared_ptr<TrackView>, numberOfTracks> tracks;        ///< by track id - 1

    /// For each lap, the player ids in the order in which they completed it.
    static inline std::array<std::vector<int>, MAX_LAPS + 1> lapsPassed;

    static void assignRails();
    static void resetAssignedRails() { assignedRails.fill(NO_RAIL); }
    static bool allActivePlayersFinishedTheRace();

    /// From 1; 0 for a player who has not completed a lap.
    static int getPlayerRank(int playerId);

    /// Such as 00'43"720. Fractions are cut off.
    static std::string convertRaceTiming(double milliseconds);

    /// Empty for a player without a race.
    static std::string getRaceTimeString(int playerId);

    /// The first player's, as stored; TrackTimes::NONE when there is none.
    static int bestTime(int id, int numberOfLaps);

    /// In the user's language.
    static std::string trackName(int id);

    // What wins and good times unlock. The texts are HTML, and empty for what is never locked.

    static bool playerCanPlayThisTrack(int id);
    static bool playerCanUseThisCar(int carId);
    static std::string getBlockedTrackText(int id);
    static std::string getBlockedCarText(int carId);

    // Picking a car. A car is used when an active slot holds it, that of `playerId` apart.

    static bool isUsedCar(int carId, int playerId = NO_PLAYER);
    static std::vector<int> getUsedCars(int playerId = NO_PLAYER);
    static int getFirstUnusedCar();
    static int getNextUnusedCar(int carId);
    static int getPrevUnusedCar(int carId);

    /// These three count the ghosts' cars too.
    static std::vector<int> getUsedCarsAlsoFromGhosts();
    static std::vector<int> getUnusedCars();
    static int getRandomUnusedCar();

    // The tracks' pictures, by track id - 1; null when the library has none.

    static inline std::vector<std::shared_ptr<BitmapData>> trackBitmapDatas;
    static std::shared_ptr<BitmapData> getTrackBitmapData(int index);

    /// As much of the 1280 x 800 picture as the edition's screen shows, at the size that it is shown.
    static std::shared_ptr<BitmapData> getTrackBigBitmapData(int index);

    // Sound.

    static inline bool musicEnabled = true;
    static inline bool soundsEnabled = true;
    static inline double decreaseSound = 0.5; ///< multiplies every volume
    static inline bool firstTimeMenuMusic = true;

    // The build and the machine.

    static constexpr int engineVersion = 2;
    static inline std::string OS;
    static inline std::string deviceType;
    static inline std::string appId;
    static inline std::string inputMode;
    static inline bool errorOnMainLoading = false;
    static inline bool remoteAlertRead = false;

    static bool isPhoneLayout() { return OS == "ios" && deviceType == "phone"; }
    static bool isIosTablet() { return OS == "ios" && deviceType == "tablet"; }
    static bool isDevice();

    // The messaging edition.

    struct SaveDataParameters {
        int playerNumber = 0;
        int trackId = 0;
        double raceTiming = 0;
        bool isWinner = false;
        std::string replay;
    };

    static constexpr int goodTrack1Timing = 43720;
    static constexpr int goodTrack2Timing = 47401;
    static constexpr int goodTrack3Timing = 46680;
    static inline int waitingForTheCountdownStart = 5000;
    static inline int trackIdNow = 0;
    static inline double savedRaceTiming = 0;
    static inline bool savedRaceResult = false;
    static inline std::string savedReplay; ///< compact
    static inline std::optional<SaveDataParameters> saveDataParameters;

    /// What keeps the user out of the hall of fame: the one track without a time, or 4 for several; else 0.
    static inline int notTracksCompleted = 0;

    /// None for a track that is not one of the contest's.
    static std::optional<int> goodTiming(int contestTrackId);

    // For developers.

    static inline bool localBrixoTesting = false;
    static inline bool drawingTracks = false;
    static inline int forcePlayerRail = 0; ///< of player 1; 0 for none
    static inline std::shared_ptr<RemoteDebugger> remoteDebugger;

    /// The test mode on a desk, where the mouse stands for the fingers.
    static bool isTestingOffDevice() { return localBrixoTesting && !isDevice(); }

    /// The start-up step that follows the launch parameters.
    static void setProjectProperties();

    /// Adds a line to the root's on-screen console, if it has one.
    static void log(std::string_view text);
};

} // namespace rampiro

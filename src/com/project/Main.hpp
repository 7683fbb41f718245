#pragma once

#include "com/project/RemoteNotices.hpp"
#include "framework/core/TopLevel.hpp"
#include "platform/events/InputEvents.hpp"

namespace rampiro {

class AheadButton;
class BackButton;
class Bitmap;
class PlayGame;
class ProjectEvent;
class Section;
class SoundChannel;
class SlotCarsEvent;
class SlotCarsRaceManager;
class TrackView;

/// The application root, alive for the whole run. It starts the game once the main module has loaded, moves
/// between the screens, sets up the races, plays the sound and keeps the players' records; each of these has
/// a source file of its own. An edition derives its root from it (EditionRoots.hpp).
class Main : public TopLevel {
public:
    /// What an edition tells the game server about itself. "ios" with "phone" selects the phone layout.
    struct Identity {
        std::string_view os;
        std::string_view deviceType;
        std::string_view appId;
    };

    /// Known from before the screens are built; the parts below are there once they have been.
    static Main& root();

    Sprite& mainContainer() const { return *TL_mainContainer; }
    AheadButton& aheadButton() const;
    BackButton& backButton() const;
    PlayGame& playGameScreen() const { return *TL_playGame; }

    /// Announces an address to every screen, with none of the checks of a move ahead or back.
    void goToSection(std::string_view address);

    /// Dims the ahead button while an active player holds a locked car.
    void checkCars();

    /// Makes a detour to the notice screen when a notice is due at the address.
    void showAlert(std::string_view address);

    void playPressSound(std::string_view buttonName = {});
    void playShortRumble();
    void enableMusic();
    void disableMusic();
    void enableSounds();
    void disableSounds();

    /// Prepares the race and leaves its countdown armed and paused. A retry keeps rails, cars and ghosts.
    void readyForTheRace(bool retrying = false);
    void countDownMustStart();

    void loadSharedObjectData();
    void saveSharedObjectData();

protected:
    Main(const Placement& placement, const Identity& identity);

    /// The end of the start-up: the records and notices of the touch editions.
    virtual void startEdition();

    void stopCarSounds();
    void _playRaceMusic();
    void _manageMusic(std::string_view target);

private:
    // Main.cpp
    void _init();
    void _resolveTimelineDependancies();
    void placeSplash();
    void TopLevel_mainLoadedHandler();
    void listenToRace();
    void listenToInterface();
    void lockLandscape();
    void stage_orientationChangingHandler(OrientationEvent& event);
    void startDebugReadouts();
    void debug_enterFrameHandler();
    void endSplash();
    void rectangleVisible_updatedHandler();

    // MainNavigation.cpp
    void stage_aheadHandler(const ProjectEvent& event);
    void stage_backHandler();
    void stage_playerEnabledHandler(const ProjectEvent& event);
    void stage_playerDisbledHandler(const ProjectEvent& event);
    void TopLevelstage_trackSelectedHandler(const ProjectEvent& event);
    void showSharedParts(std::string_view address);

    // MainKeys.cpp
    void _manageStageEvents();
    void keyDownHandler(KeyboardEvent& event);
    void pressMenuKey();
    void pressBackKey();
    void pressSearchKey();
    void stage_activateHandler();
    void stage_deactivateHandler();

    // MainSound.cpp
    void createSounds();
    void _playMenuMusic();
    void stopMenuMusic();
    void stopMusic();
    void playRumble();
    void SlotCarsRaceManager_raceStartCountdownHandler(const SlotCarsEvent& event);
    void SlotCarsRaceManager_carSlideHandler();

    // MainRace.cpp
    void setUpTrack();
    void placeBigPicture(const TrackView& view);
    void enterFrameHandler();
    void SlotCarsRaceManager_raceStartHandler();
    void SlotCarsRaceManager_raceEndHandler(const SlotCarsEvent& event);
    void SlotCarsRaceManager_lapCompletedHandler(const SlotCarsEvent& event);
    void SlotCarsRaceManager_raceCompletedFromAllPlayersHandler();
    void TopLevelstage_ghostSelectedHandler(const ProjectEvent& event);

    // MainNotices.cpp
    void setAlert(const Notice& notice);

    // MainRecords.cpp
    void takeStoredNames();
    void storeNames();
    void stage_carChangedHandler(const ProjectEvent& event);

    Sprite* TL_mainContainer = nullptr;
    PlayGame* TL_playGame = nullptr; ///< the messaging edition has a race screen of its own
    SlotCarsRaceManager* TL_slotCarsRaceManager = nullptr;
    DisplayObject* TL_splashScreen = nullptr;
    DisplayObject* TL_splashBrixo = nullptr;
    Rectangle TL_boundsReference;
    std::vector<Section*> _sections;
    RemoteNotices _notices;
    double lastGetTimer = 0;

    std::shared_ptr<Bitmap> trackBitmap;

    std::shared_ptr<SoundChannel> menuSoundChannel;
    std::shared_ptr<SoundChannel> raceMusicSoundChannel;
    std::shared_ptr<SoundChannel> trafficLightStartSoundChannel;
    std::shared_ptr<SoundChannel> trafficLightSecondsSoundChannel;
    std::shared_ptr<SoundChannel> slideSoundChannel;
};

} // namespace rampiro

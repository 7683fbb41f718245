/*
 * Holds the game's fixed texts as one constant array, English beside Italian, and hands it out as
 * a read-only span. Nothing is computed here: Localizator::get() walks the rows in order, compares
 * the key, picks the column and fills in the variables. The grouping of the rows therefore only
 * helps the reader and has no effect on a lookup. If a key were entered twice, the first row with
 * a text in the wanted language would win, and the later one would count only where the earlier
 * cell is null.
 */
#include "framework/localization/StringTable.hpp"

namespace rampiro {

namespace {

// Each row is key, English, Italian; the two texts have the same type, so swapping them still
// compiles. Null and empty differ: singlePlayer_ghost has no English text, so get() returns none,
// while the English playerOptions_return is a present but empty text; Localizator::text() gives an
// empty string for both. A name in braces must match a registered run-time variable exactly, as
// {longLanguageName} does, and belongs in both languages. Rewording singlePlayer_player means
// rewording the default names in the same column. Accented letters stand unescaped, so the source
// encoding must be kept.
constexpr LocalizedText STRING_LOCALIZED[] = {
    // Modes and players
    {"singlePlayer_single", "Single", "Singolo"},
    {"singlePlayer_multi", "Multi", "Multi"},
    {"singlePlayer_player", "Player", "Giocatore"},
    {"singlePlayer_challenge", "Challenge", "Sfida"},
    {"singlePlayer_ghost", nullptr, "Ghost"},
    {"singlePlayer_mode", "Mode", "Modalità"},
    {"players", "players", "giocatori"},
    {"max", "max", "max"},
    {"car", "car", "auto"},
    {"laps", "Laps", "Giri"},
    {"time", "Time", "Tempo"},

    // A default name is known by holding the text of singlePlayer_player.
    {"defaultName_player1", "Player 1", "Giocatore 1"},
    {"defaultName_player2", "Player 2", "Giocatore 2"},
    {"defaultName_player3", "Player 3", "Giocatore 3"},
    {"defaultName_player4", "Player 4", "Giocatore 4"},

    // Player options and track choice
    {"playerOptions_rename", "Rename", "Rinomina"},
    {"playerOptions_enable", "Enable", "Attiva"},
    {"playerOptions_disable", "Disable", "Disattiva"},
    {"playerOptions_return", "", "Torna"},
    {"playerOptions_back", "Back", "Indietro"},
    {"playerOptions_selectThe", "Select the", "Scegli il"},
    {"playerOptions_track", "track", "circuito"},
    {"trackSelection_startThe", "Start the", "Inizia la"},
    {"trackSelection_race", "race", "corsa"},

    // Tracks
    {"track1Name", "Pond", "Pond"},
    {"track2Name", "Leak Lake", "Leak Lake"},
    {"track3Name", "Secret Tunnel", "Secret Tunnel"},
    {"track4Name", "Old Railway", "Old Railway"},
    {"track5Name", "Greenfield", "Greenfield"},
    {"track6Name", "Mirage", "Mirage"},
    {"track7Name", "MadMud", "MadMud"},
    {"track8Name", "Mistery Valley", "Mistery Valley"},
    {"track9Name", "Sunny Beach", "Sunny Beach"},
    {"track10Name", "Surfer's Bay", "Surfer's Bay"},
    {"track11Name", "Frozen Tundra", "Frozen Tundra"},
    {"track12Name", "The Battlefield", "The Battlefield"},
    {"track13Name", "Deep Dive", "Deep Dive"},
    {"track14Name", "The Edge", "The Edge"},
    {"track15Name", "Anaconda", "Anaconda"},
    {"track16Name", "Klondike Trail", "Klondike Trail"},
    {"track17Name", "Lost Oasis", "Lost Oasis"},
    {"track18Name", "Double Flip", "Double Flip"},

    // Race instructions
    {"raceInstructions_yourCar", "Your car", "La tua auto"},
    {"raceInstructions_instructions", "Instructions", "Istruzioni"},
    {"raceInstructions_detailedInstructions", "Touch anywhere on this area to acelerate.",
     "Tocca ovunque su questo riquadro per accelerare."},
    {"raceInstructions_detailedInstructions_phone", "Touch anywhere on the screen to acelerate.",
     "Tocca ovunque sul display per accelerare."},
    {"raceInstructions_singlePlayerDetailedInstructions", "Touch anywhere on this area to acelerate.",
     "Tocca ovunque su questo riquadro per accelerare."},
    {"raceInstructions_singlePlayerDetailedInstructions_phone", "Touch anywhere on the screen to acelerate.",
     "Tocca ovunque sul display per accelerare."},
    {"raceInstructions_pressToRun", "Push to start", "Premi per partire"},
    {"raceInstructions_pressToContinue", "Push to continue", "Premi per continuare"},
    {"raceInstructions_ready", "Ready!", "Pronto!"},

    // Places: as HTML, and as plain text. Place 0 is "not classified".
    {"result_position", "Position", "Posizione"},
    {"racePosition0", "nc", "nc"},
    {"racePosition1", "1<font size=\"20\">st</font>", "1°"},
    {"racePosition2", "2<font size=\"20\">nd</font>", "2°"},
    {"racePosition3", "3<font size=\"20\">rd</font>", "3°"},
    {"racePosition4", "4<font size=\"20\">th</font>", "4°"},
    {"racePosition0Standard", "nc", "nc"},
    {"racePosition1Standard", "1st", "1°"},
    {"racePosition2Standard", "2nd", "2°"},
    {"racePosition3Standard", "3rd", "3°"},
    {"racePosition4Standard", "4th", "4°"},

    // Settings
    {"music", "Music", "Musica"},
    {"gameSounds", "Sounds", "Suoni"},
    {"on", "On", "Sì"},
    {"off", "Off", "No"},

    // Charts and opponents
    {"highscore", "Highscore", "Classifica"},
    {"bestEver", "Best ever", "Migliori di sempre"},
    {"bestWeekly", "Weekly best", "Migliori della settimana"},
    {"select", "Choose", "Scegli un"},
    {"ghost", "opponent", "avversario"},
    {"loading", "Loading", "Caricamento"},
    {"connectionError", "Connection error", "Errore di connessione"},
    {"emptyResults", "No results", "Nessun risultato"},
    {"emptyHighscore", "Empty highscore", "Classifica vuota"},

    // Results
    {"exit", "Exit", "Esci"},
    {"retry", "Retry", "Riprova"},
    {"raceResult", "Race result", "Arrivo"},

    // The name for the charts
    {"insertNameToEnterHighscore", "Enter your name if you want to enter the rank.",
     "Scrivi il tuo nome per entrare in classifica."},
    {"insertNameToEnterHighscore_cheking", "Veryfing the name...", "Verifica del nome in corso..."},
    {"insertNameToEnterHighscore_nameExists", "This name already exists, if it isn't yours change it.",
     "Questo nome esiste già: se non è il tuo, cambialo."},

    // Pieces of the share messages
    {"share_timeOn", "on", "su"},
    {"share_haveATablet", "Do you have an iPad, an Android tablet or a BlackBerry one?",
     "Hai un iPad, un tablet Android o un tablet BlackBerry?"},
    {"share_try", "Try", "Prova"},
    {"share_at", "at", "a"},
    {"share_and", "and", "e"},
    {"share_rampiro", "Rampiro", "Rampiro"},
    {"share_twitterName", "Rampiro", "Rampiro"},
    {"share_challengMe", "Challenge me", "Sfidami"},
    {"share_searchFor", "Search for", "Cerca"},
    {"share_playing", "Playing", "Giocare"},
    {"share_isAwesome", "is awesome", "e' Divertentissimo"},
    {"share_betterThan", "Better than", "Meglio di"},
    {"share_multiplayer", "multiplayer", "multiplayer"},
    {"share_crossPlatform", "crossplatform", "multipiattaforma"},
    {"share_ios_tablet", "ipad", "ipad"},
    {"share_ios_phone", "iphone", "iphone"},
    {"share_android_tablet", "android", "android"},
    {"share_tabletos_tablet", "blackberry #playbook", "blackberry #playbook"},
    {"share_track1Tag", "Pond", "Pond"},
    {"share_track2Tag", "LeakLake", "LeakLake"},
    {"share_track3Tag", "SecretTunnel", "SecretTunnel"},
    {"share_track4Tag", "OldRailway", "OldRailway"},
    {"share_track5Tag", "Greenfield", "Greenfield"},
    {"share_track6Tag", "Mirage", "Mirage"},
    {"share_track7Tag", "MadMud", "MadMud"},
    {"share_track8Tag", "MisteryValley", "MisteryValley"},
    {"share_track9Tag", "SunnyBeach", "SunnyBeach"},
    {"share_track10Tag", "Surfer'sBay", "Surfer'sBay"},
    {"share_track11Tag", "FrozenTundra", "FrozenTundra"},
    {"share_track12Tag", "TheBattlefield", "TheBattlefield"},
    {"share_track13Tag", "DeepDive", "DeepDive"},
    {"share_track14Tag", "TheEdge", "TheEdge"},
    {"share_track15Tag", "Anaconda", "Anaconda"},
    {"share_track16Tag", "KlondikeTrail", "KlondikeTrail"},
    {"share_track17Tag", "LostOasis", "LostOasis"},
    {"share_track18Tag", "DoubleFlip", "DoubleFlip"},

    // Notices and ghost loading
    {"alertTitle_standard", "Attention", "Attenzione"},
    {"alertLoading", "Loading", "Caricamento"},
    {"ghostLoading_title", "Loading", "Caricamento"},
    {"ghostLoading_text", "Loading the selected replay", "Caricamento del replay scelto"},

    // Pieces of the unlock texts
    {"winAtLeast", "Win at least", "Vinci almeno"},
    {"races", "races", "gare"},
    {"toUnlockTheTrack", "to unlock this track", "per sbloccare questa pista"},
    {"toUnlockTheCar", "to unlock this car", "per sbloccare questa auto"},
    {"doBetterThat", "Beat", "Batti"},
    {"onTrack", "on", "su"},

    // For developers
    {"genericInfo", "Language retrieved by your system: {longLanguageName}",
     "Lingua impostata sul sistema: {longLanguageName}"},
    {"imagesUploaded", "Images loaded", "Immagini caricate"},
};

} // namespace

// The span points at the array itself and copies no row. The array has static storage, so the span
// and the texts it leads to stay valid for the whole run and may be kept by a caller. The length
// is taken from the array's type, so an added row is included with no count to update. The array
// is local to this source, which makes this function the only way in from elsewhere, and the rows
// are constant, so a caller can't alter a text.
std::span<const LocalizedText> stringLocalized() {
    return STRING_LOCALIZED;
}

} // namespace rampiro

/*
 * Drives the messenger edition through one fixed session with two races and saves a numbered
 * picture at each stage. The player's touches, the friend's messages and the HTTP replies are all
 * issued from here, in the order in which run calls its helpers. They share one host, one player
 * and one friend, and each step relies on the screen that the step before it left open.
 */
#include "sheets/MessengerTour.hpp"

#include "hosts/native/GameFiles.hpp"

namespace rampiro::sheets {

namespace {

constexpr double FLAT_OUT = 11.5;
constexpr double FADE_MILLISECONDS = 500;

std::string reply(const std::string& status, const std::string& more = "") {
    return "<response><status>" + status + "</status>" + more + "</response>";
}

// Apart from the second track's time, the figures follow from the score by integer division: 12480
// gives 48 wins, 39760 for track 1 and 45540 for track 3. A higher score therefore brings lower
// times.
std::string standing(const std::string& name, int score, int secondTime) {
    return "<username>" + name + "</username><score>" + std::to_string(score) + "</score><wins>" +
           std::to_string(score / 260) + "</wins><track1BestTime>" + std::to_string(46000 - score / 2) +
           "</track1BestTime><track2BestTime>" + std::to_string(secondTime) +
           "</track2BestTime><track3BestTime>" + std::to_string(49700 - score / 3) + "</track3BestTime>";
}

// Each score is five sevenths of the one before, rounded down: 12480, 8914, 6367 and so on to 602.
// The users thus come out already ranked, and the second track's time grows from 43680 as the
// scores fall.
std::string hallOfFame() {
    std::string users;
    int score = 12480;
    for (const char* name :
         {"Saetta", "Maria Vittoria", "nonno_sprint", "Niccolò", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
          "Gigi 77", "La Freccia del Sud", "ele", "Piede di piombo", "Tartaruga"}) {
        users += "<user>" + standing(name, score, 52000 - score * 2 / 3) + "</user>";
        score = score * 5 / 7;
    }
    return reply("OK", users);
}

} // namespace

void MessengerTour::run() {
    scriptServices();
    _player.start({.edition = Edition::Messenger});
    shoot("home");
    _player.tap("playButton");
    shoot("asking");
    _friend.answer("false");
    shoot("refused");
    _player.press("Ok");
    _player.tap("sectionButtons/highscoreButton");
    shoot("empty-hall-of-fame");
    // Set after the empty list has been pictured; saveResult opens the chart again later.
    _host.http().reply("hallOfFame", hallOfFame());

    startRace(1);
    _player.race(FLAT_OUT);
    shoot("finished-first");
    _friend.say("raceEnd", {{"averageSpeed", "8.4"}});
    shoot("good-time");
    _player.press("Ok");
    saveResult();
    startRace(3);
    // startRace returns in mid-race, so the friend leaves while the player is still driving.
    _friend.leave();
    shoot("friend-gone");
    _host.http().reply("raceEnded", reply("KO"));
    _player.race(FLAT_OUT);
    _player.press("Ok");
    shoot("server-problem");
}

void MessengerTour::scriptServices() {
    _host.http().reply("pellixServices", reply("OK"));
    _host.http().reply("isLogged", reply("KO"));
    _host.http().reply("register", reply("KO"));
}

void MessengerTour::startRace(int trackId) {
    const std::string module = "track" + std::to_string(trackId) + ".rmod";
    _friend.ask();
    shoot("asked");
    _player.press("Sì");
    _host.advance(2000);
    // Track 1 needs no tap here, track 3 needs two.
    for (int id = 1; id < trackId; ++id) {
        _player.tap("playGame/trackSelector/trackButton2");
    }
    shoot("track-choice");

    // The hold has to come before the track is chosen: it keeps the module's request open for the
    // loading picture, until the reply below delivers the real file.
    _host.http().hold(module);
    _player.chooseTrack(trackId);
    shoot("loading");
    _host.http().last(module).reply(native::readGameFile("assets/modules/" + module));
    shoot("waiting-for-the-other");

    _friend.say("trackLoaded", {{"trackId", std::to_string(trackId)}});
    shoot("get-ready");
    _friend.say("raceWillStartCalled", {{"raceId", ServerServices::raceId}});
    _host.advance(7800);
    shoot("countdown");
    _friend.reportSpeed("8.4");
    // Seven seconds' worth of frames, which leaves the rest of the race to run.
    _player.race(FLAT_OUT, 7 * Runtime::FRAME_RATE);
    shoot("race");
}

void MessengerTour::saveResult() {
    shoot("result");
    _player.press("Login");
    _player.type("waiter/loginPanel/nicknameText", "Anna");
    _player.type("waiter/loginPanel/passwordText", "segreto");
    shoot("login");
    _player.press("Annulla");
    _player.press("Registrati");
    _player.register_({"Anna", "segreto", "anna@example.org", "Anna", "Bianchi"});
    shoot("registration-refused");
    _player.press("Ok");
    shoot("registration");

    // The form is sent again without retyping, so both replies must change before the tap.
    _host.http().reply("register", reply("OK"));
    _host.http().reply("isLogged",
                       reply("OK", standing("Anna", 273, -1) + "<highScorePosition>-1</highScorePosition>"));
    _player.tap("registration/registerButton");
    shoot("saved");
    _player.press("Classifica");
    shoot("hall-of-fame");
}

void MessengerTour::shoot(std::string_view title) {
    // Each picture also moves the game on by half a second, which adds to the waits of the
    // callers: the countdown is taken 8300 ms after the friend's call, not 7800.
    _host.advance(FADE_MILLISECONDS);
    ++_shots;
    _host.saveFrame(_folder /
                    ((_shots < 10 ? "0" : "") + std::to_string(_shots) + "-" + std::string(title) + ".png"));
}

} // namespace rampiro::sheets

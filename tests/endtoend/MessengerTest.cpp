/*
 * Plays the messaging edition through `Contestant`, while `Friend` sends the other side's messages
 * over a channel and scripted replies stand for the services. The fixture's helpers build on one
 * another in the order of a match: start, agree, load a track, count down, race, and hear of the
 * friend's finish. Whoever invites also picks the track, so the helpers look at the friend's role
 * and let either him or the player take that step. Many tests stop the chain at the stage they are
 * about and go on with a late, odd or absent message.
 */
#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/cars/Car.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackController.hpp"
#include "platform/core/Strings.hpp"
#include "robot/Contestant.hpp"
#include "robot/Friend.hpp"
#include "support/HeadlessTest.hpp"

namespace rampiro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using Role = Friend::Role;

constexpr double LEISURELY = 7;
constexpr double BRISK = 8.5;

const std::string OK = "<r><status>OK</status></r>";
const std::string KO = "<r><status>KO</status></r>";
const std::string WON = "hai vinto";
const std::string LOST = "hai perso";
const std::string NOT_READY = "non è ancora pronto";
const std::string GONE = "ha chiuso il gioco";
const std::string PROBLEM = "Si è verificato un problema";
const std::string SAVING_PROBLEM = "un problema durante il salvataggio";

/// The messaging edition against a scripted friend and scripted services.
class Messenger : public HeadlessTest {
protected:
    // The friend is there before the game starts, and the services say OK until a test scripts
    // another answer.
    void start(Role friendsRole, bool withLoader = true) {
        other.emplace(friendsRole);
        host.http().reply("pellixServices", OK);
        player.start({.edition = Edition::Messenger}, withLoader);
    }

    void moment() { host.advance(500); }

    void agreeToRace() {
        player.tap("playButton");
        other->answer("true");
        moment();
    }

    void loadTrack(const std::string& trackId = "1") {
        agreeToRace();
        if (other->channel.isInviter()) {
            other->say("trackSelected", {{"trackId", trackId}});
        } else {
            player.chooseTrack(std::stoi(trackId));
        }
        other->say("trackLoaded", {{"trackId", trackId}});
        moment();
    }

    // The inviter supplies the race's id. As inviter the friend makes one up and sets the shared
    // countdown going; otherwise he repeats the id the game holds in `ServerServices::raceId`, so
    // this has to come after `loadTrack`.
    void startCountdown() {
        loadTrack();
        if (other->channel.isInviter()) {
            other->say("raceIdCommunication", {{"raceId", "42"}});
            other->channel.startSynchronizedEvent("raceCountdownStart", 5000);
        } else {
            other->say("raceWillStartCalled", {{"raceId", ServerServices::raceId}});
        }
    }

    // Returns with the player over the line and his result sent, while the friend's is still open
    // unless a test sent it before.
    void race(double topSpeed = LEISURELY) {
        startCountdown();
        player.race(topSpeed);
        moment();
    }

    void friendFinishes(const std::string& averageSpeed) {
        other->say("raceEnd", {{"averageSpeed", averageSpeed}});
        moment();
    }

    void expectSentHome(const std::string& words) {
        EXPECT_THAT(player.dialog(), HasSubstr(words));
        player.press("Ok");
        moment();
        EXPECT_EQ(Vars::sectionNow, "home");
        EXPECT_EQ(manager().raceStatus(), RACE_STOPPED);
        EXPECT_TRUE(player.sees("playButton"));
        EXPECT_FALSE(player.sees("waiter"));
    }

    // Takes the latest report, so it works after several races in one test, but at least one must
    // have been sent.
    std::string ownSpeed() const { return other->heard("raceEnd").back().at("averageSpeed"); }
    static SlotCarsRaceManager& manager() { return SlotCarsRaceManager::instance(); }
    static double remotePosition() {
        const TrackModel& model = manager().trackController()->model;
        return model.snapshotOf(*model.secondCar)->position;
    }

    Contestant player{host};
    // Empty until `start`, where the role becomes known; a test that skips `start` plays with
    // nobody on the channel.
    std::optional<Friend> other;
};

TEST_F(Messenger, AWinInAGoodTimeIsReportedAndSavedAndLeavesNoRecordOfTheTouchGame) {
    start(Role::Invited, false);
    std::vector<double> updates;
    other->channel.addEventListener(ChannelEvent::UPDATE_RECEIVED,
                                    [&] { updates.push_back(host.runtime().now()); });
    race(Car::MAX_SPEED);
    EXPECT_THAT(player.dialog(), HasSubstr("completi la gara"));
    // The first 13 gaps add up to 50 + 400 + 1600 = 2050 ms, about 158 each, while the 20th alone
    // takes 500, so the updates thin out as the race goes on.
    EXPECT_NEAR(updates.at(13) - updates.at(0), 50 + 4 * 100 + 8 * 200, 4);
    EXPECT_NEAR(updates.at(20) - updates.at(19), 500, 4);

    friendFinishes("8");
    const int time = static_cast<int>(Vars::savedRaceTiming);
    // `convertRaceTiming` gives a form like 00'43"720, and `substr(3)` drops the minutes with
    // their mark. Each whole 50 ms under 43720 is worth a point: a time of 40000 would give 3720 /
    // 50 = 74.
    EXPECT_EQ(player.dialog(), "in " + Vars::convertRaceTiming(time).substr(3));
    EXPECT_EQ(player.textOf("waiter/goodTimePanel/morePoints"), std::to_string((43720 - time) / 50));
    player.press("Ok");

    EXPECT_THAT(player.dialog(), HasSubstr("I tuoi dati sono stati salvati"));
    EXPECT_EQ(Vars::sectionNow, "highscore");
    EXPECT_THAT(ServerServices::raceId, testing::MatchesRegex("[0-9]{1,7}20240612[0-9]{4}"));
    EXPECT_THAT(host.http().last("saveData").fields,
                ElementsAre(Pair("isWinner", "true"), Pair("playerNumber", "1"),
                            Pair("raceId", ServerServices::raceId), Pair("raceTiming", std::to_string(time)),
                            Pair("replay", HasSubstr("(1x")), Pair("trackId", "1")));
    EXPECT_THAT(host.stores().texts, IsEmpty());
    EXPECT_THAT(host.http().requestsTo("/core/"), IsEmpty());
}

// The parameter is the friend's role; the player takes the other one.
class EitherClient : public Messenger, public testing::WithParamInterface<Role> {};

TEST_P(EitherClient, TheReportedSpeedDecidesAndATieGoesToTheInviter) {
    start(GetParam());
    // An invited friend makes the player the inviter, and so the winner of a tie.
    const std::string tie = GetParam() == Role::Invited ? WON : LOST;
    for (const auto& [speed, outcome] : {std::pair{"2", WON}, {"11", LOST}, {"", tie}}) {
        // On the way the friend reports the opposite of how he will finish, 11 where he ends on 2,
        // so a verdict drawn from the running reports would come out wrong.
        other->reportSpeed(outcome == WON ? "11" : "2");
        race();
        friendFinishes(*speed != 0 ? speed : ownSpeed());
        EXPECT_THAT(player.dialog(), HasSubstr(outcome)) << speed;
        player.press("Classifica");
    }
}

TEST_P(EitherClient, AFriendWhoLeavesOrFallsSilentBeforeTheStartEndsTheWait) {
    start(GetParam());
    player.tap("playButton");
    host.advance(61'000);
    expectSentHome(NOT_READY);

    // This time the track is loaded but no countdown follows. Both waits end with a `closeRace` to
    // the friend, hence two.
    loadTrack();
    host.advance(61'000);
    expectSentHome(NOT_READY);
    EXPECT_THAT(other->heard("closeRace"), SizeIs(2));

    loadTrack();
    other->say("closeRace");
    moment();
    expectSentHome(NOT_READY);

    agreeToRace();
    other->leave();
    moment();
    expectSentHome(GONE);
    player.tap("playButton");
    expectSentHome(GONE);
}

TEST_P(EitherClient, ALineThatBreaksAtTheFinishDoesNotMakeBothWinners) {
    start(GetParam());
    race(Car::MAX_SPEED);
    // The player has finished and the friend's result is still out. A broken line leaves it
    // unknown who won, so the race is dropped unreported, whereas a friend who calls `leave` at
    // this same point hands over the win.
    other->vanish();
    moment();
    expectSentHome(GONE);
    EXPECT_THAT(host.http().requestsTo("raceEnded"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Messenger, EitherClient, testing::Values(Role::Inviter, Role::Invited),
                         [](const auto& each) {
                             // Names the player's side, the opposite of the friend's role in the
                             // parameter.
                             return each.param == Role::Inviter ? "Invited" : "Inviting";
                         });

TEST_F(Messenger, WhoCrossesTheLineFirstWinsHoweverFarPastItTheCarRuns) {
    start(Role::Invited);
    std::vector<double> lengths;
    // The friend crosses a tick earlier, a tick later, and in the same tick, which goes to the inviter.
    for (const auto& [topSpeed, ticksBehind, outcome] :
         {std::tuple{LEISURELY, -1, LOST}, {BRISK, 1, WON}, {Car::MAX_SPEED, 0, WON}}) {
        race(topSpeed);
        const auto ticks = static_cast<int>(std::lround(Vars::savedRaceTiming * Runtime::FRAME_RATE / 1000));
        // Speed times ticks gives the length behind the average, which must not grow with the
        // overrun past the line. Dividing it by one tick less makes the friend slightly faster:
        // 3000 over 400 ticks is 7.5, over 399 about 7.52. For the tie the text goes back
        // untouched, so that rounding cannot tip it.
        lengths.push_back(parseNumber(ownSpeed()).value() * ticks);
        friendFinishes(ticksBehind == 0 ? ownSpeed()
                                        : numberToString(lengths.back() / (ticks + ticksBehind)));
        // A good time is announced first, and the verdict follows after Ok.
        if (player.dialog().starts_with("in ")) {
            player.press("Ok");
        }
        EXPECT_THAT(player.dialog(), HasSubstr(outcome)) << topSpeed;
        player.press("Classifica");
    }
    EXPECT_NEAR(lengths[0], lengths[1], 1e-6);
    EXPECT_NEAR(lengths[0], lengths[2], 1e-6);
}

TEST_F(Messenger, InvitationsAreRefusedAskedTogetherAndTurnedDownWhileRacing) {
    start(Role::Invited);
    player.tap("playButton");
    // Just the exact word `true` accepts, so this counts as a refusal.
    other->answer("TRUE");
    moment();
    expectSentHome(NOT_READY);

    other->ask();
    player.press("Non ora");
    moment();
    // Both ask at the same time, and the game says yes for the player without a button pressed.
    // Once the race is agreed, a further invitation is turned down just as silently.
    player.tap("playButton");
    other->ask();
    moment();
    other->answer("true");
    player.chooseTrack(2);
    other->ask();
    moment();

    EXPECT_THAT(other->answers, ElementsAre("false", "true", "false"));
    EXPECT_EQ(other->heard("trackLoaded").at(0).at("trackId"), "2");
}

TEST_F(Messenger, MessagesOutOfPlaceOrOutOfRangeChangeNothing) {
    start(Role::Inviter);
    other->say("trackSelected", {{"trackId", "1"}});
    other->say("raceEnd", {{"averageSpeed", "9"}});
    other->channel.startSynchronizedEvent("raceCountdownStart", 100);
    moment();
    EXPECT_EQ(Vars::sectionNow, "home");

    agreeToRace();
    // None of these is a whole number from 1 to 3. The race id after them is well formed but comes
    // before any track, so it is ignored too.
    for (const char* trackId : {"0", "4", "../main", "1.5", ""}) {
        other->say("trackSelected", {{"trackId", trackId}});
    }
    other->say("raceIdCommunication", {{"raceId", "7"}});
    moment();
    EXPECT_THAT(player.dialog(), HasSubstr("sceglierà la pista"));

    other->say("trackSelected", {{"trackId", "3"}});
    moment();
    // The first valid choice stands: track 3 is kept against 1, and id 8 is taken because `<7>`
    // was refused. The fields of `raceWillStart` show both.
    other->say("trackSelected", {{"trackId", "1"}});
    other->say("raceIdCommunication", {{"raceId", "<7>"}});
    other->say("raceIdCommunication", {{"raceId", "8"}});
    other->channel.startSynchronizedEvent("raceCountdownStart", 1000);
    host.advance(2000);
    other->say("raceEnd", {{"averageSpeed", "11"}});
    player.race(LEISURELY, 100);
    EXPECT_THAT(host.http().last("raceWillStart").fields,
                ElementsAre(Pair("playerNumber", "2"), Pair("raceId", "8"), Pair("trackId", "3")));

    other->say("finishWaitExpired");
    // None of these is accepted as a finish, and the expiry before them does not end the race
    // either. The other car stays at 0 and the player is left waiting.
    for (const char* speed : {"NaN", "Infinity", "-1", "11.6", "fast"}) {
        other->say("raceEnd", {{"averageSpeed", speed}});
    }
    player.race(LEISURELY);
    EXPECT_EQ(remotePosition(), 0);
    EXPECT_THAT(player.dialog(), HasSubstr("completi la gara"));
}

TEST_F(Messenger, TheOtherCarMovesByItsReportsAndStopsWhenTheyDo) {
    start(Role::Invited);
    startCountdown();
    other->reportSpeed("6");
    player.race(LEISURELY, 200);
    EXPECT_NEAR(remotePosition(), 6 * 200, 10);

    // With the reports cut off the car first runs on, past 6 * 450 = 2700, and only then stands
    // still.
    other->channel.invalidateUpdates("normalAverageSpeedUpdateSeries");
    host.advance(9100);
    const double stopped = remotePosition();
    host.advance(1000);
    EXPECT_GT(stopped, 6 * 450);
    EXPECT_EQ(remotePosition(), stopped);
}

TEST_F(Messenger, LeavingTheWindowSilencesTheRaceButDoesNotPauseIt) {
    const auto music = testing::Contains(HasSubstr("RaceMusic"));
    start(Role::Invited);
    startCountdown();
    player.race(LEISURELY, 100);

    host.input().setActive(false);
    moment();
    EXPECT_THAT(host.audio().playingNames(), testing::Not(music));
    // The race stood at 100 when the window was left, so more than 110 means that it kept running.
    EXPECT_GT(manager().framePassedFromStart, 110);
    host.input().setActive(true);
    EXPECT_THAT(host.audio().playingNames(), music);
}

TEST_F(Messenger, WhoeverDoesNotFinishLoses) {
    start(Role::Invited);
    race();
    // After a minute the game tells the friend that his time is up; with still no word some ten
    // seconds later it awards the win itself.
    host.advance(60'000);
    EXPECT_THAT(other->heard("finishWaitExpired"), SizeIs(1));
    host.advance(10'500);
    EXPECT_THAT(player.dialog(), HasSubstr(WON)) << "a friend who says nothing at all";
    player.press("Classifica");

    startCountdown();
    // Even at full speed the player loses here, because the friend is home when the wait expires
    // and the player is not. His speed goes out as 0, and `raceEnded` is not called again.
    player.race(Car::MAX_SPEED, 100);
    friendFinishes("3");
    other->say("finishWaitExpired");
    moment();
    EXPECT_THAT(player.dialog(), HasSubstr(LOST));
    EXPECT_EQ(ownSpeed(), "0");
    EXPECT_THAT(host.http().requestsTo("raceEnded"), SizeIs(1));
    player.press("Classifica");

    startCountdown();
    player.race(LEISURELY, 100);
    other->say("closeRace");
    player.race(LEISURELY);
    moment();
    EXPECT_THAT(player.dialog(), HasSubstr(WON)) << "a friend who gives up";
    player.press("Classifica");

    startCountdown();
    player.race(LEISURELY, 100);
    player.tap("playingGameButtons/closeRaceButton");
    EXPECT_EQ(Vars::sectionNow, "home");
    EXPECT_THAT(other->heard("closeRace"), SizeIs(1));

    race();
    other->leave();
    moment();
    EXPECT_THAT(player.dialog(), HasSubstr(WON)) << "a friend who quits instead of finishing second";
}

TEST_F(Messenger, AFriendWhoQuitsInMidRaceLeavesTheWinToThePlayerWhoRacesOn) {
    start(Role::Invited);
    startCountdown();
    // The friend is reported faster than the player, yet once he leaves, his car stops where it is
    // and cannot win.
    other->reportSpeed("11");
    player.race(LEISURELY, 200);
    other->leave();
    moment();
    EXPECT_FALSE(player.sees("waiter"));
    const double stopped = remotePosition();

    player.race(LEISURELY);
    moment();
    EXPECT_EQ(remotePosition(), stopped);
    EXPECT_THAT(player.dialog(), HasSubstr(WON));
    EXPECT_THAT(player.dialog(), HasSubstr("I tuoi dati sono stati salvati"));
    EXPECT_EQ(Vars::sectionNow, "highscore");
    ASSERT_THAT(host.http().requestsTo("raceEnded"), SizeIs(1));
    ASSERT_THAT(host.http().requestsTo("saveData"), SizeIs(1));
    EXPECT_EQ(host.http().last("saveData").fields.at("isWinner"), "true");
}

TEST_F(Messenger, AFriendWhoGivesUpAndQuitsCannotTakeTheWinAway) {
    start(Role::Invited);
    startCountdown();
    player.race(LEISURELY, 100);
    // No time passes between the two messages, so the departure follows right on the surrender and
    // must not undo it.
    other->say("closeRace");
    other->leave();
    player.race(LEISURELY);
    moment();
    EXPECT_THAT(player.dialog(), HasSubstr(WON));
}

TEST_F(Messenger, AModuleOrAServiceThatFailsOrRefusesSendsThePlayerHomeToTryAgainLater) {
    start(Role::Invited);
    bool damaged = true;
    host.http().respond("track1.rmod", [&](headless::Exchange& exchange) {
        // `exchange` clears the flag as it reads it, so just the first download is damaged and the
        // rounds below can load the track.
        if (std::exchange(damaged, false)) {
            exchange.reply("not a module");
        }
    });
    loadTrack();
    expectSentHome(PROBLEM);
    EXPECT_THAT(other->heard("closeRace"), SizeIs(1));

    for (const std::string service : {"raceWillStart", "raceEnded", "isLogged", "saveData"}) {
        for (const bool refuses : {false, true}) {
            // A refusal from `isLogged` is no failure: the player is asked to log in instead.
            if (service == "isLogged" && refuses) {
                continue;
            }
            SCOPED_TRACE(service + (refuses ? " refuses" : " fails"));
            host.http().respond(
                service, [refuses](headless::Exchange& call) { refuses ? call.reply(KO) : call.fail(); });
            if (service == "raceWillStart") {
                loadTrack();
            } else {
                race();
                friendFinishes("2");
            }
            // Nothing is tried again, so the words go by themselves.
            EXPECT_THAT(player.dialog(), HasSubstr(SAVING_PROBLEM));
            EXPECT_EQ(dynamic_cast<Sprite&>(player.part("waiter/buttons")).numChildren(), 0);
            EXPECT_EQ(Vars::sectionNow, "home");
            EXPECT_EQ(manager().raceStatus(), RACE_STOPPED);
            host.advance(5000);
            EXPECT_TRUE(player.sees("waiter"));
            host.advance(1500);
            EXPECT_FALSE(player.sees("waiter"));
            host.http().reply(service, OK);
        }
    }
    // One for the damaged module and two for `raceWillStart`; when a service fails after the
    // finish, none is sent.
    EXPECT_THAT(other->heard("closeRace"), SizeIs(3));
}

TEST_F(Messenger, ALoginAnsweredOnceTheResultIsLetGoSavesNothing) {
    start(Role::Invited);
    host.http().reply("isLogged", KO);
    race();
    friendFinishes("11");
    player.press("Classifica");
    moment();

    // This login succeeds, but the result was given up with the button before, so nothing is left
    // to save.
    ServerServices::login("anna", "apriti");
    moment();
    EXPECT_THAT(host.http().requestsTo("login"), SizeIs(1));
    EXPECT_THAT(host.http().requestsTo("saveData"), IsEmpty());
    EXPECT_EQ(Vars::sectionNow, "highscore");
    EXPECT_FALSE(player.sees("waiter"));
}

TEST_F(Messenger, AResultWaitsThroughAWrongPasswordWhichIsNeverShownOrKept) {
    start(Role::Invited);
    host.http().reply("isLogged", KO);
    host.http().respond(
        "login", [](headless::Exchange& call) { call.reply(call.fields["password"] == "apriti" ? OK : KO); });
    startCountdown();
    player.race(LEISURELY, 100);
    // The friend's finish arrives while the player is still driving, and the verdict waits until
    // he is over the line too.
    friendFinishes("11");
    player.race(LEISURELY);
    moment();
    EXPECT_THAT(player.dialog(), HasSubstr("Registrati per rigiocare"));

    player.logIn("anna", "sesamo");
    player.press("Login");
    EXPECT_EQ(player.textOf("waiter/loginPanel/passwordText"), "");
    player.tap("waiter/loginPanel/passwordText");
    EXPECT_TRUE(host.system().textInput.value().masked);
    player.press("Annulla");
    EXPECT_THAT(host.http().requestsTo("raceEnded"), SizeIs(2));

    player.logIn("anna", "apriti");
    EXPECT_THAT(player.dialog(), HasSubstr("Riprova per salire"));
    EXPECT_THAT(host.http().requestsTo("saveData"), SizeIs(1));
    EXPECT_THAT(host.system().traces, testing::Each(testing::Not(testing::ContainsRegex("sesamo|apriti"))));
}

TEST_F(Messenger, TheHallOfFameShowsNamesAsTheyAreAndOnlyThoseWithThreeTimes) {
    const auto standing = [](const std::string& name, const std::string& secondTime) {
        return "<username>" + name + "</username><track1BestTime>43720</track1BestTime><track2BestTime>" +
               secondTime + "</track2BestTime><track3BestTime>0</track3BestTime>";
    };
    start(Role::Invited);
    // The -1 stands for a missing time and keeps `skipped` off the list, so the next user gets
    // place 1. His name is unescaped exactly once, and what then looks like a tag or an entity is
    // shown as plain text. His 61005 ms read as 1 minute, 1 second and 5 thousandths.
    host.http().reply("hallOfFame", "<r><user>" + standing("skipped", "-1") + "</user><user>" +
                                        standing("&lt;b&gt;a&amp;amp;", "61005") + "</user></r>");
    host.http().reply("isLogged", "<r><status>OK</status><highScorePosition>-1</highScorePosition>" +
                                      standing("me", "-1") + "</r>");
    player.tap("sectionButtons/highscoreButton");

    const auto row = [&](const std::string& name) {
        std::string texts;
        for (const char* field :
             {"position", "nickname", "track1BestTime", "track2BestTime", "track3BestTime"}) {
            texts += player.textOf("highscore/" + name + "/" + field + "Text") + "|";
        }
        return texts;
    };
    EXPECT_EQ(row("info1"), "1|<b>a&amp;|00'43\"720|01'01\"005||");
    EXPECT_FALSE(player.sees("highscore/info2"));
    // The player's own row appears even with a time missing: -1 turns into dashes, for the place
    // as for a time, and 0 is left blank.
    EXPECT_EQ(row("infoUser"), "---|me|00'43\"720|---||");
    EXPECT_EQ(Vars::notTracksCompleted, 2);
}

TEST_F(Messenger, AloneThereIsNobodyToAsk) {
    player.start({.edition = Edition::Messenger});
    player.tap("playButton");
    expectSentHome(NOT_READY);
}

TEST_F(Messenger, TheDialogCoversTheScreenAtOnceAndDoesNotOutliveWhatItWaitsFor) {
    start(Role::Invited);
    host.tap(player.part("playButton"));
    // With no time between the taps, this button is already covered and does nothing.
    host.tap(player.part("sectionButtons/highscoreButton"));
    EXPECT_EQ(Vars::sectionNow, "home");

    // Parked above the stage, it is within reach of a mouse in a taller window.
    host.tap(player.part("playingGameButtons/closeRaceButton"));
    moment();
    EXPECT_FALSE(player.sees("waiter"));
}

} // namespace
} // namespace rampiro

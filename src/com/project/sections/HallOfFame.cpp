/*
 * Fills a chart of the best players and a separate row for the user from two independent server
 * requests. Showing the section blanks the rows and sends both; the answers arrive in either order
 * at one shared handler, which sorts them by type and service. The listeners stay registered for
 * good, so the handler ignores what comes while the section is not shown.
 */
#include "com/project/sections/HallOfFame.hpp"

#include "com/project/ServerServices.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/HighscoreInfo.hpp"
#include "framework/utils/ChildrenUtil.hpp"

namespace rampiro {

namespace {

using Profile = ServerServices::Profile;

// Both the number asked of the server and the limit on rows filled, which are the children info1
// to info10.
constexpr int FAME_ROWS = 10;
// Lies just above the real track ids, 1 to 3, so one int can carry either meaning.
constexpr int SEVERAL_TRACKS = 4;

constexpr std::string_view LOADING = "Caricamento della classifica...";
constexpr std::string_view UNAVAILABLE = "Si è verificato un problema, ti preghiamo di riprovare più tardi.";
constexpr std::string_view NOBODY_YET = "Nessun pilota ha ancora completato tutte e tre le piste.";
constexpr std::string_view NOT_LOGGED_IN = "Corri e salva i tuoi dati per salire in classifica!";

/// The one track without a time, SEVERAL_TRACKS, or 0.
int tracksNotCompleted(const Profile& profile) {
    int missing = 0;
    for (int trackId = 1; const std::string& time : profile.bestTimes) {
        if (time == Profile::NONE) {
            // The first gap stores its track id and a further one turns it into SEVERAL_TRACKS:
            // only track 2 missing gives 2, tracks 1 and 3 missing give 1 and then 4.
            missing = missing == 0 ? trackId : SEVERAL_TRACKS;
        }
        ++trackId;
    }
    return missing;
}

std::string adviceFor(int notTracksCompleted) {
    if (notTracksCompleted == 0) {
        return {};
    }
    return "Per entrare in classifica completa " +
           (notTracksCompleted == SEVERAL_TRACKS ? "tutte e tre le piste."
                                                 : "la pista " + std::to_string(notTracksCompleted) + ".");
}

void fill(HighscoreInfo& row, std::string_view position, const Profile& profile) {
    row.fillTexts(position, profile.username, profile.score, profile.wins, profile.bestTimes);
    row.setTotalAlpha(1);
}

} // namespace

HallOfFame::HallOfFame(const Placement& placement) : Section(placement, address::HIGHSCORE) {
    child<HighscoreInfo>("infoUser").setUserMode(true);
    for (const std::string_view type : {ServerServiceEvent::IS_LOGGED, ServerServiceEvent::LOGIN,
                                        ServerServiceEvent::HALL_OF_FAME, ServerServiceEvent::FAILED}) {
        ServerServices::addEventListener(type, {this, &HallOfFame::ServerServices_serviceHandler});
    }
}

void HallOfFame::show(std::string_view address) {
    Section::show(address);
    clearRows();
    setNote("statusText", LOADING);
    setNote("adviceText", "");
    ServerServices::isLogged();
    ServerServices::hallOfFame(FAME_ROWS);
}

void HallOfFame::hide() {
    Section::hide();
    setVisible(false);
    clearRows();
}

// The order of the tests matters. A usable chart is taken first; the second test goes by service,
// not type, so it catches both a chart answered with KO and a failed request for it. What is left
// concerns the user: a good answer fills the row, a negative login check invites to play, and
// other failures change nothing.
void HallOfFame::ServerServices_serviceHandler(const ServerServiceEvent& event) {
    if (!showed()) {
        return;
    }
    if (event.type() == ServerServiceEvent::HALL_OF_FAME && event.response.childText("status") != "KO") {
        fillRows(event.response);
    } else if (event.service() == ServerServiceEvent::HALL_OF_FAME) {
        setNote("statusText", UNAVAILABLE);
    } else if (event.isOk()) {
        fillUserRow();
    } else if (event.type() == ServerServiceEvent::IS_LOGGED) {
        setNote("adviceText", NOT_LOGGED_IN);
    }
}

void HallOfFame::fillUserRow() {
    const Profile& user = ServerServices::profile;
    fill(child<HighscoreInfo>("infoUser"), user.highScorePosition, user);
    // Advice is worked out only for a user without a position. If just track 3 lacks a time, 3 is
    // stored and the text names that track; a user with a position gets 0 and an empty text.
    Vars::notTracksCompleted = user.highScorePosition == Profile::NONE ? tracksNotCompleted(user) : 0;
    setNote("adviceText", adviceFor(Vars::notTracksCompleted));
}

void HallOfFame::fillRows(const Xml& reply) {
    int filled = 0;
    for (const Xml* element : reply.children("user")) {
        // Players with a missing time are skipped without using up a position: if the second of
        // three lacks one, the third goes into info2 as number 2. Rows left over stay transparent
        // from clearRows.
        if (const Profile user = Profile::read(*element);
            filled < FAME_ROWS && tracksNotCompleted(user) == 0) {
            ++filled;
            fill(row(filled), std::to_string(filled), user);
        }
    }
    setNote("statusText", filled == 0 ? NOBODY_YET : "");
}

HighscoreInfo& HallOfFame::row(int position) const {
    return child<HighscoreInfo>("info" + std::to_string(position));
}

// Finds the rows by type, so the user's own row is blanked along with the chart.
void HallOfFame::clearRows() {
    for (HighscoreInfo* each : ChildrenUtil::getChildren<HighscoreInfo>(*this)) {
        each->setTotalAlpha(0);
    }
}

void HallOfFame::setNote(std::string_view fieldName, std::string_view text) {
    child<TextField>(fieldName).setText(text);
}

} // namespace rampiro

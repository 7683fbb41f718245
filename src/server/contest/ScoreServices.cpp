/*
 * Answers a call by looking its path up in a table of functions, which read the form, work through
 * Accounts and Contest and add elements to one XML response. A Refusal becomes status KO with a
 * message, while other exceptions pass on to the caller. Logging in and registering leave a cookie
 * in the context, and isLogged and saveData find the user by the cookie that comes back with the
 * call.
 */
#include "server/contest/ScoreServices.hpp"

#include "server/Refusal.hpp"
#include "server/contest/Contest.hpp"

#include <pugixml.hpp>

#include <sstream>

namespace rampiro::server {
namespace {

constexpr std::size_t LONGEST_USERNAME = 32;
constexpr std::size_t LONGEST_PASSWORD = 128;
constexpr std::size_t LONGEST_EMAIL = 254;
constexpr std::size_t LONGEST_REAL_NAME = 64;
constexpr std::size_t LONGEST_RACE_ID = 32;
constexpr int LONGEST_HALL_OF_FAME = 100;

const std::string LOGIN_COOKIE = "login=";

/// A call being answered: services add their elements to `response`.
struct ScoreContext {
    Accounts accounts;
    Contest contest;
    const Call& call;
    Moment now;
    // A handle into the document that answer owns, so it is of no use after that call.
    pugi::xml_node response;
    // Stays empty unless welcome fills it.
    std::string setCookie;
};

void add(pugi::xml_node parent, const std::string& name, const std::string& text) {
    // pugixml escapes the text when it saves the document, so a name such as "a<b" cannot break
    // the XML.
    parent.append_child(name.c_str()).text() = text.c_str();
}

void addScores(pugi::xml_node parent, const Profile& profile) {
    add(parent, "username", profile.username);
    add(parent, "score", std::to_string(profile.score));
    add(parent, "wins", std::to_string(profile.wins));
    // Tracks count from 1 and the array from 0, so track1BestTime comes from bestTimes[0]. A track
    // without a time is sent as -1.
    for (int track = 1; track <= Profile::TRACKS; ++track) {
        add(parent, "track" + std::to_string(track) + "BestTime",
            std::to_string(profile.bestTimes[track - 1]));
    }
}

void addProfile(ScoreContext& context, UserId user) {
    const Profile profile = context.contest.profile(user);
    add(context.response, "uid", std::to_string(profile.id));
    addScores(context.response, profile);
    add(context.response, "highScorePosition", std::to_string(profile.position));
}

// Splits the cookies at semicolons and drops the space before each: "a=1; login=abc" gives the
// token "abc". If there are several login cookies the last one counts, and if there is none an
// empty token goes to withToken.
UserId loggedInUser(ScoreContext& context) {
    std::istringstream cookies(context.call.cookies);
    std::string token;
    for (std::string cookie; std::getline(cookies >> std::ws, cookie, ';');) {
        if (cookie.starts_with(LOGIN_COOKIE)) {
            token = cookie.substr(LOGIN_COOKIE.size());
        }
    }
    return context.accounts.withToken(token, context.now);
}

void welcome(ScoreContext& context, UserId user) {
    // Browsers take Max-Age in seconds, so LOGIN_LIFETIME has to count seconds too. The Path
    // limits the cookie to these services, and HttpOnly hides it from scripts.
    context.setCookie = LOGIN_COOKIE + context.accounts.logIn(user, context.now) +
                        "; Path=/pellixServices; HttpOnly; SameSite=Strict; Max-Age=" +
                        std::to_string(Accounts::LOGIN_LIFETIME.count());
    addProfile(context, user);
}

const std::string& emailOf(const Form& form) {
    const std::string& email = form.text("email", 1, LONGEST_EMAIL);
    // Asks for no more than an @ inside the text: "a@b" passes, while "@b" and "a@" are refused.
    if (email.find('@') == std::string::npos || email.starts_with('@') || email.ends_with('@')) {
        throw Refusal("email is not an address");
    }
    return email;
}

// The range of trackId matters beyond this file, because Contest uses the track to index its table
// of good times. Braces are evaluated from left to right, so raceId is read first.
Entry entryOf(const Form& form) {
    return {form.text("raceId", 1, LONGEST_RACE_ID), form.integer("playerNumber", 1, 2),
            form.integer("trackId", 1, Profile::TRACKS)};
}

void isLogged(ScoreContext& context) {
    addProfile(context, loggedInUser(context));
}

void login(ScoreContext& context) {
    const Form& form = context.call.form;
    welcome(context, context.accounts.withPassword(form.text("username", 1, LONGEST_USERNAME),
                                                   form.text("password", 1, LONGEST_PASSWORD)));
}

// The underscore is needed because register is a reserved word in C++. A new user is logged in at
// once, with the same reply as login gives.
void register_(ScoreContext& context) {
    const Form& form = context.call.form;
    welcome(context, context.accounts.add({.username = form.text("username", 1, LONGEST_USERNAME),
                                           .password = form.text("password", 1, LONGEST_PASSWORD),
                                           .email = emailOf(form),
                                           .firstName = form.text("name", 1, LONGEST_REAL_NAME),
                                           .surname = form.text("surname", 1, LONGEST_REAL_NAME)}));
}

void hallOfFame(ScoreContext& context) {
    const int length = context.call.form.integer("limit", 1, LONGEST_HALL_OF_FAME);
    for (const Profile& profile : context.contest.hallOfFame(length)) {
        addScores(context.response.append_child("user"), profile);
    }
}

void raceWillStart(ScoreContext& context) {
    context.contest.start(entryOf(context.call.form));
}

void raceEnded(ScoreContext& context) {
    context.contest.end(entryOf(context.call.form), context.call.form.raceTime("raceTiming"));
}

void saveData(ScoreContext& context) {
    const Form& form = context.call.form;
    // The form supplies the time, the win and the replay but no points, which Contest works out
    // for itself.
    const Outcome outcome{form.raceTime("raceTiming"), form.boolean("isWinner"), form.replay("replay")};
    context.contest.save(entryOf(form), outcome, loggedInUser(context));
}

// The keys are views, which is sound for string literals because they last as long as the program.
const std::map<std::string_view, void (*)(ScoreContext&)> SCORE_SERVICES = {
    {"/pellixServices/isLogged.aspx", isLogged},           {"/pellixServices/login.aspx", login},
    {"/pellixServices/register.aspx", register_},          {"/pellixServices/hallOfFame.aspx", hallOfFame},
    {"/pellixServices/raceWillStart.aspx", raceWillStart}, {"/pellixServices/raceEnded.aspx", raceEnded},
    {"/pellixServices/saveData.aspx", saveData},
};

} // namespace

std::optional<Reply> ScoreServices::answer(const Call& call, Moment now) const {
    const auto service = SCORE_SERVICES.find(call.path);
    if (service == SCORE_SERVICES.end()) {
        return std::nullopt;
    }
    pugi::xml_document document;
    ScoreContext context{Accounts(_database), Contest(_database), call, now,
                         document.append_child("response")};
    // The status element is made before the service runs so that it comes first in the response,
    // and is filled in once the result is known.
    pugi::xml_text status = context.response.append_child("status").text();
    try {
        service->second(context);
        status = "OK";
    } catch (const Refusal& refusal) {
        status = "KO";
        add(context.response, "message", refusal.what());
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return Reply{"application/xml; charset=utf-8", text.str(), context.setCookie};
}

} // namespace rampiro::server

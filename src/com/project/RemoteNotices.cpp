/*
 * Decides whether a stored notice is due on a screen and keeps the stored notices in step with the
 * server. A check reads the table from the local store, tests the notice for that address against
 * its mode, expiry and appearing rule, updates its counters and writes the table back. Separately,
 * a server reply is merged into the same table, so that known notices keep their counters. The set
 * of notices shown in this run lives in memory only and serves the once-per-start rule.
 */
#include "com/project/RemoteNotices.hpp"

#include "com/project/GameServer.hpp"
#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"
#include "framework/log/log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/data/LocalStore.hpp"
#include "platform/time/Date.hpp"

#include <algorithm>

namespace rampiro {

namespace {

constexpr const char* NOTICES_STORE = "remoteNotices";
constexpr const char* TABLE = "notices";
constexpr const char* LOADING_ID = "alertNotice";
constexpr double MILLISECONDS_A_DAY = 86'400'000;

/// A notice is followed by a move to the notice screen, so one under "alert" would recur without end.
constexpr std::string_view ADDRESSES[] = {address::HOME,          address::PLAYER_OPTIONS,
                                          address::TRACK_OPTIONS, address::SELECT_GHOST,
                                          address::PLAY_GAME,     address::RESULT};

std::string textOf(const Json& notice, std::string_view key) {
    return asText(member(notice, key)).value_or("");
}

// Whole numbers become doubles so that dates and counters compare directly with the current time.
std::optional<double> numberOf(const Json& notice, std::string_view key) {
    const std::optional<std::int64_t> number = asInt64(member(notice, key));
    return number ? std::optional(static_cast<double>(*number)) : std::nullopt;
}

/// Whether a counter has gone beyond its limit; without a limit it never does.
bool exceeds(const Json& notice, std::string_view counter, std::string_view limit) {
    // Without a limit the count is compared with itself, which is false. A count equal to its
    // limit is not beyond it: 3 of 3 passes, 4 of 3 does not.
    const double count = numberOf(notice, counter).value_or(0);
    return count > 0 && count > numberOf(notice, limit).value_or(count);
}

// A missing counter starts from 0 and becomes 1. The value is widened before the addition, so the
// largest int does not overflow.
void countOnce(Json& notice, const char* counter) {
    notice[counter] = std::int64_t{asInt(member(notice, counter)).value_or(0)} + 1;
}

// The home screen takes a notice of any mode, while elsewhere the mode must match the current one.
// A missing expiry is read as now and so passes, and a notice without text is not shown.
bool isMeantFor(const Json& notice, std::string_view address, double now) {
    const bool modeFits = address == address::HOME || textOf(notice, "mode") == toString(Vars::gameMode);
    return modeFits && numberOf(notice, "expireDate").value_or(now) >= now && !textOf(notice, "text").empty();
}

bool ruleAllows(const Json& notice, double now, bool shownInThisRun) {
    const std::string rule = textOf(notice, "appearingType");
    if (rule == "onceInADay") {
        const std::optional<double> lastAppear = numberOf(notice, "lastAppear");
        // A day means 24 hours since the last appearance, not a new calendar date: shown at 23:00,
        // it is due again at 23:00 the next day.
        return !lastAppear || now - *lastAppear >= MILLISECONDS_A_DAY;
    }
    if (rule == "everyTotStarts") {
        return !exceeds(notice, "starts", "totStarts");
    }
    if (rule == "onlyTotTimes") {
        return !exceeds(notice, "appearedTimes", "totTimes");
    }
    // A missing or unknown rule ends here as false, so such a notice stays hidden.
    return rule == "always" || (rule == "onceForStart" && !shownInThisRun);
}

/// Whether the notice is due at the address now.
bool manageUserNotice(const Json& notice, std::string_view address, bool shownInThisRun) {
    const auto now = static_cast<double>(Runtime::current().host().system.date());
    return isMeantFor(notice, address, now) && ruleAllows(notice, now, shownInThisRun);
}

Notice contentOf(const Json& notice) {
    const std::string link = textOf(notice, "link");
    return {.title = textOf(notice, "title"),
            .text = textOf(notice, "text"),
            .imageURL = textOf(notice, "imageURL"),
            .link = isWebUrl(link) ? link : "",
            .firstLineButtonText = textOf(notice, "firstLineButtonText"),
            .secondLineButtonText = textOf(notice, "secondLineButtonText")};
}

/// A notice as it is first stored: never shown, and with its expiry in milliseconds since 1970.
Json unseen(Json notice) {
    // Counters and a last appearance that came with the published notice are overridden, so only
    // local visits count.
    notice["appearedTimes"] = 0;
    notice["starts"] = 0;
    notice.erase("lastAppear");
    if (const auto expiry = parseDate(textOf(notice, "expireDate"))) {
        notice["expireDate"] = *expiry;
    }
    return notice;
}

Json getStoredAlert() {
    // The result is a copy, because the store opened here is gone when the function returns.
    return member(LocalStore(NOTICES_STORE).data(), TABLE);
}

void storeAlert(Json table) {
    LocalStore(NOTICES_STORE).data()[TABLE] = std::move(table);
}

// Builds the table afresh, so an address the server no longer publishes loses its notice. The same
// id keeps the stored copy whole, including its old text, while a new id replaces it and starts
// counting from 0. Two notices without an id count as the same one.
void remoteAlertLoaded(const Json& published) {
    const Json storedTable = getStoredAlert();
    Json table = Json::object();
    for (const std::string_view address : ADDRESSES) {
        const Json& fresh = member(published, address);
        const Json& stored = member(storedTable, address);
        const bool isKnown = !textOf(stored, "text").empty() && textOf(stored, "id") == textOf(fresh, "id");
        if (fresh.is_object()) {
            table[std::string(address)] = isKnown ? stored : unseen(fresh);
        }
    }
    storeAlert(std::move(table));
}

FormVariables requestFields() {
    FormVariables fields = GameServer::withCommonFields();
    fields.erase("engineVersion");
    if (Vars::isTestingOffDevice()) {
        fields.erase("platform");
        fields["os"] = Vars::OS;
    }
    return fields;
}

} // namespace

std::optional<Notice> RemoteNotices::check(std::string_view address) {
    Json table = getStoredAlert();
    const bool takesNotices = std::count(std::begin(ADDRESSES), std::end(ADDRESSES), address) > 0;
    // Leaving here keeps the lookup below from adding an empty entry, and nothing is counted or
    // saved.
    if (!takesNotices || !member(table, address).is_object()) {
        return std::nullopt;
    }
    Json& notice = table[std::string(address)];
    // The address is part of the key, so one id used on two screens is tracked separately for
    // each.
    const std::pair identity(std::string(address), textOf(notice, "id"));
    std::optional<Notice> due;
    // The rules see the counts of earlier visits, since both counters go up only after the
    // decision.
    if (manageUserNotice(notice, address, _alertAppeared.contains(identity))) {
        countOnce(notice, "appearedTimes");
        notice["lastAppear"] = Runtime::current().host().system.date();
        _alertAppeared.insert(identity);
        due = contentOf(notice);
    }
    countOnce(notice, "starts");
    // The notice refers into the table, so it must not be used after this move.
    storeAlert(std::move(table));
    return due;
}

void RemoteNotices::readAlertFromRemote() {
    if (!Vars::remoteAlertRead) {
        GameServer::registerService(LOADING_ID, GameServer::noticesPath());
        GameServer::call(LOADING_ID, requestFields(), {this, &RemoteNotices::notice_loadingEventHandler});
    }
}

void RemoteNotices::notice_loadingEventHandler(const LoadingEvent& event) {
    if (event.type() == LoadingEvent::ERROR) {
        log("notice loading " + event.type() + " " + event.key());
    }
    // The handles of superseded requests all hear the one reply.
    if (const std::optional<Json> reply = GameServer::readReply(event); reply && !Vars::remoteAlertRead) {
        log("notice loaded");
        if (GameServer::isOk(*reply)) {
            remoteAlertLoaded(member(*reply, TABLE));
        }
        // A refusal also ends the asking for this run and leaves the stored notices as they were.
        // Without a reply the flag stays false, so a later call asks again.
        Vars::remoteAlertRead = true;
    }
}

} // namespace rampiro

/*
 * Gives tests an in-process server on a scratch folder and a client that talks to it over HTTP. A
 * race takes two requests: the first hands out a token, and the second sends its MD5 back with the
 * time. Requests are built from default fields, over which a test lays the few it cares about.
 * Starting the server points it at the data folder, ties its clock to the day counter and returns
 * a client for its address.
 */
#pragma once

#include "server/Digests.hpp"
#include "server/Server.hpp"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace rampiro::server {

using Json = nlohmann::json;
using Fields = std::map<std::string, std::string>;
using Rows = std::vector<std::string>;

inline const std::string START = "/core/game/start.aspx";
inline const std::string STOP = "/core/game/stop.aspx";
inline const std::string BEST_EVER = "/core/chart/get.aspx";
inline const std::string WEEKLY = "/core/chart/week/get.aspx";
inline const std::string BY_NAME = "/core/ghosts/search/name.aspx";
inline const std::string BY_TIME = "/core/ghosts/search/time.aspx";
inline const std::string BY_ID = "/core/ghosts/search/id.aspx";

/// The fields, with some of them changed.
inline Fields with(Fields fields, Fields changes) {
    // merge takes over only the keys that changes lacks, so a change beats the default:
    // START_FIELDS with nick Bob still has players 4.
    changes.merge(fields);
    return changes;
}

inline bool isOk(const Json& reply) {
    return reply.is_object() && reply.at("status").at("result") == "ok";
}

/// Calls a server the way the game does; races are on track 1 over 4 laps unless fields say otherwise.
class GameClient {
public:
    inline static const Fields START_FIELDS = {
        {"nick", "Ada"},       {"players", "4"}, {"trackId", "1"},         {"laps", "4"},
        {"rail", "3"},         {"carId", "17"},  {"mode", "singlePlayer"}, {"platform", "android"},
        {"engineVersion", "2"}};
    inline static const Fields STOP_FIELDS = {
        {"amount", "30000"}, {"attributes", "0(1x1048)01"}, {"laps", "4"}, {"dipendentReplay", "false"}};
    inline static const Fields CHART_FIELDS = {
        {"trackId", "1"}, {"laps", "4"}, {"length", "7"}, {"nick", ""}};

    explicit GameClient(const std::string& url) : http(url) {}

    httplib::Result post(const std::string& path, const Fields& fields) {
        return http.Post(path, httplib::Params(fields.begin(), fields.end()));
    }

    /// Null unless the server answers with HTTP 200.
    Json call(const std::string& path, const Fields& fields) {
        const httplib::Result reply = post(path, fields);
        return reply && reply->status == 200 ? Json::parse(reply->body) : Json();
    }

    /// The token as it is to be sent back; empty when there is none.
    std::string start(const Fields& changes = {}) {
        const Json reply = call(START, with(START_FIELDS, changes));
        return isOk(reply) ? md5(reply["results"]["token"].get<std::string>()) : "";
    }

    bool stop(const std::string& token, const Fields& changes = {}) {
        return isOk(call(STOP, with(with(STOP_FIELDS, {{"token", token}}), changes)));
    }

    bool race(const std::string& name, int time, const Fields& changes = {}) {
        // The changes go to both requests and win over name and time. When the start fails, stop
        // is still called, with an empty token.
        return stop(start(with({{"nick", name}}, changes)),
                    with({{"amount", std::to_string(time)}}, changes));
    }

    Json results(const std::string& path, const Fields& changes = {}) {
        // After a failed request at throws, because the reply is null; a test that expects a
        // failure needs post or call.
        return call(path, with(CHART_FIELDS, changes)).at("results");
    }

    /// Each row as "position name time".
    Rows rows(const std::string& path, const Fields& changes = {}) {
        Rows texts;
        // The list is copied into a variable of the loop, since a reference into the temporary
        // that results returns would dangle.
        for (const Json list = results(path, changes).at("list"); const Json& row : list) {
            texts.push_back(describe(row));
        }
        return texts;
    }

    static std::string describe(const Json& row) {
        return row.at("position").dump() + " " + row.at("nick").get<std::string>() + " " +
               row.at("amount").dump();
    }

    httplib::Client http;
};

/// A scratch folder, and a server on it whose clock the test can put forward.
class ServerFixture : public testing::Test {
protected:
    ServerFixture() { std::filesystem::create_directories(data); }

    ~ServerFixture() override {
        // The server has to go before its files do; left to the destruction of the members, it
        // would outlive the folder.
        server.reset();
        std::filesystem::remove_all(folder);
    }

    /// Also restarts.
    GameClient startServer(ServerOptions options = {}) {
        options.dataFolder = data;
        // The clock reads day anew at each call, so a test can move a running server on: 3 gives
        // midnight at the start of day 20003 after the epoch.
        options.clock = [this] { return std::chrono::sys_days(std::chrono::days(20000 + day)); };
        // emplace destroys the former server before it makes the new one, so the two are never on
        // the data folder together.
        server.emplace(options);
        return GameClient(server->url());
    }

    static void write(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    const std::filesystem::path folder = testing::TempDir() + "rampiro-server-" + randomToken();
    const std::filesystem::path data = folder / "data";
    // Atomic, so that the clock can be read on another thread while the test changes the day.
    std::atomic<int> day = 0;
    std::optional<Server> server;
};

} // namespace rampiro::server

/*
 * Runs the web services: a listener hands each call to the game services and, if they have no
 * answer, to the score services. The database and the services are built on another thread, and a
 * call waits on their future until they are there. If building them fails, the future throws that
 * error at every call.
 */
#include "server/Server.hpp"

#include "server/contest/ScoreServices.hpp"
#include "server/game/BuiltInRaces.hpp"
#include "server/game/GameServices.hpp"
#include "server/http/Listener.hpp"
#include "server/storage/Database.hpp"

#include <future>
#include <iostream>

namespace rampiro::server {
namespace {

/// Everything that answers a call, on one database.
class Services {
public:
    explicit Services(const ServerOptions& options)
        : _database(options.dataFolder / Server::DATABASE_FILE),
          _game(_database, options.dataFolder / Server::NOTICES_FILE), _scores(_database),
          _clock(options.clock) {
        if (!options.mainModule.empty()) {
            seed(options.mainModule);
        }
    }

    std::optional<Reply> answer(const Call& call) {
        if (std::optional<Reply> reply = _game.answer(call, now())) {
            return reply;
        }
        return _scores.answer(call, now());
    }

private:
    Moment now() const { return std::chrono::floor<std::chrono::seconds>(_clock()); }

    // A failure ends here as a message; thrown on, it would make the construction of all services
    // fail.
    void seed(const std::filesystem::path& mainModule) {
        try {
            enterBuiltInRaces(_database, mainModule, now());
        } catch (const std::exception& error) {
            std::cerr << "The built-in races are not entered: " << error.what() << '\n';
        }
    }

    Database _database;
    GameServices _game;
    ScoreServices _scores;
    decltype(ServerOptions::clock) _clock;
};

} // namespace

struct Server::Running {
    explicit Running(const ServerOptions& options)
        : services(std::async(std::launch::async, [options] { return std::make_unique<Services>(options); })),
          listener(options.host, options.port, options.site,
                   [this](const Call& call) { return services.get()->answer(call); }) {}

    // Declared before the listener, so that it exists when the first call arrives and goes only
    // after the listener has gone.
    const std::shared_future<std::unique_ptr<Services>> services;
    Listener listener;
};

Server::Server(const ServerOptions& options) : _running(std::make_unique<Running>(options)) {
    // An IPv6 host goes in brackets, to keep its colons apart from the one before the port. The
    // port is the listener's, since the options may have asked for 0.
    const bool ipv6 = options.host.find(':') != std::string::npos;
    _url = "http://" + (ipv6 ? "[" + options.host + "]" : options.host) + ":" +
           std::to_string(_running->listener.port());
}

// Defined here, where Running is complete, as deleting it through the unique_ptr requires.
Server::~Server() = default;

void Server::waitUntilReady() const {
    _running->services.get();
}

} // namespace rampiro::server

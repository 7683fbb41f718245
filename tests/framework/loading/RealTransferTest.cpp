/*
 * Runs the loading manager over genuine HTTP against a server on the loopback address, to check
 * form encoding, failures, superseded transfers and binary content. The server listens on its own
 * thread, while the test thread keeps the host running until the log shows an end. Routes are
 * registered first, then start() binds a port and fixes the address that add() puts before a path.
 * fetch() adds an item, loads it and waits for its outcome.
 */
#include "LoadingLog.hpp"
#include "platform/display/Bitmap.hpp"
#include "support/HeadlessTest.hpp"

#include <httplib.h>

#include <future>
#include <thread>

namespace rampiro {
namespace {

using testing::EndsWith;
using testing::MatchesRegex;

constexpr char ONE_PIXEL_PNG[] =
    "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x06\0\0\0\x1F\x15\xC4\x89\0\0\0\nIDATx"
    "\x9C\x63\0\1\0\0\5\0\1\r\n-\xB4\0\0\0\0IEND\xAE\x42\x60\x82";

class RealTransfer : public HeadlessTest {
protected:
    RealTransfer() : HeadlessTest({.realHttp = true}) {}

    // The server has to stop before the join, since listening does not return until then. The join
    // also relies on start() having run: joining a thread that was never started throws, which in
    // a destructor ends the process.
    ~RealTransfer() override {
        server.stop();
        _serving.join();
    }

    void serve(const std::string& path, const std::string& body) {
        // The body is captured by copy because the handler runs long after serve() has returned,
        // on a thread of the server.
        server.Get(path, [body](const auto&, auto& response) {
            response.set_content(body, "application/octet-stream");
        });
    }

    void start() {
        // Closes each connection after one reply, so no idle connection keeps a server thread busy
        // at the end.
        server.set_keep_alive_max_count(1);
        // Binding on the test thread makes the port known before the first add(); only the
        // blocking call moves to the other thread.
        _url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        _serving = std::thread([this] { server.listen_after_bind(); });
    }

    void add(const std::string& path, const LoadingOptions& options = {}) {
        // The path doubles as the item's id. A full address, such as that of the refused port, is
        // passed on unchanged.
        LoadingManager::add(path.starts_with('/') ? _url + path : path, path, {}, options);
    }

    /// The events of the load that is under way.
    std::string outcome() {
        // A wait that runs out of time fails here. Emptying the log afterwards matters too: the
        // old "Error" or "Complete" would end the next wait at once.
        EXPECT_TRUE(host.waitUntil([this] { return log.ended(); }));
        return log.take();
    }

    std::string fetch(const std::string& path, const LoadingOptions& options = {}) {
        add(path, options);
        LoadingManager::load(path, {}, log.listener());
        return outcome();
    }

    httplib::Server server;
    LoadingLog log;

private:
    std::string _url;
    std::thread _serving;
};

TEST_F(RealTransfer, AFormArrivesLetterForLetter) {
    server.Post("/echo.aspx", [](const auto& request, auto& response) {
        response.set_content(request.get_param_value("nick"), "text/plain");
    });
    start();
    // Holds the characters that have a meaning of their own in an encoded form, and letters of
    // more than one byte.
    const std::string nick = "Niccolò & 日本+100% =?";
    EXPECT_THAT(fetch("/echo.aspx", {.post = FormVariables{{"nick", nick}}}),
                MatchesRegex("Init (Progress )+Complete"));
    EXPECT_EQ(log.content.text(), nick);
}

TEST_F(RealTransfer, WhateverGoesWrongEndsInAnError) {
    serve("/noise.png", "not a picture");
    serve("/noise.rmod", "not a module");
    server.Get("/short.xml", [](const auto&, auto& response) {
        // Promises 100 bytes, sends 4 and breaks off, so the transfer ends short of its declared
        // length.
        response.set_content_provider(100, "text/plain",
                                      [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write("half", 4);
                                          return false;
                                      });
    });
    start();
    // In turn: no such route, a body cut short, a port where no server is expected, and two bodies
    // that arrive whole but cannot be read as what their extension says.
    for (const char* address :
         {"/absent.xml", "/short.xml", "http://127.0.0.1:1/refused.xml", "/noise.png", "/noise.rmod"}) {
        EXPECT_THAT(fetch(address), EndsWith("Error")) << address;
    }
}

TEST_F(RealTransfer, AReloadSupersedesTheTransferUnderWay) {
    std::promise<void> secondHeard;
    // Shared, so that the handler can hold a copy of its own. It keeps the first answer back until
    // the test has heard the second.
    const std::shared_future<void> mayAnswerFirst = secondHeard.get_future().share();
    server.Get("/turn.php", [mayAnswerFirst](const auto& request, auto& response) {
        if (request.get_param_value("turn") == "first") {
            mayAnswerFirst.wait();
        }
        response.set_content(request.get_param_value("turn"), "text/plain");
    });
    start();
    add("/turn.php", {.get = {{"turn", "first"}}});
    // Starts the transfer that the reload below has to supersede.
    LoadingManager::preload("/turn.php", {});
    LoadingManager::changeVarOptions("/turn.php", {}, {.get = {{"turn", "second"}}});
    LoadingManager::reload("/turn.php", {}, log.listener());
    EXPECT_THAT(outcome(), EndsWith("Complete"));

    secondHeard.set_value();
    // The condition never holds, so the host simply runs on for 300. That gives the late first
    // answer time to arrive and, if it were still accepted, to overwrite "second".
    host.waitUntil([] { return false; }, 300);
    EXPECT_EQ(LoadingManager::getContent("/turn.php").text(), "second");
}

TEST_F(RealTransfer, AChainBringsAPictureAndAModule) {
    // The picture contains zero bytes, so its length is taken from the array, less the terminator
    // that ends a string literal.
    serve("/dot.png", std::string(ONE_PIXEL_PNG, sizeof ONE_PIXEL_PNG - 1));
    serve("/extra.rmod",
          Module::write(
              "Extra",
              {{.kind = Asset::Kind::Layout,
                .name = "extra.xml",
                .bytes = R"(<layouts><symbol name="Extra"><group name="part"/></symbol></layouts>)"}}));
    start();
    add("/dot.png");
    add("/extra.rmod");
    const auto chain =
        LoadingManager::loadProgressive(0.25, {.id = "/dot.png", .eventHandler = log.listener()});
    chain->addEventListener(LoadingEvent::PROGRESSIVE, {chain.get(), [&] {
                                                            if (chain->phase() == 0) {
                                                                LoadingManager::loadProgressive(
                                                                    1, {.id = "/extra.rmod", .addTo = chain});
                                                            }
                                                        }});

    EXPECT_THAT(outcome(), EndsWith("Progressive Complete"));
    // How many steps a real transfer reports is not fixed, so only the end marks of the two phases
    // are required.
    EXPECT_THAT(log.shares, testing::IsSupersetOf({0.25, 1.0}));
    // The content sent with the chain's Complete is that of its last phase, the module; the
    // picture is asked for by its id.
    EXPECT_NE(dynamic_cast<Sprite&>(*log.content.object).findChild("part"), nullptr);
    EXPECT_EQ(dynamic_cast<Bitmap&>(*LoadingManager::getContent("/dot.png").object).width(), 1);
}

} // namespace
} // namespace rampiro

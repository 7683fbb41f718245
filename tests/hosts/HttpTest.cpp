/*
 * Runs the native HTTP client against a real server on this machine, which listens on its own
 * thread. A test registers its handlers, calls listen() to get a port and an origin, and then
 * calls fetch(), which polls the client until the transfer is over and returns the body or the
 * reason for failure. The client itself is driven entirely from the test's thread.
 */
#include "hosts/native/CurlHttp.hpp"
#include "support/ChildProcess.hpp"
#include "support/TemporaryFolder.hpp"

#include <gmock/gmock.h>
#include <httplib.h>

namespace rampiro {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;
using testing::StartsWith;

constexpr double STALL_SECONDS = 1.5;

class Transfers : public testing::Test {
protected:
    // The order matters: the client goes first and drops its connections, then stop() lets the
    // listening call return, and only then can join() finish. A test that never called listen()
    // would have no thread to join, and join() would throw.
    ~Transfers() override {
        http.reset();
        server->stop();
        listener.join();
    }

    void listen(const std::string& scheme = "http") {
        // Binding happens before the thread starts, so the port chosen by the system is already
        // known here.
        origin = scheme + "://127.0.0.1:" + std::to_string(server->bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server->listen_after_bind(); });
        // Neither a fetch nor the stop() of a very short test may come before the server is
        // running.
        while (!server->is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }

    /// The body, or "failed: " and the reason.
    std::string fetch(const std::string& path, std::optional<std::string> form = {}) {
        std::string outcome;
        progress.clear();
        // The callbacks refer to local variables, which is sound because the loop below does not
        // leave while the transfer is running.
        http->start({origin + path, std::move(form)},
                    {[] {}, [&](std::size_t loaded, std::size_t) { progress.push_back(loaded); },
                     [&](std::string body) { outcome = std::move(body); },
                     [&](const std::string& reason) { outcome = "failed: " + reason; }});
        // The count goes on across fetches; a test interested in a single one sets it to zero
        // first.
        for (; http->isBusy(); ++polls) {
            http->poll();
            std::this_thread::sleep_for(1ms);
        }
        return outcome;
    }

    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    std::thread listener;
    std::string origin;
    // Optional so that the destructor can end the client before the server.
    std::optional<native::CurlHttp> http{STALL_SECONDS};
    std::vector<std::size_t> progress;
    int polls = 0;
};

TEST_F(Transfers, FormsQueriesCookiesAndRedirectsArrive) {
    server->Post("/login", [](const Request& request, Response& response) {
        response.set_header("Set-Cookie", "user=" + request.get_param_value("user"));
        // "/who" is registered for GET only, so an answer shows that the redirected POST was
        // repeated as a GET, and its text shows that the new cookie went along.
        response.set_redirect("/who?say=moved");
    });
    server->Get("/who", [](const Request& request, Response& response) {
        response.body = request.get_param_value("say") + " " + request.get_header_value("Cookie");
    });
    listen();

    EXPECT_EQ(fetch("/login", "user=ada&other=1"), "moved user=ada");
    // The accent and the blank are given unescaped and must still arrive. The cookie was kept from
    // the fetch before.
    EXPECT_EQ(fetch("/who?say=è qui"), "è qui user=ada");
}

TEST_F(Transfers, AServerOnThisMachineIsReachedWithoutTheUsersProxy) {
    // Names a proxy at a port where no server is expected, so a request sent through it would
    // fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    server->Get("/", [](const Request&, Response& response) { response.body = "direct"; });
    listen();
    EXPECT_EQ(fetch("/"), "direct");
}

TEST_F(Transfers, ErrorsOtherSchemesLoopsAndFloodsFail) {
    server->Get("/to", [](const Request& request, Response& response) {
        // Without the parameter the path leads back to itself, which makes the endless loop.
        response.set_redirect(request.has_param("url") ? request.get_param_value("url") : "/to");
    });
    server->Get("/flood", [](const Request&, Response& response) {
        // A single byte above the limit.
        response.body.assign(HttpRequest().largestReply() + 1, 'x');
    });
    listen();

    const std::pair<const char*, const char*> cases[] = {
        {"/missing", "404"},
        {"/to?url=file:///etc/hostname", "Unsupported protocol"},
        {"/to?url=ftp://127.0.0.1:1/", "Unsupported protocol"},
        {"/to?url=http://127.0.0.1:1/", "connect"},
        {"/to", "redirects"},
        {"/flood", "too large"},
    };
    for (const auto& [path, reason] : cases) {
        // Cut to 100 characters, so a flood that did get through would not be printed whole by the
        // failing check.
        EXPECT_THAT(fetch(path).substr(0, 100), testing::AllOf(StartsWith("failed"), HasSubstr(reason)));
    }
}

TEST_F(Transfers, ASlowReplyArrivesButAStalledOneFailsWithoutBlocking) {
    server->Get("/slow", [](const Request&, Response& response) {
        // Five bytes at 0.4 seconds each take 2 seconds, longer than STALL_SECONDS, yet no single
        // pause is. The limit is on silence, not on the length of a transfer.
        response.set_content_provider(5, "a/b", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(400ms);
            return sink.write("x", 1);
        });
    });
    server->Get("/stalled", [](const Request&, Response&) { std::this_thread::sleep_for(2500ms); });
    listen();

    EXPECT_EQ(fetch("/slow"), "xxxxx");
    // More than two reports show that the pieces were passed on as they came and not all at the
    // end.
    EXPECT_GT(progress.size(), 2);
    polls = 0;
    EXPECT_EQ(fetch("/stalled"), "failed: the server does not answer");
    // The loop sleeps a millisecond per turn, so a wait of 1.5 seconds gives many turns, unless
    // poll() itself waits for the server.
    EXPECT_GT(polls, 50);
}

TEST_F(Transfers, AnUnknownCertificateIsRefused) {
    const TemporaryFolder folder;
    const std::string key = folder.path() / "key.pem";
    const std::string certificate = folder.path() / "certificate.pem";
    // Makes a self-signed certificate, which no known authority vouches for. The wait is needed
    // because the server reads both files when it is constructed.
    ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-noenc", "-subj", "/CN=127.0.0.1",
                  "-keyout", key, "-out", certificate})
        .wait();
    // Replaces the plain server before listen(), as the thread started there uses whichever server
    // is in place.
    server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
    listen("https");

    EXPECT_THAT(fetch("/"), HasSubstr("certificate"));
}

} // namespace
} // namespace rampiro

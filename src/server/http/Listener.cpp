#include "server/http/Listener.hpp"

#include "server/http/Site.hpp"

#include <httplib.h>

#include <iostream>

namespace rampiro::server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr std::size_t LARGEST_BODY = 512 * 1024; // an hour's replay, escaped
constexpr std::size_t FILE_CHUNK = 64 * 1024;
constexpr std::size_t WORKERS = 12; // a browser alone opens six connections
constexpr int FIRST_BYTE_SECONDS = 2;

constexpr int OK = 200;
constexpr int NOT_FOUND = 404;
constexpr int METHOD_NOT_ALLOWED = 405;
constexpr int SERVER_ERROR = 500;

/// A body that is too long or no plain form counts as one without fields, which every service refuses.
Form readForm(const Request& request, const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&](const char* bytes, std::size_t size) {
        body.append(bytes, size);
        return body.size() <= LARGEST_BODY;
    };
    // Without either header httplib would wait for the client to hang up.
    const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
    return hasBody && !request.is_multipart_form_data() && read(append) ? Form(body) : Form();
}

void send(const Reply& reply, Response& response) {
    response.status = OK; // even for a body that was too long: the game would send it again and again
    response.set_content(reply.body, reply.contentType);
    response.set_header("Cache-Control", "no-store");
    if (!reply.setCookie.empty()) {
        response.set_header("Set-Cookie", reply.setCookie);
    }
}

// Sent this way a file keeps its true Content-Length, which the loader's progress bar needs.
void send(const std::filesystem::path& path, Response& response) {
    const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    const std::size_t size = std::filesystem::file_size(path);
    response.set_header("Cache-Control", "no-cache");
    if (size == 0) {
        response.set_content("", Site::contentType(path));
        return;
    }
    response.set_content_provider(
        size, Site::contentType(path), [file](std::size_t, std::size_t left, httplib::DataSink& sink) {
            std::string chunk(std::min(left, FILE_CHUNK), '\0');
            return file->read(chunk.data(), std::ssize(chunk)) && sink.write(chunk.data(), chunk.size());
        });
}

httplib::Server::HandlerResponse screen(const Request& request, Response& response) {
    // Everything is sent whole: httplib would follow a Range header beyond the end of the content.
    const_cast<Request&>(request).ranges.clear();
    if (request.method == "GET" || request.method == "HEAD" || request.method == "POST") {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = METHOD_NOT_ALLOWED;
    return httplib::Server::HandlerResponse::Handled;
}

void reportFailure(const Request&, Response& response, const std::exception_ptr& failure) {
    response.status = SERVER_ERROR;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        std::cerr << std::string("The server could not answer: ") + error.what() + '\n';
    }
}

} // namespace

class Listener::Http : public httplib::Server {
public:
    Http(const std::filesystem::path& site, Services services) : _services(std::move(services)) {
        if (!site.empty()) {
            _site.emplace(site);
        }
        configure();
        set_pre_routing_handler(screen);
        set_exception_handler(reportFailure);
        Get(".*", [this](const Request& request, Response& response) { get(request, response); });
        Post(".*", [this](const Request& request, Response& response, const httplib::ContentReader& read) {
            if (!answer(request, readForm(request, read), response)) {
                response.status = NOT_FOUND;
            }
        });
    }

    int bind(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0) {
            throw std::runtime_error("cannot listen on " + host + ", port " + std::to_string(port));
        }
        // httplib leaves room for five waiting connections; a sixth would try again only a second later.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    /// Unlike stop(), this also works before the listening thread has got under way.
    void close() {
        const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
    }

private:
    void configure() {
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(WORKERS).release(); };
        // httplib's own options would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_tcp_nodelay(true);
        set_payload_max_length(LARGEST_BODY);
        // An idle connection would keep a worker busy, and keep the game waiting when it quits.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(FIRST_BYTE_SECONDS);
    }

    bool answer(const Request& request, Form form, Response& response) const {
        const std::optional<Reply> reply =
            _services({request.path, std::move(form), request.get_header_value("Cookie")});
        if (reply) {
            send(*reply, response);
        }
        return reply.has_value();
    }

    void get(const Request& request, Response& response) const {
        if (const auto file = _site ? _site->find(request.path) : std::nullopt) {
            send(*file, response);
        } else if (!answer(request, Form(), response)) {
            response.status = NOT_FOUND;
        }
    }

    Services _services;
    std::optional<Site> _site;
};

Listener::Listener(const std::string& host, int port, const std::filesystem::path& site, Services services)
    : _http(std::make_unique<Http>(site, std::move(services))), _port(_http->bind(host, port)),
      _thread([this] { _http->listen_after_bind(); }) {}

Listener::~Listener() {
    _http->close();
    _thread.join();
}

} // namespace rampiro::server

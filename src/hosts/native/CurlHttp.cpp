/*
 * Queues HTTP transfers and moves them on when poll() is called, using one libcurl multi handle
 * for absolute addresses and reading relative ones from the game's folder. start() makes a
 * Transfer and, when the address has a scheme, connects it to the shared Session. poll() lets curl
 * work, stores each finished result in its Transfer, then has the transfers tell their handlers
 * and drops those that are over. Curl's write callback only collects bytes, so the handlers run
 * from poll() and not from inside curl.
 */
#include "hosts/native/CurlHttp.hpp"

#include "hosts/native/GameFiles.hpp"
#include "hosts/native/Handle.hpp"
#include "platform/core/Trace.hpp"
#include "platform/net/Url.hpp"

#include <curl/curl.h>

#include <chrono>
#include <utility>

namespace rampiro::native {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 5;

/// Escapes what a browser would: blanks, control characters and the bytes of UTF-8.
std::string escapeAddress(std::string_view url) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string escaped;
    for (const char character : url) {
        // Where char is signed, bytes above 127 would be negative and spoil both the comparison
        // and the digit index.
        const auto byte = static_cast<unsigned char>(character);
        // A percent sign passes unchanged, so an address that is already escaped is not escaped
        // twice.
        if (byte > ' ' && byte <= '~') {
            escaped += character;
        } else {
            // A blank is byte 32: 32 / 16 = 2 and 32 % 16 = 0 give %20.
            escaped += {'%', DIGITS[byte / DIGITS.size()], DIGITS[byte % DIGITS.size()]};
        }
    }
    return escaped;
}

/// As the built-in server is, which a proxy named in the environment could not reach.
bool isOnThisMachine(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

} // namespace

struct CurlHttp::Session {
    Session() { curl_share_setopt(cookies.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE); }

    // Declared before the multi handle and so destroyed after it.
    Handle<CURLSH, curl_share_cleanup> cookies{curl_share_init()};
    Handle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

class CurlHttp::Transfer {
public:
    Transfer(HttpRequest request, HttpHandlers handlers)
        : _request(std::move(request)), _handlers(std::move(handlers)) {}
    // Curl holds this object's address from connect() on, so it must not be copied or moved.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // An easy handle must leave the multi handle before it is cleaned up, which happens when
        // _easy is destroyed after this body.
        if (_easy) {
            curl_multi_remove_handle(_multi, _easy.get());
        }
    }

    void connect(Session& session) {
        _easy.reset(curl_easy_init());
        _multi = session.multi.get();
        set(CURLOPT_URL, escapeAddress(_request.url).c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        set(CURLOPT_USERAGENT, "Rampiro");
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_SHARE, session.cookies.get());
        set(CURLOPT_COOKIEFILE, "");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // giving up must not wait for a name server that does not answer
        if (isOnThisMachine(_request.url)) {
            set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
        }
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // Curl keeps only the pointer to the form, so the data must stay in _request for as long
        // as the transfer runs. The stated size lets it contain null bytes.
        if (_request.form) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.form->size()));
            set(CURLOPT_POSTFIELDS, _request.form->data());
        }
        if (curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK) {
            // Kept like any other result, so that the next tellHandlers() reports it through
            // failed().
            _result = CURLE_FAILED_INIT;
        }
    }

    void setResult(CURLcode result) { _result = result; }
    bool isOver() const { return _over; }

    void tellHandlers(double stallSeconds) {
        // Without an easy handle the address is relative, and the file is served in one turn.
        // _over is set before the handlers run, so that it holds even if one of them throws.
        if (!_easy) {
            _over = true;
            serveGameFile(_request, _handlers);
            return;
        }
        // Comes before finish(), so that opened() and the last progressed() precede completed()
        // even when a whole reply arrived between two polls.
        tellProgress();
        if (_result) {
            finish();
        } else if (Clock::now() - _lastHeard > std::chrono::duration<double>(stallSeconds)) {
            // Silence counts from the last bytes received, or from the making of the transfer when
            // none have come. A long reply that keeps arriving is therefore not given up.
            _over = true;
            _handlers.failed("the server does not answer");
        }
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    // Curl writes through the pointer, so Value must be the type that the info gives: long for the
    // status, curl_off_t for the length.
    template <typename Value>
    Value get(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(_easy.get(), info, &value);
        return value;
    }

    static std::size_t receive(char* bytes, std::size_t /*size*/, std::size_t count, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        // A reply of exactly the largest size is still taken: with a limit of 100 and 90 bytes
        // held, 10 more fit and 11 do not.
        if (transfer._body.size() + count > transfer._request.largestReply()) {
            // Makes curl end the transfer with CURLE_WRITE_ERROR, which finish() turns into words.
            return CURL_WRITEFUNC_ERROR;
        }
        transfer._body.append(bytes, count);
        transfer._lastHeard = Clock::now();
        return count;
    }

    // Integer division accepts 200 to 299. Before any answer the code is 0, which is no success.
    bool succeeds() const { return get<long>(CURLINFO_RESPONSE_CODE) / 100 == 2; }

    void tellProgress() {
        if (!succeeds()) {
            return;
        }
        if (!std::exchange(_opened, true)) {
            _handlers.opened();
        }
        // The exchange stores the new count and returns the old one, so nothing is told when no
        // bytes came since the last turn.
        if (std::exchange(_bytesTold, _body.size()) != _body.size()) {
            // The stated length is -1 when unknown, and counts packed bytes while the body is
            // unpacked. With 500 stated and 800 held, the handler gets 800 and a total of 0.
            const auto stated = get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
            _handlers.progressed(_bytesTold, std::cmp_less(stated, _bytesTold) ? 0 : stated);
        }
    }

    void finish() {
        _over = true;
        if (_result == CURLE_WRITE_ERROR) {
            _handlers.failed("the reply is too large");
        } else if (_result != CURLE_OK) {
            _handlers.failed(curl_easy_strerror(*_result));
        } else if (!succeeds()) {
            _handlers.failed("the server answered " + std::to_string(get<long>(CURLINFO_RESPONSE_CODE)));
        } else {
            _handlers.completed(std::move(_body));
        }
    }

    HttpRequest _request;
    HttpHandlers _handlers;
    CURLM* _multi = nullptr;
    Handle<CURL, curl_easy_cleanup> _easy; ///< null for one of the game's files
    std::string _body;
    std::size_t _bytesTold = 0;
    Clock::time_point _lastHeard = Clock::now();
    std::optional<CURLcode> _result;
    bool _opened = false;
    bool _over = false;
};

CurlHttp::CurlHttp(double stallSeconds) : _stallSeconds(stallSeconds) {}

// _transfers is declared after _session and so is destroyed first, while the multi handle that its
// transfers leave still exists.
CurlHttp::~CurlHttp() = default;

// Calls no handler itself, even for a game file: the answer comes from poll().
void CurlHttp::start(const HttpRequest& request, HttpHandlers handlers) {
    Transfer& transfer = *_transfers.emplace_back(std::make_unique<Transfer>(request, std::move(handlers)));
    if (!schemeOf(request.url).empty()) {
        if (!_session) {
            // Must precede the other curl calls, the first of which are made by Session.
            curl_global_init(CURL_GLOBAL_DEFAULT);
            _session = std::make_unique<Session>();
        }
        transfer.connect(*_session);
    }
}

void CurlHttp::poll() {
    if (_session && isBusy()) {
        int remaining = 0;
        curl_multi_perform(_session->multi.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(_session->multi.get(), &remaining)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<Transfer*>(transfer)->setResult(message->data.result);
        }
    }
    // By index, and only up to the present end: handlers start new transfers.
    for (std::size_t index = 0, count = _transfers.size(); index < count; ++index) {
        // The vector may grow while a handler runs, but the Transfer lies on the heap and stays
        // where it is.
        guarded([&] { _transfers[index]->tellHandlers(_stallSeconds); });
    }
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->isOver(); });
}

} // namespace rampiro::native

#pragma once

#include "framework/net/URLUtil.hpp"
#include "framework/utils/StringUtil.hpp"
#include "platform/net/UrlLoader.hpp"

namespace rampiro {

/// With POST variables a request is a POST, and without them a GET.
struct RequestVariables {
    GetPairs get;
    std::optional<FormVariables> post;
};

struct RequestOptions {
    std::string url;
    GetPairs get;
    std::optional<FormVariables> post;
    bool preventCaching = false;    ///< adds a random pair, when the game comes from a web server
    std::string indicatedExtension; ///< tells the loading manager the type, instead of the address
    Listener eventHandler;          ///< hears the four events of one transfer
    bool send = false;              ///< at once
};

/// One HTTP request, which may be sent again and again; only its latest transfer is heard. Its address may
/// name base URLs, as in "{base}page.aspx". Whatever goes wrong with a transfer ends in ERROR.
class ExternalRequest : public EventDispatcher {
public:
    static constexpr std::string_view INIT = "externalrequest_init_event";
    static constexpr std::string_view PROGRESS = "externalrequest_progress_event"; ///< a TransferEvent
    static constexpr std::string_view COMPLETE = "externalrequest_complete_event";
    static constexpr std::string_view ERROR = "externalrequest_error_event";

    static constexpr std::string_view baseUrlOpenTag = "{";
    static constexpr std::string_view baseUrlCloseTag = "}";

    /// Puts "{base}" before the address of every new request, unless that names its server.
    static inline bool autoAddBaseUrl = false;

    /// Throws std::invalid_argument without an address.
    explicit ExternalRequest(RequestOptions options);

    static void addBaseUrl(const std::string& name, std::string address);

    /// Null until the first is added.
    static const Substitutes* baseUrls();

    /// What follows the last dot of the last segment; none for an empty address.
    static std::optional<std::string> getExtension(std::string_view address);
    static std::optional<std::string> getExtension(const ExternalRequest& request);

    /// "?a=1&b=2", not escaped; empty without pairs.
    static std::string getGetString(const GetPairs& pairs);

    const std::string& url() const { return _url; }
    const RequestVariables& variables() const { return _variables; }
    void changeVarOptions(RequestVariables variables) { _variables = std::move(variables); }

    std::string replaceBaseUrl() const;
    std::string getUrl() const { return replaceBaseUrl() + getGetString(_variables.get); }
    std::string toString() const override { return getUrl(); }

    /// What send() would send, for those who load it themselves.
    UrlRequest urlRequest() const;
    void send();

    /// From COMPLETE on, until the next send().
    std::string_view reply() const { return _reply; }

    void clear();

private:
    void urlLoader_openHandler();
    void urlLoader_progressHandler(const TransferEvent& event);
    void urlLoader_completeHandler();
    void urlLoader_errorHandler();
    void finish(std::string_view type);
    void dropEventHandler();

    std::string _url;
    RequestVariables _variables;
    bool _preventCaching = false;
    std::string _indicatedExtension;
    Listener _eventHandler;
    std::unique_ptr<UrlLoader> _urlLoader; ///< only during a transfer
    std::string _reply;
};

} // namespace rampiro

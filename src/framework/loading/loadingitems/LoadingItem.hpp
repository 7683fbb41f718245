#pragma once

#include "framework/events/LoadingEvent.hpp"
#include "framework/net/ExternalRequest.hpp"

namespace rampiro {

/// One registered loading. It follows one transfer at a time and announces it as LoadingEvents; once that has
/// ended it keeps the outcome and replays it to whoever loads it again, until it is cleared.
class LoadingItem : public EventDispatcher {
public:
    static constexpr std::string_view CREATED_STATE = "created_state";
    static constexpr std::string_view WAITING_STATE = "waiting_state";
    static constexpr std::string_view STARTED_STATE = "started_state";
    static constexpr std::string_view PROGRESSING_STATE = "progressing_state";
    static constexpr std::string_view COMPLETED_STATE = "completed_state";
    static constexpr std::string_view ERROR_STATE = "error_state";

    LoadingItem(std::shared_ptr<ExternalRequest> request, std::string key)
        : _externalRequest(std::move(request)), _key(std::move(key)) {}

    ExternalRequest& externalRequest() const { return *_externalRequest; }
    const std::string& key() const { return _key; }
    std::string_view state() const { return _state; }
    double bytesLoaded() const { return _bytesLoaded; }
    double bytesTotal() const { return _bytesTotal; }

    bool isModule() const;
    bool isImage() const;
    bool isXml() const;

    void load();
    virtual void clear();

    /// Empty until something readable has arrived, and after a failure.
    virtual LoadingContent getContent() const = 0;

    std::string stringify(bool isShort = false) const;
    std::string toString() const override;

protected:
    /// Starts the transfer.
    virtual void externalLoadHandler() = 0;

    void initHandler();
    void progressHandler(const TransferEvent& event) { progress(event.bytesLoaded, event.bytesTotal); }
    void progress(double loaded, double total);
    void completeHandler();
    void errorHandler();

private:
    void setState(std::string_view state) { _state = state; }
    void updateBytes(double loaded, double total);

    std::shared_ptr<ExternalRequest> _externalRequest;
    std::string _key;
    std::string_view _state = CREATED_STATE;
    double _bytesLoaded = 0;
    double _bytesTotal = 0;
};

} // namespace rampiro

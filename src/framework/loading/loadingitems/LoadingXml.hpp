#pragma once

#include "framework/loading/loadingitems/LoadingItem.hpp"

namespace rampiro {

/// A text file or a service call. The reply is one XML element, or else one text node: plain text without
/// markup, or any JSON.
class LoadingXml : public LoadingItem {
public:
    LoadingXml(std::shared_ptr<ExternalRequest> request, std::string key);

    LoadingContent getContent() const override { return {.xml = _reply}; }

    void changeRequestVars(RequestVariables variables) {
        externalRequest().changeVarOptions(std::move(variables));
    }
    const std::optional<FormVariables>& getRequestVars() const { return externalRequest().variables().post; }

private:
    void externalLoadHandler() override { externalRequest().send(); }
    void request_completeHandler();
    void request_errorHandler();

    /// Kept here, since one listener may send the request again before the next has read the reply.
    std::optional<Xml> _reply;
};

} // namespace rampiro

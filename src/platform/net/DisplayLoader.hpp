#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/net/UrlLoader.hpp"

namespace rampiro {

/// Fetches a picture, which becomes a Bitmap, or a module, whose assets join the library and whose root is
/// built off the stage. It announces the TransferEvents PROGRESS, INIT and COMPLETE, or IO_ERROR.
class DisplayLoader : public EventDispatcher {
public:
    enum class Content { Picture, Module };

    DisplayLoader();

    /// Does not throw: a refused address is announced as SECURITY_ERROR.
    void load(const UrlRequest& request, Content expected);

    /// Null until INIT.
    const std::shared_ptr<DisplayObject>& content() const { return _content; }

private:
    void urlLoader_progressHandler(const TransferEvent& event);
    void urlLoader_completeHandler();
    void urlLoader_ioErrorHandler();
    void readPicture();
    void readModule();
    void finish(std::shared_ptr<DisplayObject> content);
    void fail(const std::string& reason, std::string_view type = TransferEvent::IO_ERROR);

    UrlLoader _urlLoader;
    int _load = 0; ///< counts them, to tell the latest
    std::string _url;
    Content _expected = Content::Picture;
    std::shared_ptr<DisplayObject> _content;
};

} // namespace rampiro

/*
 * Turns a downloaded file into a display object. load hands the request to the inner UrlLoader,
 * whose events lead either to readModule, which builds the root at once, or to readPicture, which
 * goes on when the host has measured the file. Both end in finish, which sets the content and then
 * announces it, or in fail, which logs the reason and announces the error.
 */
#include "platform/net/DisplayLoader.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/Trace.hpp"
#include "platform/display/Bitmap.hpp"

namespace rampiro {

DisplayLoader::DisplayLoader() {
    _urlLoader.addEventListener(TransferEvent::PROGRESS, {this, &DisplayLoader::urlLoader_progressHandler});
    _urlLoader.addEventListener(TransferEvent::COMPLETE, {this, &DisplayLoader::urlLoader_completeHandler});
    _urlLoader.addEventListener(TransferEvent::IO_ERROR, {this, &DisplayLoader::urlLoader_ioErrorHandler});
}

void DisplayLoader::load(const UrlRequest& request, Content expected) {
    ++_load;
    _url = request.url;
    _expected = expected;
    _content.reset();
    // A refused address throws right here, so listeners hear SECURITY_ERROR before load returns.
    try {
        _urlLoader.load(request, expected == Content::Module ? HttpRequest::Purpose::Module
                                                             : HttpRequest::Purpose::Picture);
    } catch (const SecurityError& error) {
        fail(error.what(), TransferEvent::SECURITY_ERROR);
    }
}

void DisplayLoader::urlLoader_progressHandler(const TransferEvent& event) {
    dispatchEvent(TransferEvent(TransferEvent::PROGRESS, event.bytesLoaded, event.bytesTotal));
}

void DisplayLoader::urlLoader_completeHandler() {
    if (_expected == Content::Module) {
        readModule();
    } else {
        readPicture();
    }
}

void DisplayLoader::urlLoader_ioErrorHandler() {
    fail(_urlLoader.failure());
}

void DisplayLoader::readPicture() {
    const auto file = std::make_shared<const std::string>(_urlLoader.takeData());
    const SharedBytes encoded{file, *file};
    Pictures& pictures = Runtime::current().host().pictures;
    pictures.measure(
        encoded, [self = WeakRef(this), load = _load, encoded, &pictures](std::optional<Size> size) {
            // The loader may be gone or busy with a newer load when the size arrives; the old
            // picture is then dropped.
            if (!self || self->_load != load) {
                return;
            }
            if (size) {
                self->finish(
                    std::make_shared<Bitmap>(std::make_shared<BitmapData>(pictures.open(encoded), *size)));
            } else {
                self->fail("the file is not a picture");
            }
        });
}

void DisplayLoader::readModule() {
    std::shared_ptr<DisplayObject> root;
    try {
        // The library keeps a copy that shares the file's bytes, so this one may go at the end of
        // the block.
        const Module module(_urlLoader.takeData());
        const auto size = static_cast<double>(module.size());
        root = Library::current().start(
            module, {.loaderInfo = std::make_shared<LoaderInfo>(LoaderInfo{_url, {}, size, size})});
    } catch (const DamagedModule& error) {
        fail(error.what());
        return;
    }
    // Outside the try, so that an exception from a listener is not taken for a damaged module.
    finish(std::move(root));
}

void DisplayLoader::finish(std::shared_ptr<DisplayObject> content) {
    _content = std::move(content);
    // A listener to INIT may destroy the loader; without the check, COMPLETE would be sent from a
    // dead object.
    const WeakRef self(this);
    dispatchEvent(TransferEvent(TransferEvent::INIT));
    if (self) {
        dispatchEvent(TransferEvent(TransferEvent::COMPLETE));
    }
}

void DisplayLoader::fail(const std::string& reason, std::string_view type) {
    // The game does without a picture, but a missing module leaves the player waiting.
    const std::string line = "Cannot load " + _url + ": " + reason;
    if (_expected == Content::Module) {
        Runtime::current().host().system.report(line);
    } else {
        trace(line);
    }
    // This comes last, because a listener may destroy the loader or start another load, which
    // replaces _url and _expected.
    dispatchEvent(TransferEvent(type));
}

} // namespace rampiro

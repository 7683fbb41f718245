#pragma once

#include "com/project/Notice.hpp"
#include "com/project/sections/Section.hpp"

namespace rampiro {

class LoadingEvent;
class TextField;

/// Shows a notice: its text, and beside that its picture once it has loaded. A touch anywhere opens its link.
class Alert : public Section {
public:
    explicit Alert(const Placement& placement);

    /// Call it before moving to the screen.
    void setAlert(const Notice& notice);

    void hide() override;

private:
    void setText(const std::string& html, bool besidePicture);
    void loadPicture();
    void picture_loadingEventHandler(const LoadingEvent& event);
    void clickHandler();

    TextField& _titleText;
    TextField& _text;
    TextField& _loadingText;
    std::shared_ptr<DisplayObject> _bitmap;
    std::string _imageURL;
    std::string _link;
};

} // namespace rampiro

/*
 * Shows one notice at a time: a text fitted to a fixed height, a title, an optional link that a
 * click opens and an optional picture. setAlert replaces them all and starts the picture's
 * download. The picture's events may arrive after another notice has taken over, so the handler
 * compares their id with _imageURL before it touches the display.
 */
#include "com/project/sections/Alert.hpp"

#include "com/project/Vars.hpp"
#include "framework/loading/LoadingManager.hpp"
#include "framework/localization/Localizator.hpp"
#include "framework/net/getURL.hpp"
#include "framework/text/HtmlText.hpp"
#include "framework/text/TextHelper.hpp"
#include "platform/core/Strings.hpp"
#include "platform/events/InputEvents.hpp"

#include <algorithm>
#include <utility>

namespace rampiro {

namespace {

constexpr double TEXT_TOP = 88;
constexpr double TEXT_HEIGHT = 412;
constexpr double TEXT_X_BESIDE_PICTURE = 23;
constexpr double TEXT_X_ALONE = 320;
constexpr int SMALLEST_TEXT_SIZE = 12;

// Well beyond what the screen can show, markup included. Fitting an endless text would freeze the game.
constexpr std::size_t LONGEST_NOTICE = 8000;
constexpr std::size_t LONGEST_TITLE = 500;

constexpr Rectangle PICTURE_BOX{486, 89, 500, 400};
constexpr Rectangle PHONE_PICTURE_BOX{422, 109, 500, 400};

/// In the middle of the box, and no larger than it.
void placeInBox(DisplayObject& picture, const Rectangle& box) {
    const Rectangle natural = picture.boundsUnder({});
    // A picture of 1000 by 400 in a box of 500 by 400 gets min(1, 0.5, 1) = 0.5 and is shown at
    // 500 by 200; with the box at y 89 it lands at 89 + 100 = 189. The 1.0 keeps small pictures
    // from being enlarged.
    const double scale = std::min({1.0, box.width / natural.width, box.height / natural.height});
    picture.setScaleX(scale);
    picture.setScaleY(scale);
    picture.setPosition({std::trunc(box.x + (box.width - natural.width * scale) / 2),
                         std::trunc(box.y + (box.height - natural.height * scale) / 2)});
}

} // namespace

Alert::Alert(const Placement& placement)
    : Section(placement, address::ALERT), _titleText(child<TextField>("titleText")),
      _text(child<TextField>("text")), _loadingText(child<TextField>("loadingText")) {
    setMouseChildren(false);
    addEventListener(MouseEvent::CLICK, {this, &Alert::clickHandler});
    Alert::hide();
}

void Alert::setAlert(const Notice& notice) {
    setText(std::string(firstCharacters(notice.text, LONGEST_NOTICE)), !notice.imageURL.empty());
    HtmlText::setText(_titleText,
                      notice.title.empty() ? toUpperCase(Localizator::text("alertTitle_standard"))
                                           : std::string(firstCharacters(notice.title, LONGEST_TITLE)),
                      {.dontChangeTextField = true});
    _link = notice.link;
    setButtonMode(!_link.empty());

    if (_bitmap) {
        // The pointer is cleared as the picture leaves the display, so the next notice does not
        // remove it a second time.
        removeChild(*std::exchange(_bitmap, nullptr));
    }
    // From here on, events for a picture with a different address no longer match and are ignored.
    _imageURL = notice.imageURL;
    _loadingText.setVisible(!_imageURL.empty());
    if (!_imageURL.empty()) {
        loadPicture();
    }
}

void Alert::hide() {
    Section::hide();
    setVisible(false);
}

void Alert::setText(const std::string& html, bool besidePicture) {
    HtmlText::setText(_text, html);
    // Tries one size less each time until the text fits: from a default of 20 it goes 19, 18 and
    // so on, down to 12 at the least. The height is tested first, so a text that fits keeps its
    // size.
    for (int size = static_cast<int>(_text.defaultFormat().font.size) - 1;
         _text.height() > TEXT_HEIGHT && size >= SMALLEST_TEXT_SIZE; --size) {
        TextHelper::setSize(_text, size);
    }
    // Still too high at the last size tried. Automatic sizing goes off first, or the field would
    // keep following its text instead of the height set here.
    if (_text.height() > TEXT_HEIGHT) {
        _text.setAutoSize(TextField::AutoSize::None);
        _text.setHeight(TEXT_HEIGHT);
    }
    // Centres the field in its band: a height of 200 gives y 88 + (412 - 200) / 2 = 194.
    _text.setPosition({besidePicture ? TEXT_X_BESIDE_PICTURE : TEXT_X_ALONE,
                       roundHalfUp(TEXT_TOP + (TEXT_HEIGHT - _text.height()) / 2)});
}

void Alert::loadPicture() {
    // Any other address would name one of the player's own files.
    if (!isWebUrl(_imageURL)) {
        _loadingText.setText(Localizator::text("connectionError"));
        return;
    }
    _loadingText.setText(Localizator::text("alertLoading"));
    const LoadingOwner owner = LoadingOwner::of<Alert>();
    // A picture asked for before keeps its item; load() is called either way, so that this notice
    // gets its events.
    if (!LoadingManager::existItem(_imageURL, owner)) {
        // The address doubles as the id, which the handler relies on. The type is stated because
        // an address need not end in a picture's extension.
        LoadingManager::add(_imageURL, _imageURL, owner, {.indicatedExtension = LoadingManager::IMG_TYPE});
    }
    LoadingManager::load(_imageURL, owner, {this, &Alert::picture_loadingEventHandler});
}

void Alert::picture_loadingEventHandler(const LoadingEvent& event) {
    const bool isOfThisNotice = LoadingManager::getSimpleId(*LoadingManager::get(event.key())) == _imageURL;
    if (isOfThisNotice && event.type() == LoadingEvent::COMPLETE) {
        _bitmap = event.getContent().object;
        placeInBox(*_bitmap, Vars::isPhoneLayout() ? PHONE_PICTURE_BOX : PICTURE_BOX);
        addChild(_bitmap);
        _loadingText.setVisible(false);
    } else if (isOfThisNotice && event.type() == LoadingEvent::ERROR) {
        _loadingText.setText(Localizator::text("connectionError"));
    }
}

void Alert::clickHandler() {
    if (!_link.empty()) {
        getURL(_link, "_blank");
    }
}

} // namespace rampiro

/*
 * Lays out a page of track slots and turns stage points into track ids. The layout's table of
 * bounds decides how many slots there are, and from that count follow the page size, the last page
 * and the ids. The constructor only places the slots; pick turns to the first page, and until then
 * _trackPage is -1. Turning a page fills the slots again and marks the track of the next race if
 * it is there, after which pick moves the marker to its own track.
 */
#include "com/project/assets/ChartTrackPicker.hpp"

#include "com/project/Vars.hpp"
#include "com/project/buttons/MultiIOButton.hpp"
#include "com/project/sections/TrackOptions.hpp"
#include "platform/library/Library.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <span>

namespace rampiro {

namespace {

constexpr Rectangle TABLET_SLOTS[] = {
    {27, 107, 297, 60}, {27, 167, 297, 60}, {27, 226, 297, 60}, {27, 286, 297, 60}, {27, 345, 297, 60},
};

constexpr Rectangle PHONE_SLOTS[] = {
    {42, 133, 150, 94},  {227, 133, 150, 94}, {42, 257, 150, 94},
    {227, 257, 150, 94}, {42, 380, 150, 94},  {227, 380, 150, 94},
};

struct SlotLayout {
    std::span<const Rectangle> buttonBounds; // of the slots, in their order
    Point background;                        // from the slot's corner
    double backgroundScale;
    Rectangle picture; // from the slot's corner
    Point marker;      // from the picture's corner
};

constexpr SlotLayout TABLET_PICKER{TABLET_SLOTS, {3, 6}, 1, {9, 11, 69, 42}, {1, -12}};
constexpr SlotLayout PHONE_PICKER{PHONE_SLOTS, {0, 0}, 0.7, {5, 4, 149, 92}, {43, 13}};

const SlotLayout& layout() {
    return Vars::isPhoneLayout() ? PHONE_PICKER : TABLET_PICKER;
}

} // namespace

ChartTrackPicker::ChartTrackPicker(const Placement& placement)
    : Sprite(placement), _selectedSprite(child("selectedSprite")), _prevPageButton(child("prevPageButton")),
      _nextPageButton(child("nextPageButton")) {
    for (const Rectangle& area : layout().buttonBounds) {
        addSlot(area);
    }
    _selectedSprite.setVisible(false);
    _prevPageButton.addEventListener(ButtonEvent::FIRED, {this, [this] { showPage(_trackPage - 1); }});
    _nextPageButton.addEventListener(ButtonEvent::FIRED, {this, [this] { showPage(_trackPage + 1); }});
}

std::optional<int> ChartTrackPicker::trackAt(Point stagePoint) const {
    const Point point = globalToLocal(stagePoint);
    int trackId = _trackPage * tracksForPage();
    for (const Slot& slot : _slots) {
        // Ids start at 1, so with five slots page 1 begins at track 6.
        ++trackId;
        // The left and top edges themselves do not count as part of a slot.
        if (slot.area.contains(point) && point.x > slot.area.x && point.y > slot.area.y) {
            // With 8 tracks and five slots, the fifth slot of page 1 would be track 10 and gives 8
            // instead.
            return std::min(trackId, Vars::numberOfTracks);
        }
    }
    return std::nullopt;
}

void ChartTrackPicker::pick(int trackId) {
    // Track 7 with five slots has index 6, which is slot 1 of page 1, both counted from 0.
    const int index = std::clamp(trackId, 1, Vars::numberOfTracks) - 1;
    // The page is turned first, because showPage hides the marker and may put it on another track.
    showPage(index / tracksForPage());
    mark(_slots[static_cast<std::size_t>(index % tracksForPage())]);
}

void ChartTrackPicker::addSlot(const Rectangle& area) {
    const Point corner{area.x, area.y};
    const auto picture = std::make_shared<Bitmap>();
    picture->setPosition(corner + Point{layout().picture.x, layout().picture.y});
    // Before this slot is added, tracksForPage() is the number of backgrounds at the bottom. The
    // picture goes right above them and the new background beneath them, so no background ever
    // covers a neighbour's picture, and both stay under the layout's own children.
    addChildAt(picture, tracksForPage());

    const auto background =
        std::make_shared<Bitmap>(Vars::isPhoneLayout() ? TrackOptions::getTrackPanelsBitmap()
                                                       : Library::current().picture("HighscoreTrackShadow"));
    background->setPosition(corner + layout().background);
    background->setScaleX(layout().backgroundScale);
    background->setScaleY(layout().backgroundScale);
    addChildAt(background, 0);

    // The name fields are numbered from 1, so the count is read before this slot joins it.
    _slots.push_back(
        {area, background, picture, &child<TextField>("nameText" + std::to_string(tracksForPage() + 1))});
}

void ChartTrackPicker::showPage(int page) {
    // Subtracting 1 keeps a full last page from adding an empty one: 12 tracks in six slots give
    // 11 / 6 = 1.
    const int lastPage = (Vars::numberOfTracks - 1) / tracksForPage();
    _trackPage = std::clamp(page, 0, lastPage);
    // The arrows only change their alpha and still fire at either end, where the clamp shows the
    // same page again.
    _prevPageButton.setAlpha(_trackPage > 0 ? 1 : REFUSED_ALPHA);
    _nextPageButton.setAlpha(_trackPage < lastPage ? 1 : REFUSED_ALPHA);

    _selectedSprite.setVisible(false);
    int trackId = _trackPage * tracksForPage();
    for (const Slot& slot : _slots) {
        showTrack(slot, ++trackId);
    }
}

void ChartTrackPicker::showTrack(const Slot& slot, int trackId) {
    const bool exists = trackId <= Vars::numberOfTracks;
    slot.background->setVisible(exists);
    slot.picture->setVisible(exists);
    slot.nameText->setVisible(exists);
    if (!exists) {
        return;
    }
    // Thumbnails are counted from 0, names from 1.
    if (const std::shared_ptr<BitmapData> thumbnail = Vars::getTrackBitmapData(trackId - 1)) {
        slot.picture->setBitmapData(thumbnail);
        slot.picture->setWidth(layout().picture.width);
        slot.picture->setHeight(layout().picture.height);
    }
    slot.nameText->setText(Vars::trackName(trackId));
    if (trackId == Vars::trackId) {
        mark(slot);
    }
}

void ChartTrackPicker::mark(const Slot& slot) {
    // On a phone the first slot's marker lands at (42 + 5 + 43, 133 + 4 + 13), which is (90, 150).
    _selectedSprite.setPosition(slot.picture->position() + layout().marker);
    _selectedSprite.setVisible(true);
}

} // namespace rampiro

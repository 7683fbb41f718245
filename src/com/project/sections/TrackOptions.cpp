/*
 * Pages through the tracks and lets a touch choose one. A fixed set of places is built once, and
 * goToPage() refills them with the tracks of the page and marks the chosen track if it is among
 * them. A touch does not move the marker directly: the mouse-up handler sends TRACK_SELECTED, and
 * the listener at the stage stores the track in Vars and marks it. Touches are heard only while
 * the screen is showing, but the selection listener is added once, in the constructor.
 */
#include "com/project/sections/TrackOptions.hpp"

#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/buttons/AheadButton.hpp"
#include "com/project/buttons/BackButton.hpp"
#include "com/project/slot_car_racing/tracks/Track.hpp"
#include "framework/log/log.hpp"
#include "platform/library/Library.hpp"
#include "platform/time/Tweens.hpp"

#include <algorithm>

namespace rampiro {

namespace {

/// The release that brought the screen up must not choose a track as well.
constexpr double SECONDS_BEFORE_TOUCHES = 0.2;
constexpr double BLOCKED_TEXT_MARGIN = 5;

struct Measures {
    double scale; ///< of the pictures
    Point frame;  ///< from the name text, like the next
    Point thumbnail;
    Point lock; ///< from the thumbnail, like the next
    Point marker;
};

constexpr Measures TABLET{1, {-6, -161}, {3, -154}, {-1, -1}, {0, -1}};
constexpr Measures PHONE{0.8875, {14, -143}, {21, -138}, {0, 0}, {60, 12}};

const Measures& measures() {
    return Vars::isPhoneLayout() ? PHONE : TABLET;
}

std::shared_ptr<BitmapData> atLayoutSize(const std::shared_ptr<BitmapData>& picture) {
    // A missing picture is passed on as null, so the caller ends up with a bitmap that has no
    // picture.
    if (!picture) {
        return nullptr;
    }
    // The whole picture is kept and only its size changes: 400 across stays 400 on a tablet and
    // becomes 355 on a phone.
    const double scale = measures().scale;
    return picture->view({0, 0, picture->width(), picture->height()},
                         {picture->width() * scale, picture->height() * scale});
}

std::shared_ptr<Bitmap> bitmapAt(Point position, std::shared_ptr<BitmapData> picture = {}) {
    auto bitmap = std::make_shared<Bitmap>(std::move(picture));
    bitmap->setPosition(position);
    return bitmap;
}

int numberOfRails(int trackId) {
    return Track::NUMBER_OF_RAILS("Track" + std::to_string(trackId));
}

/// A challenge is raced by one player, whatever the slots say.
bool hasRoomForAll(int trackId) {
    return numberOfRails(trackId) >= Vars::numberOfPlayers() || Vars::gameMode == GameMode::Challenge;
}

} // namespace

TrackOptions::TrackOptions(const Placement& placement)
    : Section(placement, address::TRACK_OPTIONS), _selectedSprite(child("selectedSprite")),
      _prevPageButton(child("prevPageButton")), _nextPageButton(child("nextPageButton")) {
    _prevPageButton.addEventListener(ButtonEvent::FIRED, {this, [this] { goToPage(_trackPage - 1); }});
    _nextPageButton.addEventListener(ButtonEvent::FIRED, {this, [this] { goToPage(_trackPage + 1); }});
    // In the capture phase the stage hears the event on its way down to the sender, so the event
    // need not bubble.
    TopLevel::stage().addEventListener(ProjectEvent::TRACK_SELECTED,
                                       {this, &TrackOptions::TopLevelstage_trackSelectedHandler},
                                       {.useCapture = true});
    // Track ids start at 1, so 0 means that nothing is chosen yet. It is set before goToPage(),
    // which would otherwise mark a track left in Vars, and the places must exist by then too.
    Vars::trackId = 0;
    buildPlaces();
    goToPage(0);
}

std::shared_ptr<BitmapData> TrackOptions::getTrackPanelsBitmap() {
    // Scaled once, at the first call, and then shared by the frames of all places.
    static const auto trackPanelsBitmap = atLayoutSize(Library::current().picture("TrackPanelsBitmap"));
    return trackPanelsBitmap;
}

void TrackOptions::buildPlaces() {
    const auto lockedBitmapData = atLayoutSize(Library::current().picture("TrackLocked"));
    int number = 0;
    for (Place& place : _places) {
        const std::string suffix = std::to_string(++number);
        place.nameText = &child<TextField>("nameText" + suffix);
        place.blockedText = &child<TextField>("blockedText" + suffix);

        const Point anchor = place.nameText->position();
        place.frame = bitmapAt(anchor + measures().frame, getTrackPanelsBitmap());
        place.thumbnail = bitmapAt(anchor + measures().thumbnail);
        // The lock is measured from the thumbnail, which therefore has to be placed first. On a
        // tablet, a name text at (100, 300) puts the thumbnail at (103, 146) and the lock at (102,
        // 145).
        place.lock = bitmapAt(place.thumbnail->position() + measures().lock, lockedBitmapData);
        addChildAt(place.frame, 0);
        // Inserting at 0 as well pushes the frame up by one, so the thumbnail lies beneath its
        // frame. The lock goes on top of both, and the blocked text above the lock.
        addChildAt(place.thumbnail, 0);
        addChild(place.lock);
        bringToFront(*place.blockedText);
    }
}

void TrackOptions::show(std::string_view address) {
    Section::show(address);
    tweens::delayedCall(*this, SECONDS_BEFORE_TOUCHES, [this] {
        TopLevel::stage().addEventListener(MouseEvent::MOUSE_UP, {this, &TrackOptions::stage_mouseUpHandler});
    });
    showRailButtons(true);
    firstTimeAppearing = false;
    // The page is filled again because the number of players, and with it the tracks that have
    // room, may have changed since the last visit.
    goToPage(_trackPage);

    Main& root = Main::root();
    root.backButton().setParentSection(address::TRACK_OPTIONS);
    root.aheadButton().setParentSection(address::TRACK_OPTIONS);
    // The marker is visible only when the chosen track is on the current page, so this must follow
    // goToPage().
    root.aheadButton().setAlpha(_selectedSprite.visible() && hasRoomForAll(Vars::trackId) ? 1
                                                                                          : REFUSED_ALPHA);
}

void TrackOptions::hide() {
    Section::hide();
    // Leaving before the delay is over would otherwise let the pending call add the touch listener
    // to a hidden screen. The removal below covers a later exit.
    tweens::killTweensOf(*this);
    TopLevel::stage().removeEventListener(MouseEvent::MOUSE_UP, {this, &TrackOptions::stage_mouseUpHandler});
    showRailButtons(false);
    setVisible(false);
}

TrackOptions::Place& TrackOptions::placeOf(int trackId) {
    // Ids count from 1, so the first track of every page falls on place 0. The 0 that stands for
    // no choice must not be passed in.
    return _places.at(static_cast<std::size_t>((trackId - 1) % TRACKS_PER_PAGE));
}

void TrackOptions::goToPage(int page) {
    static_assert(Vars::numberOfTracks % TRACKS_PER_PAGE == 0, "every page is taken to be full");
    constexpr int LAST_PAGE = Vars::numberOfTracks / TRACKS_PER_PAGE - 1;

    // A request beyond either end stays on the nearest page, whatever the arrow buttons ask for.
    _trackPage = std::clamp(page, 0, LAST_PAGE);
    _prevPageButton.setVisible(_trackPage > 0);
    _nextPageButton.setVisible(_trackPage < LAST_PAGE);
    const auto& dots = child<Sprite>("pageDots");
    dots.child("current").setPosition(dots.child("page" + std::to_string(_trackPage)).position());

    // Hidden first, because the loop turns it on again only if it comes across the chosen track.
    _selectedSprite.setVisible(false);
    for (int number = 1; number <= TRACKS_PER_PAGE; ++number) {
        _showTrackBitmap(_trackPage * TRACKS_PER_PAGE + number);
    }
}

void TrackOptions::_addTrackBitmap(int trackId) {
    // Pictures are counted from 0 and tracks from 1.
    placeOf(trackId).thumbnail->setBitmapData(atLayoutSize(Vars::getTrackBitmapData(trackId - 1)));
}

void TrackOptions::_showTrackBitmap(int trackId) {
    const Place& place = placeOf(trackId);
    _addTrackBitmap(trackId);
    place.nameText->setText(Vars::trackName(trackId));

    const double alpha = hasRoomForAll(trackId) ? 1 : REFUSED_ALPHA;
    place.thumbnail->setAlpha(alpha);
    place.nameText->setAlpha(alpha);
    place.frame->setAlpha(alpha);

    showLock(trackId);
    if (trackId == Vars::trackId) {
        _selectTrack(trackId);
    }
}

void TrackOptions::showLock(int trackId) {
    const Place& place = placeOf(trackId);
    const bool locked = !Vars::playerCanPlayThisTrack(trackId);
    place.lock->setVisible(locked);
    place.blockedText->setVisible(locked);
    if (locked) {
        place.blockedText->setHtmlText(Vars::getBlockedTrackText(trackId));
        // The text is set before this line because its height enters the sum. With the thumbnail's
        // bottom at 200 and a text 40 high, y becomes 155, which leaves the margin of 5 below it.
        place.blockedText->setY(place.thumbnail->bounds().bottom() - place.blockedText->height() -
                                BLOCKED_TEXT_MARGIN);
    }
}

void TrackOptions::_selectTrack(int trackId) {
    Vars::trackId = trackId;
    _selectedSprite.setPosition(placeOf(trackId).thumbnail->position() + measures().marker);
    _selectedSprite.setVisible(true);
    logBounds(_selectedSprite);
    // A second touch on a track has moved on by now, and the ahead button is the next screen's. A track
    // chosen for fewer players stays marked, but cannot take them all.
    if (showed()) {
        Main::root().aheadButton().setAlpha(hasRoomForAll(trackId) ? 1 : REFUSED_ALPHA);
    }
}

void TrackOptions::showRailButtons(bool visible) {
    constexpr int MOST_RAILS = 4;
    if (!Vars::localBrixoTesting) {
        return;
    }
    for (int rail = 1; rail <= MOST_RAILS; ++rail) {
        if (DisplayObject* button = parent()->findChild("rail" + std::to_string(rail))) {
            // This runs at every show and hide, so the check keeps a button from collecting one
            // listener after another.
            if (!button->hasEventListener(MouseEvent::CLICK)) {
                button->addEventListener(MouseEvent::CLICK, [rail] { Vars::forcePlayerRail = rail; });
            }
            button->setVisible(visible);
        }
    }
}

void TrackOptions::stage_mouseUpHandler(const MouseEvent& event) {
    // The frames' bounds are in this screen's coordinates, so the stage point has to be converted
    // before the comparison.
    const Point point = globalToLocal(event.stagePoint);
    const auto touched = std::find_if(_places.begin(), _places.end(), [point](const Place& place) {
        return place.frame->bounds().contains(point);
    });
    if (touched == _places.end()) {
        return;
    }
    // The reverse of placeOf(): the third place on page 0 gives 0 + 2 + 1, track 3.
    const int trackId = _trackPage * TRACKS_PER_PAGE + static_cast<int>(touched - _places.begin()) + 1;
    const int rails = numberOfRails(trackId);
    // A touch on a locked track, or on one with too few rails, sends no event, so the earlier
    // choice stands.
    if (rails >= Vars::numberOfPlayers() && Vars::playerCanPlayThisTrack(trackId)) {
        dispatchEvent(ProjectEvent(ProjectEvent::Track{trackId, rails}, ProjectEvent::TRACK_SELECTED));
    }
}

void TrackOptions::TopLevelstage_trackSelectedHandler(const ProjectEvent& event) {
    _selectTrack(event.data<ProjectEvent::Track>().trackId);
}

} // namespace rampiro

#pragma once

#include "com/project/events/ProjectEvent.hpp"
#include "com/project/sections/Section.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/events/InputEvents.hpp"

#include <array>

namespace rampiro {

class TextField;

/// The track choice, in pages of six. A touch chooses a track unless it is locked or has fewer rails than
/// there are players; the root takes a second touch on it as the wish to go on.
class TrackOptions : public Section {
public:
    explicit TrackOptions(const Placement& placement);

    /// The frame of a thumbnail, with its name plate, at this layout's size. The charts use it too.
    static std::shared_ptr<BitmapData> getTrackPanelsBitmap();

    void show(std::string_view address) override;
    void hide() override;

    int trackPage() const { return _trackPage; }

private:
    static constexpr int TRACKS_PER_PAGE = 6;

    /// One of the six positions of a page.
    struct Place {
        TextField* nameText = nullptr;
        TextField* blockedText = nullptr;
        std::shared_ptr<Bitmap> frame;
        std::shared_ptr<Bitmap> thumbnail;
        std::shared_ptr<Bitmap> lock;
    };

    void buildPlaces();
    Place& placeOf(int trackId);
    void goToPage(int page);
    void _addTrackBitmap(int trackId);
    void _showTrackBitmap(int trackId);
    void showLock(int trackId);
    void _selectTrack(int trackId);
    void showRailButtons(bool visible);
    void stage_mouseUpHandler(const MouseEvent& event);
    void TopLevelstage_trackSelectedHandler(const ProjectEvent& event);

    DisplayObject& _selectedSprite;
    DisplayObject& _prevPageButton;
    DisplayObject& _nextPageButton;
    std::array<Place, TRACKS_PER_PAGE> _places;
    int _trackPage = 0;
};

} // namespace rampiro

#pragma once

#include "platform/display/Bitmap.hpp"
#include "platform/display/Sprite.hpp"

namespace rampiro {

class TextField;

/// The chart screen's pages of tracks. It only shows and marks: the track of the next race stays as it is.
class ChartTrackPicker : public Sprite {
public:
    explicit ChartTrackPicker(const Placement& placement);

    /// The track of the slot at a stage point. An empty slot of the last page stands for the last track.
    std::optional<int> trackAt(Point stagePoint) const;

    /// Turns to the track's page and marks it.
    void pick(int trackId);

    int trackPage() const { return _trackPage; }

private:
    struct Slot {
        Rectangle area;
        std::shared_ptr<Bitmap> background;
        std::shared_ptr<Bitmap> picture;
        TextField* nameText;
    };

    int tracksForPage() const { return static_cast<int>(_slots.size()); }
    void addSlot(const Rectangle& area);
    void showPage(int page);
    void showTrack(const Slot& slot, int trackId);
    void mark(const Slot& slot);

    DisplayObject& _selectedSprite;
    DisplayObject& _prevPageButton;
    DisplayObject& _nextPageButton;
    std::vector<Slot> _slots;
    int _trackPage = -1;
};

} // namespace rampiro

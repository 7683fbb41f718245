#pragma once

#include "com/project/events/ProjectEvent.hpp"
#include "framework/display/SpriteExtended.hpp"
#include "platform/events/InputEvents.hpp"
#include "platform/geom/Color.hpp"
#include "platform/net/Url.hpp"

namespace rampiro {

class LoadingEvent;
class TextField;
struct ChartEntry;

/// The game server's best times on one track, a race a row. While an opponent is being chosen, a touch on a
/// row picks that race. The panel's instance name is the id of its loading.
class HighscorePanel : public SpriteExtended {
public:
    /// Asks for a track's chart, or with a text for the races of the names that hold it. Unless forced, the
    /// same question as the last is answered from the kept reply.
    void update(int trackId, const std::string& search = {}, bool force = false);

    /// Drops the rows, and any reply that is still on its way.
    void empty();

    /// The address of the chart screen. Choosing an opponent sends the other players off.
    void setMode(std::string_view address);

    /// Whether the title, the headers and the rows show.
    bool timeTextsVisible() const;
    void setTimeTextsVisible(bool visible);

    /// Announces the picked row, if there is one, as ProjectEvent::GHOST_SELECTED.
    void dispatchGhostEvent();

    /// Takes the marker off the picked row.
    void forgetChoice();

    void clear() override;
    std::string toString() const override { return "[Class HighscorePanel] " + name(); }

protected:
    struct Kind {
        std::string_view serviceURL; ///< the path on the game server
        int playerNumbers;           ///< of rows
        std::string_view titleKey;   ///< empty for none
        std::string_view emptyKey = "emptyHighscore";
    };

    HighscorePanel(const Placement& placement, const Kind& kind);

    FormVariables requestFields(int trackId) const;

    /// Fills the rows from a call of any registered service.
    void ask(const std::string& loadingId, FormVariables fields);

    bool hasRows() const { return !_replayData.empty(); }
    DisplayObject& marker() const { return _marker; }

    /// Whether the rows of that loading's replies are numbered.
    virtual bool showsPositions(const std::string& /*loadingId*/) const { return true; }

private:
    struct Row {
        TextField* name;
        TextField* time;
    };

    void await(const std::string& loadingId);
    void showStatus(std::string_view key);
    void loadingEventHandler(const LoadingEvent& event);
    void fillRow(std::size_t index, const ChartEntry& entry, bool numbered, Color color);
    void mouseUpHandler(const MouseEvent& event);
    void stage_ghostSelectedHandler(const ProjectEvent& event);

    Kind _kind;
    Sprite& _table;
    TextField& _loadingText;
    DisplayObject& _marker;
    TextField* _titleText;
    std::vector<Row> _rows;
    std::vector<ProjectEvent::Ghost> _replayData;       ///< by row
    std::optional<ProjectEvent::Ghost> _ghostEventData; ///< of the picked row
    std::string _awaitedLoading;
    bool _choosing = false;
};

} // namespace rampiro

#pragma once

#include "com/project/sections/Section.hpp"

namespace rampiro {

class HighscoreInfo;
class ServerServiceEvent;

/// The messaging edition's charts: the ten best of those who have raced all three tracks, and under them the
/// user's own standing. Both are asked for each time it shows.
class HallOfFame : public Section {
public:
    explicit HallOfFame(const Placement& placement);

    void show(std::string_view address) override;
    void hide() override;

private:
    void ServerServices_serviceHandler(const ServerServiceEvent& event);
    void fillUserRow();
    void fillRows(const Xml& reply);
    HighscoreInfo& row(int position) const;
    void clearRows();
    void setNote(std::string_view fieldName, std::string_view text);
};

} // namespace rampiro

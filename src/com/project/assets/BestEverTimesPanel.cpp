/*
 * Configures the shared chart panel for the best-ever service, asking for six rows in the phone
 * layout and seven in the other.
 */
#include "com/project/assets/BestEverTimesPanel.hpp"

#include "com/project/GameServer.hpp"
#include "com/project/Vars.hpp"

namespace rampiro {

namespace {

constexpr int ROWS = 7;
constexpr int PHONE_ROWS = 6;

} // namespace

BestEverTimesPanel::BestEverTimesPanel(const Placement& placement)
    : HighscorePanel(placement,
                     {GameServer::BEST_EVER_CHART, Vars::isPhoneLayout() ? PHONE_ROWS : ROWS, "bestEver"}) {}

} // namespace rampiro

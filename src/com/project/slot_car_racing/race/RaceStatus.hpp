/*
 * Names the stages of a race, from standstill to its end.
 */
#pragma once

namespace rampiro {

enum RaceStatus { RACE_STOPPED, RACE_RESETTING, RACE_COUNT_DOWN_START, RACE_RUNNING, RACE_ENDED };

} // namespace rampiro

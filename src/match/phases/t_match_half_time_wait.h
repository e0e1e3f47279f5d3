// Game mode 55: the teams change ends while the statistics stay on the screen; fire 1, Esc or
// a little over six seconds start the second half.
#pragma once

#include "match/phases/t_match_phase.h"

class t_match_half_time_wait : public t_match_phase {
public:
    t_match_half_time_wait();
    void update() override;
};

// Ticks the half-time wait lasts at most: it ends in the frame in which more have been recorded.
inline constexpr int32_t HALF_TIME_WAIT_TICKS = 3000;

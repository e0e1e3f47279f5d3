// Game mode 54: half time. The ball goes to the centre spot, the clock to the half-time mark, and
// all twenty-two players walk off to a row beside the halfway line under the statistics.
#pragma once

#include "match/phases/t_match_phase.h"

class t_match_half_time_positions : public t_match_phase {
public:
    t_match_half_time_positions();
    void update() override;
};

// Game mode 66: after the final whistle the ball goes to the centre spot and the outfield players
// walk off to a row beside the halfway line under the statistics; the goalkeepers keep to their
// own state machines.
#pragma once

#include "match/phases/t_match_phase.h"

class t_match_end_positions : public t_match_phase {
public:
    t_match_end_positions();
    void update() override;
};

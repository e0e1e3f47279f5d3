// Game mode 37: every player walks to his kick-off place before each start of play from the
// centre spot (the first kick-off, after a goal, each half and each period of extra time).
#pragma once

#include "match/phases/t_match_phase.h"

class t_match_starting_positions : public t_match_phase {
public:
    t_match_starting_positions();
    void update() override;

    int32_t move = 0;  // the last tick's update_players: not 0 while somebody still walked
};

// The walking speed of every player during the starting positions, px/s: a player without any
// speed skill is slower, every other level, star or not, walks alike.
float starting_speed(int32_t sp);

// Every player's state machine (his `brain`) holds eight states in a fixed order: standing and
// running, the goalkeeper's positioning, his five dives and the high catch.
#pragma once

#include <cstdint>

class t_player;

// Gives the player his eight states, each in its own field and added to brain in this order:
// state_stand_run, state_positioning, state_diving_low_single, state_diving_low_double,
// state_diving_middle_one, state_diving_middle_two, state_diving_high_one, state_catching_high.
// No state is made active. A player who has them already keeps them (so a squad can be set up
// for match after match). The match set-up calls it for every line-up player.
int32_t fill_brain(t_player& p);

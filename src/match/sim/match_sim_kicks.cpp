// Kicks, tactics targets and the computer's input. Stand-ins until the simulation of kicks lands.
#include "match/sim/match_sim.h"

int32_t ball_passkick(int32_t) { return 0; }
int32_t update_tactics(int32_t) { return 0; }
int32_t computer(int32_t) { return 0; }

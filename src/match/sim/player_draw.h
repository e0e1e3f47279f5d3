// Drawing a player from one of his recorded ticks: body cell, then hair. A minimal version that
// knows the hair placement of the upright poses only (sprite rows 0 to 2), which is all the
// tactics board shows; the match brings the full hair table.
#pragma once

#include <cstdint>

class t_player;

// Draws the player from his record k (0..3071): an outfield player's 32 x 32 cell at
// (x - 15, y - 25 - z), a goalkeeper's 50 x 50 cell at (x - 24, y - 34 - z), then the 20 x 20 hair
// cell placed inside a 50 x 50 box around him. A record out of range draws nothing.
int32_t draw_player_record(const t_player& p, int32_t k);

// Drawing a player from one of his recorded ticks: body cell, then hair placed by the hair table.
// The least the tactics board needs until the match brings its own drawing of the players.
#pragma once

#include <cstdint>

class t_player;

// Draws the player from his record k (0..3071): an outfield player's 32 x 32 cell at
// (x - 15, y - 25 - z), a goalkeeper's 50 x 50 cell at (x - 24, y - 34 - z), then the 20 x 20 hair
// cell placed inside a 50 x 50 box around him. A record or pose out of range draws nothing more.
int32_t draw_player_record(const t_player& p, int32_t k);

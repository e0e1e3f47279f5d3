// Where each sprite cell's hair goes: the fixed table the match fills hair_map from at start-up.
#pragma once

#include <array>
#include <cstdint>

// 1280 ints in the order sprite row 0-19, then column 0-15 (0-7 the outfield facings, 8-15 the
// keeper's), then four values: the hair cell's column (0-7) and row (0-9) in the hair picture, and
// the x and y of its top-left corner in a 50 x 50 box around the player (the outfield cell sits at
// 9, 9 in it). Offsets 0, 0 mean no hair in that pose. Generated together with the player art.
extern const std::array<int32_t, 1280> hair_map_table;

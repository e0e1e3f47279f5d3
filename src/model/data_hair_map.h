// Where each sprite cell's hair goes: hair_map, filled from a fixed table made together with the
// player art, so that every hair cell sits on the head of its body cell.
#pragma once

#include <array>
#include <cstdint>

// 1280 ints in the order sprite row 0-19, then column 0-15 (0-7 the outfield facings, 8-15 the
// keeper's), then four values: the hair cell's column (0-7) and row (0-9) in the hair picture, and
// the x and y of its top-left corner in a 50 x 50 box around the player (the outfield cell sits at
// 9, 9 in it). Offsets 0, 0 mean no hair in that pose. Generated together with the player art.
extern const std::array<int32_t, 1280> hair_map_table;

// One entry of hair_map: the hair cell (column, row) and its offset in the 50 x 50 box.
struct t_hair_entry {
    int32_t col = 0;
    int32_t row = 0;
    int32_t ox = 0;
    int32_t oy = 0;
};

// hair_map[c, r]: sprite column c (facing, + 8 for a goalkeeper) and sprite row r. A column or
// row outside the table gives the empty entry, which draws no hair.
t_hair_entry hair_map(int32_t c, int32_t r);

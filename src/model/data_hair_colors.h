// The hair colours in three shades each and the hair template shades of the player art.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int32_t HAIR_COLORS = 9;

// Row = hair colour (a player's hc, 0..8), column = shade 0 (lightest) to 2; packed 0xRRGGBB.
// Every hair cut but the shaved one takes its shades from here.
extern const std::array<std::array<int32_t, 3>, HAIR_COLORS> hair_color;

// The placeholder hair shades the hair sheets and faces are drawn in, lightest first.
extern const std::array<int32_t, 3> hair_template;

// The code in hair_cut of the shaved head, whose shades come from shaved_color.
inline constexpr int32_t SHAVED_HAIR_CUT = 201;

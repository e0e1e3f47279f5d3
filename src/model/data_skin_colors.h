// The skins of the players in three shades each and the skin template shades of the player art.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int32_t SKIN_COLORS = 10;

// Row = skin (a player's sk, 0..9), column = shade 0 (lightest) to 2; packed 0xRRGGBB.
// Row 7 repeats row 0.
extern const std::array<std::array<int32_t, 3>, SKIN_COLORS> skin_color;

// The placeholder skin shades the player art is drawn in, lightest first.
extern const std::array<int32_t, 3> skin_template;

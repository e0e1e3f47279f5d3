// The two shades of a shaved head.
#pragma once

#include <array>
#include <cstdint>

// Row 1..6 (chosen by shaved_table; row 0 is never chosen), column = shade 0 or 1, replacing
// the hair template shades 0 and 1; packed 0xRRGGBB.
extern const std::array<std::array<int32_t, 2>, 7> shaved_color;

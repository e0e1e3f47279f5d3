// The pitch surface of each pitch type: the two shadow colours, the rolling friction and the
// bounce the ball keeps.
#pragma once

#include <array>
#include <cstdint>

struct t_grass_row {
    int32_t sha1;      // lighter shadow colour 0xRRGGBB (night shadows, the ball's shadow)
    int32_t sha2;      // darker shadow colour (day shadows)
    int32_t friction;  // in table units: times 0.05 after the weather's change
    int32_t bounce;    // per cent of the vertical speed a bounce keeps
};

// Rows 0 frozen .. 8 white. Snowed repeats frozen and white repeats soft.
extern const std::array<t_grass_row, 9> grass_table;

// One recorded tick of a sprite in the history ring (3072 ticks of 1/480 s each).
#pragma once

#include <cstdint>

struct t_data {
    float x = 0.0f;  // pitch position in pitch pixels
    float y = 0.0f;
    float z = 0.0f;   // height above the pitch in pixels
    int32_t fmx = 0;  // sprite column
    int32_t fmy = 0;  // sprite row
};

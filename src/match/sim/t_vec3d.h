// An integer triple: one sample of the ball's predicted flight, in pitch pixels.
#pragma once

#include <cstdint>

struct t_vec3d {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

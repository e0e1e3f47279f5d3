// An integer pair: tactics targets, the ball's side of the pitch, the tactics editor's squares.
#pragma once

#include <cstdint>

struct t_vec2d {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const t_vec2d&) const = default;
};

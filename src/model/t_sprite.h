// The base of every object drawn on the pitch in depth order.
#pragma once

#include <cstdint>

#include "platform/image.h"

class t_sprite {
public:
    t_sprite() = default;
    virtual ~t_sprite() = default;

    plat::image_ptr img;  // the picture drawn; for a player, its sprite sheet
    int32_t x = 0;        // pitch pixels
    int32_t y = 0;        // pitch pixels; also the depth key
    int32_t z = 0;        // height above the pitch in pixels
    int32_t offset = 0;   // further upward shift of the picture in pixels

    // Draws img at (x, y - z - offset); frame is a history-ring tick, unused by a plain sprite.
    virtual int32_t draw(int32_t frame);
    // The depth key: the match view draws smaller keys first.
    virtual int32_t get_y(int32_t frame);
};

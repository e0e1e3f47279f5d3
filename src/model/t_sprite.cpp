// The base of every object drawn on the pitch.
#include "model/t_sprite.h"

#include "core/lib_draw.h"

int32_t t_sprite::draw(int32_t /*frame*/) {
    draw_image(img, x, y - z - offset);
    return 0;
}

int32_t t_sprite::get_y(int32_t /*frame*/) { return y; }

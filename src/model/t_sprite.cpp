// The base of every object drawn on the pitch.
#include "model/t_sprite.h"

int32_t t_sprite::draw(int32_t /*frame*/) {
    // Stand-in until the shared image drawing of the menu toolkit lands: nothing is drawn yet.
    return 0;
}

int32_t t_sprite::get_y(int32_t /*frame*/) { return y; }

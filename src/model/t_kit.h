// One kit of a team: a pattern and four colours.
#pragma once

#include <cstdint>

#include "platform/image.h"

class t_color_replacement_list;

struct t_kit {
    int32_t style = 0;   // kit style 0..20: the pattern and the base name of its pictures
    int32_t shirt1 = 0;  // kit colour index 0..22 of the shirt's first colour
    int32_t shirt2 = 0;  // kit colour index of the shirt's second colour
    int32_t shorts = 0;  // kit colour index of the shorts
    int32_t socks = 0;   // kit colour index of the socks

    // Turns the opaque template shades of a full-colour picture into the kit's colours, in place.
    int32_t render_image(const plat::image_ptr& img) const;
    // Appends the sixteen template-to-kit pairs, for recolouring an indexed picture's palette.
    int32_t add_kit_colors(t_color_replacement_list& list) const;
};

// One kit of a team: a pattern and four colours.
#pragma once

#include <cstdint>

struct t_kit {
    int32_t style = 0;   // kit style 0..20: the pattern and the base name of its pictures
    int32_t shirt1 = 0;  // kit colour index 0..22 of the shirt's first colour
    int32_t shirt2 = 0;  // kit colour index of the shirt's second colour
    int32_t shorts = 0;  // kit colour index of the shorts
    int32_t socks = 0;   // kit colour index of the socks
};

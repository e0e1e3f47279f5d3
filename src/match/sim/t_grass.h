// The pitch surface of a match (global `grass`): its colours, and the friction and bounce the
// ball's physics read.
#pragma once

#include <cstdint>

class t_grass {
public:
    int32_t style = 0;       // always 0
    int32_t grass_type = 0;  // 0 frozen, 1 muddy, 2 wet, 3 soft, 4 normal, 5 dry, 6 hard, 7 snowed, 8 white
    int32_t col1 = 0;        // grass colours 0xRRGGBB, kept from the pitch-type table
    int32_t col2 = 0;
    int32_t col3 = 0;
    int32_t sha1 = 0;  // shadow colours 0xRRGGBB
    int32_t sha2 = 0;
    int32_t u_gr = 0;
    int32_t u_ln = 0;
    float friction = 0.0f;  // rolling friction of the ball, already times 0.05
    int32_t bounce = 0;     // per cent of the vertical speed a bounce keeps
};

// The corner flag, fluttering with the wind.
#include "match/sim/t_flagpost.h"

#include "core/lib_draw.h"
#include "match/match_world.h"
#include "match/sim/t_wind.h"

int32_t t_flagpost::draw(int32_t i) {
    // Cell 0 hangs still; cells 1 + 2d and 2 + 2d flutter toward 45 d degrees, changing every 8
    // ring ticks in a light wind and every 4 in a strong one. From the ring index, so a replay
    // shows the flag as it was.
    const int32_t s = wind ? wind->speed : 0, d = wind ? wind->dir : 0;
    int32_t cell = 0;
    if (s > 0) {
        const int32_t shift = s < 4 ? 4 - s : 0;
        cell = 1 + 2 * d + ((i >> shift) & 1);
    }
    if (cell < 0 || cell > 16) return 0;
    draw_sub_image_rect(img, static_cast<float>(x - 18), static_cast<float>(y - 28), 36, 30,
                        36.0f * static_cast<float>(cell), 0, 36, 30);
    return 0;
}

// The shirt-number mark over the player a side controls.
#include "core/lib_draw.h"
#include "match/match_world.h"
#include "model/t_player.h"

namespace {

// A "1" is 4 px wide, the other digits 6; two digits stand 2 px apart.
int32_t digit_width(int32_t d) { return d == 1 ? 4 : 6; }

void draw_digit(int32_t k, int32_t x, int32_t y) {
    draw_sub_image_rect(img_number, static_cast<float>(x), static_cast<float>(y), 8, 10, 8.0f * static_cast<float>(k),
                        0, 8, 10);
}

}  // namespace

int32_t t_player::draw_number() {
    // Digits of 0..99; a number out of range shows its last two digits.
    const int32_t u = ((nr % 10) + 10) % 10;
    const int32_t t = ((((nr - u) / 10) % 10) + 10) % 10;
    const int32_t wu = digit_width(u), wt = digit_width(t);
    // From his live position, not the record: the mark follows the player being steered.
    int32_t X = static_cast<int32_t>(x + 1.0f);
    const int32_t Y = static_cast<int32_t>(static_cast<double>(y) - 40.0 - z);
    if (t > 0) {
        X -= (wu + 2 + wt) / 2;
        draw_digit(t, X, Y);
        X += wt + 2;
        draw_digit(u, X, Y);
    } else {
        draw_digit(u, X - wu / 2, Y);
    }
    return 0;
}

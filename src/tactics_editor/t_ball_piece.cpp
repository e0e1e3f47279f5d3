// The ball piece.
#include "tactics_editor/t_ball_piece.h"

#include "core/lib_draw.h"

// The shadow is drawn first, 2 pixels right of and 2 below the ball, so the ball covers it.
void t_ball_piece::draw_image() {
    const float mx = static_cast<float>(x) + static_cast<float>(w) / 2.0f;
    draw_sub_image_rect(img_ball, mx - 2, static_cast<float>(y + 1), 8, 8, 32, 0, 8, 8);
    draw_sub_image_rect(img_ball, mx - 4, static_cast<float>(y - 1), 8, 8, 0, 0, 8, 8);
}

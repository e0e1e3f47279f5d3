// Face buttons.
#include "model/widgets/t_face_button.h"

#include "model/t_player.h"
#include "platform/video.h"

void t_face_button::draw_image() {
    if (!player) return;
    int32_t d = (h - 17) / 2;
    // The sheet's 16-pixel cells are chosen by health: health 2 takes the cell starting at x 32.
    float sx = 16.0f * player->health;
    // The shadow goes first, two pixels right and down of the face, so the face is drawn over it.
    if (player->facesh) plat::draw_image_rect(*player->facesh, x + 6, y + d + 1, 16, 18, sx, 0, 16, 18);
    if (player->face) plat::draw_image_rect(*player->face, x + 4, y + d - 1, 16, 18, sx, 0, 16, 18);
}

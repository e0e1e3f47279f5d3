// Flag buttons.
#include "model/widgets/t_flag_button.h"

#include "core/common.h"
#include "core/lib_draw.h"
#include "model/t_player.h"
#include "platform/video.h"

void t_flag_button::draw_image() {
    if (!player) return;
    int32_t i = 0;
    while (i < 256 && flags_table[i] != player->nat) ++i;
    // A nationality the table does not hold has no cell on the sheet: no flag, no shadow.
    if (i == 256) return;
    set_color(0x303030, light);
    plat::draw_rect(x + 8, y + 5, 20, 10);
    set_color(0xFFFFFF, light);
    if (img_pflags) plat::draw_image_rect(*img_pflags, x + 6, y + 3, 20, 10, 21 * (i % 16), 11 * (i / 16), 20, 10);
}

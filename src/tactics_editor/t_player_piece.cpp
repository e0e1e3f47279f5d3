// Player pieces.
#include "tactics_editor/t_player_piece.h"

#include "core/lib_draw.h"
#include "model/t_player.h"

namespace {
// Digits are 6 pixels wide, the 1 only 4; two digits stand 2 pixels apart.
int32_t digit_width(int32_t d) { return d == 1 ? 4 : 6; }
}  // namespace

// For example, nr 15 gives units 5 and tens 1: tens_x = cx - (6 + 2 + 4) / 2 = cx - 6 and units_x
// = cx - 6 + 4 + 2 = cx. nr 7 gives tens_x = -1 and units_x = cx - 3.
void t_player_piece::number_positions(int32_t nr, int32_t cx, int32_t& tens_x, int32_t& units_x) {
    int32_t units = nr % 10;
    // Only the last two digits are shown: 115 gives tens 1 and units 5.
    int32_t tens = ((nr - units) / 10) % 10;
    if (tens > 0) {
        tens_x = cx - (digit_width(units) + 2 + digit_width(tens)) / 2;
        units_x = tens_x + digit_width(tens) + 2;
    } else {
        tens_x = -1;
        units_x = cx - digit_width(units) / 2;
    }
}

void t_player_piece::draw_image() {
    if (!player) return;
    t_player& p = *player;
    // The piece writes into the player's own position fields, one pixel left of the piece's
    // centre, before drawing him there.
    p.x = static_cast<float>(x) + static_cast<float>(w) / 2.0f - 1.0f;
    p.y = static_cast<float>(y) + static_cast<float>(h) / 2.0f;
    // The shadow is the 50 × 50 cell picked by the player's frame indices fmx and fmy, drawn up
    // and to the left of his position.
    draw_sub_image_rect(p.shadow[0], p.x - 29, p.y - 34, 50, 50, 50 * p.fmx, 50 * p.fmy, 50, 50);
    p.save(0);
    p.draw(0);

    int32_t units = p.nr % 10;
    int32_t tens = ((p.nr - units) / 10) % 10;
    int32_t tens_x = 0, units_x = 0;
    // The number is centred on the piece's true centre, without the one-pixel shift given to the
    // body.
    number_positions(p.nr, static_cast<int32_t>(static_cast<float>(x) + static_cast<float>(w) / 2.0f), tens_x, units_x);
    // The digits sit 32 pixels above the piece's top edge.
    const float top = static_cast<float>(y - 32);
    // The tens digit is drawn only when it is not zero, matching the -1 from number_positions.
    if (tens > 0) draw_sub_image_rect(img_number, static_cast<float>(tens_x), top, 8, 10, 8.0f * tens, 0, 8, 10);
    draw_sub_image_rect(img_number, static_cast<float>(units_x), top, 8, 10, 8.0f * units, 0, 8, 10);
}

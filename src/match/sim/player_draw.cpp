// Drawing a player from a recorded tick.
#include "match/sim/player_draw.h"

#include "core/lib_draw.h"
#include "match/sim/data_hair_map.h"
#include "model/t_player.h"

int32_t draw_player_record(const t_player& p, int32_t k) {
    // A record index outside the player's stored ticks draws nothing.
    if (k < 0 || static_cast<size_t>(k) >= p.data.size()) return 0;
    const t_data& d = p.data[static_cast<size_t>(k)];
    const float cx = static_cast<float>(d.fmx), cy = static_cast<float>(d.fmy);
    const bool keeper = p.pt == ROLE_G;
    // The sheet cell is chosen by the record's facing as column and pose as row, 50 px cells for a
    // goalkeeper and 32 px for anyone else.
    if (keeper)
        draw_sub_image_rect(p.img, d.x - 24, d.y - 34 - d.z, 50, 50, 50 * cx, 50 * cy, 50, 50);
    else
        draw_sub_image_rect(p.img, d.x - 15, d.y - 25 - d.z, 32, 32, 32 * cx, 32 * cy, 32, 32);
    // Facings 0..7 and rows 0..19 are the sheets' and the hair table's bounds.
    if (d.fmx < 0 || d.fmx > 7 || d.fmy < 0 || d.fmy > 19) return 0;
    // The hair table holds four values per entry, column, row, x and y offset, sixteen entries per
    // pose row, a goalkeeper's in the upper eight; facing 3 in row 2 reads from 140 for an
    // outfield player and from 172 for a goalkeeper.
    const size_t at = static_cast<size_t>((d.fmy * 16 + d.fmx + (keeper ? 8 : 0)) * 4);
    const int32_t hc = hair_map_table[at], hr = hair_map_table[at + 1];
    const int32_t ox = hair_map_table[at + 2], oy = hair_map_table[at + 3];
    // A zero offset marks a pose without hair.
    if (ox == 0 && oy == 0) return 0;
    // Hair cells sit 21 px apart in their sheet; each is placed from the corner of the 50 x 50 box
    // for both kinds of player.
    draw_sub_image_rect(p.hair, d.x - 24 + static_cast<float>(ox), d.y - 34 - d.z + static_cast<float>(oy), 20, 20,
                        21.0f * static_cast<float>(hc), 21.0f * static_cast<float>(hr), 20, 20);
    return 0;
}

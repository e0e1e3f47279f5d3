// Drawing a player from a recorded tick.
#include "match/sim/player_draw.h"

#include <array>

#include "core/lib_draw.h"
#include "model/t_player.h"

namespace {
// Hair cell offsets (x, y) from the 50 x 50 box's corner for facings 0 to 7 of the upright rows
// 0 to 2, whose hair cell is (facing, row); every other pose draws no hair here.
constexpr std::array<std::array<int32_t, 2>, 8> upright_hair{
    {{15, 3}, {16, 3}, {14, 4}, {13, 3}, {11, 3}, {12, 1}, {12, 2}, {15, 1}}};
}  // namespace

int32_t draw_player_record(const t_player& p, int32_t k) {
    if (k < 0 || k >= HISTORY_TICKS || static_cast<size_t>(k) >= p.data.size()) return 0;
    const t_data& d = p.data[static_cast<size_t>(k)];
    const float cx = static_cast<float>(d.fmx), cy = static_cast<float>(d.fmy);
    if (p.pt == ROLE_G)
        draw_sub_image_rect(p.img, d.x - 24, d.y - 34 - d.z, 50, 50, 50 * cx, 50 * cy, 50, 50);
    else
        draw_sub_image_rect(p.img, d.x - 15, d.y - 25 - d.z, 32, 32, 32 * cx, 32 * cy, 32, 32);
    if (d.fmx < 0 || d.fmx > 7 || d.fmy < 0 || d.fmy > 2) return 0;
    const auto& off = upright_hair[static_cast<size_t>(d.fmx)];
    draw_sub_image_rect(p.hair, d.x - 24 + static_cast<float>(off[0]), d.y - 34 - d.z + static_cast<float>(off[1]), 20,
                        20, 21 * cx, 21 * cy, 20, 20);
    return 0;
}

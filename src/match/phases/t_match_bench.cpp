// The bench screens' shared frame, ticks, camera pan and seats.
#include "match/phases/t_match_bench.h"

#include <cmath>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_draw.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_coach.h"
#include "match/view/match_view.h"
#include "match/view/t_camera.h"
#include "model/t_player.h"
#include "platform/input.h"
#include "platform/video.h"

namespace {

// Pitch point (0, 0), the centre spot, is pixel (846, 918) of the 1700 x 1800 pitch picture.
constexpr int32_t CX = 846;
constexpr int32_t CY = 918;

// The offset of the view's centre from a point along one axis, truncated toward zero; 0 when
// the camera is held at an end of its window [0, upper] and the point lies beyond that end.
int32_t axis_offset(double cam, int32_t point, int32_t centre, int32_t half, int32_t upper) {
    const double wanted = static_cast<double>(point) + centre - half;  // the camera that centres it
    if (upper > 0 && ((cam >= upper && wanted > upper) || (cam <= 0 && wanted < 0))) return 0;
    return static_cast<int32_t>(cam - point - centre + half);
}

}  // namespace

t_bench_input bench_edges(const t_input& in, int32_t esc_held) {
    t_bench_input r;
    if (in.y1 != 0 && in.y0 == 0) r.step = in.y1;
    r.fire1 = in.fire11 != 0 && in.fire10 == 0 ? 1 : 0;
    r.sideways = in.x0 != 0 && in.x1 == 0 ? 1 : 0;
    r.esc = esc_held != 0 ? 1 : 0;
    return r;
}

int32_t bench_seat_y(int32_t t, int32_t i) { return 1 - 2 * t == bench_side ? 14 * i - 166 : 14 * i + 70; }

int32_t waiting_spot_y(int32_t t) { return 12 * (2 * t - 1) * bench_side; }

std::u16string bench_name(const t_player& pl) {
    if (pl.name.empty()) return pl.surname;
    if (pl.surname.empty()) return pl.name;
    return pl.name.substr(0, 1) + u". " + pl.surname;
}

t_match_bench::t_match_bench() { t = bench_status && bench_status->team == 1 ? 1 : 0; }

void t_match_bench::bench_ticks(int32_t x, int32_t y, int32_t pace_y, int32_t coaches) {
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        if (ball) {
            ball->update();
            ball->in_field_keep();
        }
        update_players(1, 1);
        if (coaches)
            for (const auto& c : coach)
                if (c) c->update();
        bench_tick({2, 1, x, 0}, {2, pace_y, y});
    }
}

double t_match_bench::view_distance(int32_t x, int32_t y) {
    if (!camera) return 0.0;
    const int32_t dx = axis_offset(camera->x, x, CX, screen_w / 2, 1700 - screen_w);
    const int32_t dy = axis_offset(camera->y, y, CY, screen_h / 2, 1800 - screen_h);
    return std::hypot(static_cast<double>(dx), static_cast<double>(dy));
}

t_bench_input t_match_bench::panel_frame() {
    both_sides_read();
    read_function_keys();
    bench_ticks(bench_status->target_x, bench_status->target_y, 1, 1);
    static const t_input none;
    return bench_edges(p[t] ? *p[t] : none, plat::key_down(KEY_ESC));
}

void t_match_bench::panel_begin() {
    plat::set_origin(0, 0);
    plat::set_blend(plat::BLEND_MASK);
    plat::set_opacity(1.0f);
    set_color(0x001900, 255);
}

void t_match_bench::panel_band(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
    fade_rect(x0, y0, x1, y1, 0.5f, colour);
}

void t_match_bench::panel_art(int32_t x, int32_t y, int32_t cx) {
    draw_sub_image_rect(img_tactics, static_cast<float>(x), static_cast<float>(y), 82, 66, static_cast<float>(cx), 0,
                        82, 66);
}

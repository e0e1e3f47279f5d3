// The tactics panel.
#include "match/phases/t_match_bench_tactics.h"

#include "core/common.h"
#include "core/lib_draw.h"
#include "core/lib_image.h"
#include "core/lib_main.h"
#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/sim/t_coach.h"
#include "match/view/match_panels.h"
#include "model/t_team.h"
#include "platform/video.h"

// The highlight starts on the side's current tactics, or slot 0 without a team.
t_match_bench_tactics::t_match_bench_tactics() { selected_tactics = team[t] ? team[t]->tactics : 0; }

void t_match_bench_tactics::update() {
    if (has_left()) return;
    const t_bench_input in = panel_frame();
    // The highlight wraps over the 18 slots 0 to 17.
    if (in.step != 0) selected_tactics = rotate(selected_tactics, 0, 17, in.step);
    if (in.fire1) {
        // Only the side's tactics change: the players' targets follow when play resumes.
        if (team[t] && selected_tactics != team[t]->tactics) {
            if (coach[t]) {
                coach[t]->status = 3;
                coach[t]->timer = COACH_CHANGE_TICKS;
            }
            team[t]->tactics = selected_tactics;
        }
        leave_to(MODE_BENCH_SUBSTITUTIONS);
        return;
    }
    // Leaving sideways or with Esc discards the highlight without changing the tactics.
    if (in.sideways || in.esc) leave_to(MODE_BENCH_SUBSTITUTIONS);
}

void t_match_bench_tactics::render() {
    t_match_mode::render();
    draw_tactics_switch();
}

void t_match_bench_tactics::draw_tactics_switch() {
    // This panel sits 35 px further right and higher than the other bench panels.
    const int32_t X = screen_w / 3 + 35, Y = screen_h / 2 - 186;
    panel_begin();
    plat::draw_rect(static_cast<float>(X + 51), static_cast<float>(Y + 2), 82, 66);
    draw_frame(X + 2, Y + 82, 180, 294);

    const int32_t current = team[t] ? team[t]->tactics : -1;
    for (int32_t i = 0; i < 18; ++i) {
        // The tactics in use are red; the highlight sweeps from that base toward blue.
        const int32_t base = i == current ? rgb(250, 40, 0) : 0;
        panel_band(X + 2, Y + 86 + 16 * i, X + 180, Y + 100 + 16 * i,
                   i == selected_tactics ? sweep_color(base, rgb(51, 51, 255)) : base);
    }

    set_color(0xFFFFFF, 255);
    panel_art(X + 49, Y, 82);
    draw_frame(X, Y + 80, 180, 294);
    // All 18 names are drawn, so tactics_name needs at least 18 entries.
    for (int32_t i = 0; i < 18; ++i) text10u(tactics_name[i], X + 90, Y + 84 + 16 * i, img_ucode10g, 0);
}

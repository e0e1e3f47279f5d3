// The BENCH panel.
#include "match/phases/t_match_bench_substitutions.h"

#include <algorithm>

#include "core/common.h"
#include "core/lib_draw.h"
#include "core/lib_image.h"
#include "core/lib_main.h"
#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/sim/t_coach.h"
#include "match/view/match_panels.h"
#include "model/t_match_settings.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/text.h"
#include "platform/video.h"

// Without match settings the bench has no places and the panel shows only the title row. The
// highlight and any pending call start cleared each time the panel opens.
t_match_bench_substitutions::t_match_bench_substitutions() {
    bench_size = match_settings ? std::clamp(match_settings->bench_size, 0, 21) : 0;
    bench_status->selected_pos = 0;
    bench_status->for_subs = 0;
}

void t_match_bench_substitutions::update() {
    if (has_left()) return;
    const t_bench_input in = panel_frame();
    // Without match settings no substitution is allowed, so the highlight cannot move.
    const int32_t allowed = match_settings ? match_settings->substitutions : 0;
    // With every substitution used the highlight stays on the title row: nobody can be called.
    if (in.step != 0 && team[t] && team[t]->subs_count < allowed)
        bench_status->selected_pos = rotate(bench_status->selected_pos, 0, bench_size, in.step);

    // Placed, not walked: every seated bench player in the column of seats, the highlighted one
    // out of it, warming up while the coach shows it.
    for (int32_t i = 1; i <= bench_size; ++i) {
        // Bench place i lives in player slot 11 + i, so places 1 to bench_size are slots 12
        // onward.
        const auto& pl = player[t][11 + i];
        if (pl && pl->status == STATUS_BENCH) pl->x = pl->tx = static_cast<float>(BENCH_SEAT_X);
    }
    const int32_t sel = bench_status->selected_pos;
    // chosen is null on the title row and beyond the bench size.
    const auto& chosen = sel >= 1 && sel <= bench_size ? player[t][11 + sel] : nullptr;
    if (chosen && chosen->status == STATUS_BENCH) {
        if (coach[t]) {
            // The coach's warm-up state and timer are set again each frame while a seated player
            // is highlighted.
            coach[t]->status = 2;
            coach[t]->timer = COACH_WARM_TICKS;
        }
        chosen->x = chosen->tx = static_cast<float>(BENCH_OUT_X);
    }

    if (in.fire1) {
        // The title row opens the formation panel with nobody called.
        if (sel == 0) {
            leave_to(MODE_BENCH_FORMATION);
            return;
        }
        // A player who has gone off cannot come on again.
        if (chosen && chosen->status != STATUS_SUBSTITUTED) {
            chosen->tx = static_cast<float>(BENCH_OUT_X);
            chosen->ty = static_cast<float>(waiting_spot_y(t));
            chosen->status = STATUS_PLAYING;
            bench_status->for_subs = 11 + sel;
            bench_status->selected_pos = team[t] ? team[t]->easy_subs(chosen->pt) : 1;
            leave_to(MODE_BENCH_FORMATION);
            return;
        }
    }
    // Left, right and Esc close the bench whether or not a call is pending.
    if (in.sideways || in.esc) leave_to(MODE_BENCH_EXIT);
}

void t_match_bench_substitutions::render() {
    t_match_mode::render();
    draw_bench_players();
}

void t_match_bench_substitutions::draw_bench_players() {
    // The frame grows with the bench: 16 px a place plus 6, so 5 places give 86 px.
    const int32_t X = screen_w / 3, Y = screen_h / 2 - 100, B = bench_size;
    panel_begin();
    draw_frame(X + 2, Y + 2, 250, 18);
    plat::draw_rect(static_cast<float>(X + 86), static_cast<float>(Y + 42), 82, 66);
    draw_frame(X + 2, Y + 127, 250, 16 * B + 6);

    const int32_t grey = rgb(25, 25, 25);
    auto band = [&](int32_t row) {
        // Only the highlighted row sweeps from grey toward blue.
        return row == bench_status->selected_pos ? sweep_color(grey, rgb(76, 76, 255)) : grey;
    };
    panel_band(X + 2, Y + 4, X + 250, Y + 18, band(0));
    for (int32_t i = 1; i <= B; ++i) panel_band(X + 2, Y + 115 + 16 * i, X + 250, Y + 129 + 16 * i, band(i));

    set_color(0xFFFFFF, 255);
    draw_frame(X, Y, 250, 18);
    panel_art(X + 84, Y + 40, 0);
    draw_frame(X, Y + 125, 250, 16 * B + 6);
    text10u(u"BENCH", X + 125, Y + 2, img_ucode10g, 0);
    for (int32_t i = 1; i <= B; ++i) {
        const auto& pl = player[t][11 + i];
        if (!pl || pl->status == STATUS_SUBSTITUTED) continue;  // the row of a player gone off stays empty
        const int32_t y = Y + 113 + 16 * i;
        text10u(plat::latin1_to_u16(std::to_string(pl->nr)), X + 25, y, img_ucode10g, 0);
        text10u(bench_name(*pl), X + 45, y, img_ucode10g, 1);
        if (pl->pt >= 0 && pl->pt < static_cast<int32_t>(player_type.size()))
            text10u(player_type[pl->pt], X + 230, y, img_ucode10g, 0);
    }
}

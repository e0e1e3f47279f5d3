// The FORMATION panel.
#include "match/phases/t_match_bench_formation.h"

#include <cmath>
#include <utility>

#include "core/common.h"
#include "core/lib_draw.h"
#include "core/lib_image.h"
#include "core/lib_main.h"
#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/sim/t_coach.h"
#include "match/view/match_panels.h"
#include "model/data_tactics_order.h"
#include "model/t_player.h"
#include "model/t_tactics.h"
#include "model/t_team.h"
#include "platform/text.h"
#include "platform/video.h"

// The FORMATION panel starts with no row marked; the highlight and any called substitute come from
// the shared bench status, which the BENCH panel set.
t_match_bench_formation::t_match_bench_formation() = default;

// The tactics index falls back to entry 0 of tactics_order when there is no team, the index is out
// of range, the entry is empty, or its based_on is out of range. Row r (1 to 11) then maps to
// tactics_order[b][r - 1] + 1, so a stored 0 for row 1 gives slot 1. An r outside 1 to 11 reads
// outside the row table.
int32_t t_match_bench_formation::row_slot(int32_t t, int32_t r) {
    // Read afresh each time: a tactics change on the bench reorders the rows at once.
    int32_t b = 0;
    if (team[t] && team[t]->tactics >= 0 && team[t]->tactics < static_cast<int32_t>(tactics_array.size()) &&
        tactics_array[team[t]->tactics])
        b = tactics_array[team[t]->tactics]->based_on;
    if (b < 0 || b >= static_cast<int32_t>(tactics_order.size())) b = 0;
    return tactics_order[b][r - 1] + 1;
}

// Only a bench slot (12 or more, being 11 + bench place) that holds a player is sent back; slot 13
// goes to seat 2. for_subs is cleared in every case, so no substitute stays pending after the
// panel closes.
void t_match_bench_formation::send_back() {
    const int32_t s = bench_status->for_subs;
    if (s >= 12 && s < static_cast<int32_t>(player[t].size()) && player[t][s]) {
        const auto& pl = player[t][s];
        pl->status = STATUS_BENCH;
        pl->tx = static_cast<float>(BENCH_OUT_X);
        pl->ty = static_cast<float>(bench_seat_y(t, s - 11));
    }
    bench_status->for_subs = 0;
}

void t_match_bench_formation::update() {
    if (has_left()) return;
    const t_bench_input in = panel_frame();
    int32_t& sel = bench_status->selected_pos;
    // Row 0 is the title row and rows 1 to 11 are the formation rows.
    if (in.step != 0) sel = rotate(sel, 0, 11, in.step);

    if (in.fire1) {
        // From the title row the mark and any called substitute are dropped before the tactics
        // panel opens.
        if (sel == 0) {
            for_swap = 0;
            send_back();
            leave_to(MODE_BENCH_TACTICS);
            return;
        }
        // Fire on the marked row unmarks it; the first fire with nothing pending only marks; any
        // other fire performs an exchange.
        if (sel == for_swap) {
            for_swap = 0;
        } else if (for_swap == 0 && bench_status->for_subs == 0) {
            for_swap = sel;
        } else {
            // k is the slot of the highlighted row. With a substitute waiting, o is his bench
            // slot, the row's player is marked substituted and counted, and the swap moves the
            // substitute onto the pitch slot k and the replaced player into bench slot o. Without
            // one, o is the marked row's slot.
            const int32_t k = row_slot(t, sel);
            int32_t o = 0;
            if (bench_status->for_subs != 0) {
                if (coach[t]) {
                    coach[t]->status = 4;
                    coach[t]->timer = COACH_CHANGE_TICKS;
                }
                if (player[t][k]) player[t][k]->status = STATUS_SUBSTITUTED;
                if (team[t]) ++team[t]->subs_count;
                o = bench_status->for_subs;
                bench_status->for_subs = 0;
            } else {
                if (coach[t]) {
                    coach[t]->status = 3;
                    coach[t]->timer = COACH_CHANGE_TICKS;
                }
                o = row_slot(t, for_swap);
                for_swap = 0;
            }
            auto& in_k = player[t][k];
            auto& in_o = player[t][static_cast<size_t>(o)];
            // The slot pointers are exchanged, so each row now names the other player; the targets
            // are exchanged next so nobody jumps.
            std::swap(in_k, in_o);
            if (in_k && in_o) {
                // The one now in k walks to the other's place; the one now in o to the old target of
                // the one now in k, in whole pixels.
                const float kx = in_k->tx, ky = in_k->ty;
                in_k->tx = in_o->tx;
                in_k->ty = in_o->ty;
                in_o->tx = std::trunc(kx);
                in_o->ty = std::trunc(ky);
            }
        }
    }
    // This check runs after fire 1 in the same frame, so the exit also sends back a substitute
    // called but not yet placed, uncounted.
    if (in.sideways || in.esc) {
        sel = 0;
        for_swap = 0;
        send_back();
        leave_to(MODE_BENCH_SUBSTITUTIONS);
    }
}

void t_match_bench_formation::render() {
    t_match_mode::render();
    draw_formation();
}

void t_match_bench_formation::draw_formation() {
    // The panel sits a third of the way across; with screen_w 1024, X is 341.
    const int32_t X = screen_w / 3, Y = screen_h / 2 - 150;
    panel_begin();
    draw_frame(X + 2, Y + 2, 250, 18);
    plat::draw_rect(static_cast<float>(X + 86), static_cast<float>(Y + 42), 82, 66);
    draw_frame(X + 2, Y + 127, 250, 182);

    const int32_t sel = bench_status->selected_pos;
    const bool waiting = bench_status->for_subs != 0;
    auto band = [&](int32_t row) {
        // Row 0 is never green because for_swap 0 means no mark. The highlight sweeps to yellow
        // while a substitute waits and to blue otherwise.
        const int32_t base = row != 0 && row == for_swap ? rgb(51, 255, 51) : 0;
        if (row != sel) return base;
        return waiting ? sweep_color(0, rgb(255, 255, 51)) : sweep_color(base, rgb(51, 51, 255));
    };
    panel_band(X + 2, Y + 4, X + 250, Y + 18, band(0));
    // Rows are 16 px apart: row 1 spans Y + 131 to Y + 145.
    for (int32_t r = 1; r <= 11; ++r) panel_band(X + 2, Y + 115 + 16 * r, X + 250, Y + 129 + 16 * r, band(r));

    // Bands go down first so the white frames and text lie over them.
    set_color(0xFFFFFF, 255);
    draw_frame(X, Y, 250, 18);
    panel_art(X + 84, Y + 40, 0);
    draw_frame(X, Y + 125, 250, 182);
    text10u(u"FORMATION", X + 125, Y + 2, img_ucode10g, 0);
    for (int32_t r = 1; r <= 11; ++r) {
        // Rows go through row_slot, so a tactics change reorders the list at once.
        const auto& pl = player[t][row_slot(t, r)];
        if (!pl) continue;
        const int32_t y = Y + 113 + 16 * r;
        text10u(plat::latin1_to_u16(std::to_string(pl->nr)), X + 25, y, img_ucode10g, 0);
        text10u(bench_name(*pl), X + 45, y, img_ucode10g, 1);
        // The type label appears only when pt indexes player_type.
        if (pl->pt >= 0 && pl->pt < static_cast<int32_t>(player_type.size()))
            text10u(player_type[pl->pt], X + 230, y, img_ucode10g, 0);
    }
}

// The pan to the bench.
#include "match/phases/t_match_bench_enter.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "match/match_world.h"
#include "match/sim/t_coach.h"
#include "match/view/match_view.h"
#include "model/t_team.h"
#include "platform/input.h"

t_match_bench_enter::t_match_bench_enter() {
    // The fire 2 that called the bench acts no further, and nobody follows a stick on the bench.
    reset_input_buffer(0);
    reset_input_buffer(1);
    for (auto& tm : team)
        if (tm) tm->controlled = nullptr;
    // Back to the centre of the view of the last recorded tick when the bench closes.
    bench_status->old_target_x = vcamera_x[frame] - 846 + screen_w / 2;
    bench_status->old_target_y = vcamera_y[frame] - 918 + screen_h / 2;
}

void t_match_bench_enter::update() {
    if (has_left()) return;
    read_function_keys();
    bench_ticks(bench_status->target_x, bench_status->target_y, 2, 0);
    if (view_distance(bench_status->target_x, bench_status->target_y) < 10.0) {
        if (coach[t]) {
            coach[t]->status = 1;
            coach[t]->x = COACH_STANDING_X;
        }
        leave_to(MODE_BENCH_SUBSTITUTIONS);
        return;
    }
    if (plat::key_down(KEY_ESC)) leave_to(MODE_BENCH_EXIT);
}

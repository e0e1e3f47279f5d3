// The pan back from the bench.
#include "match/phases/t_match_bench_exit.h"

#include "core/constants.h"
#include "core/t_game_action_queue.h"
#include "match/match_world.h"
#include "match/sim/t_coach.h"
#include "match/view/match_view.h"

t_match_bench_exit::t_match_bench_exit() {
    if (coach[t]) {
        coach[t]->status = 0;
        coach[t]->x = COACH_SEATED_X;
    }
}

void t_match_bench_exit::update() {
    if (has_left()) return;
    read_function_keys();
    bench_ticks(bench_status->old_target_x, bench_status->old_target_y, 2, 1);
    // No key leaves this screen: only the camera's arrival, to the pixel.
    if (view_distance(bench_status->old_target_x, bench_status->old_target_y) < 1.0) {
        game_action_queue->push(ACTION_RETURN, 0);
        left = 1;
    }
}

// The plain bench.
#include "match/phases/bench_stand_in.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/t_game_action_queue.h"
#include "match/match_world.h"
#include "model/t_team.h"

// Nobody is controlled while the bench is up, so no player follows a stick.
t_match_bench_stand_in::t_match_bench_stand_in() {
    reset_input_buffer(0);
    reset_input_buffer(1);
    for (auto& t : team)
        if (t) t->controlled = nullptr;
}

void t_match_bench_stand_in::update() {
    if (has_left()) return;
    // The bench side is 1 only when bench_status exists and names team 1; otherwise it is 0.
    const int32_t s = bench_status && bench_status->team == 1 ? 1 : 0;
    if (fire2_input(p[s]->dev)) return;
    reset_input_buffer(0);
    reset_input_buffer(1);
    // Fire 2 has been released: the return is queued once and the phase marks itself left.
    game_action_queue->push(ACTION_RETURN, 0);
    left = 1;
}

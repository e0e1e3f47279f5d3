// The simulation functions of a match.
#include "match/sim/match_sim.h"

#include "core/common.h"
#include "match/sim/t_ball.h"
#include "model/t_team.h"

int32_t next_frame() {
    oldframe = frame;
    return (frame + 1) % HISTORY_TICKS;
}

int32_t frame_diff(int32_t a, int32_t b) { return (a - b + HISTORY_TICKS) % HISTORY_TICKS; }

void record_tick(int32_t advance) {
    if (advance) frame = next_frame();
    if (ball) ball->save(frame);
    for (const auto& t : team)
        if (t) t->save(frame);
}

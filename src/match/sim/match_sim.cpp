// The simulation functions of a match.
#include "match/sim/match_sim.h"

#include <algorithm>

#include "core/common.h"
#include "match/sim/t_ball.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"

int32_t next_frame() {
    oldframe = frame;
    return (frame + 1) % HISTORY_TICKS;
}

int32_t frame_diff(int32_t a, int32_t b) { return (a - b + HISTORY_TICKS) % HISTORY_TICKS; }

void record_tick(int32_t advance) {
    if (advance) frame = next_frame();
    if (ball) ball->save(frame);
    // The match squads: the eleven and the bench, wherever the bench has moved them. A substitute's
    // record is written from kick-off on, so it is whole when he comes on; the reserves take no
    // part in the match and are never drawn.
    const int32_t bench = match_settings ? match_settings->bench_size : 0;
    const int32_t last = std::clamp(11 + bench, 11, 32);
    for (size_t i = 0; i < 2; ++i)
        for (int32_t j = 1; j <= last; ++j)
            if (t_player* pl = player[i][static_cast<size_t>(j)].get()) pl->save(frame);
}

// End positions.
#include "match/phases/t_match_end_positions.h"

#include "core/common.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "model/t_team.h"

t_match_end_positions::t_match_end_positions() {
    display_statistics = 1;
    // Period 0: the clock panel shows the final minute without a cap.
    match_status->period = t_match_status::UNDEFINED;
    // The ball is centred and nobody is controlled before the walk-off targets are set.
    ball_to_centre();
    team[0]->controlled = nullptr;
    team[1]->controlled = nullptr;
    walk_off_targets();
}

void t_match_end_positions::update() {
    if (has_left()) return;
    int32_t moved = 0;
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        // moved keeps only the last tick's result, so the phase ends on a frame whose last tick
        // moved nobody.
        moved = update_players(0, 1);
        record_tick({1, 1, 0, 1}, {1, 1, 0});
    }
    if (moved == 0) {
        leave_to(MODE_END);
        return;
    }
    // Only the Esc and R group of keys is tested while the players walk off.
    test_keys(KEYS_ESC_R);
}

// Half-time positions.
#include "match/phases/t_match_half_time_positions.h"

#include "core/common.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "match/view/match_view.h"
#include "model/t_team.h"

t_match_half_time_positions::t_match_half_time_positions() {
    display_statistics = 1;
    ball_to_centre();
    match_status->period = t_match_status::UNDEFINED;
    // Sets the clock to the first half's limit: length 5400 gives 2700, the same value
    // period_limit returns for the first half.
    match_status->timer = match_status->length * 45 / 90;
    match_status->event = t_match_status::HALF_TIME;
    team[0]->controlled = nullptr;
    team[1]->controlled = nullptr;
    walk_off_targets();
}

void t_match_half_time_positions::update() {
    if (has_left()) return;
    both_sides_read();
    read_function_keys();
    int32_t moved = 0;
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        moved = update_players(0, 0);
        record_tick({1, 1, 0, 1}, {1, 1, 0});
    }
    // Only the frame's last tick decides this: the phase ends once that tick's update_players
    // reports that nobody moved.
    if (moved == 0) {
        leave_to(MODE_HALF_TIME_WAIT);
        return;
    }
    test_keys(KEYS_ALL);
}

// Half-time wait.
#include "match/phases/t_match_half_time_wait.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "model/t_team.h"
#include "platform/input.h"

t_match_half_time_wait::t_match_half_time_wait() {
    display_statistics = 1;
    team[0]->side = -team[0]->side;
    team[1]->side = -team[1]->side;
    // The team that lost the toss kicks off the second half, whoever conceded last.
    match_status->kick_off_team = match_status->coin_toss == 0 ? 1 : 0;
}

void t_match_half_time_wait::update() {
    if (has_left()) return;
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) record_tick({1, 0, 0, 1}, {1, 0, 0});
    // Esc here starts the second half; it does not leave the match.
    if (fire1_input(p[0]->dev) || fire1_input(p[1]->dev) || plat::key_down(KEY_ESC) ||
        frame_diff(frame, frame0) > HALF_TIME_WAIT_TICKS) {
        match_status->period = t_match_status::SECOND_HALF;
        leave_to(MODE_STARTING_POSITIONS);
    }
}

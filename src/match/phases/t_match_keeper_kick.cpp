// Goalkeeper stop, wait and kick.
#include "match/phases/t_match_keeper_kick.h"

#include <cmath>

#include "core/common.h"
#include "core/input.h"
#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/phases/restart_take.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/view/match_view.h"
#include "model/t_team.h"
#include "platform/system.h"

int32_t keeper_side(int32_t side_y) { return team[0]->side == side_y ? 0 : 1; }

int32_t keeper_area_clear(float x, float y, int32_t side_y) {
    const auto depth = static_cast<int32_t>(static_cast<double>(y) * side_y);
    return std::fabs(x) > 286.0f || !is_in(depth, 466, 640) ? 1 : 0;
}

int32_t keeper_kick_aim(t_input& in, int32_t side_y) {
    in.angle = static_cast<int32_t>(plat::atan2_deg(in.y1, in.x1));
    if (in.x1 == 0 && in.y1 == 0) return 0;
    if (in.y1 == side_y) in.y1 = 0;
    if (in.y1 == 0) in.angle = static_cast<int32_t>(plat::atan2_deg(-side_y, in.x1));
    return 1;
}

// --- Keeper stop ---------------------------------------------------------------------------------

t_match_keeper_stop::t_match_keeper_stop() {
    t = keeper_side(ball->side.y);
    stats[1 - t]->shot += 1;
    match_status->event = t_match_status::GOALIE;
    ball->set_owner(player[t][1]);
    for (int32_t i = 0; i < 2; ++i) {
        team[i]->controlled = nullptr;
        p[i]->fired = 0;
        p[i]->fire_time = 0;
    }
    // Everyone takes his place for the centre zone until play resumes.
    ball->zone_x = ball->zone_y = ball->zone_x_next = ball->zone_y_next = 0;
    ball->mx = ball->my = 0.0f;
    update_tactics(0);
    reset_input_buffer(t);
    reset_input_buffer(1 - t);
}

void t_match_keeper_stop::update() {
    if (has_left()) return;
    read_function_keys();
    const auto& keeper = player[t][1];
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        update_players(1, 1);
        // In his hands; the ball keeps the height of the catch.
        if (keeper) ball_ahead_of(*keeper, keeper->a);
        team[1 - t]->find_nearest();
        record_tick({0, 0, 0, 1}, {1, 0, 0});
    }
    const auto& n = team[1 - t]->nearest_1;
    const bool clear = !n || keeper_area_clear(n->x, n->y, ball->side.y);
    const bool playing = !keeper || keeper->status == STATUS_PLAYING;
    if ((clear && playing) || frame_diff(frame, frame0) > KEEPER_STOP_TICKS) {
        leave_to(MODE_KEEPER_WAIT);
        return;
    }
    test_keys(KEYS_ESC_R);
}

// --- Keeper wait ---------------------------------------------------------------------------------

t_match_keeper_wait::t_match_keeper_wait() {
    t = keeper_side(ball->side.y);
    if (const auto& keeper = player[t][1]) {
        keeper->fmx = static_cast<float>(2 * ball->side.y + 4);
        ball_ahead_of(*keeper, keeper->a);
    }
    reset_input_buffer(0);
    reset_input_buffer(1);
}

void t_match_keeper_wait::update() {
    if (has_left()) return;
    read_function_keys();
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        update_players(1, 1);
        record_tick({1, 1, 0, 1}, {1, 1, 0});
    }
    if (frame_diff(frame, frame0) > KEEPER_WAIT_TICKS) {
        leave_to(MODE_KEEPER_KICK);
        return;
    }
    test_keys(KEYS_ESC_R);
}

// --- Keeper kick ---------------------------------------------------------------------------------

t_match_keeper_kick::t_match_keeper_kick() {
    t = keeper_side(ball->side.y);
    kick_frame0 = frame;
}

void t_match_keeper_kick::update() {
    if (has_left()) return;
    int32_t kick = 0;
    read_function_keys();
    one_side_plays(t);
    t_input& in = *p[t];
    const auto& keeper = player[t][1];
    if (keeper_kick_aim(in, ball->side.y) && keeper) {
        keeper->fmx = aim_facing(in.angle);
        ball_ahead_of(*keeper, 45.0 * keeper->fmx);
        kick = in.fire11;
    }
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        update_players(1, 1);
        record_tick({1, 1, 0, 1}, {1, 1, 0});
    }
    if (kick != 0) {
        ball->v = 270.0f;
        ball->vz = 170.0f;
        ball->a = static_cast<float>(in.angle);
        // The ball has left his hands like any kicked ball: nobody of his side is steered until
        // the side takes a player again, so open play's dribbling does not slow the ball to his
        // pace while it is still beside him, and no kick of open play starts from it either.
        end_kick(in, *team[t]);
    } else {
        // From now on his side's stick walks him, with the ball ahead of him.
        team[t]->controlled = keeper;
    }
    if (kick != 0 || frame_diff(frame, kick_frame0) > KEEPER_KICK_TICKS) {
        leave_to(MODE_MAIN);
        return;
    }
    if (test_keys(KEYS_ESC_R)) return;
    match_status->event = t_match_status::IN_GAME;
}

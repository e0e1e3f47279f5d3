// Goal kick stop, positions and kick.
#include "match/phases/t_match_goal_kick.h"

#include <cmath>
#include <cstdlib>

#include "core/common.h"
#include "core/fsm/statemachine.h"
#include "core/input.h"
#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/phases/restart_take.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/view/match_view.h"
#include "match/view/t_camera.h"
#include "model/t_team.h"
#include "platform/input.h"
#include "platform/system.h"

// This works like corner_aim, but only the y component pointing out over the goal line is dropped.
// A push only outward, (0, 1), ends as atan2(1, 0) + 180 = 270, straight up the pitch.
int32_t goal_kick_aim(t_input& in, int32_t sy) {
    in.angle = static_cast<int32_t>(plat::atan2_deg(in.y1, in.x1));
    if ((in.x1 == 0 && in.y1 == 0) || in.fired != 0) return 0;
    if (in.y1 == sy) in.y1 = 0;
    in.angle = static_cast<int32_t>(plat::atan2_deg(in.y1, in.x1));
    if (in.x1 == 0 && in.y1 == 0) in.angle = static_cast<int32_t>(std::fmod(plat::atan2_deg(sy, 0) + 180.0, 360.0));
    return 1;
}

// --- Goal kick stop ------------------------------------------------------------------------------

t_match_goal_kick_stop::t_match_goal_kick_stop() {
    whistle();
    side_x = spot_sign(ball->side.x);
    side_y = spot_sign(ball->side.y);
    for (auto& t : team) t->controlled = nullptr;
    // The outfield targets are reset from the coin toss while the ball runs out.
    set_starting_positions(match_status->coin_toss);
}

void t_match_goal_kick_stop::update() {
    if (has_left()) return;
    both_sides_read();
    read_function_keys();
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        ball->update();
        ball->in_field_keep();
        ball->collision_goal();
        ball->collision_jumpers();
        ball->collision_net_out();
        // Unlike the corner stop, tactics are not updated while the ball runs out.
        update_players(1, 0);
        record_tick({1, 0, 0, 1}, {0, 0, 0});
    }
    if (ball_settled(ball->v, ball->vz)) {
        place_on_spot(GOAL_KICK_SPOT_X, GOAL_KICK_SPOT_Y, side_x, side_y);
        leave_to(MODE_GOAL_KICK_POSITIONS);
        return;
    }
    test_keys(KEYS_ALL);
}

// --- Goal kick positions -------------------------------------------------------------------------

t_match_goal_kick_positions::t_match_goal_kick_positions() {
    display_score = 1;
    camera->offx = -30 * ball->side.x;
    camera->offy = -30 * ball->side.y;
    // The kicking side is the one opposite the last toucher, or team 0 with none. It is stored as
    // kick_off_team so the kick phase finds the same goalkeeper in slot 1.
    const int32_t k = ball->owner_last && ball->owner_last->team && ball->owner_last->team->index == 0 ? 1 : 0;
    match_status->kick_off_team = k;
    keeper = player[k][1];
    ball->set_owner(keeper);
    if (keeper) {
        // 6 px behind the ball, toward his goal line.
        keeper->tx = ball->x;
        // With ball side y = 1 he stands at ball y + 6.
        keeper->ty = static_cast<float>(ball->y + 6.0 * ball->side.y);
    }
}

void t_match_goal_kick_positions::update() {
    if (has_left()) return;
    both_sides_read();
    read_function_keys();
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        update_players(1, 0);
        record_tick({1, 1, 0, 1}, {1, 1, 0});
    }
    // Only the goalkeeper has to be there; the others walk on during the kick.
    if (!keeper || (std::abs(F2Int(keeper->tx - keeper->x)) < 1 && std::abs(F2Int(keeper->ty - keeper->y)) < 1)) {
        leave_to(MODE_GOAL_KICK);
        return;
    }
    test_keys(KEYS_ALL);
}

// --- Goal kick -----------------------------------------------------------------------------------

t_match_goal_kick::t_match_goal_kick() {
    display_score = 1;
    whistle();
    flushjoys();
    plat::flush_keys();
    reset_input_buffer(0);
    reset_input_buffer(1);
    // The goalkeeper is found again from kick_off_team and made the owner.
    keeper = player[match_status->kick_off_team][1];
    ball->set_owner(keeper);
    // He faces up the pitch.
    if (keeper) keeper->fmx = static_cast<float>(2 * ball->side.y + 4);
}

void t_match_goal_kick::update() {
    if (has_left()) return;
    read_function_keys();
    one_side_plays(0);
    one_side_plays(1);
    const int32_t k = match_status->kick_off_team;
    if (goal_kick_aim(*p[k], ball->side.y) && keeper) {
        // He circles the ball to stand 6 px behind it, opposite the aim.
        keeper->tx = static_cast<float>(ball->x - 6.0 * plat::cos_deg(p[k]->angle));
        keeper->ty = static_cast<float>(ball->y - 6.0 * plat::sin_deg(p[k]->angle));
        keeper->fmx = aim_facing(p[k]->angle);
    }
    // The kick is tried every frame, whether or not the aim changed.
    ball_passkick(k);
    for (int32_t n = 0; n < TICKS_PER_FRAME; ++n) {
        ball->update();
        update_players(1, 0);
        // The nearest players are refreshed each tick so open play starts with the right ones.
        team[0]->find_nearest();
        team[1]->find_nearest();
        record_tick({1, 1, 0, 1}, {1, 1, 0});
    }
    // Once the ball is past GOAL_KICK_TAKEN from the spot, a goalkeeper with a brain is switched
    // to positioning before open play resumes.
    if (dist(ball->x, ball->y, static_cast<float>(GOAL_KICK_SPOT_X * ball->side.x),
             static_cast<float>(GOAL_KICK_SPOT_Y * ball->side.y)) > GOAL_KICK_TAKEN) {
        if (keeper && keeper->brain) keeper->brain->set_state(u"state_positioning");
        leave_to(MODE_MAIN);
        return;
    }
    test_keys(KEYS_ALL);
}

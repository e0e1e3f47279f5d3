// Corner stop, positions and kick.
#include "match/phases/t_match_corner_kick.h"

#include <cmath>

#include "core/common.h"
#include "core/input.h"
#include "core/lib_misc.h"
#include "core/t_settings.h"
#include "match/match_world.h"
#include "match/phases/restart_take.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/view/match_view.h"
#include "match/view/t_camera.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"
#include "platform/input.h"
#include "platform/system.h"

// The angle toward the corner, in eighths, plus 4 turns it to face the opposite way into the
// pitch; the extra 8 keeps fmod positive. For sx = 1, sy = 1: 45 / 45 + 12 = 13, mod 8 gives 5.
float corner_facing(int32_t sx, int32_t sy) {
    return static_cast<float>(std::fmod(plat::atan2_deg(sy, sx) / 45.0 + 4.0 + 8.0, 8.0));
}

// The angle is set from the raw stick even when 0 is returned. Only a push with no kick under way
// is aimed. A component equal to the corner's sign points off the pitch and is zeroed in the input
// itself, so at corner (1, 1) the push (1, -1) becomes (0, -1). When nothing is left, the angle is
// the corner direction turned 180 degrees: 45 gives 225.
int32_t corner_aim(t_input& in, int32_t sx, int32_t sy) {
    in.angle = static_cast<int32_t>(plat::atan2_deg(in.y1, in.x1));
    if ((in.x1 == 0 && in.y1 == 0) || in.fired != 0) return 0;
    if (in.x1 == sx) in.x1 = 0;
    if (in.y1 == sy) in.y1 = 0;
    in.angle = static_cast<int32_t>(plat::atan2_deg(in.y1, in.x1));
    if (in.x1 == 0 && in.y1 == 0) in.angle = static_cast<int32_t>(std::fmod(plat::atan2_deg(sy, sx) + 180.0, 360.0));
    return 1;
}

// --- Corner stop ---------------------------------------------------------------------------------

t_match_corner_stop::t_match_corner_stop() {
    // The side attacking the goal line the ball crossed takes the corner.
    stats[team[0]->side == -ball->side.y ? 0 : 1]->corn += 1;
    whistle();
    side_x = spot_sign(ball->side.x);
    side_y = spot_sign(ball->side.y);
    // Nobody is controlled while the ball runs out.
    for (auto& t : team) t->controlled = nullptr;
}

void t_match_corner_stop::update() {
    if (has_left()) return;
    both_sides_read();
    read_function_keys();
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        ball->update();
        ball->in_field_keep();
        ball->collision_goal();
        ball->collision_jumpers();
        ball->collision_net_out();
        update_tactics(0);
        update_players(1, 1);
        record_tick({1, 0, 0, 1}, {0, 0, 0});
    }
    // The zone and tactics are refreshed right after placing the ball, so the positions phase
    // starts from targets for the ball on the spot.
    if (ball_settled(ball->v, ball->vz)) {
        place_on_spot(CORNER_SPOT_X, CORNER_SPOT_Y, side_x, side_y);
        ball->update_zone();
        update_tactics(0);
        leave_to(MODE_CORNER_POSITIONS);
        return;
    }
    test_keys(KEYS_ALL);
}

// --- Corner positions ----------------------------------------------------------------------------

t_match_corner_positions::t_match_corner_positions() {
    display_score = 1;
    // The view looks 30 px into the pitch from the ball until it moves again.
    camera->offx = -30 * ball->side.x;
    camera->offy = -30 * ball->side.y;
    if (settings.sound_enabled != 0 && match_settings && match_settings->commentary != 0) {
        // The random comment index covers the whole of comm_corner, which therefore must not be
        // empty when sound and commentary are on.
        const int32_t r = plat::rnd_int(0, static_cast<int32_t>(comm_corner.size()) - 1);
        start_sound(comm_corner[r], chn_comm);
    }
    team[0]->find_nearest();
    team[1]->find_nearest();
    // The corner goes to the side opposite the last toucher; with no last toucher or team it goes
    // to team 0.
    const int32_t k = ball->owner_last && ball->owner_last->team && ball->owner_last->team->index == 0 ? 1 : 0;
    ball->set_owner(team[k]->nearest_1);
    if (const auto& taker = team[k]->nearest_1) {
        // The taker's target is 4 px beyond the ball toward the corner: the ball at (498, 628)
        // with signs (1, 1) gives (502, 632).
        taker->tx = static_cast<float>(ball->x + 4.0 * ball->side.x);
        taker->ty = static_cast<float>(ball->y + 4.0 * ball->side.y);
    }
}

void t_match_corner_positions::update() {
    if (has_left()) return;
    walk_to_places(0, 1, move, MODE_CORNER_KICK);
}

// --- Corner kick ---------------------------------------------------------------------------------

t_match_corner_kick::t_match_corner_kick() {
    display_score = 1;
    whistle();
    flushjoys();
    plat::flush_keys();
    // Both input buffers are cleared so presses from before the whistle cannot kick.
    reset_input_buffer(0);
    reset_input_buffer(1);
    // With no owner or owner team, nobody is controlled and no facing is set.
    if (!ball->owner || !ball->owner->team) return;
    t_team& t = *ball->owner->team;
    const auto taker = taker_on_pitch(t.index, t.nearest_1, static_cast<float>(ball->x + 4.0 * ball->side.x),
                                      static_cast<float>(ball->y + 4.0 * ball->side.y));
    t.controlled = taker;
    if (taker) taker->fmx = corner_facing(ball->side.x, ball->side.y);
}

void t_match_corner_kick::update() {
    if (has_left()) return;
    read_function_keys();
    one_side_plays(0);
    one_side_plays(1);
    const auto taker = ball->owner ? ball->owner : ball->owner_last;
    if (taker && taker->team) {
        const int32_t k = taker->team->index;
        // The taker turns only when corner_aim accepts the push.
        if (corner_aim(*p[k], ball->side.x, ball->side.y)) taker->fmx = aim_facing(p[k]->angle);
        ball_passkick(k);
        // The taker keeps the ball, so the kick under way stays his side's.
        ball->set_owner(ball->owner_last);
    }
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        ball->update();
        record_tick({1, 1, 0, 1}, {1, 1, 0});
    }
    // The spot lies about 17 px from the flag point (12 px in each axis), under the 22 px limit,
    // so a ball resting on the spot does not count as taken.
    if (dist(ball->x, ball->y, static_cast<float>(CORNER_FLAG_X * ball->side.x),
             static_cast<float>(CORNER_FLAG_Y * ball->side.y)) > CORNER_TAKEN) {
        // Ownership is cleared so open play starts with a loose ball.
        ball->set_owner(nullptr);
        leave_to(MODE_MAIN);
        return;
    }
    test_keys(KEYS_ALL);
}

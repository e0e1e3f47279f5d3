// The plain restart.
#include "match/phases/restart_stand_in.h"

#include <algorithm>
#include <cmath>

#include "core/common.h"
#include "core/input.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/view/match_view.h"
#include "model/t_team.h"
#include "platform/system.h"

namespace {

// The team index defending the end of sign y.
int32_t defending(int32_t y) { return team[0]->side == y ? 0 : 1; }

void play_ball(float x, float y, double a, float v, float vz) {
    ball->set_position(static_cast<int32_t>(x), static_cast<int32_t>(y), 0);
    ball->a = static_cast<float>(a);
    ball->v = v;
    ball->vz = vz;
}

}  // namespace

t_match_restart_stand_in::t_match_restart_stand_in(int32_t m) : mode(m) {
    side_x = ball->side.x != 0 ? ball->side.x : 1;
    side_y = ball->side.y != 0 ? ball->side.y : 1;
    if (mode == MODE_CORNER_STOP || mode == MODE_GOAL_KICK_STOP || mode == MODE_THROW_IN_STOP) whistle();
    if (mode == MODE_THROW_IN_STOP) match_status->event = t_match_status::THROW_IN;
    if (mode == MODE_KEEPER_STOP) {
        match_status->event = t_match_status::GOALIE;
        // The goalkeeper's catch is an attempt of the other side.
        stats[1 - defending(side_y)]->shot += 1;
    }
    if (mode == MODE_CORNER_STOP) stats[1 - defending(side_y)]->corn += 1;
    release_ball_and_control();
}

void t_match_restart_stand_in::update() {
    if (has_left()) return;
    // Only the stop of a chain is ever entered; a later mode of the chain resumes play at once.
    const bool stop = mode == MODE_CORNER_STOP || mode == MODE_GOAL_KICK_STOP || mode == MODE_KEEPER_STOP ||
                      mode == MODE_THROW_IN_STOP;
    if (!stop) {
        leave_to(MODE_MAIN);
        return;
    }
    read_function_keys();
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        if (mode != MODE_KEEPER_STOP) {
            ball->update();
            ball->in_field_keep();
        }
        update_players(1, 1);
        record_tick({1, 0, 0, 1}, {1, 0, 0});
    }
    if (frame_diff(frame, frame0) > RESTART_PAUSE_TICKS) {
        restart();
        match_status->event = t_match_status::IN_GAME;
        leave_to(MODE_MAIN);
        return;
    }
    test_keys(KEYS_ALL);
}

void t_match_restart_stand_in::restart() {
    const int32_t d = defending(side_y);
    const double upfield = team[d]->side > 0 ? 270.0 : 90.0;  // toward the other end
    switch (mode) {
        case MODE_CORNER_STOP: {
            // A cross from the corner toward the far side of the goal area.
            const float x = 498.0f * side_x, y = 628.0f * side_y;
            const double a = plat::atan2_deg(560.0 * side_y - y, -40.0 * side_x - x);
            play_ball(x, y, a, 330.0f, 140.0f);
            break;
        }
        case MODE_GOAL_KICK_STOP:
            play_ball(126.0f * side_x, 582.0f * side_y, upfield, 360.0f, 170.0f);
            break;
        case MODE_KEEPER_STOP: {
            // The goalkeeper kicks it out of his hands.
            const auto& k = player[d][1];
            const float x = k ? k->x : 0.0f;
            const float y = k ? k->y - 12.0f * team[d]->side : -560.0f * team[d]->side;
            play_ball(x, y, upfield, 380.0f, 180.0f);
            break;
        }
        default: {
            // A throw along the touchline's inside, toward the pitch.
            const float y = std::clamp(ball->y, -620.0f, 620.0f);
            play_ball(505.0f * side_x, y, side_x > 0 ? 180.0 : 0.0, 170.0f, 60.0f);
            break;
        }
    }
}

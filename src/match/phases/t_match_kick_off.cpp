// Kick-off.
#include "match/phases/t_match_kick_off.h"

#include <cmath>

#include "core/common.h"
#include "core/input.h"
#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/view/match_view.h"
#include "model/t_team.h"
#include "platform/system.h"
#include "platform/timing.h"

// The kick-off aim. It clears y1 in the input itself when the push points at the team's own goal.
// With nothing left, it takes the angle of (0, side) turned half a turn, wrapped by fmod below
// 360.
int32_t kick_off_angle(t_input& in, int32_t side) {
    if (in.y1 == side) in.y1 = 0;
    if (in.x1 == 0 && in.y1 == 0) return static_cast<int32_t>(std::fmod(plat::atan2_deg(side, 0) + 180.0, 360.0));
    return static_cast<int32_t>(plat::atan2_deg(in.y1, in.x1));
}

// Strictly more than 1000 ms: whistle 5000 and now 6000 give 0, now 6001 gives 1.
int32_t kick_off_due(int32_t whistle_ms, int32_t now_ms) { return now_ms - whistle_ms > 1000 ? 1 : 0; }

// More than 10 px from the centre spot (0, 0).
int32_t ball_left_centre(float x, float y) { return dist(x, y, 0.0f, 0.0f) > 10.0f ? 1 : 0; }

t_match_kick_off::t_match_kick_off() {
    display_score = 1;
    whistle();
    t = match_status->kick_off_team;
    match_status->event = t_match_status::KICK_OFF;
    team[t]->find_nearest();
    const auto& k = team[t]->nearest_1;
    ball->set_owner(k);
    // He stands 6 px beside the ball: on -x for a team defending the +y end, on +x otherwise.
    if (k) {
        k->tx = static_cast<float>(ball->x - 6.0 * team[t]->side);
        k->ty = ball->y;
    }
    reset_input_buffer(0);
    reset_input_buffer(1);
    // The clock is read after the kicker's setup, and the automatic kick counts from this value.
    time = plat::millisecs();
}

void t_match_kick_off::update() {
    if (has_left()) return;
    both_sides_read();
    read_function_keys();
    t_input& in = *p[t];
    const auto k = team[t]->nearest_1;
    // A human PLAYER's aim follows his stick each frame. The block below then replaces it while he
    // pushes without having fired.
    if (team[t]->control == CONTROL_PLAYER) in.angle = static_cast<int32_t>(plat::atan2_deg(in.y1, in.x1));
    // Once fire is held (fired non-zero) the kicker stops re-aiming, so the aim stays fixed during
    // the kick.
    if ((in.x1 != 0 || in.y1 != 0) && in.fired == 0) {
        in.angle = kick_off_angle(in, team[t]->side);
        if (k) {
            // He steps behind the ball along the aim and faces it.
            k->tx = static_cast<float>(ball->x - 7.0 * plat::cos_deg(in.angle));
            k->ty = static_cast<float>(ball->y - 5.0 * plat::sin_deg(in.angle));
            // Facing in eighths of a turn: angle 90 gives 2, and -45 gives (-1 + 8) % 8 = 7.
            k->fmx = static_cast<float>((F2Int(static_cast<float>(in.angle / 45.0)) + 8) % 8);
        }
    }
    // Any side not controlled by a human PLAYER kicks along the kicker's facing once the second
    // has passed.
    if (team[t]->control != CONTROL_PLAYER && kick_off_due(time, plat::millisecs()) && k) {
        ball->a = static_cast<float>(45.0 * k->fmx);
        ball->v = 250.0f;
    }
    ball_passkick(t);
    for (int32_t tick = 0; tick < TICKS_PER_FRAME; ++tick) {
        ball->update();
        update_players(1, 0);
        team[0]->find_nearest();
        team[1]->find_nearest();
        record_tick({1, 1, 0, 1}, {1, 1, 0});
    }
    // Open play starts once the ball is more than 10 px from the centre spot, whoever moved it.
    if (ball_left_centre(ball->x, ball->y)) {
        leave_to(MODE_MAIN);
        return;
    }
    test_keys(KEYS_ALL);
}

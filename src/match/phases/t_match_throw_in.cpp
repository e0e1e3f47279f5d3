// Throw-in stop, positions and throw.
#include "match/phases/t_match_throw_in.h"

#include "core/common.h"
#include "core/input.h"
#include "match/match_world.h"
#include "match/phases/restart_take.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/view/match_view.h"
#include "model/t_team.h"
#include "platform/input.h"
#include "platform/system.h"

int32_t throw_in_aim(t_input& in, int32_t sx) {
    // The angle is set even when the stick is at rest, in which case 0 is returned and the caller
    // ignores it.
    in.angle = static_cast<int32_t>(plat::atan2_deg(in.y1, in.x1));
    if (in.x1 == 0 && in.y1 == 0) return 0;
    // A push toward the touchline of sign `sx` is removed from the sample itself. With `sx` = -1,
    // x1 = -1 and y1 = 1, x1 becomes 0 and the angle is `atan2_deg(1, 0.1)`: along y, tilted
    // slightly toward +x, into the pitch.
    if (in.x1 == sx) in.x1 = 0;
    // With no push across at all, an outward-only push included, the throw points along y with a
    // slight lean into the pitch. For a push of y1 = 0 it points straight into the pitch.
    if (in.x1 == 0) in.angle = static_cast<int32_t>(plat::atan2_deg(in.y1, -0.1 * sx));
    return 1;
}

// --- Throw-in stop -------------------------------------------------------------------------------

t_match_throw_in_stop::t_match_throw_in_stop() {
    match_status->event = t_match_status::THROW_IN;
    whistle();
    // The spot is fixed at the whistle. `side.x` gives the touchline's sign and y is the ball's y,
    // truncated, even though the ball then runs on.
    throw_in_x = THROW_IN_LINE_X * ball->side.x;
    throw_in_y = static_cast<int32_t>(ball->y);
    // Both sides' samples are cleared, so no held stick or button carries over into the restart.
    reset_input_buffer(0);
    reset_input_buffer(1);
    for (auto& s : team) s->controlled = nullptr;
}

void t_match_throw_in_stop::update() {
    if (has_left()) return;
    both_sides_read();
    read_function_keys();
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        ball->update();
        ball->in_field_keep();
        // Each tick updates the players with `update_players(1, 1)` and the tactics of side 0. The
        // camera keeps its x and follows the ball along y.
        move = update_players(1, 1);
        update_tactics(0);
        record_tick({0, 0, 0, 1}, {1, 0, 0});
    }
    if (move == 0) {
        // Only once nobody walked in the frame's last tick is the ball laid on the spot at ground
        // level.
        ball->set_position(throw_in_x, throw_in_y, 0);
        leave_to(MODE_THROW_IN_POSITIONS);
        return;
    }
    test_keys(KEYS_ALL);
}

// --- Throw-in positions --------------------------------------------------------------------------

t_match_throw_in_positions::t_match_throw_in_positions() {
    display_score = 1;
    // Both sides' nearest players are found before one of them is taken as the thrower.
    team[0]->find_nearest();
    team[1]->find_nearest();
    // The side that did not touch the ball last throws.
    const int32_t s = ball->owner_last && ball->owner_last->team && ball->owner_last->team->index == 0 ? 1 : 0;
    // The nearest player of the throwing side may be missing. The ball's owner is set in any case,
    // but a target is given only to a thrower who exists.
    const auto& thrower = team[s]->nearest_1;
    ball->set_owner(thrower);
    if (thrower) {
        // His target is the ball's position, which the stop has already laid on the spot.
        thrower->tx = ball->x;
        thrower->ty = ball->y;
    }
}

void t_match_throw_in_positions::update() {
    if (has_left()) return;
    walk_to_places(1, 1, move, MODE_THROW_IN);
}

// --- Throw-in ------------------------------------------------------------------------------------

t_match_throw_in::t_match_throw_in() {
    display_score = 1;
    whistle();
    // Keys and joysticks are flushed so a press held from play cannot throw at once.
    plat::flush_keys();
    flushjoys();
    // Over the thrower's head, just outside the touchline.
    ball->x = static_cast<float>(THROW_IN_BALL_X * ball->side.x);
    ball->z = static_cast<float>(THROW_IN_BALL_Z);
    // The throwing side is the team of the ball's last owner, or side 0 when there is none or it
    // has no team.
    t = ball->owner_last && ball->owner_last->team ? ball->owner_last->team->index : 0;
    const auto thrower = taker_on_pitch(t, team[t]->nearest_1, ball->x, ball->y);
    if (thrower) {
        thrower->x = static_cast<float>(THROW_IN_THROWER_X * ball->side.x);
        // On the touchline of sign +1 this facing is 4, and on the touchline of sign -1 it is 0.
        thrower->fmx = static_cast<float>(2 * ball->side.x + 2);  // facing the pitch
        thrower->fmy = 8.0f;                                      // the first throw-in row
    }
    reset_input_buffer(0);
    reset_input_buffer(1);
}

void t_match_throw_in::update() {
    if (has_left()) return;
    read_function_keys();
    // Only the thrower's side is read or decided each frame.
    one_side_plays(t);
    t_input& in = *p[t];
    int32_t throw_now = 0;
    if (throw_in_aim(in, ball->side.x)) {
        if (const auto& thrower = team[t]->nearest_1) {
            thrower->fmx = aim_facing(in.angle);
            // With no push the frame keeps the thrower's previous facing and row. When pushed, the
            // row switches between 8 for frames 0-80 of every 160 and 9 for 81-159, about every 2
            // s.
            thrower->fmy = frame % 160 <= 80 ? 8.0f : 9.0f;
        }
        // Fire throws only together with a push. Fire with the stick at rest does nothing.
        throw_now = in.fire11;
    }
    // Nobody moves and the ball stays in his hands.
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) record_tick({1, 1, 0, 1}, {1, 1, 0});
    if (throw_now != 0) {
        // The throw leaves at speed 270 along the aimed angle with an upward speed of 170. The
        // ball is freed and play resumes in mode 39.
        ball->v = 270.0f;
        ball->vz = 170.0f;
        ball->a = static_cast<float>(in.angle);
        ball->set_owner(nullptr);
        leave_to(MODE_MAIN);
        return;
    }
    // The keys are tested only in a frame without a throw.
    test_keys(KEYS_ALL);
}

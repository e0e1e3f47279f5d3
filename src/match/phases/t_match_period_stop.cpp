// The end-of-period stops.
#include "match/phases/t_match_period_stop.h"

#include "core/common.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/view/match_view.h"
#include "model/t_team.h"
#include "platform/system.h"

t_match_period_stop::t_match_period_stop(const t_period_stop_rule& r) : rule(r) {}

// A stop that has already queued its next phase, or that quit the match on Esc, does nothing in
// later frames.
void t_match_period_stop::update() {
    if (has_left()) return;
    // Only stops whose rule asks for it read the human sides' devices. The function keys are read
    // in every stop.
    if (rule.reads_devices) both_sides_read();
    read_function_keys();
    // Each of the 12 ticks moves the ball, keeps it in the field and moves the players, with
    // `keep_on_pitch` from the rule. The tick is then recorded with both camera axes following the
    // ball, and with the narrow-screen limit across the pitch.
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        ball->update();
        ball->in_field_keep();
        update_players(rule.keep_on_pitch, 1);
        record_tick({1, 0, 0, 1}, {1, 0, 0});
    }
    // STOP_TICKS of 1440 at 12 ticks a frame is 120 frames, or 3 s at 40 frames a second. The stop
    // ends in the first frame whose difference exceeds that, after that frame's ticks are
    // recorded.
    if (frame_diff(frame, frame0) > STOP_TICKS) {
        at_end();
        return;
    }
    // The keys are tested only in frames in which the stop has not ended.
    test_keys(rule.keys);
}

// --- The members ----------------------------------------------------------------------------

t_match_half_time_stop::t_match_half_time_stop() : t_match_period_stop({1, 1, KEYS_ALL}) {
    // The half-time stop is the only one whose table includes the bench test. Like the one before
    // extra time, it reads the devices and keeps players on the pitch.
    final_whistle();
    release_ball_and_control();
}

void t_match_half_time_stop::at_end() { leave_to(MODE_HALF_TIME_POSITIONS); }

t_match_full_time_stop::t_match_full_time_stop() : t_match_period_stop({0, 0, KEYS_ESC_R}) {
    // The clock is set to exactly the match length, whatever it had run past the limit, so full
    // time shows the full length.
    match_status->timer = match_status->length;
    match_status->event = t_match_status::FULL_TIME;
    final_whistle();
    release_ball_and_control();
}

void t_match_full_time_stop::at_end() { leave_to(MODE_END_POSITIONS); }

t_match_extra_time_stop::t_match_extra_time_stop() : t_match_period_stop({1, 1, KEYS_ESC_R}) {
    final_whistle();
    release_ball_and_control();
}

void t_match_extra_time_stop::at_end() {
    // The ball goes back to the centre spot with the camera's look-ahead cleared, ready for the
    // next kick-off.
    ball_to_centre();
    // A new toss for extra time, then new ends, in this order from the shared generator.
    match_status->coin_toss = plat::rnd_int(0, 1);
    match_status->kick_off_team = match_status->coin_toss;
    // This draw comes after the coin toss. A draw of 1 gives side 1 and a draw of 2 gives side -1;
    // team 1 then takes the other end.
    team[0]->side = 3 - 2 * plat::rnd_int(1, 2);
    team[1]->side = -team[0]->side;
    match_status->period = t_match_status::FIRST_EXTRA_TIME;
    // Extra time starts with the clock at the match length, where normal time ended.
    match_status->timer = match_status->length;
    leave_to(MODE_STARTING_POSITIONS);
}

t_match_half_extra_time_stop::t_match_half_extra_time_stop() : t_match_period_stop({1, 1, KEYS_ESC_R}) {
    final_whistle();
    release_ball_and_control();
}

void t_match_half_extra_time_stop::at_end() {
    ball_to_centre();
    // Both teams change ends by negating their sides.
    team[0]->side = -team[0]->side;
    team[1]->side = -team[1]->side;
    // The first period was kicked off by `coin_toss`, so the other team kicks off now.
    match_status->kick_off_team = 1 - match_status->coin_toss;
    match_status->period = t_match_status::SECOND_EXTRA_TIME;
    // The clock jumps to the halfway mark of extra time. For a length of 270000 it is 270000 * 105
    // / 90 = 315000; multiplying first keeps the integer division exact.
    match_status->timer = match_status->length * 105 / 90;
    leave_to(MODE_STARTING_POSITIONS);
}

t_match_full_extra_time_stop::t_match_full_extra_time_stop() : t_match_period_stop({0, 0, KEYS_ESC_R}) {
    // This is the end of extra time: for a length of 270000 the clock shows 360000.
    match_status->timer = match_status->length * 120 / 90;
    match_status->event = t_match_status::FULL_EXTRA_TIME;
    final_whistle();
    release_ball_and_control();
}

void t_match_full_extra_time_stop::at_end() { leave_to(MODE_END_POSITIONS); }

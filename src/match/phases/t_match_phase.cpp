// The shared steps of the match phases.
#include "match/phases/t_match_phase.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_sound.h"
#include "match/view/t_camera.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"
#include "platform/input.h"

namespace {

// Writes both axes into the entry of the current frame. Without a camera nothing is written for
// that frame. The casts truncate toward zero.
void record_camera(t_camera_move x, t_camera_move y) {
    if (!camera) return;
    // Only the axis across the pitch takes the narrow-screen limit; `updatey` has no such
    // argument.
    vcamera_x[frame] = static_cast<int32_t>(camera->updatex(x.kind, x.pace, x.target, x.limit));
    vcamera_y[frame] = static_cast<int32_t>(camera->updatey(y.kind, y.pace, y.target));
}

}  // namespace

// `move` is overwritten by every tick, so only the last of the 12 counts. If a player stops at
// tick 5 but another still walks at tick 12, the phase stays.
void t_match_phase::walk_to_places(int32_t a, int32_t b, int32_t& move, int32_t next_mode) {
    both_sides_read();
    read_function_keys();
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        move = update_players(a, b);
        record_tick({1, 1, 0, 1}, {1, 1, 0});
    }
    // Leaving is tested only after all 12 ticks have been played and recorded.
    if (move == 0) {
        leave_to(next_mode);
        return;
    }
    test_keys(KEYS_ALL);
}

void t_match_phase::record_tick(t_camera_move x, t_camera_move y) {
    ::record_tick(1);
    record_camera(x, y);
}

void t_match_phase::bench_tick(t_camera_move x, t_camera_move y) {
    ::record_tick(0);
    record_camera(x, y);
}

void t_match_phase::both_sides_read() {
    for (int32_t s = 0; s < 2; ++s) {
        // The buffer is shifted for both sides, even for a missing team or a computer side, before
        // any device is read.
        update_input_buffer(s);
        // Any control other than computer reads its device, so a side that only coaches reads it
        // too.
        if (team[s] && team[s]->control != CONTROL_COMPUTER) read_input(s);
    }
}

void t_match_phase::one_side_plays(int32_t s) {
    update_input_buffer(s);
    // Only a PLAYER side reads its device. A coached side, or a missing team, takes the computer's
    // decision.
    if (team[s] && team[s]->control == CONTROL_PLAYER)
        read_input(s);
    else
        computer(s);
}

void t_match_phase::leave_to(int32_t n) {
    // The switch itself waits in the action queue. Setting `left` keeps this phase's update from
    // acting again in the meantime.
    game_action_queue->push(ACTION_SET_MODE, n);
    left = 1;
}

int32_t t_match_phase::test_keys(int32_t which) {
    if ((which & KEYS_ESC) && plat::key_down(KEY_ESC)) {
        // Esc sets `left` and quits without queueing a mode. R starts the replay and leaves `left`
        // as it was.
        left = 1;
        quit_match();
        return 1;
    }
    if ((which & KEYS_R) && plat::key_down(KEY_R)) {
        replay();
        return 1;
    }
    if (which & KEYS_BENCH) {
        // Side 0 is checked before side 1, so when both pressed fire 2, only side 0 goes to the
        // bench.
        for (int32_t s = 0; s < 2; ++s) {
            if (p[s] && p[s]->fire21 != 0) {
                bench(s);
                return 1;
            }
        }
    }
    return 0;
}

void t_match_phase::start_sound(const plat::sound_ptr& s, const plat::channel_ptr& c, double factor) {
    if (settings.sound_enabled == 0 || !s || !c) return;
    // Without match settings the volume is 0, and the sound still plays. A volume of 10 at factor
    // 0.5 sets the channel to 0.1 * 10 * 0.5 = 0.5.
    const int32_t vol = match_settings ? match_settings->sound_vol : 0;
    plat::set_channel_volume(c, static_cast<float>(0.1 * vol * factor));
    plat::play_sound(s, c);
}

void t_match_phase::whistle() {
    if (sound && channel) start_sound(sound->whistle, channel->whistle);
}

void t_match_phase::final_whistle() {
    if (sound && channel) start_sound(sound->endgame, channel->endgame);
}

void t_match_phase::release_ball_and_control() {
    if (ball) ball->set_owner(nullptr);
    for (auto& t : team)
        if (t) t->controlled = nullptr;
}

void t_match_phase::ball_to_centre() {
    if (ball) ball->set_position(0, 0, 0);
    if (camera) {
        camera->offx = 0;
        camera->offy = 0;
    }
}

void t_match_phase::walk_off_targets() {
    // Slot 0 and the substitutes keep their targets. Slot 1 walks to x 530 and slot 11 to x 730,
    // the two sides sharing the same row.
    for (int32_t j = 1; j <= 11; ++j) {
        for (int32_t i = 0; i < 2; ++i) {
            if (!player[i][j]) continue;
            player[i][j]->tx = static_cast<float>(510 + 20 * j);
            player[i][j]->ty = 0.0f;
        }
    }
}

// The instant replay.
#include "match/view/t_match_replay.h"

#include <algorithm>
#include <cstdlib>

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/lib_draw.h"
#include "core/t_game_action_queue.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "match/view/match_keys.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/input.h"

namespace {

int32_t fire(int32_t button, size_t side) {
    if (!p[side]) return 0;
    return button == 1 ? fire1_input(p[side]->dev) : fire2_input(p[side]->dev);
}

}  // namespace

int32_t replay_steering_speed(int32_t x1, int32_t y1) { return 12 * x1 - 2 * y1 + 8 * std::abs(x1) * y1; }

t_match_replay::t_match_replay() {
    display_controlled_player = 0;
    display_time = 0;
    frame0 = frame;
    // Until the first update the oldest tick of the ring is shown.
    frame = (frame0 + 1) % HISTORY_TICKS;
    plat::flush_keys();
    flushjoys();
    // Keys held as the replay starts are not presses.
    key_slow = plat::key_down(KEY_R) != 0 ? 1 : 0;
    key_pause = plat::key_down(KEY_P) != 0 ? 1 : 0;
    for (size_t s = 0; s < 2; ++s) fire2[s] = fire(2, s);
}

void t_match_replay::update() {
    const int32_t p_held = plat::key_down(KEY_P) != 0 ? 1 : 0;
    if (p_held == 1 && key_pause == 0) paused = 1 - paused;
    key_pause = p_held;
    const int32_t r_held = plat::key_down(KEY_R) != 0 ? 1 : 0;
    if (r_held == 1 && key_slow == 0) slow_motion = 1 - slow_motion;
    key_slow = r_held;

    // Steering: a fire-2 press takes the stick; side 1 wins a press of both in one frame. Only the
    // steering side's next press hands the replay back.
    const std::array<int32_t, 2> now_held = {fire(2, 0), fire(2, 1)};
    if (advanced == 0) {
        for (size_t s = 0; s < 2; ++s)
            if (now_held[s] == 1 && fire2[s] == 0) {
                advanced = 1;
                requesting_team = static_cast<int32_t>(s);
            }
    } else {
        const auto r = static_cast<size_t>(requesting_team);
        if (now_held[r] == 1 && fire2[r] == 0) advanced = 0;
    }
    fire2 = now_held;

    if (advanced == 1) {
        const int32_t r = requesting_team;
        update_input_buffer(r);
        if (team[static_cast<size_t>(r)] && team[static_cast<size_t>(r)]->control == CONTROL_PLAYER)
            read_input(r);
        else
            computer(r);
        const int32_t x1 = p[static_cast<size_t>(r)] ? p[static_cast<size_t>(r)]->x1 : 0;
        const int32_t y1 = p[static_cast<size_t>(r)] ? p[static_cast<size_t>(r)]->y1 : 0;
        speed = replay_steering_speed(x1, y1);
        speedx = x1 + 1;
        speedy = y1 + 1;
    } else {
        speed = slow_motion == 1 ? 6 : 12;
    }

    if (paused == 0) {
        position = std::clamp(position + speed, 1, HISTORY_TICKS);
        frame = (frame0 + position) % HISTORY_TICKS;
    }

    if (plat::key_down(KEY_ESC) != 0) {
        quit();
        return;
    }
    if (fire(1, 0) == 1 || fire(1, 1) == 1) {
        quit();
        return;
    }
    if (position == HISTORY_TICKS && advanced == 0) quit();
}

void t_match_replay::render() {
    t_match_mode::render();
    // The mark turns one cell per 12 ticks: 32 cells of 40 x 46, 16 to a row.
    const int32_t n = (frame / 12) % 32;
    draw_sub_image_rect(img_replay, 34, 28, 40, 46, static_cast<float>(40 * (n % 16)),
                        static_cast<float>(46 * (n / 16)), 40, 46);
    if (advanced == 1)
        draw_sub_image_rect(img_speed, static_cast<float>(screen_w - 50), static_cast<float>(screen_h - 50), 29, 29,
                            static_cast<float>(29 * speedx), static_cast<float>(29 * speedy), 29, 29);
}

int32_t t_match_replay::quit() {
    // At the newest tick the last picture is the very tick the phase resumes on: no fades.
    if (position != HISTORY_TICKS) game_action_queue->push(ACTION_FADE_OUT, 0);
    game_action_queue->push(ACTION_RETURN, 0);
    if (position != HISTORY_TICKS) game_action_queue->push(ACTION_FADE_IN, 0);
    return 0;
}

// The end screen.
#include "match/phases/t_match_end.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/t_game_action_queue.h"
#include "match/match_world.h"
#include "platform/input.h"

// The period is left undefined, and the statistics stay shown for the whole screen.
t_match_end::t_match_end() {
    display_statistics = 1;
    match_status->period = t_match_status::UNDEFINED;
}

void t_match_end::update() {
    if (has_left()) return;
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        // The timer counts simulation ticks, not frames; at 9600 ticks per 20 s that is 480 a
        // second.
        ++timer;
        record_tick({1, 0, 0, 1}, {1, 0, 0});
    }
    // H works only when at least one highlight was recorded. The fade out, mode change and fade in
    // are queued in that order, and left stops this phase from running again.
    if (plat::key_down(KEY_H) && hl_recorded > 0) {
        current_highlight = 0;
        game_action_queue->push(ACTION_FADE_OUT, 0);
        game_action_queue->push(ACTION_SET_MODE, MODE_SHOW_HIGHLIGHT);
        game_action_queue->push(ACTION_FADE_IN, 0);
        left = 1;
        return;
    }
    // Any fire, Esc or the timeout ends the match through quit_match.
    if (fire1_input(p[0]->dev) || fire1_input(p[1]->dev) || plat::key_down(KEY_ESC) || timer > END_SCREEN_TICKS) {
        left = 1;
        quit_match();
    }
}

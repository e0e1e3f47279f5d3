// The highlights show.
#include "match/view/t_match_show_highlight.h"

#include <algorithm>
#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/t_game_action_queue.h"
#include "match/view/match_highlights.h"
#include "match/view/match_keys.h"
#include "model/t_player.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {
// The screen that quit switches to, while MODE_SHOW_HIGHLIGHT makes the mode system build this
// same screen again, so the next constructor decodes the next highlight.
constexpr int32_t MODE_MATCH_END = 67;
constexpr int32_t MODE_SHOW_HIGHLIGHT = 68;
}  // namespace

t_match_show_highlight::t_match_show_highlight() {
    display_time = 0;
    display_score = 1;
    // The slot number from highlight_slot, times HL_SLOT_BYTES, is the byte offset that
    // load_highlight reads from, writing the record into the ring from frame0 on.
    const int32_t o = highlight_slot(current_highlight, hl_recorded) * HL_SLOT_BYTES;
    plat::print("current highlight: " + std::to_string(current_highlight) + ", offset = " + std::to_string(o));
    load_highlight(o, frame0);
}

void t_match_show_highlight::update() {
    const int32_t r_held = plat::key_down(KEY_R) != 0 ? 1 : 0;
    // Toggles only on the frame R goes from released to held, so holding R down does not flip slow
    // motion every frame.
    if (r_held == 1 && key_slow == 0) slow_motion = 1 - slow_motion;
    key_slow = r_held;
    // Every sixth tick holds a record, so each picture shown is one.
    position = std::min(position + (slow_motion == 1 ? 6 : 12), HISTORY_TICKS);
    // Wraps around the ring: with frame0 3000 and position 100, frame is 28.
    frame = (frame0 + position) % HISTORY_TICKS;

    if (plat::key_down(KEY_ESC) != 0) {
        quit();
        return;
    }
    // Fire 1 on either side ends the show; a side with no player in p is skipped.
    for (size_t s = 0; s < 2; ++s)
        if (p[s] && fire1_input(p[s]->dev) == 1) {
            quit();
            return;
        }
    // Reached after 256 frames at normal speed (3072 / 12), or 512 in slow motion.
    if (position == HISTORY_TICKS) {
        current_highlight += 1;
        // Shows no more than HL_SLOTS highlights, even when more were recorded.
        if (current_highlight >= std::min(hl_recorded, HL_SLOTS)) {
            quit();
        } else {
            // A new show decodes the next highlight, at normal speed.
            game_action_queue->push(ACTION_FADE_OUT, 0);
            game_action_queue->push(ACTION_SET_MODE, MODE_SHOW_HIGHLIGHT);
            game_action_queue->push(ACTION_FADE_IN, 0);
        }
    }
}

int32_t t_match_show_highlight::quit() {
    // The same three actions every time, whether the show ends early or after its last highlight.
    game_action_queue->push(ACTION_FADE_OUT, 0);
    game_action_queue->push(ACTION_SET_MODE, MODE_MATCH_END);
    game_action_queue->push(ACTION_FADE_IN, 0);
    return 0;
}

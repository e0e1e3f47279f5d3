// The game object: the 40 Hz main loop and the game actions it runs. Its start-up loading
// belongs to the game's top layer (game/t_game_startup.cpp), which knows every subsystem.
#include "core/t_game.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_draw.h"
#include "core/lib_main.h"
#include "core/t_game_action_queue.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/video.h"

// The global game object, stepped at one frame per 40 Hz tick. Each frame counts down the running
// action, updates the front screen unless a fade is running, starts the next queued action once
// none is running, and then draws and presents. Actions therefore run one at a time and at most
// one starts per frame. Set-mode, call and return swap fg_mode, hold_mode and frame, while a fade
// only changes light.
std::shared_ptr<t_game> game;

// Loads nothing: only the tick source is made, so every other field keeps its default.
t_game::t_game(bare_t) { game_timer = plat::create_timer(40); }

void t_game::pop_action() {
    current_action = game_action_queue->pop();
    // An empty queue leaves current_action null, so nothing runs this frame.
    if (!current_action) return;
    switch (current_action->typ) {
        case ACTION_SET_MODE:
            fg_mode = new_mode(current_action->mode);
            fg_mode_number = current_action->mode;
            break;
        case ACTION_FADE_IN:
        case ACTION_FADE_OUT:
            current_action->timer = FADE_FRAMES;
            break;
        case ACTION_CALL:
            // The calling screen and the ring position are kept together so the return action can
            // restore both.
            hold_mode = fg_mode;
            saved_frame = frame;
            fg_mode = new_mode(current_action->mode);
            break;
        case ACTION_RETURN:
            // A return with no held screen leaves fg_mode null, which ends the loop that same
            // frame.
            frame = saved_frame;
            fg_mode = hold_mode;
            hold_mode = nullptr;
            break;
        default:
            break;
    }
}

bool t_game::run_frame() {
    game_timer->wait();

    bool fading = false;
    if (current_action && current_action->typ == ACTION_FADE_OUT) {
        // For a timer started at 31, fade out gives 248, 240 and so on down to 8, and fade in
        // gives 7 up to 247; light then keeps its last value.
        light = 8 * current_action->timer;
        fading = true;
    } else if (current_action && current_action->typ == ACTION_FADE_IN) {
        light = 255 - 8 * current_action->timer;
        fading = true;
    }

    if (current_action) {
        current_action->update();
        // Actions whose timer is 0 (set mode, call, return) are dropped on the first frame after
        // they start; a fade stays current until its count reaches 0.
        if (current_action->timer == 0) current_action = nullptr;
    }

    // The screen in front stays alive through its own update even if it queues its successor.
    if (t_game_mode_ptr mode = fg_mode; mode && !fading) mode->update();

    // Popping only when no action is current keeps actions strictly one after another.
    if (!current_action && !game_action_queue->empty()) pop_action();

    bool end = false;
    if (plat::key_down(KEY_LALT) && plat::key_hit(KEY_F1) > 0)
        end = true;
    else if (plat::app_terminate())
        end = true;
    if (!fg_mode) end = true;
    // The ending frame is still drawn and presented before the loop stops.
    if (end) plat::print("quit");

    if (t_game_mode_ptr mode = fg_mode) render_front(*mode);
    // Memory use before and after flushmem, drawn only in debug.
    if (debug != 0) Draw_Text(megabytes(static_cast<double>(plat::mem_allocated())), 10, 36, 1);
    flushmem();
    if (debug != 0) Draw_Text(megabytes(static_cast<double>(plat::mem_allocated())), 10, 46, 1);
    plat::present();
    return !end;
}

void t_game::render_front(t_game_mode& mode) { mode.render(); }

void t_game::loop() {
    while (run_frame()) {
    }
    plat::close_surface();
}

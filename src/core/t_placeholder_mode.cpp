// Stand-in screens.
#include "core/t_placeholder_mode.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_draw.h"
#include "core/t_backgrounds.h"
#include "core/t_game.h"
#include "core/t_game_action_queue.h"
#include "platform/input.h"
#include "platform/video.h"

t_placeholder_mode::t_placeholder_mode(int32_t m, std::string n) : mode(m), name(std::move(n)) {
    if (backgrounds) img_background = backgrounds->get("menu_main.jpg");
    if (game) {
        // pop_action builds this screen while the call action is still current and before it
        // stores the new fg_mode_number, so both reads see the state before this screen.
        called = game->current_action && game->current_action->typ == ACTION_CALL;
        if (game->fg_mode_number != 0 && game->fg_mode_number != mode) back_to = game->fg_mode_number;
    }
    // Esc pressed on the screens before (where it may do nothing) must not send this one back.
    plat::key_hit(KEY_ESC);
}

void t_placeholder_mode::update() {
    // leaving keeps a second Esc before the switch from queuing another action.
    if (leaving || plat::key_hit(KEY_ESC) == 0) return;
    leaving = true;
    if (called)
        game_action_queue->push(ACTION_RETURN, 0);
    else
        game_action_queue->push(ACTION_SET_MODE, back_to);
}

void t_placeholder_mode::render() {
    plat::set_tint(light, light, light);
    draw_image(img_background, 0, 0);
    fade_rect(312, 330, 712, 420, 0.6f, 0x000000);
    set_color(0xFFFFFF, light);
    Draw_Text(std::to_string(mode) + " " + name, 512, 350, 0);
    Draw_Text(std::string("Esc: back"), 512, 384, 0);
}

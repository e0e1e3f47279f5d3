// The start-up notice.
#include "menus/main/menu_intro.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_draw.h"
#include "core/t_game_action_queue.h"
#include "platform/input.h"
#include "platform/video.h"

namespace {
// Modes of the two licence screens; 34 is the terms screen built by MenuCopying.
constexpr int32_t MODE_COPYING = 34;
constexpr int32_t MODE_WARRANTY = 35;

// The notice's lines, from y = 264 down; an empty line leaves a gap of one row.
const char* const notice[] = {
    "Tovu Vevudu",
    "",
    "Copyright (C) 2026  the Tovu Vevudu developers",
    "",
    "This program comes with ABSOLUTELY NO WARRANTY; for details press W.",
    "This is free software, and you are welcome to redistribute it",
    "under certain conditions; press C for details.",
    "",
    "",
    "Press any other key or click to continue.",
};
// Ten lines at 20-pixel steps put the last one at 264 + 9 * 20 = 444.
constexpr int32_t notice_top = 264;
constexpr int32_t row_h = 20;
}  // namespace

// A button already held when the notice opens counts as down, so keeping it held makes no click.
MenuIntro::MenuIntro() { mouse_was_down = plat::mouse_down(1); }

void MenuIntro::update() {
    if (leaving) return;
    // One typed character is taken per frame; 0 means none was waiting.
    const int32_t c = plat::get_char();
    const int32_t down = plat::mouse_down(1);
    // A click is only the change from up to down between two frames.
    const bool click = down != 0 && mouse_was_down == 0;
    mouse_was_down = down;
    if (c == 'c' || c == 'C') {
        // leaving keeps later frames from queueing a second switch before the mode changes.
        leaving = true;
        game_action_queue->push(ACTION_SET_MODE, MODE_COPYING);
    } else if (c == 'w' || c == 'W') {
        leaving = true;
        game_action_queue->push(ACTION_SET_MODE, MODE_WARRANTY);
    } else if (c != 0 || click) {
        leaving = true;
        // Queued in this order: the fade out runs, then the switch to the main menu, then the fade
        // in.
        game_action_queue->push(ACTION_FADE_OUT, 0);
        game_action_queue->push(ACTION_SET_MODE, MODE_MAIN_MENU);
        game_action_queue->push(ACTION_FADE_IN, 0);
    }
}

void MenuIntro::render() {
    plat::set_cls_color(0, 0, 0);
    plat::cls();
    int32_t y = notice_top;
    for (size_t i = 0; i < std::size(notice); ++i, y += row_h) {
        // The name in the colour of the titles' text, the last line dimmer than the notice.
        set_color(i == 0 ? 0xFFD24A : (i + 1 == std::size(notice) ? 0xA0A0A0 : 0xE0E0E0), light);
        Draw_Text(std::string(notice[i]), MENU_W / 2, y, 0);
    }
}

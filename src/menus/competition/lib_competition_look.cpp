// Builders and colours shared by the competition screens.
#include "menus/competition/lib_competition_look.h"

#include <string>

#include "core/common.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "model/t_team.h"
#include "platform/text.h"

namespace competition_look {

// Any other control value gets none, all zero, so no name box is drawn for it.
colors control_colors(int32_t control) {
    switch (control) {
        case CONTROL_COMPUTER:
            return {0x981E1E, 0x000001, 0x000001};
        case CONTROL_PLAYER:
            return {0x0000C8, 0x000001, 0x000001};
        case CONTROL_COACH:
            return {0x009BDC, 0x000001, 0x000001};
        default:
            return none;
    }
}

void set_background(t_game_mode& screen) {
    if (backgrounds) screen.img_background = backgrounds->get("menu_competition.jpg");
}

std::shared_ptr<t_button> add_cell(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h, const colors& c,
                                   const std::u16string& text, int32_t align, int32_t charset) {
    auto b = add_box<t_button>(screen, x, y, w, h, c, text, align, charset);
    // The box is built like any other and then made inactive, so it shows a value but never takes
    // the focus.
    b->active = 0;
    return b;
}

std::shared_ptr<t_button> add_title(t_game_mode& screen, int32_t w, const std::u16string& text) {
    // Centring: x is 512 minus half the width, so w 520 gives x 252 and the bar spans 252 to 772.
    return add_cell(screen, 512 - w / 2, 40, w, 40, title, text);
}

std::shared_ptr<t_button> add_exit(t_game_mode& screen, int32_t x, int32_t mode) {
    // Uses alignment 0 and charset 14, the same as add_cell's defaults; fire 1 calls bc_set_menu
    // with the mode passed as decimal text.
    auto b = add_box<t_button>(screen, x, 700, 180, 34, exit_button, gettext(u"EXIT"), 0, 14);
    b->bind("fire1_down", "bc_set_menu", {num(mode)});
    return b;
}

std::u16string num(int32_t n) { return plat::latin1_to_u16(std::to_string(n)); }

std::u16string month_short(int32_t month) {
    // The index is checked before month_name is read; substr(0, 3) returns the whole name when it
    // is shorter than three characters.
    if (month < 0 || month >= static_cast<int32_t>(month_name.size())) return u"";
    return month_name[month].substr(0, 3);
}

std::u16string pitch_name(int32_t pitch_type) {
    // The same guard, against the size of pitch_types.
    if (pitch_type < 0 || pitch_type >= static_cast<int32_t>(pitch_types.size())) return u"";
    return pitch_types[pitch_type];
}

}  // namespace competition_look

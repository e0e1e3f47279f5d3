// The key sets.
#include "menus/main/menu_control.h"

#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "menus/main/menu_look.h"

namespace {
// Columns: the function's name, then key set 1 and key set 2.
constexpr int32_t name_x = 112, name_w = 240, set_x[2] = {372, 652}, set_w = 260;
// Row f of the key table sits at row_top + f * row_step, so BUTTON 2 (f = 5) is at 190 + 280 =
// 470; the two help labels follow at 190 + 336 + 14 = 540 and 564.
constexpr int32_t head_y = 126, row_top = 190, row_step = 56, row_h = 40;
}  // namespace

const t_callback_table& MenuControl::callbacks() {
    // Built once, on the first call; it links the base table with this screen's two callbacks, and
    // every name given to bind on this screen must be among them.
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_choose_key", &MenuControl::bc_choose_key),
                                            bc("bc_exit", &MenuControl::bc_exit),
                                        }};
    return table;
}

MenuControl::MenuControl() {
    // Pointing type_id at this table is what lets the names bound below reach these methods.
    type_id = &callbacks();
    if (backgrounds) img_background = backgrounds->get("menu_control.jpg");

    add_title(*this, gettext(u"CONTROL"));
    for (int32_t s = 0; s < 2; ++s) {
        auto head = add_button(*this, set_x[s], head_y, set_w, row_h, menu_look::options,
                               gettext(u"KEYBOARD") + (s == 0 ? u" 1" : u" 2"));
        // The headings are inactive: they only name the two key-set columns.
        head->active = 0;
    }
    const std::u16string names[6] = {gettext(u"UP"),    gettext(u"DOWN"),     gettext(u"LEFT"),
                                     gettext(u"RIGHT"), gettext(u"BUTTON 1"), gettext(u"BUTTON 2")};
    for (int32_t f = 0; f < 6; ++f) {
        const int32_t y = row_top + f * row_step;
        auto name = add_button(*this, name_x, y, name_w, row_h, menu_look::caption, names[f]);
        name->active = 0;
        for (int32_t s = 0; s < 2; ++s) {
            // Each key button is told its key set and its function, e.g. (1, 4) is BUTTON 1 of key
            // set 2.
            auto b = std::make_shared<t_key_button>(s, f);
            b->set_geometry(set_x[s], y, set_w, row_h);
            paint(*b, menu_look::edit);
            b->set_text(u"", 0, 14);
            b->bind("fire1_down", "bc_choose_key");
            // Stored as [set][function], the same order as the button's constructor arguments.
            w_keys[static_cast<size_t>(s)][static_cast<size_t>(f)] = add(b);
        }
    }
    add_label(*this, 512, row_top + 6 * row_step + 14, gettext(u"FIRE ON A KEY, THEN PRESS THE NEW KEY"), 0);
    add_label(*this, 512, row_top + 6 * row_step + 38, gettext(u"ESC KEEPS THE OLD KEY"), 0);

    w_exit = add_button(*this, 422, 700, 180, 34, menu_look::exit, gettext(u"EXIT"));
    w_exit->bind("fire1_down", "bc_exit");

    // The selection starts on UP of key set 1.
    selected_widget = w_keys[0][0];
}

int32_t MenuControl::bc_choose_key() {
    // The selection may be a widget of another kind, such as EXIT, and then the cast gives null
    // and nothing happens; a key button starts its wait only with entry_mode 0 and just_taken
    // unset.
    auto b = std::dynamic_pointer_cast<t_key_button>(selected_widget);
    if (b && !b->just_taken && b->entry_mode == 0) b->set_entry_mode(1);
    return 0;
}

int32_t MenuControl::bc_exit() {
    game_action_queue->push(ACTION_SET_MODE, MODE_MAIN_MENU);
    // Written here so new keys survive a program ended without the game options.
    settings.write(settings_version);
    return 0;
}

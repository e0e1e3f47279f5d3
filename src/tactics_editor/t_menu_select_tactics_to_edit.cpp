// The choice of the tactics slot to edit.
#include "tactics_editor/t_menu_select_tactics_to_edit.h"

#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "model/t_tactics.h"
#include "tactics_editor/lib_tactics_editor.h"

namespace {
// Both bounds are inclusive, so there are six editable slots and six rows.
constexpr int32_t FIRST_USER_SLOT = 12, LAST_USER_SLOT = 17;
}

const t_callback_table& t_menu_select_tactics_to_edit::callbacks() {
    using T = t_menu_select_tactics_to_edit;
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_edit_tactics", &T::bc_edit_tactics),
                                            bc("bc_exit", &T::bc_exit),
                                        }};
    return table;
}

t_menu_select_tactics_to_edit::t_menu_select_tactics_to_edit() {
    type_id = &callbacks();
    if (backgrounds) img_background = backgrounds->get("menu_set_team.jpg");
    add_editor_button(*this, 312, 40, 400, 40, tactics_look::title, gettext(u"EDIT TACTICS"), 0);
    for (int32_t i = FIRST_USER_SLOT; i <= LAST_USER_SLOT; ++i) {
        // The rows stand 75 pixels apart from y = 200: slot 12 is at 200 and slot 17 at 575.
        auto row = add_editor_button(*this, 342, 200 + 75 * (i - FIRST_USER_SLOT), 340, 40, tactics_look::slot,
                                     tactics_name[static_cast<size_t>(i)], 1);
        std::string n = std::to_string(i);
        // The slot number is bound as its decimal text; the callback receives it as the int i.
        row->bind("fire1_down", "bc_edit_tactics", {std::u16string(n.begin(), n.end())});
        if (i == FIRST_USER_SLOT) selected_widget = row;
    }
    auto exit = add_editor_button(*this, 422, 700, 180, 34, tactics_look::exit, gettext(u"EXIT"), 1);
    exit->bind("fire1_down", "bc_exit");
}

int32_t t_menu_select_tactics_to_edit::bc_edit_tactics(int32_t i) {
    // Only the user slots can be edited; the presets are sources of an import.
    if (i < FIRST_USER_SLOT || i > LAST_USER_SLOT) return 0;
    // The slot is remembered here so the save and exit screens know where the edit goes back to.
    menu->tactics_to_edit = i;
    // A fresh object takes a copy of the slot, so edits do not reach tactics_array until a save or
    // exit copies them back.
    menu->edited_tactics = std::make_shared<t_tactics>();
    menu->edited_tactics->copy(*tactics_array[static_cast<size_t>(i)]);
    // A new, empty stack, so UNDO cannot reach states left over from an earlier edit.
    menu->tactics_undo = std::make_shared<t_tactics_stack>();
    game_action_queue->push(ACTION_SET_MODE, MODE_EDIT_TACTICS);
    return 0;
}

int32_t t_menu_select_tactics_to_edit::bc_exit() {
    // Leaving here sets no slot, working copy or undo stack.
    leave_tactics_editor();
    return 0;
}

// The save warning.
#include "tactics_editor/t_menu_tactics_save_warning.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "model/t_tactics.h"
#include "tactics_editor/lib_tactics_editor.h"

// The names "bc_save" and "bc_exit" bound below resolve through this table.
const t_callback_table& t_menu_tactics_save_warning::callbacks() {
    using T = t_menu_tactics_save_warning;
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_save", &T::bc_save),
                                            bc("bc_exit", &T::bc_exit),
                                        }};
    return table;
}

t_menu_tactics_save_warning::t_menu_tactics_save_warning() {
    type_id = &callbacks();
    if (backgrounds) img_background = backgrounds->get("menu_set_team.jpg");
    add_editor_button(*this, 232, 40, 560, 40, tactics_look::title, gettext(u"SAVE TACTICS"), 0);
    // The warning is a plain label, with nothing bound to it.
    add_editor_button(*this, 202, 260, 620, 180, tactics_look::warning, gettext(u"TACTICS HAVE BEEN CHANGED"), 0);
    auto save = add_editor_button(*this, 422, 610, 180, 34, tactics_look::go, gettext(u"SAVE"), 1);
    save->bind("fire1_down", "bc_save");
    auto exit = add_editor_button(*this, 422, 680, 180, 34, tactics_look::exit, gettext(u"EXIT"), 1);
    exit->bind("fire1_down", "bc_exit");
    // The preselected button is SAVE.
    selected_widget = save;
}

int32_t t_menu_tactics_save_warning::bc_save() {
    // Nothing is copied here; the save screen writes menu's working copy, and its ABORT leads back
    // to the board.
    game_action_queue->push(ACTION_SET_MODE, MODE_SAVE_TACTICS);
    return 0;
}

int32_t t_menu_tactics_save_warning::bc_exit() {
    // The slot takes the edit for the rest of the run; its name and the files stay as they are.
    tactics_array[static_cast<size_t>(menu->tactics_to_edit)]->copy(*menu->edited_tactics);
    // This runs only after the copy into the slot, so the edit stays in memory while the editor
    // closes.
    leave_tactics_editor();
    return 0;
}

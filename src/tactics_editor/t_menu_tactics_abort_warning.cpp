// The abort warning.
#include "tactics_editor/t_menu_tactics_abort_warning.h"

#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "tactics_editor/lib_tactics_editor.h"

// The names "bc_continue" and "bc_abort" bound below resolve through this table.
const t_callback_table& t_menu_tactics_abort_warning::callbacks() {
    using T = t_menu_tactics_abort_warning;
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_continue", &T::bc_continue),
                                            bc("bc_abort", &T::bc_abort),
                                        }};
    return table;
}

t_menu_tactics_abort_warning::t_menu_tactics_abort_warning() {
    type_id = &callbacks();
    if (backgrounds) img_background = backgrounds->get("menu_set_team.jpg");
    add_editor_button(*this, 232, 40, 560, 40, tactics_look::title, gettext(u"EDIT TACTICS"), 0);
    // The warning is a plain label, with nothing bound to it.
    add_editor_button(*this, 202, 260, 620, 180, tactics_look::warning, gettext(u"EDITED TACTICS WILL BE LOST"), 0);
    auto cont = add_editor_button(*this, 422, 610, 180, 34, tactics_look::go, gettext(u"CONTINUE"), 1);
    cont->bind("fire1_down", "bc_continue");
    auto abort = add_editor_button(*this, 422, 680, 180, 34, tactics_look::exit, gettext(u"ABORT"), 1);
    abort->bind("fire1_down", "bc_abort");
    // The preselected button is CONTINUE, and pressing it drops the edit.
    selected_widget = cont;
}

int32_t t_menu_tactics_abort_warning::bc_continue() {
    // The working copy is never copied into tactics_array, so the slot keeps the tactics it had
    // before the edit.
    leave_tactics_editor();
    return 0;
}

int32_t t_menu_tactics_abort_warning::bc_abort() {
    // The board is rebuilt from menu's working copy and undo stack, so nothing is lost by coming
    // back.
    game_action_queue->push(ACTION_SET_MODE, MODE_EDIT_TACTICS);
    return 0;
}

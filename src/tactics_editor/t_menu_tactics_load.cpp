// The load screen.
#include "tactics_editor/t_menu_tactics_load.h"

#include <vector>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_message_box.h"
#include "model/t_tactics.h"
#include "tactics_editor/lib_tactics_editor.h"

const t_callback_table& t_menu_tactics_load::callbacks() {
    using T = t_menu_tactics_load;
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_load", &T::bc_load),
                                            bc("bc_abort", &T::bc_abort),
                                        }};
    return table;
}

t_menu_tactics_load::t_menu_tactics_load() {
    type_id = &callbacks();
    if (backgrounds) img_background = backgrounds->get("menu_set_team.jpg");
    add_editor_button(*this, 232, 40, 560, 40, tactics_look::title, gettext(u"LOAD EDITED TACTICS"), 0);
    const std::vector<std::u16string> names = list_user_tactics();
    const auto n = static_cast<int32_t>(names.size());
    // k counts from 1 for tactics_file_button_position, so each name is names[k - 1].
    for (int32_t k = 1; k <= n; ++k) {
        int32_t x = 0, y = 0;
        tactics_file_button_position(n, k, x, y);
        const std::u16string& name = names[static_cast<size_t>(k - 1)];
        auto file = add_editor_button(*this, x, y, 160, 30, tactics_look::file, name, 1);
        file->bind("fire1_down", "bc_load", {name});
        // The first file starts selected; with no files, ABORT does instead (see below).
        if (k == 1) selected_widget = file;
        // The "TACT" box is a label beside each file, with nothing bound to it.
        add_editor_button(*this, x + 165, y, 80, 30, tactics_look::file, u"TACT", 0);
    }
    auto abort = add_editor_button(*this, 422, 680, 180, 34, tactics_look::abort, gettext(u"ABORT"), 1);
    abort->bind("fire1_down", "bc_abort");
    if (n == 0) selected_widget = abort;
}

int32_t t_menu_tactics_load::bc_load(const std::u16string& name) {
    // The tactics reader checks the whole file before it changes anything, and keeps pair ids
    // and the formation within the tables the editor indexes. A file it refuses (damaged, short,
    // gone) is told here and changes nothing, the undo stack included.
    const std::string path = tactics_user_path(name);
    // The file is read into a local object first, so a refused file never touches the working
    // copy.
    t_tactics loaded;
    if (!loaded.read_file(path)) {
        report_failure(*this, "Cannot load from: " + path);
        return 0;
    }
    // The old working copy goes onto the undo stack only after a good read, so UNDO brings it
    // back.
    menu->tactics_undo->push(*menu->edited_tactics);
    menu->edited_tactics->copy(loaded);
    // Unlike an import, the edited slot's name changes here at once, before any save.
    tactics_name[static_cast<size_t>(menu->tactics_to_edit)] = name;
    game_action_queue->push(ACTION_SET_MODE, MODE_EDIT_TACTICS);
    return 0;
}

int32_t t_menu_tactics_load::bc_abort() {
    // This goes back to the board with the working copy and the undo stack unchanged.
    game_action_queue->push(ACTION_SET_MODE, MODE_EDIT_TACTICS);
    return 0;
}

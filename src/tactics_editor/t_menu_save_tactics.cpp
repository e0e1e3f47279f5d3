// The save screen.
#include "tactics_editor/t_menu_save_tactics.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_label.h"
#include "core/widgets/t_message_box.h"
#include "model/t_tactics.h"
#include "tactics_editor/lib_tactics_editor.h"

namespace {
// Only typing is held to this limit; a name that comes from an existing file's button reaches
// bc_save without any length check here.
constexpr int32_t NAME_LIMIT = 8;  // characters the entry takes
}

// Built once and chained to t_game_mode's table; every name passed to bind in the constructor must
// have an entry here, or its button does nothing.
const t_callback_table& t_menu_save_tactics::callbacks() {
    using T = t_menu_save_tactics;
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_update_file_name", &T::bc_update_file_name),
                                            bc("bc_save", &T::bc_save),
                                            bc("bc_abort", &T::bc_abort),
                                        }};
    return table;
}

t_menu_save_tactics::t_menu_save_tactics() {
    type_id = &callbacks();
    // The entry starts with the edited slot's current name, so pressing SAVE without typing saves
    // under that name.
    file_name = tactics_name[static_cast<size_t>(menu->tactics_to_edit)];
    if (backgrounds) img_background = backgrounds->get("menu_set_team.jpg");
    add_editor_button(*this, 232, 40, 560, 40, tactics_look::title, gettext(u"SAVE TACTICS"), 0);

    const std::vector<std::u16string> names = list_user_tactics();
    const auto n = static_cast<int32_t>(names.size());
    // k runs from 1 to n for tactics_file_button_position, which is why the name is read at k - 1.
    for (int32_t k = 1; k <= n; ++k) {
        int32_t x = 0, y = 0;
        tactics_file_button_position(n, k, x, y);
        const std::u16string& name = names[static_cast<size_t>(k - 1)];
        auto file = add_editor_button(*this, x, y, 160, 30, tactics_look::file, name, 1);
        // Pressing an existing file's button saves straight over that file under its own name,
        // with no confirmation step.
        file->bind("fire1_down", "bc_save", {name});
        // The "TACT" box beside each file name is a label; nothing is bound to it.
        add_editor_button(*this, x + 165, y, 80, 30, tactics_look::file, u"TACT", 0);
    }

    auto label = std::make_shared<t_label>();
    label->set_geometry(352, 500, 160, 30);
    label->set_text(gettext(u"FILENAME") + u":", -1, 14);
    add(label);
    w_file_name = std::make_shared<t_input_button>();
    w_file_name->set_geometry(512, 500, 160, 30);
    w_file_name->set_colors(tactics_look::entry.body, tactics_look::entry.light_border,
                            tactics_look::entry.dark_border);
    w_file_name->set_text(file_name, 0, 14);
    w_file_name->set_entry_limit(NAME_LIMIT);
    w_file_name->bind("on_update", "bc_update_file_name");
    add(w_file_name);

    auto save = add_editor_button(*this, 422, 610, 180, 34, tactics_look::go, gettext(u"SAVE"), 1);
    // The empty argument tells bc_save to use the entry's name instead of a given one.
    save->bind("fire1_down", "bc_save", {u""});
    auto abort = add_editor_button(*this, 422, 680, 180, 34, tactics_look::abort, gettext(u"ABORT"), 1);
    abort->bind("fire1_down", "bc_abort");
    selected_widget = save;
}

int32_t t_menu_save_tactics::bc_update_file_name() {
    // This reads whichever widget is selected, so it assumes the entry is still selected when its
    // "on_update" fires.
    if (selected_widget) file_name = selected_widget->text;
    return 0;
}

int32_t t_menu_save_tactics::bc_save(const std::u16string& given) {
    // A file button passes its own name; SAVE passes the empty string, which falls back to the
    // entry's text.
    const std::u16string name = given.empty() ? file_name : given;
    // An empty name, or one of blanks and full stops, names no file: nothing is written.
    if (!is_tactics_file_name(name)) {
        show_message(*this, gettext(u"INVALID FILENAME"));
        return 0;
    }
    // The path keeps to "tactics/" whatever was typed; the file is written whole or not at all.
    // A write that fails (a read-only folder, a full disk) changes nothing, not even the working
    // copy's name, and is told here, so the user can free space and save again.
    const std::string path = tactics_user_path(name);
    // The old name is kept so that a failed write can restore it.
    const std::u16string old_name = menu->edited_tactics->name;
    // The name is set before the write, so it is the name save_file sees.
    menu->edited_tactics->name = name;
    if (!menu->edited_tactics->save_file(path)) {
        menu->edited_tactics->name = old_name;
        report_failure(*this, "Cannot save to: " + path);
        return 0;
    }
    // The slot and its name change only after the write succeeds; the slot's object takes a copy,
    // and the working copy stays separate.
    tactics_array[static_cast<size_t>(menu->tactics_to_edit)]->copy(*menu->edited_tactics);
    tactics_name[static_cast<size_t>(menu->tactics_to_edit)] = name;
    leave_tactics_editor();
    return 0;
}

int32_t t_menu_save_tactics::bc_abort() {
    // The working copy and the undo stack live in menu, so the rebuilt board comes back with every
    // edit.
    game_action_queue->push(ACTION_SET_MODE, MODE_EDIT_TACTICS);
    return 0;
}

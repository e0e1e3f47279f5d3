// The import screen.
#include "tactics_editor/t_menu_tactics_import.h"

#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_message_box.h"
#include "model/data_tactics_files.h"
#include "model/t_tactics.h"
#include "tactics_editor/lib_tactics_editor.h"

namespace {
// std::to_string yields only ASCII digits and a minus sign, so widening each char to char16_t is
// exact.
std::u16string decimal(int32_t n) {
    std::string s = std::to_string(n);
    return {s.begin(), s.end()};
}
}  // namespace

const t_callback_table& t_menu_tactics_import::callbacks() {
    using T = t_menu_tactics_import;
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_import", &T::bc_import),
                                            bc("bc_load", &T::bc_load),
                                            bc("bc_exit", &T::bc_exit),
                                        }};
    return table;
}

t_menu_tactics_import::t_menu_tactics_import() {
    type_id = &callbacks();
    if (backgrounds) img_background = backgrounds->get("menu_set_team.jpg");
    add_editor_button(*this, 232, 40, 560, 40, tactics_look::title, gettext(u"IMPORT TACTICS"), 0);
    // The 12 presets fill 3 columns of 4 rows; for example, i = 5 stands at x = 326 + 126 × 2 =
    // 578, y = 220 + 40 × 1 = 260.
    for (int32_t i = 0; i < 12; ++i) {
        auto b = add_editor_button(*this, 326 + 126 * (i % 3), 220 + 40 * (i / 3), 120, 34, tactics_look::file,
                                   tactics_name[static_cast<size_t>(i)], 1);
        b->bind("fire1_down", "bc_import", {decimal(i)});
        if (i == 1) selected_widget = b;
    }
    // The six user slots fill 2 columns of 3 rows; for example, i = 15 gives (i - 12) = 3, so x =
    // 326 + 189 = 515 and y = 380 + 40 = 420.
    for (int32_t i = 12; i < 18; ++i) {
        auto b = add_editor_button(*this, 326 + 189 * ((i - 12) % 2), 380 + 40 * ((i - 12) / 2), 183, 34,
                                   tactics_look::file, tactics_name[static_cast<size_t>(i)], 1);
        b->bind("fire1_down", "bc_import", {decimal(i)});
    }
    // At 372 pixels, LOAD spans the same width as both grids: 3 × 120 + 2 × 6 and 2 × 183 + 6.
    auto load = add_editor_button(*this, 326, 500, 372, 34, tactics_look::load, gettext(u"LOAD"), 1);
    load->bind("fire1_down", "bc_load");
    auto exit = add_editor_button(*this, 422, 680, 180, 34, tactics_look::exit, gettext(u"EXIT"), 1);
    exit->bind("fire1_down", "bc_exit");
}

int32_t t_menu_tactics_import::bc_import(int32_t i) {
    // An index outside the table does nothing, and it also leaves the undo stack alone.
    if (i < 0 || i >= static_cast<int32_t>(tactics_array.size())) return 0;
    t_tactics imported;
    if (i < 12) {
        // A preset file damaged since start-up is told here and changes nothing.
        const std::string path = tactics_preset_path(i);
        if (!imported.read_file(path)) {
            report_failure(*this, "Cannot load from: " + path);
            return 0;
        }
    } else {
        // A user slot's file is the 4-4-2 preset it started from; what it holds now is in memory.
        imported.copy(*tactics_array[static_cast<size_t>(i)]);
    }
    // The undo entry is pushed only once the source has been read, so a failed read leaves the
    // stack unchanged.
    menu->tactics_undo->push(*menu->edited_tactics);
    // This copies into the existing working object, so menu->edited_tactics still points to the
    // same tactics.
    menu->edited_tactics->copy(imported);
    game_action_queue->push(ACTION_SET_MODE, MODE_EDIT_TACTICS);
    return 0;
}

int32_t t_menu_tactics_import::bc_load() {
    game_action_queue->push(ACTION_SET_MODE, MODE_TACTICS_LOAD);
    return 0;
}

int32_t t_menu_tactics_import::bc_exit() {
    game_action_queue->push(ACTION_SET_MODE, MODE_EDIT_TACTICS);
    return 0;
}

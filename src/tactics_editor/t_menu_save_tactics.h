// Game mode 72: saving the edited tactics as a user tactics file. The files already in
// "tactics/" are buttons that overwrite them; the entry takes a new name for SAVE.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/t_game_mode.h"
#include "core/widgets/t_input_button.h"

class t_menu_save_tactics : public t_game_mode {
public:
    t_menu_save_tactics();
    static const t_callback_table& callbacks();

    // The entry's committed text becomes the name SAVE uses.
    virtual int32_t bc_update_file_name();
    // Writes "tactics/" + name + ".TAC" (the entry's name when name is empty), puts the tactics
    // into the slot under that name and leaves the editor.
    virtual int32_t bc_save(const std::u16string& name);
    virtual int32_t bc_abort();

    std::u16string file_name;
    std::shared_ptr<t_input_button> w_file_name;
};

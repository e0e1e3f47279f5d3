// Game mode 71: the warning when the board editor is left by SAVE/EXIT with changes: SAVE goes
// on to the save screen, EXIT keeps the changes in the slot without writing a file.
#pragma once

#include <cstdint>

#include "core/t_game_mode.h"

class t_menu_tactics_save_warning : public t_game_mode {
public:
    t_menu_tactics_save_warning();
    static const t_callback_table& callbacks();

    virtual int32_t bc_save();
    virtual int32_t bc_exit();
};

// Game mode 69: the choice of the user tactics slot (12 to 17) to edit.
#pragma once

#include <cstdint>

#include "core/t_game_mode.h"

class t_menu_select_tactics_to_edit : public t_game_mode {
public:
    t_menu_select_tactics_to_edit();
    static const t_callback_table& callbacks();

    // Starts an edit of slot i: a working copy of its tactics and an empty undo stack.
    virtual int32_t bc_edit_tactics(int32_t i);
    virtual int32_t bc_exit();
};

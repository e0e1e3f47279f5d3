// Game mode 74: importing tactics into the edit: the twelve presets, the six user slots as they
// are now, and LOAD for a user tactics file.
#pragma once

#include <cstdint>

#include "core/t_game_mode.h"

class t_menu_tactics_import : public t_game_mode {
public:
    t_menu_tactics_import();
    static const t_callback_table& callbacks();

    // Replaces the edited tactics (after an undo entry) by preset i (0..11) as its file holds
    // it, or by the current tactics of user slot i (12..17); the slot keeps its name.
    virtual int32_t bc_import(int32_t i);
    virtual int32_t bc_load();
    virtual int32_t bc_exit();
};

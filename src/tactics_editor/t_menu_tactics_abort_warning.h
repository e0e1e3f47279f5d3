// Game mode 73: the warning when the board editor is left by ABORT with changes: CONTINUE drops
// the edit and leaves, ABORT goes back to the board with every edit kept.
#pragma once

#include <cstdint>

#include "core/t_game_mode.h"

class t_menu_tactics_abort_warning : public t_game_mode {
public:
    t_menu_tactics_abort_warning();
    static const t_callback_table& callbacks();

    virtual int32_t bc_continue();
    virtual int32_t bc_abort();
};

// Game mode 75: loading a user tactics file from "tactics/" into the edit; the edited slot takes
// the file's name.
#pragma once

#include <cstdint>
#include <string>

#include "core/t_game_mode.h"

class t_menu_tactics_load : public t_game_mode {
public:
    t_menu_tactics_load();
    static const t_callback_table& callbacks();

    virtual int32_t bc_load(const std::u16string& name);
    virtual int32_t bc_abort();
};

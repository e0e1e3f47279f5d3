// Game mode 4: the two keyboard key sets (up, down, left, right, button 1, button 2). Fire on a
// key starts the wait for its new key. EXIT writes the settings file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/t_game_mode.h"
#include "core/widgets/t_button.h"
#include "menus/main/t_key_button.h"

class MenuControl : public t_game_mode {
public:
    MenuControl();

    static const t_callback_table& callbacks();

    // Starts the wait for a new key on the selected key button.
    virtual int32_t bc_choose_key();
    virtual int32_t bc_exit();

    std::array<std::array<std::shared_ptr<t_key_button>, 6>, 2> w_keys;
    std::shared_ptr<t_button> w_exit;
};

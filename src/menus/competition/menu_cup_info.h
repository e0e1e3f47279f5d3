// Game mode 30: the settings of the running DIY cup and of each of its rounds, read only.
#pragma once

#include "core/t_game_mode.h"

class MenuCupInfo : public t_game_mode {
public:
    MenuCupInfo();
    static const t_callback_table& callbacks();
};

// Game mode 24: the settings of the running DIY league, read only.
#pragma once

#include "core/t_game_mode.h"

class MenuLeagueInfo : public t_game_mode {
public:
    MenuLeagueInfo();
    static const t_callback_table& callbacks();
};

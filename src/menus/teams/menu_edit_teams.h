// Game mode 7: the entry to team editing: club, national or custom teams.
#pragma once

#include "core/t_game_mode.h"

class MenuEditTeams : public t_game_mode {
public:
    MenuEditTeams();
    static const t_callback_table& callbacks();

    // The custom teams have one file and no countries: straight to its list.
    int32_t bc_custom_teams();
};

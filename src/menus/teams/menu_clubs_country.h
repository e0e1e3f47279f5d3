// Game mode 9: the countries of the chosen confederation whose team files are present.
#pragma once

#include "core/t_game_mode.h"

class MenuClubsCountry : public t_game_mode {
public:
    MenuClubsCountry();
    static const t_callback_table& callbacks();

    // Takes the team file of team-table slot i and opens its divisions or its teams.
    int32_t bc_country(int32_t slot);
};

// Game mode 11: the national teams, one team file for each confederation.
#pragma once

#include "core/t_game_mode.h"

class MenuNationalsConfederation : public t_game_mode {
public:
    MenuNationalsConfederation();
    static const t_callback_table& callbacks();

    // Takes the national-team file of team-table slot i and opens its teams.
    int32_t bc_nationals(int32_t slot);
    // Back to the screen the activity began on; in a competition ABORT drops it.
    int32_t bc_exit();
};

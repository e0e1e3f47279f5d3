// Game mode 10: the divisions of the chosen country's team file that hold teams.
#pragma once

#include "core/t_game_mode.h"

class MenuClubsDivision : public t_game_mode {
public:
    MenuClubsDivision();
    static const t_callback_table& callbacks();

    // Takes division d (0 no league, 1 premier, ...) and opens its teams.
    int32_t bc_division(int32_t d);
};

// Game mode 8: the choice of a confederation whose club teams are browsed.
#pragma once

#include "core/t_game_mode.h"

class MenuClubsConfederation : public t_game_mode {
public:
    MenuClubsConfederation();
    static const t_callback_table& callbacks();

    // Takes confederation c (0..5) and opens its countries.
    int32_t bc_confederation(int32_t c);
    // Back to the screen the activity began on; in a competition ABORT drops it.
    int32_t bc_exit();
};

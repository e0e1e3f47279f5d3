// Game mode 22: the statistics menu of the running competition: top scorers, the competition's
// settings and its squads.
#pragma once

#include "core/t_game_mode.h"

class MenuViewStatistics : public t_game_mode {
public:
    MenuViewStatistics();
    static const t_callback_table& callbacks();

    // The information screen of the competition's kind: 24 for a league, 30 for a cup.
    virtual int32_t bc_competition_info();
    // Back to the hub of the competition's kind: 21 for a league, 29 for a cup.
    virtual int32_t bc_exit();
};

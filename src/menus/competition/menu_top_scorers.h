// Game mode 23: the competition's scorers grouped by goals, most goals first.
#pragma once

#include "core/t_game_mode.h"

class MenuTopScorers : public t_game_mode {
public:
    MenuTopScorers();
    static const t_callback_table& callbacks();
};

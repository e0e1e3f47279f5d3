// Game mode 6: the first screen of a new DIY competition, the choice between a league and a cup.
#pragma once

#include "core/t_game_mode.h"

class MenuDiyCompetition : public t_game_mode {
public:
    MenuDiyCompetition();
};

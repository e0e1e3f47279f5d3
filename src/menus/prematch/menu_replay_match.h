// Game mode 19: after a friendly, the same match again or back to the main menu.
#pragma once

#include "core/t_game_mode.h"

class MenuReplayMatch : public t_game_mode {
public:
    MenuReplayMatch();
};

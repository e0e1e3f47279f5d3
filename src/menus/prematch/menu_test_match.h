// Game mode 32: a quick friendly between two fixed custom teams, straight to the match
// presentation. No screen leads here; it is reached only by queueing the mode.
#pragma once

#include "core/t_game_mode.h"

class MenuTestMatch : public t_game_mode {
public:
    MenuTestMatch();
    // Goes on to the match presentation at once; no menu input is read.
    void update() override;
};

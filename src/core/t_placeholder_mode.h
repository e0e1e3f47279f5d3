// A stand-in screen for a game mode whose own screen is not in the game yet: it shows the mode's
// number and name on a menu background, and Esc goes back to the screen before it (or returns
// from a call).
#pragma once

#include <cstdint>
#include <string>

#include "core/t_game_mode.h"

class t_placeholder_mode : public t_game_mode {
public:
    t_placeholder_mode(int32_t mode, std::string name);

    void update() override;
    void render() override;

    int32_t mode;
    std::string name;
    int32_t back_to = 1;  // the mode Esc switches to
    bool called = false;  // made by a call action: Esc returns
    bool leaving = false;
};

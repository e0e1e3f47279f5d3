// Game mode 25: one button per team of the running competition, by name, each opening that
// team's squad sheet.
#pragma once

#include <string>

#include "core/t_game_mode.h"

class MenuSelectSquadToView : public t_game_mode {
public:
    MenuSelectSquadToView();
    static const t_callback_table& callbacks();

    // Shows the squad of the team with this number in the team file of this key.
    virtual int32_t bc_team(int32_t number, std::u16string ext);
};

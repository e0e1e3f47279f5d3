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
    // Shows the previous (-1) or next (+1) page of a list too long for one screen.
    int32_t bc_page(int32_t step);
};

// The most squad buttons one screen holds between the title and EXIT: three columns of 15.
inline constexpr int32_t SQUADS_FIT = 45;
// The page of the squad list shown, kept while the squad sheets are visited.
extern int32_t squad_page;

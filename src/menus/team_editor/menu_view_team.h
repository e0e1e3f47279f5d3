// Game mode 26: the read-only squad sheet of one team of the running DIY competition: its
// players in the formation order of its tactics with face, number, name, nationality, role, best
// skills and goals, its emblem, its small flag and its starting eleven on the board.
#pragma once

#include <memory>

#include "core/t_game_mode.h"

class t_team;
class t_widget;

class MenuViewTeam : public t_game_mode {
public:
    // Shows competition.teams[competition.team_to_view].
    MenuViewTeam();

    // The colours of row 1..32: goalkeeper, starters, bench, reserves, empty.
    int32_t set_player_widget_color(t_widget& widget, int32_t row);

    std::shared_ptr<t_team> team;
    plat::image_ptr img_hflag;     // the small flag of the team's country or confederation
    plat::image_ptr img_pflags;    // the flag sheet (club teams only)
    plat::image_ptr img_ucode10y;  // the 10-pixel font in yellow, for the skill letters
};

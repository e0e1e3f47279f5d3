// Game mode 14: the teams picked so far, from every file and division browsed.
#pragma once

#include <memory>
#include <vector>

#include "core/t_game_mode.h"

class t_button;
class t_team_button;

class MenuViewSelectedTeams : public t_game_mode {
public:
    MenuViewSelectedTeams();
    static const t_callback_table& callbacks();

    // Steps the control of the picked team shown on row i (0 based), as the selection does.
    int32_t bc_pick_team(int32_t row);
    // Shows the previous or next page of a long list.
    int32_t bc_page(int32_t step);
    // As PLAY of the team selection.
    int32_t bc_play();
    void update_play_button();

    std::vector<std::shared_ptr<t_team_button>> w_teams;
    std::shared_ptr<t_button> w_count;
    std::shared_ptr<t_button> w_play;
};

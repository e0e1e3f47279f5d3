// Game mode 13: the teams of the chosen file and division, one of which is opened in the
// player editor. The editors come back here after SAVE and EXIT.
#pragma once

#include <memory>
#include <vector>

#include "core/t_game_mode.h"

class t_team_button;

class MenuSelectTeamToEdit : public t_game_mode {
public:
    MenuSelectTeamToEdit();
    static const t_callback_table& callbacks();

    // Loads the team of that number into team[0], writes the backup of its team file and opens
    // the player editor.
    int32_t bc_edit_team(int32_t number);
    // Shows the previous or next page of a long list.
    int32_t bc_page(int32_t step);
    // Back the way the list was reached.
    int32_t bc_exit();

    std::vector<std::shared_ptr<t_team_button>> w_teams;
};

// Game mode 12: the teams of the chosen team file and division, picked for a friendly or a
// competition with the control each will have.
#pragma once

#include <memory>
#include <vector>

#include "core/t_game_mode.h"

class t_button;
class t_team_button;
class t_team;

class MenuSelectTeams : public t_game_mode {
public:
    MenuSelectTeams();
    static const t_callback_table& callbacks();

    // Picks the team of that number, or steps its control: computer, player, coach, not picked.
    int32_t bc_pick_team(int32_t number);
    // Shows the previous or next page of a long list.
    int32_t bc_page(int32_t step);
    // Loads the picked teams and starts the friendly or the competition.
    int32_t bc_play();
    // Back the way the list was reached; for custom teams in a competition the competition is dropped.
    int32_t bc_exit();
    // PLAY is red and active exactly while the list holds the number of teams wanted.
    void update_play_button();

    std::vector<std::shared_ptr<t_team_button>> w_teams;
    std::shared_ptr<t_button> w_selected;
    std::shared_ptr<t_button> w_play;
};

// The caption of the button to the picked teams: "SELECTED TEAMS" and the count of the target.
std::u16string selected_teams_text();
// Shows PLAY red and active, or grey and inactive, by the count of picked teams.
void update_play(t_button& play);
// One pick of a listed team (add_team), refused while the list already holds the number of teams
// wanted and the team is not among them: the counter then blinks on its full count until the next
// pick or un-pick goes through. The team's control after the pick.
int32_t pick_team(const t_team& team, t_button& counter);

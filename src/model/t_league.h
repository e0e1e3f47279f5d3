// A DIY league: 2 to 24 teams meeting 1 to 10 times, fixtures in the calendar file's order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/t_competition.h"
#include "model/t_match.h"

class t_league : public t_competition {
public:
    int32_t weather_effect = 0;     // stays 0: the match presentation draws each match's weather
    int32_t weather_intensity = 0;  // stays 0
    int32_t sky = 0;                // stays 0
    int32_t number_of_teams = 2;    // 2..24
    int32_t total_matches = 0;      // n x (n - 1) x rounds / 2, stored by the design screen
    int32_t rounds = 1;             // cycles, 1..10; home and away swap from one to the next
    int32_t points_for_a_win = 3;   // 2 or 3; a draw always gives 1
    // Every fixture of the league, all cycles in playing order.
    std::vector<std::shared_ptr<t_match>> calendar_current;

    t_league() { typ = 0; }

    // Keeps the list, shuffles it once for good and builds every fixture.
    void initialize(std::shared_ptr<t_team_list> list) override;
    // Fresh fixtures in the same team order; the teams' counters are left to the caller.
    void restart() override;
    std::u16string get_menu_title() override;

    // The current fixture.
    virtual std::shared_ptr<t_match> get_match();
    virtual void next_match();
    virtual void next_round();
    // The month follows the completed cycles from season_start to season_end.
    virtual void update_month();
    virtual void calendar_generate();
    // Records the current fixture's score, home goals first, into it and into both teams'
    // table counters. Does not move on to the next fixture.
    virtual void set_result(int32_t home_goals, int32_t away_goals);
};

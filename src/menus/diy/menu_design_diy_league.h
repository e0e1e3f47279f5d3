// Game mode 20: the form of a new DIY league (name, season or pitch type, time, teams, meetings,
// points for a win, substitutes, bench size) and the three team sources that hand it to team
// browsing.
#pragma once

#include <memory>

#include "core/t_game_mode.h"

class t_widget;
class t_input_button;

class MenuDesignDiyLeague : public t_game_mode {
public:
    // Makes the new league in `league`.
    MenuDesignDiyLeague();
    static const t_callback_table& callbacks();

    int32_t bc_update_league_name();
    int32_t bc_season_pitch_type();
    int32_t bc_season_start(int32_t step);
    int32_t bc_season_end(int32_t step);
    int32_t bc_pitch_type(int32_t step);
    int32_t bc_time();
    int32_t bc_number_of_teams(int32_t step);
    int32_t bc_play_each_time(int32_t step);
    int32_t bc_points_for_a_win();
    int32_t bc_substitutes(int32_t step);
    int32_t bc_bench_size(int32_t step);
    int32_t bc_club_teams();
    int32_t bc_national_teams();
    int32_t bc_custom_teams();
    // Drops the league and returns to the main menu.
    int32_t bc_exit();
    int32_t update_season_pitch_type_button();
    int32_t update_season_start_button();
    int32_t update_season_end_button();
    int32_t update_pitch_type_button();
    int32_t update_time_button();
    int32_t update_number_of_teams_button();
    int32_t update_play_each_time_button();
    int32_t update_points_for_a_win_button();
    int32_t update_substitutes_button();
    int32_t update_bench_size_button();

    std::shared_ptr<t_input_button> w_league_name;
    std::shared_ptr<t_widget> w_season_pitch_type;
    std::shared_ptr<t_widget> w_season_start;
    std::shared_ptr<t_widget> w_season_separator;
    std::shared_ptr<t_widget> w_season_end;
    std::shared_ptr<t_widget> w_pitch_type;
    std::shared_ptr<t_widget> w_time;
    std::shared_ptr<t_widget> w_number_of_teams;
    std::shared_ptr<t_widget> w_play_each_time;
    std::shared_ptr<t_widget> w_points_for_a_win;
    std::shared_ptr<t_widget> w_substitutes;
    std::shared_ptr<t_widget> w_bench_size;

private:
    // Common steps of the three team sources, ending with the switch to mode.
    void hand_over(int32_t mode);
};

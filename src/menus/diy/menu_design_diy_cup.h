// Game mode 28: the form of a new DIY cup (name, season or pitch type, time, substitutes, bench
// size), its rounds table (number of rounds, each round's legs and extra time, away goals) and
// the three team sources that hand it to team browsing.
#pragma once

#include <array>
#include <memory>

#include "core/t_game_mode.h"

class t_widget;
class t_input_button;

class MenuDesignDiyCup : public t_game_mode {
public:
    // Makes the new cup in `cup`.
    MenuDesignDiyCup();
    static const t_callback_table& callbacks();

    int32_t bc_update_cup_name();
    int32_t bc_season_pitch_type();
    int32_t bc_season_start(int32_t step);
    int32_t bc_season_end(int32_t step);
    int32_t bc_pitch_type(int32_t step);
    // Steps the away-goals rule forward (the selected button shows it).
    int32_t bc_away_goals();
    int32_t bc_time();
    // Steps the number of rounds 1..6 and rebuilds the rounds table.
    int32_t bc_rounds(int32_t step);
    int32_t bc_substitutes(int32_t step);
    int32_t bc_bench_size(int32_t step);
    // Toggle one round's legs, or step its extra time or penalties forward; row 0..5.
    int32_t bc_legs(int32_t row);
    int32_t bc_extra_time(int32_t row);
    int32_t bc_penalties(int32_t row);
    int32_t bc_club_teams();
    int32_t bc_national_teams();
    int32_t bc_custom_teams();
    // Drops the cup and returns to the main menu.
    int32_t bc_exit();
    // AWAY GOALS is offered only while a round in use has two legs.
    int32_t update_away_goals_visibility();

    std::shared_ptr<t_input_button> w_cup_name;
    std::shared_ptr<t_widget> w_season_start;
    std::shared_ptr<t_widget> w_season_separator;
    std::shared_ptr<t_widget> w_season_end;
    std::shared_ptr<t_widget> w_pitch_type;
    std::shared_ptr<t_widget> w_away_goals;
    std::shared_ptr<t_widget> w_substitutes;
    std::array<std::shared_ptr<t_widget>, 6> w_round_name;
    std::array<std::shared_ptr<t_widget>, 6> w_round_teams;
    std::array<std::shared_ptr<t_widget>, 6> w_round_legs;
    std::array<std::shared_ptr<t_widget>, 6> w_round_extra_time;
    std::array<std::shared_ptr<t_widget>, 6> w_round_penalties;

private:
    // The value buttons held in no public field; their callbacks rewrite them.
    std::shared_ptr<t_widget> w_season_pitch_type;
    std::shared_ptr<t_widget> w_time;
    std::shared_ptr<t_widget> w_rounds;
    std::shared_ptr<t_widget> w_bench_size;

    // The five cells of row i from the cup, shown only for a round in use.
    void update_round_row(int32_t i);
    void hand_over(int32_t mode);
};

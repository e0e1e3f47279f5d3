// Game mode 5: the set-up of a friendly match: substitutions and bench size, and the three
// ways to the teams (club, national and custom teams).
#pragma once

#include <memory>

#include "core/t_game_mode.h"

class t_button;

class MenuFriendly : public t_game_mode {
public:
    MenuFriendly();
    static const t_callback_table& callbacks();

    // Steps the substitutions within 2..bench size and writes the settings file.
    int32_t bc_substitutes(int32_t step);
    // Steps the bench size within 2..5, lowers the substitutions to fit and writes the settings file.
    int32_t bc_bench_size(int32_t step);
    // Each starts a new list of picked teams and opens its way to the teams.
    int32_t bc_club_teams();
    int32_t bc_national_teams();
    int32_t bc_custom_teams();
    void update_substitutes_button();
    void update_bench_size_button();

    std::shared_ptr<t_button> w_substitutes;
    std::shared_ptr<t_button> w_bench_size;
};

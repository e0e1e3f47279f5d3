// League fixtures, results and the season's months.
#include "model/t_league.h"

#include "core/common.h"
#include "core/lib_misc.h"
#include "platform/system.h"

// Builds every fixture of the league up front, then walks through them one at a time.
// calendar_generate reads team index pairs from the calendar table's block for n teams and calls
// next_match after each pair, which builds all cycles in order. It then rewinds current_match and
// current_round for play. next_match moves to the next cycle when a cycle's fixtures run out, and
// next_round sets the month to match. set_result writes a score into the current fixture and both
// teams' counters.
void t_league::initialize(std::shared_ptr<t_team_list> list) {
    t_competition::initialize(std::move(list));
    shuffle_list(*teams);
    calendar_generate();
}

void t_league::restart() {
    t_competition::restart();
    calendar_generate();
}

std::u16string t_league::get_menu_title() { return name; }

std::shared_ptr<t_match> t_league::get_match() {
    if (current_match < 0 || current_match >= static_cast<int32_t>(calendar_current.size()))
        plat::fatal("List index out of range");
    return calendar_current[current_match];
}

void t_league::next_match() {
    current_match += 1;
    int32_t n = number_of_teams;
    // A cycle holds n(n-1)/2 fixtures. For n = 4, after the sixth fixture of cycle 0, 2 x 6 == 1 x
    // 4 x 3, so the round advances.
    if (2 * current_match == (current_round + 1) * n * (n - 1)) next_round();
}

void t_league::next_round() {
    current_round += 1;
    update_month();
}

void t_league::update_month() {
    // The span wraps past December. For start 8 and end 4 the span is 8, so with 2 rounds, month 0
    // follows round 1.
    int32_t span = (season_end - season_start + 12) % 12;
    current_month = (season_start + span * current_round / rounds) % 12;
}

void t_league::calendar_generate() {
    int32_t n = number_of_teams;
    // A league the design screen could not have made would index past the calendar block.
    if (n < 2 || n > 24 || !teams || static_cast<int32_t>(teams->size()) != n || rounds < 1)
        plat::fatal("Invalid league: " + std::to_string(n) + " teams expected");
    calendar_current.clear();
    // The block of n teams follows those of 2 .. n-1 teams, c x (c - 1) bytes each.
    int32_t base = (n - 2) * (n - 1) * n / 3;
    while (current_round < rounds) {
        auto m = std::make_shared<t_match>();
        int32_t k = 2 * current_match - current_round * n * (n - 1);  // twice the index within the cycle
        int32_t i = calendar[base + k];
        int32_t j = calendar[base + k + 1];
        if (i < 0 || i >= n || j < 0 || j >= n) plat::fatal("Invalid calendar for " + std::to_string(n) + " teams");
        // Odd cycles swap home and away.
        if (current_round % 2 == 0)
            m->teams = {(*teams)[i], (*teams)[j]};
        else
            m->teams = {(*teams)[j], (*teams)[i]};
        calendar_current.push_back(m);
        next_match();
    }
    // Building the fixtures advanced the counters to the end, so they are reset to the first
    // fixture.
    current_match = 0;
    current_round = 0;
    update_month();
}

void t_league::set_result(int32_t home_goals, int32_t away_goals) {
    auto m = get_match();
    m->result = {home_goals, away_goals};
    m->teams[0]->update_statistics(home_goals, away_goals, points_for_a_win);
    m->teams[1]->update_statistics(away_goals, home_goals, points_for_a_win);
}

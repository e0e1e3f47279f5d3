// The teams picked so far with their control, and the orderings of teams and players that the
// selection screens, the league table and the top scorers use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class t_team;
class t_player;

using t_team_list = std::vector<std::shared_ptr<t_team>>;

// The teams picked so far, in the order first picked; null until a screen that begins a
// selection gives it a new empty list. An entry is known by its key and number together.
extern std::shared_ptr<t_team_list> team_list;

// The control (1 computer, 2 player, 3 coach) of the entry with exactly this key and number;
// 0 when the list has none.
int32_t inlist_team(const std::u16string& ext, int32_t number);
// Steps that entry's control: 1 -> 2, 2 -> 3, and 3 removes it. The new control, or 0 when the
// entry was removed or is not there.
int32_t delchg_team(const std::u16string& ext, int32_t number);
// One pick: a team not in the list is appended with control 1; one already there steps on.
// Returns the control after the pick, 0 when the pick removed it.
int32_t add_team(const std::u16string& name, const std::u16string& ext, int32_t number);

// Sorts by name, ascending by 16-bit code units (capitals before small letters); equal names
// keep their order.
int32_t sort_by_names(t_team_list& list);
// League-table order for a stable ascending sort: negative when a stands above b. Points, then
// goal difference, then goals scored, then name.
int32_t compare_teams_by_stats(const t_team& a, const t_team& b);
// Top-scorer order: more goals first, then the single name ascending.
int32_t compare_players_by_goals(const t_player& a, const t_player& b);

// The team list built on the selection screens, and the team and player orderings.
#include "model/lib_team_list.h"

#include <algorithm>

#include "model/t_player.h"
#include "model/t_team.h"

// Owned jointly by every holder of the pointer; add_team creates it on the first pick while it is
// still null.
std::shared_ptr<t_team_list> team_list;

namespace {

// Reduces compare's result to -1, 0 or 1, so callers can pass it straight on as an ordering
// result.
int32_t compare_names(const std::u16string& a, const std::u16string& b) {
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int32_t inlist_team(const std::u16string& ext, int32_t number) {
    if (!team_list) return 0;
    for (const auto& t : *team_list)
        if (t->ext == ext && t->number == number) return t->control;
    return 0;
}

// Only the first matching entry with control 1, 2 or 3 is stepped, and the loop returns at once,
// so the erase never leaves the loop holding an invalid iterator.
int32_t delchg_team(const std::u16string& ext, int32_t number) {
    if (!team_list) return 0;
    for (auto it = team_list->begin(); it != team_list->end(); ++it) {
        t_team& t = **it;
        if (t.ext != ext || t.number != number) continue;
        switch (t.control) {
            case CONTROL_COMPUTER:
                t.control = CONTROL_PLAYER;
                return CONTROL_PLAYER;
            case CONTROL_PLAYER:
                t.control = CONTROL_COACH;
                return CONTROL_COACH;
            case CONTROL_COACH:
                team_list->erase(it);
                return 0;
            default:  // an entry with no control of the cycle is passed over
                break;
        }
    }
    return 0;
}

int32_t add_team(const std::u16string& name, const std::u16string& ext, int32_t number) {
    // Example: a team picked three times returns 1, 2 and 3; a fourth pick removes it and returns
    // 0; a fifth appends it again with 1.
    if (inlist_team(ext, number) > 0) return delchg_team(ext, number);
    if (!team_list) team_list = std::make_shared<t_team_list>();
    auto t = std::make_shared<t_team>();
    t->name = name;
    t->ext = ext;
    t->number = number;
    t->control = CONTROL_COMPUTER;
    t->dev = -1;  // no input device yet
    team_list->push_back(t);
    return CONTROL_COMPUTER;
}

// The stable sort keeps entries with equal names in their existing order; the result is always 0.
int32_t sort_by_names(t_team_list& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return compare_names(a->name, b->name) < 0; });
    return 0;
}

// Returns differences, not -1/0/1. Example: a with 10 points and b with 13 gives 3, which is
// positive, so b stands above a. Only the sign carries meaning.
int32_t compare_teams_by_stats(const t_team& a, const t_team& b) {
    if (a.points != b.points) return b.points - a.points;
    int32_t da = a.goals_for - a.goals_against;
    int32_t db = b.goals_for - b.goals_against;
    if (da != db) return db - da;
    if (a.goals_for != b.goals_for) return b.goals_for - a.goals_for;
    return compare_names(a.name, b.name);
}

// Unlike compare_teams_by_stats, this gives only -1, 0 or 1. Example: 5 goals against 3 gives -1,
// so a comes first.
int32_t compare_players_by_goals(const t_player& a, const t_player& b) {
    if (a.goals != b.goals) return a.goals < b.goals ? 1 : -1;
    return compare_names(a.get_single_name(), b.get_single_name());
}

// Picking teams, and the orderings of the selection screens, the league table and the scorers.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/lib_team_list.h"
#include "model/t_team.h"

namespace {

// Collects each team's name in list order, so a whole ordering is checked with one vector
// comparison.
std::vector<std::u16string> names(const t_team_list& l) {
    std::vector<std::u16string> out;
    for (const auto& t : l) out.push_back(t->name);
    return out;
}

// Sets only the name and the three league figures; each defaults to 0, so a tie-break row gives
// only the figures it compares.
std::shared_ptr<t_team> team_named(const std::u16string& name, int points = 0, int gf = 0, int ga = 0) {
    auto t = std::make_shared<t_team>();
    t->name = name;
    t->points = points;
    t->goals_for = gf;
    t->goals_against = ga;
    return t;
}

}  // namespace

// Five picks of one key and number return 1, 2, 3, 0 and then 1 again; afterwards the list holds
// one entry whose control is 1, with dev -1, zero points and no players.
TEST(TeamList, PickingCyclesThroughTheControls) {
    team_list = std::make_shared<t_team_list>();
    EXPECT_EQ(inlist_team(u"zrl", 4), 0);
    for (int expected : {1, 2, 3, 0, 1}) EXPECT_EQ(add_team(u"ORVALE", u"zrl", 4), expected);
    ASSERT_EQ(team_list->size(), 1u);
    const t_team& e = *team_list->front();
    EXPECT_EQ(e.control, 1);
    EXPECT_EQ(e.dev, -1);
    EXPECT_EQ(e.name, u"ORVALE");
    EXPECT_EQ(e.points, 0);
    EXPECT_TRUE(e.players.empty());
}

// An entry is found by its key and its number together: the same key with another number, or
// another key with the same number, makes a separate entry.
TEST(TeamList, EntriesAreKeyAndNumberTogether) {
    team_list = std::make_shared<t_team_list>();
    add_team(u"A", u"zrl", 1);
    add_team(u"B", u"zrl", 2);
    add_team(u"C", u"abc", 1);
    EXPECT_EQ(team_list->size(), 3u);
    EXPECT_EQ(inlist_team(u"ZRL", 1), 0);  // keys compare exactly
    EXPECT_EQ(delchg_team(u"ZRL", 1), 0);
    EXPECT_EQ(delchg_team(u"zrl", 9), 0);
    add_team(u"B", u"zrl", 2);
    add_team(u"B", u"zrl", 2);
    EXPECT_EQ(add_team(u"B", u"zrl", 2), 0);  // the middle one goes
    EXPECT_EQ(names(*team_list), (std::vector<std::u16string>{u"A", u"C"}));
    // With team_list null a lookup reports 0 instead of failing.
    team_list.reset();
    EXPECT_EQ(inlist_team(u"zrl", 1), 0);
    EXPECT_EQ(add_team(u"A", u"zrl", 1), 1);  // a pick with no list yet starts one
}

// The expected order follows character codes: every upper-case name comes before "beta", and "A"
// comes before "AL", of which it is a prefix.
TEST(TeamList, SortByNames) {
    t_team_list empty;
    sort_by_names(empty);
    EXPECT_TRUE(empty.empty());
    // Kept by pointer because the two "SAME" teams can be told apart only by identity, not by
    // name.
    auto first = team_named(u"SAME");
    t_team_list l = {team_named(u"beta"), team_named(u"Beta"), first,
                     team_named(u"AL"),   team_named(u"A"),    team_named(u"SAME")};
    sort_by_names(l);
    EXPECT_EQ(names(l), (std::vector<std::u16string>{u"A", u"AL", u"Beta", u"SAME", u"SAME", u"beta"}));
    EXPECT_EQ(l[3], first);  // equal names keep their order
}

// A negative result places a first. The rows check in turn: more points first; at equal points the
// larger goal difference (+2 over +1); at equal difference more goals scored (5 over 4); then the
// name (A before B). Identical figures and names give 0.
TEST(TeamList, LeagueTableOrder) {
    struct row {
        std::shared_ptr<t_team> a, b;
        int sign;
    };
    for (const row& r : {row{team_named(u"X", 5), team_named(u"Y", 3), -1},
                         row{team_named(u"X", 3, 10, 8), team_named(u"Y", 3, 4, 3), -1},
                         row{team_named(u"X", 3, 4, 4), team_named(u"Y", 3, 5, 5), 1},
                         row{team_named(u"B", 3, 2, 2), team_named(u"A", 3, 2, 2), 1},
                         row{team_named(u"A", 3, 2, 2), team_named(u"A", 3, 2, 2), 0}}) {
        int c = compare_teams_by_stats(*r.a, *r.b);
        // Only the sign is compared. The name is narrowed unit by unit for the failure message,
        // which suits the ASCII names here.
        EXPECT_EQ((c > 0) - (c < 0), r.sign) << std::string(r.a->name.begin(), r.a->name.end());
    }
}

// More goals place a player first, so a with 3 against b with 5 gives a positive result. At equal
// goals players go by surname, or by first name where the surname is empty: LARS, MORROW, NOLL.
TEST(TeamList, TopScorerOrder) {
    t_player a, b, c;
    a.goals = 3;
    b.goals = 5;
    EXPECT_GT(compare_players_by_goals(a, b), 0);
    EXPECT_LT(compare_players_by_goals(b, a), 0);
    a.goals = b.goals = c.goals = 2;
    a.surname = u"MORROW";
    b.name = u"LARS";  // no surname: placed by his first name
    c.surname = u"NOLL";
    std::vector<t_player*> v = {&c, &a, &b};
    // compare_players_by_goals returns a three-way int, so the lambda turns it into the strict
    // less-than that std::stable_sort needs.
    std::stable_sort(v.begin(), v.end(), [](auto* x, auto* y) { return compare_players_by_goals(*x, *y) < 0; });
    EXPECT_EQ(v, (std::vector<t_player*>{&b, &a, &c}));
}

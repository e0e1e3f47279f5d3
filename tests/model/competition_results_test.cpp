// Simulated scores and scorers, and the price rating of a fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "competition_fixtures.h"
#include "model/data_goals_probability.h"
#include "model/lib_results.h"
#include "platform/system.h"

using namespace comp_test;

namespace {

// Eleven players of the given role sharing `total` skill points over the five skills that the
// strength of that role counts (7 at most per skill).
std::shared_ptr<t_team> team_of_strength(int32_t role, int total) {
    std::vector<player_spec> specs;
    for (int i = 0; i < 11; ++i) {
        int skills[5] = {};
        for (int& s : skills) {
            s = std::min(total, 7);
            total -= s;
        }
        player_spec p{role, skills[0], 0, 0};
        if (role == 7) {  // attackers: heading, finishing, speed, shooting, ball control
            p.fi = skills[1];
            p.sp = skills[2];
            p.sh = skills[3];
            p.bc = skills[4];
        } else {  // defenders: heading, tackling, passing, speed, ball control
            p.ta = skills[1];
            p.pa = skills[2];
            p.sp = skills[3];
            p.bc = skills[4];
        }
        specs.push_back(p);
    }
    return make_team(u"S", specs);
}

// Attackers with this offense against defenders with this defense.
struct pairing {
    std::shared_ptr<t_team> a, b;
};
pairing with_difference(int diff) {
    return {team_of_strength(7, std::max(diff, 0)), team_of_strength(3, std::max(-diff, 0))};
}

std::array<int32_t, 7> working_row() {
    std::array<int32_t, 7> r;
    std::copy(goals_probability[11].begin(), goals_probability[11].end(), r.begin());
    return r;
}

// The goals that draw r gives on a working row: the first g whose running sum reaches r.
int goals_for_draw(const std::array<int32_t, 7>& row, int r) {
    int sum = 0;
    for (int g = 0; g < 7; ++g)
        if ((sum += row[g]) >= r) return g;
    return 6;
}

}  // namespace

TEST(SimulatedResults, StrengthsCountOnlyTheirRolesAndDropStars) {
    // A winger counts in attack only, a midfielder in both, a back in defence only.
    auto t = make_team(u"A", {{4, 1, 2, 3, 4, 5, 6, 7},    // RW: he 1 fi 3 sp 6 sh 2 bc 7 = 19
                              {6, 9, 1, 1, 1, 1, 1, 1},    // M, heading 9 is a star of level 1
                              {1, 2, 2, 2, 2, 2, 2, 2}});  // RB: ta 2 he 2 pa 2 sp 2 bc 2 = 10
    EXPECT_EQ(offense(*t), 19 + 5);
    EXPECT_EQ(defense(*t), 5 + 10);
    auto p = with_difference(385);
    EXPECT_EQ(offense(*p.a), 385);
    EXPECT_EQ(defense(*p.b), 0);
}

TEST(SimulatedResults, WorkingRowInterpolatesAndTheLastCellTakesTheRounding) {
    struct {
        int diff;
        std::array<int32_t, 7> row;
    } cases[] = {
        {30, {175, 400, 215, 175, 17, 13, 5}},
        {-210, {800, 155, 38, 6, 2, 1, -2}},
        {0, {220, 410, 190, 150, 15, 10, 5}},
        {-300, {1000, 0, 0, 0, 0, 0, 0}},
        {300, {0, 100, 150, 200, 200, 200, 150}},
        // Beyond the table's reach the nearest end row is used, never a row outside it.
        {385, {0, 100, 150, 200, 200, 200, 150}},
        {-385, {1000, 0, 0, 0, 0, 0, 0}},
    };
    for (auto& c : cases) {
        auto p = with_difference(c.diff);
        generate_score(*p.a, *p.b, 0);
        EXPECT_EQ(working_row(), c.row) << c.diff;
    }
    auto p = with_difference(61);
    generate_score(*p.a, *p.b, 0);
    EXPECT_EQ(working_row()[6], 8);
}

TEST(SimulatedResults, DrawMapsToGoalsByTheRunningSum) {
    for (int diff : {30, 61, -210, -300, 300, 385, -385, 150, -90}) {
        auto p = with_difference(diff);
        for (int seed = 1; seed <= 60; ++seed) {
            plat::rnd_seed(seed);
            int r = plat::rnd_int(1, 1000);
            plat::rnd_seed(seed);
            int k = generate_score(*p.a, *p.b, 0);
            EXPECT_EQ(k, goals_for_draw(working_row(), r)) << diff << " seed " << seed;
            plat::rnd_seed(seed);
            EXPECT_EQ(generate_score(*p.a, *p.b, 1), k / 3) << diff << " seed " << seed;
        }
    }
    // The worked example's thresholds.
    std::array<int32_t, 7> row = {175, 400, 215, 175, 17, 13, 5};
    int bounds[][2] = {{1, 0},   {175, 0}, {176, 1}, {575, 1}, {576, 2}, {790, 2}, {791, 3},
                       {965, 3}, {966, 4}, {982, 4}, {983, 5}, {995, 5}, {996, 6}, {1000, 6}};
    for (auto& b : bounds) EXPECT_EQ(goals_for_draw(row, b[0]), b[1]) << b[0];
}

TEST(SimulatedResults, EndsOfTheTable) {
    plat::rnd_seed(11);
    auto weak = with_difference(-300), strong = with_difference(300);
    auto weakest = with_difference(-385), strongest = with_difference(385);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(generate_score(*weak.a, *weak.b, 0), 0);
        EXPECT_EQ(generate_score(*weakest.a, *weakest.b, 0), 0);
        EXPECT_GT(generate_score(*strong.a, *strong.b, 0), 0);
        int g = generate_score(*strongest.a, *strongest.b, 0);
        EXPECT_TRUE(g >= 1 && g <= 6) << g;
        int e = generate_score(*strongest.a, *strongest.b, 1);
        EXPECT_TRUE(e >= 0 && e <= 2) << e;
    }
}

namespace {
// Goalkeeper 0, four defenders weighing 4, four midfielders 14 (one with a starred heading),
// two attackers 44: total 160.
std::vector<player_spec> worked_eleven() {
    return {{0, 0, 0, 0}, {3, 2, 1, 1}, {3, 2, 1, 1}, {3, 2, 1, 1}, {3, 2, 1, 1}, {6, 11, 3, 3},
            {6, 3, 3, 3}, {6, 3, 3, 3}, {6, 3, 3, 3}, {7, 4, 5, 5}, {7, 4, 5, 5}};
}
const int worked_weights[11] = {0, 4, 4, 4, 4, 14, 14, 14, 14, 44, 44};

std::vector<int> goals_of(const t_team& t) {
    std::vector<int> g;
    for (auto& p : t.players) g.push_back(p->goals);
    return g;
}
}  // namespace

TEST(SimulatedResults, ScorerIsFoundByTheRemainderWalk) {
    for (int seed = 1; seed <= 80; ++seed) {
        auto t = make_team(u"A", worked_eleven());
        plat::rnd_seed(seed);
        int r = plat::rnd_int(1, 160);
        int remainder = 160, expected = -1;
        for (int i = 0; i < 11 && expected < 0; ++i)
            if ((remainder -= worked_weights[i]) < r) expected = i;
        plat::rnd_seed(seed);
        EXPECT_EQ(generate_scorers(*t, 1), 0);
        std::vector<int> want(11, 0);
        want[expected] = 1;
        EXPECT_EQ(goals_of(*t), want) << "seed " << seed;
    }
}

TEST(SimulatedResults, ScorerChancesFollowTheWeightsInAnyOrder) {
    auto specs = worked_eleven();
    std::reverse(specs.begin(), specs.end());
    auto t = make_team(u"A", specs);
    // A bench of star attackers is never credited.
    for (int i = 0; i < 5; ++i) specs.push_back({7, 15, 15, 15});
    auto with_bench = make_team(u"B", specs);
    plat::rnd_seed(5);
    generate_scorers(*t, 16000);
    generate_scorers(*with_bench, 16000);
    auto g = goals_of(*t);
    EXPECT_EQ(g[10], 0);  // the goalkeeper, now last
    EXPECT_NEAR(g[0], 4400, 250);
    EXPECT_NEAR(g[1], 4400, 250);
    EXPECT_NEAR(g[6] + g[7] + g[8] + g[9], 1600, 200);
    auto gb = goals_of(*with_bench);
    for (int i = 11; i < 16; ++i) EXPECT_EQ(gb[i], 0);
}

TEST(SimulatedResults, NoGoalsOrNoWeightsDrawNothing) {
    auto t = make_team(u"A", worked_eleven());
    auto blank = make_team(u"B", std::vector<player_spec>(11, {3, 0, 0, 0, 7, 7, 7, 7}));
    plat::rnd_seed(9);
    int first = plat::rnd_int(1, 1000);
    plat::rnd_seed(9);
    EXPECT_EQ(generate_scorers(*t, 0), 0);
    EXPECT_EQ(generate_scorers(*blank, 3), 0);  // nobody can score: no one is credited
    EXPECT_EQ(plat::rnd_int(1, 1000), first);
    EXPECT_EQ(goals_of(*t), std::vector<int>(11, 0));
    EXPECT_EQ(goals_of(*blank), std::vector<int>(11, 0));
}

TEST(SimulatedResults, PriceRatings) {
    std::vector<player_spec> dear(11, {3, 0, 0, 0}), cheap(11, {3, 0, 0, 0});
    for (auto& p : dear) p.price = 30;
    for (auto& p : cheap) p.price = 15;
    cheap.push_back({3, 0, 0, 0, 0, 0, 0, 0, 49});  // the bench does not count
    auto a = make_team(u"A", dear), b = make_team(u"B", cheap);
    EXPECT_FLOAT_EQ(rank_team(*a), 6.0f);
    EXPECT_FLOAT_EQ(rank_team(*b), 3.0f);
    EXPECT_DOUBLE_EQ(rank_match(*a, *b), 4.0);
    EXPECT_DOUBLE_EQ(rank_match(*b, *a), 5.0);
    // Fewer than eleven still divide by eleven.
    auto few = make_team(u"C", std::vector<player_spec>(5, {3, 0, 0, 0, 0, 0, 0, 0, 49}));
    EXPECT_FLOAT_EQ(rank_team(*few), 5 * 9.8f / 11.0f);
}

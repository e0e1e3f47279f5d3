// The DIY league: fixtures from the calendar, results into the table, months of the season.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "competition_fixtures.h"
#include "model/lib_results.h"
#include "model/lib_team_list.h"
#include "model/t_league.h"
#include "platform/system.h"

using namespace comp_test;

namespace {

// Fills the calendar before initialize, which takes its fixtures from it; without a list handed
// in, a fresh one of n teams is made.
std::shared_ptr<t_league> new_league(int n, int rounds, std::shared_ptr<t_team_list> list = nullptr) {
    fill_calendar();
    auto l = std::make_shared<t_league>();
    l->number_of_teams = n;
    l->rounds = rounds;
    l->initialize(list ? list : make_teams(n));
    return l;
}

// Plays every fixture by simulation as the hub does, checking each cycle meets every pair once.
void play_through(t_league& l) {
    int n = l.number_of_teams;
    // Fixtures in one cycle, one per pair of teams: 3 teams give 3, and 24 teams give 276, the
    // size checked further down.
    int per_cycle = n * (n - 1) / 2;
    std::set<std::pair<t_team*, t_team*>> pairs;
    for (int f = 0; f < per_cycle * l.rounds; ++f) {
        // current_match counts fixtures across all cycles, while current_round counts completed
        // cycles; for 3 teams and f = 4 that is round 4 / 3 = 1.
        ASSERT_EQ(l.current_match, f);
        ASSERT_EQ(l.current_round, f / per_cycle);
        auto m = l.get_match();
        // The pair is ordered by address, so a return fixture with home and away swapped counts as
        // the same pair.
        t_team* a = std::min(m->teams[0].get(), m->teams[1].get());
        t_team* b = std::max(m->teams[0].get(), m->teams[1].get());
        ASSERT_NE(a, b);
        EXPECT_TRUE(pairs.insert({a, b}).second) << "pair met twice in a cycle";
        int h = generate_score(*m->teams[0], *m->teams[1], 0);
        int g = generate_score(*m->teams[1], *m->teams[0], 0);
        // The result is set before next_match, because set_result writes to the fixture that is
        // current.
        l.set_result(h, g);
        generate_scorers(*m->teams[0], h);
        generate_scorers(*m->teams[1], g);
        EXPECT_EQ(m->result, (std::vector<int32_t>{h, g}));
        l.next_match();
        // At the end of each cycle every pair has met exactly once; the set is emptied so that the
        // next cycle is checked the same way.
        if ((f + 1) % per_cycle == 0) {
            EXPECT_EQ(pairs.size(), static_cast<size_t>(per_cycle));
            pairs.clear();
        }
    }
    EXPECT_EQ(l.current_round, l.rounds);
    EXPECT_EQ(l.current_match, per_cycle * l.rounds);
}

// Points, goals and matches of the table agree with the fixtures' results.
void check_table(const t_league& l) {
    // The expected rows are built from the stored fixture results alone, independently of what
    // set_result added to the teams.
    std::map<const t_team*, std::array<int, 6>> want;  // won, drawn, lost, for, against, points
    for (auto& m : l.calendar_current) {
        ASSERT_EQ(m->result.size(), 2u);
        for (int s = 0; s < 2; ++s) {
            auto& w = want[m->teams[s].get()];
            int gf = m->result[s], ga = m->result[1 - s];
            // Slot 0, 1 or 2 is chosen by comparing the two scores: 2 to 1 adds a win, 1 to 1 a
            // draw and 0 to 1 a loss.
            w[gf > ga ? 0 : gf == ga ? 1 : 2] += 1;
            w[3] += gf;
            w[4] += ga;
            w[5] += gf > ga ? l.points_for_a_win : gf == ga ? 1 : 0;
        }
    }
    for (auto& t : *l.teams) {
        auto& w = want[t.get()];
        EXPECT_EQ((std::array<int, 6>{t->won, t->drawn, t->lost, t->goals_for, t->goals_against, t->points}), w)
            << plat::u16_to_utf8(t->name);
        // Each team meets every other team once per cycle, so 5 teams over 2 rounds play 4 x 2 = 8
        // matches each.
        EXPECT_EQ(t->won + t->drawn + t->lost, (l.number_of_teams - 1) * l.rounds);
    }
}

}  // namespace

TEST(League, TwoTeamsOneCycle) {
    auto list = make_teams(2);
    auto l = new_league(2, 1, list);
    // Pointer equality: the league keeps the shared list itself rather than a copy of it.
    EXPECT_EQ(l->teams, list);  // the very list handed over
    ASSERT_EQ(l->calendar_current.size(), 1u);
    auto m = l->get_match();
    // Calendar entries are indices into the team list; the two-team block is calendar[0] and
    // calendar[1].
    EXPECT_EQ(m->teams[0], (*l->teams)[calendar[0]]);
    EXPECT_EQ(m->teams[1], (*l->teams)[calendar[1]]);
    l->set_result(1, 0);
    EXPECT_EQ(l->current_match, 0);  // a result does not move on
    l->next_match();
    EXPECT_EQ(l->current_round, 1);
    EXPECT_EQ(l->current_match, 1);
    EXPECT_EQ(l->current_month, l->season_end);
}

TEST(League, SecondCycleSwapsHomeAndAway) {
    auto l = new_league(3, 2);
    ASSERT_EQ(l->calendar_current.size(), 6u);
    for (int f = 0; f < 3; ++f) {
        auto& a = l->calendar_current[f];
        auto& b = l->calendar_current[f + 3];
        // The three-team block starts at calendar[2], with two entries per fixture, so fixture f
        // reads entries 2 + 2f and 3 + 2f.
        EXPECT_EQ(a->teams[0], (*l->teams)[calendar[2 + 2 * f]]);
        EXPECT_EQ(a->teams[1], (*l->teams)[calendar[2 + 2 * f + 1]]);
        EXPECT_EQ(b->teams[0], a->teams[1]);
        EXPECT_EQ(b->teams[1], a->teams[0]);
    }
    EXPECT_EQ(l->current_month, 7);
    for (int f = 0; f < 3; ++f) l->next_match();
    EXPECT_EQ(l->current_round, 1);
    EXPECT_EQ(l->current_month, 11);  // AUGUST + 9 months x 1 / 2
}

TEST(League, TwentyFourTeamsUseTheLastCalendarBlock) {
    // The 24-team block runs from entry 4048 to 4599: 276 fixtures take 552 entries, and 4048 +
    // 551 = 4599.
    calendar[4048] = 23;  // the fill below rewrites it; a stale value would show
    auto l = new_league(24, 1);
    ASSERT_EQ(l->calendar_current.size(), 276u);
    EXPECT_EQ(l->calendar_current[0]->teams[0], (*l->teams)[calendar[4048]]);
    EXPECT_EQ(l->calendar_current[275]->teams[1], (*l->teams)[calendar[4599]]);
}

TEST(League, PlayedThroughBySimulationTheTableAddsUp) {
    struct {
        int n, rounds, pts;
    } cases[] = {{2, 1, 3}, {2, 3, 2}, {5, 2, 3}, {24, 1, 3}, {24, 2, 2}};
    for (auto& c : cases) {
        // Seeding from the case makes each case's scores repeatable.
        plat::rnd_seed(c.n * 100 + c.rounds);
        auto teams = make_teams(c.n);
        for (auto& t : *teams)  // an eleven that can score
            for (int i = 0; i < 11; ++i) {
                auto p = t->new_player();
                // Index 0 gets role 0, indices 1 to 4 role 3, indices 5 to 8 role 6, and the last
                // two role 7.
                p->pt = i == 0 ? 0 : i < 5 ? 3 : i < 9 ? 6 : 7;
                // The value varies with the player's place and the team's name, and the modulo
                // keeps it within 0 to 7.
                p->he = p->sh = p->fi = p->sp = p->bc = p->ta = p->pa = (i * 3 + t->name[2]) % 8;
            }
        fill_calendar();
        t_league l;
        l.number_of_teams = c.n;
        l.rounds = c.rounds;
        l.points_for_a_win = c.pts;
        l.initialize(teams);
        SCOPED_TRACE(testing::Message() << c.n << " teams x" << c.rounds);
        play_through(l);
        check_table(l);
        // The table as the hub sorts it: points, goal difference, goals scored, name.
        auto table = *teams;
        std::stable_sort(table.begin(), table.end(),
                         [](const auto& a, const auto& b) { return compare_teams_by_stats(*a, *b) < 0; });
        for (size_t i = 1; i < table.size(); ++i) {
            auto& u = *table[i - 1];
            auto& v = *table[i];
            auto key = [](const t_team& t) {
                // Negating the numbers turns ascending tuple order into most points, then best
                // goal difference, then most goals first, with names rising last.
                return std::make_tuple(-t.points, -(t.goals_for - t.goals_against), -t.goals_for, t.name);
            };
            EXPECT_LE(key(u), key(v));
        }
        int goals = 0, scored = 0;
        for (auto& t : *teams) {
            goals += t->goals_for;
            for (auto& p : t->players) scored += p->goals;
        }
        EXPECT_EQ(scored, goals);  // every goal has a scorer
    }
}

TEST(League, PointsForResults) {
    struct {
        int h, a, pts, home_points, away_points;
    } cases[] = {{0, 0, 3, 1, 1}, {2, 2, 2, 1, 1}, {3, 1, 2, 2, 0}, {3, 1, 3, 3, 0}, {0, 1, 3, 0, 3}};
    for (auto& c : cases) {
        auto l = new_league(2, 1);
        l->points_for_a_win = c.pts;
        l->set_result(c.h, c.a);
        auto m = l->get_match();
        EXPECT_EQ(m->teams[0]->points, c.home_points);
        EXPECT_EQ(m->teams[1]->points, c.away_points);
        EXPECT_EQ(m->teams[0]->goals_for, c.h);
        EXPECT_EQ(m->teams[0]->goals_against, c.a);
    }
}

TEST(League, MonthsFollowTheCompletedCycles) {
    auto l = new_league(2, 4);
    std::vector<int> months;
    for (int f = 0; f < 4; ++f) {
        months.push_back(l->current_month);
        l->next_match();
    }
    months.push_back(l->current_month);
    // Each month is 7 + 9c/4 in integer steps, taken modulo 12: c = 3 gives 13, which shows as 1,
    // and c = 4 gives 16, which shows as 4.
    EXPECT_EQ(months, (std::vector<int>{7, 9, 11, 1, 4}));  // span 9: 7 + 9c/4
    // With the start equal to the end the span is zero, so the month never moves.
    l->season_start = l->season_end = 3;
    l->restart();
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(l->current_month, 3);
        l->next_match();
    }
    EXPECT_EQ(l->current_month, 3);
}

TEST(League, RestartKeepsTheTeamOrder) {
    auto l = new_league(6, 1);
    auto first = l->get_match()->teams;
    auto order = *l->teams;
    // Six teams play 6 x 5 / 2 = 15 fixtures, which completes the single cycle.
    for (int f = 0; f < 15; ++f) {
        l->set_result(1, 1);
        l->next_match();
    }
    l->ended = 1;
    l->restart();
    EXPECT_EQ(*l->teams, order);
    EXPECT_EQ(l->ended, 0);
    EXPECT_EQ(l->current_match, 0);
    EXPECT_EQ(l->current_month, l->season_start);
    // Restart replays the same first fixture with its result cleared.
    EXPECT_EQ(l->get_match()->teams, first);
    EXPECT_TRUE(l->get_match()->result.empty());
}

TEST(League, PastTheLastFixtureIsAnError) {
    auto l = new_league(2, 1);
    // After the only fixture current_match is 1, past the end of the list, so get_match stops the
    // program.
    l->next_match();
    EXPECT_EXIT(l->get_match(), testing::ExitedWithCode(255), "List index out of range");
}

TEST(League, FixturesNeedTheDesignedNumberOfTeams) {
    fill_calendar();
    // A team list whose size differs from number_of_teams is refused.
    EXPECT_EXIT(
        {
            t_league l;
            l.number_of_teams = 4;
            l.initialize(make_teams(3));
        },
        testing::ExitedWithCode(255), "Invalid league");
    EXPECT_EXIT(
        {
            calendar[2] = 7;  // a calendar entry beyond three teams
            t_league l;
            l.number_of_teams = 3;
            l.initialize(make_teams(3));
        },
        testing::ExitedWithCode(255), "Invalid calendar");
}

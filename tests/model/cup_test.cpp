// The DIY cup: rounds and their names, the draw, legs and replays, titles, the progress lines
// and whole cups played through by simulation.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "competition_fixtures.h"
#include "model/lib_results.h"
#include "model/t_cup.h"
#include "platform/system.h"

using namespace comp_test;

namespace {

// The settings are written to every entry of `round`, including the ones past the final. This
// happens after `set_rounds`, so they are not left at the defaults.
std::shared_ptr<t_cup> new_cup(int rounds, int legs = 1, int extra_time = 1, int penalties = 0) {
    auto c = std::make_shared<t_cup>();
    c->name = u"CUP";
    c->set_rounds(rounds);
    for (auto& r : c->round) {
        r.legs = legs;
        r.extra_time = extra_time;
        r.penalties = penalties;
    }
    return c;
}

std::vector<std::string> names_of_rounds(const t_cup& c) {
    std::vector<std::string> v;
    for (auto& r : c.round) v.push_back(utf8(r.name));
    return v;
}

// `round` has six entries; those past the final hold 1 for the winner and then 0, as
// NewCupHasFourRounds shows.
std::vector<int> teams_of_rounds(const t_cup& c) {
    std::vector<int> v;
    for (auto& r : c.round) v.push_back(r.teams);
    return v;
}

// Plays every tie of the current leg with the same score after 90 minutes and moves on.
void play_leg(t_cup& c, int g0, int g1) {
    // Read once before the loop, because the last `next_match` of a leg may replace
    // `calendar_current`. The loop therefore plays exactly the ties of the current leg.
    size_t n = c.calendar_current.size();
    for (size_t i = 0; i < n; ++i) {
        c.set_result(g0, g1, 0);
        c.next_match();
    }
}

}  // namespace

// The defaults are four rounds with 16, 8, 4 and 2 teams, then 1 for the winner and 0 for the
// unused sixth entry.
TEST(Cup, NewCupHasFourRounds) {
    translations tr;
    t_cup c;
    EXPECT_EQ(c.typ, 1);
    EXPECT_EQ(c.rounds, 4);
    EXPECT_EQ(c.away_goals, 0);
    EXPECT_EQ(c.weather_effect, 4);
    EXPECT_TRUE(c.calendar_current.empty());
    EXPECT_EQ(teams_of_rounds(c), (std::vector<int>{16, 8, 4, 2, 1, 0}));
    for (auto& r : c.round) {
        EXPECT_EQ(r.legs, 1);
        EXPECT_EQ(r.extra_time, 1);
        EXPECT_EQ(r.penalties, 0);
    }
    // Names come through the translation, which was not there when the cup was made.
    c.update_round_names();
    EXPECT_EQ(names_of_rounds(c),
              (std::vector<std::string>{"FIRST ROUND", "QUARTER-FINAL", "SEMI-FINAL", "FINAL", "", ""}));
}

// For n rounds, round i gets 2^(n-i) teams; for example, 6 rounds give 64 teams down to 2.
TEST(Cup, SetRoundsGivesTeamsAndNames) {
    translations tr;
    t_cup c;
    c.set_rounds(1);
    EXPECT_EQ(c.round[0].teams, 2);
    EXPECT_EQ(c.round[1].teams, 1);
    EXPECT_EQ(utf8(c.round[0].name), "FINAL");
    c.set_rounds(6);
    EXPECT_EQ(teams_of_rounds(c), (std::vector<int>{64, 32, 16, 8, 4, 2}));
    EXPECT_EQ(names_of_rounds(c), (std::vector<std::string>{"FIRST ROUND", "SECOND ROUND", "THIRD ROUND",
                                                            "QUARTER-FINAL", "SEMI-FINAL", "FINAL"}));
    // Only the entries up to the final are renamed, so entries 4 and 5 keep "SEMI-FINAL" and
    // "FINAL" from the six-round call.
    c.set_rounds(4);  // the names past the final stay as they were
    EXPECT_EQ(names_of_rounds(c),
              (std::vector<std::string>{"FIRST ROUND", "QUARTER-FINAL", "SEMI-FINAL", "FINAL", "SEMI-FINAL", "FINAL"}));
    c.set_rounds(2);
    // Entries past the winner's entry are zeroed, so a cup that is shrunk does not keep the larger
    // team counts.
    EXPECT_EQ(teams_of_rounds(c), (std::vector<int>{4, 2, 1, 0, 0, 0}));
    c.set_rounds(3);
    // Three rounds start at 8 teams, so the first round is already named after its stage.
    EXPECT_EQ(names_of_rounds(c)[0], "QUARTER-FINAL");
}

// `initialize` keeps the cup's pointer to `list` with its order unchanged. It draws 8 ties, each
// with fresh results, and leaves the queue of qualified teams empty.
TEST(Cup, DrawPairsEveryTeamOnce) {
    plat::rnd_seed(4);
    testing::internal::CaptureStdout();
    auto c = new_cup(4);
    auto list = make_teams(16);
    auto order = *list;
    c->initialize(list);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(c->teams, list);
    EXPECT_EQ(*c->teams, order);  // only the draw is shuffled, not the cup's list
    ASSERT_EQ(c->calendar_current.size(), 8u);
    std::set<t_team*> seen;
    for (auto& m : c->calendar_current) {
        EXPECT_TRUE(m->result.empty() && m->old_result.empty() && !m->qualified);
        // `insert(...).second` is false for a team seen before, so a team drawn twice fails here.
        for (auto& t : m->teams) EXPECT_TRUE(seen.insert(t.get()).second);
    }
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_TRUE(c->qualified_teams.empty());

    // A draw of one team gives no tie.
    t_cup one;
    // `calendar_generate` pairs whatever is in `qualified_teams`, so one team leaves no opponent.
    one.qualified_teams = *make_teams(1);
    one.calendar_generate();
    EXPECT_TRUE(one.calendar_current.empty());
}

// After A 2-1 B, the second leg puts B at home. `old_result` keeps {2, 1} in the first leg's
// order, while the status reads 1-2 from the new home side.
TEST(Cup, SecondLegSwapsTheSidesAndShowsTheFirstLeg) {
    translations tr;
    testing::internal::CaptureStdout();
    auto c = new_cup(1, 2);
    c->initialize(make_teams(2));
    auto m = c->get_match();
    auto a = m->teams[0], b = m->teams[1];
    c->set_result(2, 1, 0);
    EXPECT_EQ(c->play_extra_time(), 0);
    EXPECT_EQ(c->play_penalties(), 0);
    c->next_match();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(c->current_leg, 1);
    ASSERT_EQ(c->calendar_current.size(), 1u);
    EXPECT_EQ(c->get_match(), m);
    EXPECT_EQ(m->teams[0], b);
    EXPECT_EQ(m->teams[1], a);
    EXPECT_EQ(m->old_result, (std::vector<int32_t>{2, 1}));
    EXPECT_TRUE(m->result.empty());
    EXPECT_TRUE(m->result_after90.empty());
    EXPECT_EQ(utf8(m->status), "1ST LEG 1-2");
}

// Without extra time, a 2-2 sends only the fourth tie to a replay, with its sides swapped.
TEST(Cup, UndecidedTiesAreReplayedAtTheOtherGround) {
    translations tr;
    plat::rnd_seed(8);
    testing::internal::CaptureStdout();
    auto c = new_cup(3, 1, 0, 0);  // quarter-finals without extra time
    c->initialize(make_teams(8));
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP QUARTER-FINAL");
    auto fourth = c->calendar_current[3];
    auto home = fourth->teams[0];
    for (int i = 0; i < 3; ++i) {
        c->set_result(1, 0, 0);
        c->next_match();
    }
    c->set_result(2, 2, 0);
    c->next_match();
    ASSERT_EQ(c->calendar_current.size(), 1u);
    EXPECT_EQ(c->calendar_current[0], fourth);
    EXPECT_EQ(fourth->teams[1], home);
    EXPECT_TRUE(fourth->result.empty() && fourth->result_after90.empty() && fourth->status.empty());
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP QUARTER-FINAL REPLAY");
    c->set_result(0, 0, 0);
    c->next_match();
    // Each further replay swaps the sides back. The titles go REPLAY, 2ND REPLAY, 3RD REPLAY and
    // then plain REPLAY again.
    EXPECT_EQ(fourth->teams[0], home);  // successive replays alternate
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP QUARTER-FINAL 2ND REPLAY");
    c->set_result(0, 0, 0);
    c->next_match();
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP QUARTER-FINAL 3RD REPLAY");
    c->set_result(0, 0, 0);
    c->next_match();
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP QUARTER-FINAL REPLAY");
    c->set_result(0, 1, 0);
    c->next_match();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(c->current_round, 1);
    EXPECT_EQ(c->current_leg, 0);
    EXPECT_EQ(c->calendar_current.size(), 2u);
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP SEMI-FINAL");

    // Two undecided ties: the plural.
    testing::internal::CaptureStdout();
    // When both semi-finals are left level, the title uses the plural REPLAYS, with the same
    // ordinals.
    play_leg(*c, 3, 3);
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP SEMI-FINAL REPLAYS");
    play_leg(*c, 3, 3);
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP SEMI-FINAL 2ND REPLAYS");
    play_leg(*c, 3, 3);
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP SEMI-FINAL 3RD REPLAYS");
    testing::internal::GetCapturedStdout();
}

// Two legs with no extra time and away goals off by default: 1-0 in each leg with the sides
// swapped is 1-1 on aggregate, so both ties are replayed.
TEST(Cup, TwoLegTitles) {
    translations tr;
    testing::internal::CaptureStdout();
    auto c = new_cup(2, 2, 0, 0);
    c->initialize(make_teams(4));
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP SEMI-FINAL 1ST LEG");
    play_leg(*c, 1, 0);
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP SEMI-FINAL 2ND LEG");
    play_leg(*c, 1, 0);  // level on aggregate, no extra time: replays
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP SEMI-FINAL REPLAYS");
    EXPECT_TRUE(c->calendar_current[0]->old_result.empty());  // the aggregate is gone
    // The first replay is decided and the second is level, so from here on only one tie is left
    // and the title is singular. In this two-leg round the replay titles carry no ordinal.
    c->set_result(1, 0, 0);
    c->next_match();
    c->set_result(0, 0, 0);
    c->next_match();
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP SEMI-FINAL REPLAY");
    c->set_result(0, 0, 0);
    c->next_match();
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP SEMI-FINAL REPLAY");
    testing::internal::GetCapturedStdout();
}

// The end of the last tie of a round prints the finished round, the next round and leg, the new
// draw and the next match, in that order.
TEST(Cup, ProgressLinesAtTheEndOfARound) {
    translations tr;
    plat::rnd_seed(2);
    testing::internal::CaptureStdout();
    auto c = new_cup(2);
    c->initialize(make_teams(4));
    c->set_result(2, 0, 0);
    c->next_match();
    // After the first `next_match`, `calendar_current` is still the first round; the two ties are
    // read from it here, before the round ends.
    auto first = c->calendar_current[0], second = c->calendar_current[1];
    c->set_result(0, 1, 0);
    testing::internal::GetCapturedStdout();

    testing::internal::CaptureStdout();
    c->next_match();
    std::string out = testing::internal::GetCapturedStdout();
    auto n = [](const std::shared_ptr<t_team>& t) { return utf8(t->name); };
    std::string finished =
        "=== ROUND 0, LEG 0 ===\n"
        "match 0:team " +
        n(first->teams[0]) + " vs team " + n(first->teams[1]) +
        " RESULT: 2:0 STATUS: \n"
        "match 1:team " +
        n(second->teams[0]) + " vs team " + n(second->teams[1]) +
        " RESULT: 0:1 STATUS: \n"
        "qualified teams: " +
        n(first->teams[0]) + " " + n(second->teams[1]) + "\n";
    // The final is drawn from the two winners: teams[0] of the 2-0 tie and teams[1] of the 0-1
    // tie.
    ASSERT_EQ(c->calendar_current.size(), 1u);
    auto final_tie = c->calendar_current[0];
    std::string drawn =
        "=== ROUND 1, LEG 0 ===\n"
        "match 0:team " +
        n(final_tie->teams[0]) + " vs team " + n(final_tie->teams[1]) +
        " STATUS: \n"
        "qualified teams: none\n";
    EXPECT_EQ(out, finished + "Next round: 1\nNext leg: 0\n" + drawn + "Next match: 0\n");
    EXPECT_EQ(utf8(c->get_menu_title()), "CUP FINAL");
}

TEST(Cup, ListingHeadersNameLegsAndReplays) {
    struct {
        int legs, leg;
        const char* header;
    } cases[] = {{1, 0, "=== ROUND 0, LEG 0 ==="},    {1, 1, "=== ROUND 0, REPLAY 0 ==="},
                 {1, 3, "=== ROUND 0, REPLAY 2 ==="}, {2, 0, "=== ROUND 0, LEG 0 ==="},
                 {2, 1, "=== ROUND 0, LEG 1 ==="},    {2, 2, "=== ROUND 0, REPLAY 0 ==="}};
    // A leg below `legs` prints as "LEG n", and from `legs` upward it prints as "REPLAY leg-legs";
    // for example, one leg at leg 3 prints "REPLAY 2". The calendar is empty, so only the header
    // and the queue are printed, and T00 is the name of the one team made.
    for (auto& k : cases) {
        auto c = new_cup(1, k.legs);
        c->current_leg = k.leg;
        c->qualified_teams = *make_teams(1);
        testing::internal::CaptureStdout();
        c->calendar_print();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(k.header) + "\nqualified teams: T00\n");
    }
}

// Expected months: the cup starts in month 7, moves two months per round and wraps from 11 to 1. A
// season that starts and ends in month 2 keeps every round there.
TEST(Cup, RoundsFollowTheSeason) {
    testing::internal::CaptureStdout();
    auto c = new_cup(4, 1, 1, 0);
    c->initialize(make_teams(16));
    std::vector<int> months{c->current_month};
    for (int r = 0; r < 3; ++r) {
        play_leg(*c, 1, 0);
        months.push_back(c->current_month);
    }
    EXPECT_EQ(months, (std::vector<int>{7, 9, 11, 1}));
    c = new_cup(3);
    c->season_start = c->season_end = 2;
    c->initialize(make_teams(8));
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(c->current_month, 2);
        play_leg(*c, 1, 0);
    }
    EXPECT_EQ(c->current_month, 2);
    testing::internal::GetCapturedStdout();
}

TEST(Cup, SettingsLabels) {
    translations tr;
    t_cup c;
    const char* away[] = {"OFF", "AFTER 90 MINS", "AFTER EXTRA TIME", ""};
    // The labels are looked up by setting value; the value 3, one past the listed options, gives
    // an empty label.
    for (int v = 0; v < 4; ++v) {
        c.away_goals = v;
        EXPECT_EQ(utf8(c.get_away_goals_label()), away[v]);
    }
    const char* legs[] = {"", "ONE LEG", "TWO LEGS", ""};
    const char* extra[] = {"NO EXTRA TIME", "EXTRA TIME", "EXTRA TIME IF REPLAY", ""};
    const char* pens[] = {"NO PENALTIES", "PENALTIES", "PENALTIES IF REPLAY", ""};
    for (int v = 0; v < 4; ++v) {
        c.round[2].legs = c.round[2].extra_time = c.round[2].penalties = v;
        EXPECT_EQ(utf8(c.get_legs_label(2)), legs[v]);
        EXPECT_EQ(utf8(c.get_extra_time_label(2)), extra[v]);
        EXPECT_EQ(utf8(c.get_penalties_label(2)), pens[v]);
    }
    // Round index 6 is past the six entries of `round`, and the expected label is empty.
    EXPECT_EQ(utf8(c.get_legs_label(6)), "");
}

TEST(Cup, RestartDrawsAgainWithTheSameTeams) {
    plat::rnd_seed(12);
    testing::internal::CaptureStdout();
    auto c = new_cup(2);
    auto list = make_teams(4);
    c->initialize(list);
    play_leg(*c, 1, 0);
    c->set_result(3, 0, 0);
    EXPECT_EQ(c->ended, 1);
    // `restart` is called after the final is decided. It redraws from the same `teams` list and
    // resets the round, the leg, `ended` and the queue.
    c->restart();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(c->ended, 0);
    EXPECT_EQ(c->current_round, 0);
    EXPECT_EQ(c->current_leg, 0);
    EXPECT_EQ(c->teams, list);
    EXPECT_EQ(c->calendar_current.size(), 2u);
    EXPECT_TRUE(c->qualified_teams.empty());
    EXPECT_EQ(utf8(c->calendar_current[0]->status), "");
}

TEST(Cup, PastTheLastTieIsAnError) {
    t_cup c;
    // With no tie drawn, `get_match` exits with code 255 instead of returning.
    EXPECT_EXIT(c.get_match(), testing::ExitedWithCode(255), "List index out of range");
}

// Whole cups by simulation, as the hub plays them: 90 minutes, extra time when due, penalties
// when due (two different scores from 0..5), then on to the next tie.
TEST(Cup, PlayedThroughBySimulation) {
    struct config {
        // `legs` 0 is not a real setting here; it is replaced below by one and two legs in
        // alternating rounds.
        int legs, extra_time, penalties, away_goals;
    } configs[] = {{1, 1, 0, 0}, {1, 2, 2, 0}, {1, 0, 1, 0}, {2, 1, 0, 1}, {2, 1, 1, 2}, {2, 0, 0, 2}, {0, 1, 1, 1}};
    translations tr;
    for (int rounds = 1; rounds <= 6; ++rounds)
        for (auto& k : configs) {
            SCOPED_TRACE(testing::Message() << rounds << " rounds, legs " << k.legs << " et " << k.extra_time
                                            << " pens " << k.penalties << " away " << k.away_goals);
            // A different seed for each configuration, so every run draws the same scores and a
            // failure can be repeated.
            plat::rnd_seed(rounds * 31 + k.legs * 7 + k.extra_time * 3 + k.penalties + k.away_goals * 11);
            testing::internal::CaptureStdout();
            auto c = new_cup(rounds, k.legs, k.extra_time, k.penalties);
            c->away_goals = k.away_goals;
            if (k.legs == 0)  // mixed: two legs in every other round
                for (int i = 0; i < 6; ++i) c->round[i].legs = 1 + i % 2;
            // 2^rounds teams fill `round[0].teams` exactly.
            c->initialize(make_teams(1 << rounds));
            std::set<t_team*> entrants;
            for (auto& t : *c->teams) entrants.insert(t.get());
            int decided = 0;
            int matches = 0;
            // The 5000-match cap stops the loop if the cup never ends.
            while (c->ended == 0 && matches < 5000) {
                // Leg 0 at match 0 marks a fresh draw. The teams drawn must equal those that went
                // through the previous round, or all the teams before the first round.
                if (c->current_leg == 0 && c->current_match == 0) {
                    // A fresh draw: exactly the teams that went through, each once.
                    std::set<t_team*> drawn;
                    for (auto& m : c->calendar_current)
                        for (auto& t : m->teams) drawn.insert(t.get());
                    EXPECT_EQ(drawn, entrants);
                    EXPECT_EQ(c->calendar_current.size() * 2, static_cast<size_t>(c->round[c->current_round].teams));
                    entrants.clear();
                }
                auto m = c->get_match();
                auto& h = *m->teams[0];
                auto& a = *m->teams[1];
                // Each side's goals come from its attack against the other side. Extra-time goals
                // are added on, because a type-1 score is the running total, as EveryScoreIsLogged
                // shows.
                int g0 = generate_score(h, a, 0), g1 = generate_score(a, h, 0);
                c->set_result(g0, g1, 0);
                if (c->play_extra_time()) {
                    g0 += generate_score(h, a, 1);
                    g1 += generate_score(a, h, 1);
                    c->set_result(g0, g1, 1);
                }
                if (c->play_penalties()) {
                    int p0, p1;
                    do {
                        p0 = plat::rnd_int(0, 5);
                        p1 = plat::rnd_int(0, 5);
                    } while (p0 == p1);
                    c->set_result(p0, p1, 2);
                    EXPECT_NE(m->qualified, nullptr);
                }
                // Only a decided tie sets `qualified`, so first legs and level matches add
                // nothing. Across the cup, one team is knocked out per decided tie, which gives
                // 2^rounds - 1.
                if (m->qualified) {
                    ++decided;
                    entrants.insert(m->qualified.get());
                }
                ++matches;
                // `next_match` is not called once the cup has ended, so the final's state is what
                // gets checked below.
                if (c->ended == 0) c->next_match();
            }
            testing::internal::GetCapturedStdout();
            ASSERT_EQ(c->ended, 1);
            EXPECT_EQ(c->current_round, rounds - 1);
            ASSERT_EQ(c->qualified_teams.size(), 1u);
            EXPECT_EQ(entrants, std::set<t_team*>{c->qualified_teams[0].get()});
            EXPECT_EQ(decided, (1 << rounds) - 1);  // each tie decided once
            // Once over, moving on changes nothing: the winner stays.
            testing::internal::CaptureStdout();
            // Calling `next_match` after the end prints nothing and leaves the winner alone in the
            // queue.
            c->next_match();
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
            EXPECT_EQ(c->qualified_teams.size(), 1u);
        }
}

// The game's roads played whole on the game loop with scripted input: each records the chain of
// modes made and stops with the stalled mode's number when its frame cap is hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <tuple>

#include "core/input.h"
#include "core/t_settings.h"
#include "game_fixture.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_match_status.h"
#include "model/t_cup.h"
#include "model/t_league.h"
#include "model/t_match.h"
#include "model/t_tactics.h"
#include "model/t_team.h"
#include "platform/text.h"

namespace {

using road = game_test::game_world;

constexpr int32_t KEY_FIRE = 188;  // key set 1's fire in the menus
constexpr int32_t KEY_RIGHT = 39;
constexpr int32_t KEY_DOWN = 40;

// A match's share of a chain: from the loading to the screen after it, every mode one of the
// match's, its start and end in the order every match takes.
void expect_whole_match(const std::vector<int32_t>& chain, int32_t after) {
    auto first = std::find(chain.begin(), chain.end(), 31);
    ASSERT_NE(first, chain.end());
    const std::vector<int32_t> start(first, std::min(first + 5, chain.end()));
    EXPECT_EQ(start, (std::vector<int32_t>{31, 36, 37, 38, 39}));
    ASSERT_EQ(chain.back(), after);
    const std::vector<int32_t> end(chain.end() - 3, chain.end());
    EXPECT_EQ(end, (std::vector<int32_t>{66, 67, after}));
    // Full time, or the end of extra time.
    EXPECT_TRUE(chain.end()[-4] == 56 || chain.end()[-4] == 59) << chain.end()[-4];
    for (auto it = first; it != chain.end() - 1; ++it) EXPECT_TRUE(*it >= 31 && *it <= 68) << *it;
    EXPECT_NE(std::find(first, chain.end(), 55), chain.end());  // half time was reached
}

// From the start to the friendly's team list: the notice, FRIENDLY, CLUB TEAMS, the first
// confederation, country and division; the first club of the list's left column picked for the
// computer, with `human` a second press making it a human side (key set 1); the first of the
// right column for the computer; PLAY.
void friendly_teams(bool human, bool notice = true) {
    using game_test::game_world;
    if (notice) game_world::type(u'x', 40);
    for (int32_t k = 0; k < 6; ++k) game_world::tap(KEY_FIRE, 110 + 64 * k);
    if (human) game_world::tap(KEY_FIRE, 460);
    game_world::tap(KEY_RIGHT, 494);
    game_world::tap(KEY_FIRE, 498);
    game_world::tap(KEY_DOWN, 562);
    for (int32_t k = 0; k < 4; ++k) game_world::tap(KEY_FIRE, 566 + 64 * k);
    game_world::click(812, 714, 800);
}

// Now and then the human on key set 1 pushes his stick to the right and presses fire on the way:
// his kick-offs and restarts wait for a kick, which needs both.
void one_player_kicks(int32_t k) {
    if (k % 60 != 0) return;
    const int f = plat::present_count();
    const t_key_set& keys = settings.key[0];
    plat::headless::schedule({f, plat::headless::EV_KEY_DOWN, keys.key_right});
    plat::headless::schedule({f + 3, plat::headless::EV_KEY_DOWN, keys.button_1});
    plat::headless::schedule({f + 9, plat::headless::EV_KEY_UP, keys.button_1});
    plat::headless::schedule({f + 12, plat::headless::EV_KEY_UP, keys.key_right});
}

TEST_F(road, FriendlyComputerAgainstComputerPlayedAgainAndLeft) {
    match_drawn = false;
    start();
    friendly_teams(false);
    click(472, 285, 900);  // PLAY MATCH on the presentation screen

    const t_road menus = until(31, 1500);
    EXPECT_EQ(menus.modes, (std::vector<int32_t>{33, 1, 5, 8, 9, 10, 12, 18, 31}));
    t_road first = until(19, 30000);
    first.modes.insert(first.modes.begin(), 31);
    expect_whole_match(first.modes, 19);
    const auto teams = std::make_pair(team[0]->name, team[1]->name);

    // PLAY MATCH again: the same teams.
    tap(KEY_FIRE, 40);
    const t_road again = until(19, 30000);
    EXPECT_EQ(again.modes.front(), 31);
    expect_whole_match(again.modes, 19);
    EXPECT_EQ(std::make_pair(team[0]->name, team[1]->name), teams);

    // EXIT: the main menu.
    click(512, 717, 40);
    const t_road left = until(1, 400);
    EXPECT_EQ(left.modes, (std::vector<int32_t>{1}));
    match_drawn = true;
}

TEST_F(road, FriendlyHumanWithKeySetOneAgainstComputer) {
    match_drawn = false;
    start();
    friendly_teams(true);
    click(724, 710, 900);   // PLAY MATCH on the human side's team screen
    click(472, 285, 1000);  // and on the presentation screen
    const t_road menus = until(31, 1600);
    EXPECT_EQ(menus.modes, (std::vector<int32_t>{33, 1, 5, 8, 9, 10, 12, 15, 18, 31}));
    EXPECT_EQ(team[0]->control, CONTROL_PLAYER);
    EXPECT_EQ(p[0]->dev, 1);
    EXPECT_EQ(team[1]->control, CONTROL_COMPUTER);

    t_road match = run_road(
        *g, [](int32_t m) { return m == 19; }, 30000, one_player_kicks);
    EXPECT_EQ(match.stalled, 0) << "stalled in mode " << match.stalled;
    EXPECT_TRUE(match.finite);
    match.modes.insert(match.modes.begin(), 31);
    expect_whole_match(match.modes, 19);
    match_drawn = true;
}

// Two people at one keyboard, key set 1 and key set 2. Each steers the player his side controls
// toward the ball, and toward the penalty spot he attacks once that player has it; with nobody controlled
// (the restarts) he pushes up and down the pitch by turns. Each presses fire for a few frames in
// every 40, the sides 20 frames apart: a kick-off or a restart of a human side waits for a kick.
// A ball nobody goes for would stay where it lies, and a period ends only once the ball moves.
class two_players {
public:
    void operator()(int32_t k) {
        if (match_status->period == 0) {
            let_go();  // the end of the match: the menus after it see no key still held
            return;
        }
        for (size_t s = 0; s < 2; ++s) steer(s, k);
    }
    // Every key let go: the screen after the match sees fresh presses.
    void let_go() {
        for (size_t s = 0; s < 2; ++s) {
            const t_key_set& keys = settings.key[s];
            const std::array<int32_t, 5> all = {keys.key_up, keys.key_down, keys.key_left, keys.key_right,
                                                keys.button_1};
            for (size_t i = 0; i < all.size(); ++i) set(s, i, all[i], false);
        }
    }

private:
    std::array<std::array<bool, 5>, 2> down{};  // up, down, left, right, fire held by each side

    void set(size_t s, size_t i, int32_t key, bool want) {
        if (down[s][i] == want) return;
        down[s][i] = want;
        plat::headless::schedule(
            {plat::present_count(), want ? plat::headless::EV_KEY_DOWN : plat::headless::EV_KEY_UP, key});
    }

    void steer(size_t s, int32_t k) {
        const t_key_set& keys = settings.key[s];
        const auto& pl = team[s]->controlled;
        float dx = 0.0f, dy = 0.0f;
        if (pl && ball->owner == pl) {
            // Toward the penalty spot he attacks (side +1 defends the goal at +y): forward in open
            // play, into the pitch from a corner or the byline.
            dx = -ball->x;
            dy = static_cast<float>(-520 * team[s]->side) - ball->y;
        } else if (pl) {
            dx = ball->x - pl->x;
            dy = ball->y - pl->y;
        } else {
            dy = (k / 60) % 2 == 0 ? -1.0f : 1.0f;
        }
        const float dead = pl && ball->owner != pl ? 6.0f : 0.5f;
        set(s, 0, keys.key_up, dy < -dead);
        set(s, 1, keys.key_down, dy > dead);
        set(s, 2, keys.key_left, dx < -dead);
        set(s, 3, keys.key_right, dx > dead);
        set(s, 4, keys.button_1, (k + 20 * static_cast<int32_t>(s)) % 40 < 6);
    }
};

TEST_F(road, FriendlyHumanAgainstHumanPlayedAgainAndLeft) {
    match_drawn = false;
    start();
    // The first club of each column pressed twice: a human side each. PLAY, then PLAY MATCH on
    // each side's team screen and on the presentation screen.
    type(u'x', 40);
    for (int32_t k = 0; k < 6; ++k) tap(KEY_FIRE, 110 + 64 * k);
    tap(KEY_FIRE, 460);
    tap(KEY_RIGHT, 494);
    tap(KEY_FIRE, 498);
    tap(KEY_FIRE, 530);
    click(812, 714, 600);
    click(724, 710, 700);
    click(724, 710, 800);
    click(472, 285, 900);
    const t_road menus = until(31, 1500);
    EXPECT_EQ(menus.modes, (std::vector<int32_t>{33, 1, 5, 8, 9, 10, 12, 15, 15, 18, 31}));
    // The second side's team screen leaves it the second key set.
    EXPECT_EQ(std::make_tuple(team[0]->control, team[0]->dev), std::make_tuple(CONTROL_PLAYER, 1));
    EXPECT_EQ(std::make_tuple(team[1]->control, team[1]->dev), std::make_tuple(CONTROL_PLAYER, 2));
    const auto teams = std::make_pair(team[0]->name, team[1]->name);

    two_players players;
    for (int32_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        t_road match = run_road(
            *g, [](int32_t m) { return m == 19; }, 30000, [&players](int32_t k) { players(k); });
        EXPECT_EQ(match.stalled, 0) << "stalled in mode " << match.stalled;
        EXPECT_TRUE(match.finite);
        if (round == 0) match.modes.insert(match.modes.begin(), 31);
        expect_whole_match(match.modes, 19);
        EXPECT_EQ(match.modes.front(), 31);
        EXPECT_EQ(std::make_pair(p[0]->dev, p[1]->dev), std::make_pair(1, 2));
        EXPECT_EQ(std::make_pair(team[0]->name, team[1]->name), teams);
        if (round == 0) tap(KEY_FIRE, 40);  // PLAY MATCH again: the same sides, straight to the loading
    }

    // EXIT: the main menu.
    click(512, 717, 40);
    EXPECT_EQ(until(1, 400).modes, (std::vector<int32_t>{1}));
    match_drawn = true;
}

// The human on key set 1 runs his player to the ball; once he has it he runs with it toward the
// goal he attacks for a while, then lets go of every key and stands still with it. The computer
// must come and take it away from him within a few seconds every time: a side standing with the
// ball must not stop the match while the clock runs.
class stands_with_ball {
public:
    int32_t longest = 0;  // the most frames from his standing with the ball to the computer's taking it away
    int32_t tackles = 0;  // times the computer took it away from him

    // k: the match frame; mode: the match phase in front.
    void operator()(int32_t k, int32_t mode) {
        const t_key_set& keys = settings.key[0];
        const auto& pl = team[0]->controlled;
        const bool restart = mode != 39;  // a kick-off or restart of his side waits for a kick
        const bool has = !restart && pl && ball->owner == pl;
        const bool theirs = !restart && ball->owner && ball->owner->team == team[1].get();
        if (has) ++held;
        if (standing > 0) {
            ++standing;
            longest = std::max(longest, standing);
            // Taken away: the computer has kept it for half a second.
            kept = theirs ? kept + 1 : 0;
            if (kept >= 20 || restart) {
                if (!restart) ++tackles;
                standing = kept = held = 0;
                runs = (runs + 37) % 120;
            }
        } else if (has && held > runs) {
            standing = 1;
        } else if (!has && !theirs) {
            held = 0;
        }
        float dx = 0.0f, dy = 0.0f;
        if (match_status->period == 0 || standing > 0) {
            // Everything let go: he stands.
        } else if (has) {
            dx = -ball->x;
            dy = static_cast<float>(-520 * team[0]->side) - ball->y;
        } else if (pl && !restart) {
            dx = ball->x - pl->x;
            dy = ball->y - pl->y;
        } else {
            dy = (k / 60) % 2 == 0 ? -10.0f : 10.0f;
        }
        set(0, keys.key_up, dy < -6.0f);
        set(1, keys.key_down, dy > 6.0f);
        set(2, keys.key_left, dx < -6.0f);
        set(3, keys.key_right, dx > 6.0f);
        set(4, keys.button_1, restart && match_status->period != 0 && k % 40 < 6);
    }

private:
    int32_t held = 0;      // frames he has had the ball
    int32_t runs = 0;      // frames he runs with it before he stands
    int32_t standing = 0;  // frames since he stood with it
    int32_t kept = 0;      // frames the computer has had it since
    std::array<bool, 5> down{};

    void set(size_t i, int32_t key, bool want) {
        if (down[i] == want) return;
        down[i] = want;
        plat::headless::schedule(
            {plat::present_count(), want ? plat::headless::EV_KEY_DOWN : plat::headless::EV_KEY_UP, key});
    }
};

TEST_F(road, AHumanStandingStillWithTheBallIsTackledWithinSeconds) {
    match_drawn = false;
    start();
    friendly_teams(true);
    click(724, 710, 900);
    click(472, 285, 1000);
    until(31, 1600);
    ASSERT_EQ(team[0]->control, CONTROL_PLAYER);
    stands_with_ball human;
    // A minute and a half of the match: time for him to win the ball and stand with it often.
    const t_road r = run_road(
        *g, [](int32_t m) { return m == 19; }, 40 * 90, [&](int32_t k) { human(k, g->modes.back()); });
    EXPECT_GE(human.tackles, 2);
    // Eight seconds at most from his standing still to the computer's having kept the ball for
    // half a second (without the mend he stood with it to the end of the run).
    EXPECT_LE(human.longest, 40 * 8) << "he stood with the ball for " << human.longest << " frames";
    match_drawn = true;
}

TEST_F(road, DiyLeagueOfFourPlayedThroughItsHubMixingMatchAndResult) {
    match_drawn = false;
    start();
    // DIY COMPETITION, LEAGUE, four teams (two clicks on the count), CLUB TEAMS, the first
    // confederation, country and division, the first four clubs of the left column, PLAY.
    type(u'x', 40);
    tap(KEY_DOWN, 110);
    tap(KEY_FIRE, 114);
    click(512, 320, 200);
    click(720, 272, 300);
    click(720, 272, 308);
    click(512, 525, 320);
    for (int32_t k = 0; k < 4; ++k) tap(KEY_FIRE, 390 + 64 * k);
    for (int32_t k = 0; k < 3; ++k) {
        tap(KEY_DOWN, 590 + 10 * k);
        tap(KEY_FIRE, 594 + 10 * k);
    }
    click(812, 714, 640);
    const t_road menus = until(21, 1000);
    EXPECT_EQ(menus.modes, (std::vector<int32_t>{33, 1, 6, 20, 8, 9, 10, 12, 21}));
    const auto league = std::dynamic_pointer_cast<t_league>(competition);
    ASSERT_TRUE(league);
    ASSERT_EQ(league->calendar_current.size(), 6u);

    // The first fixture watched through the presentation screen, the others settled by RESULT;
    // NEXT MATCH after each.
    for (size_t k = 0; k < league->calendar_current.size(); ++k) {
        SCOPED_TRACE(k);
        const auto fixture = league->calendar_current[k];
        if (k == 0) {
            click(192, 717, 40);  // VIEW MATCH
            EXPECT_EQ(until(18, 200).modes, (std::vector<int32_t>{18}));
            click(472, 285, 40);  // PLAY MATCH
            expect_whole_match(until(21, 30000).modes, 21);
            ASSERT_EQ(fixture->result.size(), 2u);
            EXPECT_EQ(fixture->result, (std::vector<int32_t>{stats[0]->goal, stats[1]->goal}));
        } else {
            click(432, 717, 40);  // VIEW RESULT
            EXPECT_EQ(until(21, 200).modes, (std::vector<int32_t>{21}));
            EXPECT_EQ(fixture->result.size(), 2u);
        }
        click(312, 717, 40);  // NEXT MATCH
        EXPECT_EQ(until(21, 200).modes, (std::vector<int32_t>{21}));
    }
    EXPECT_EQ(league->ended, 1);
    int32_t played = 0, scored = 0, conceded = 0;
    for (const auto& t : *league->teams) {
        played += t->won + t->drawn + t->lost;
        scored += t->goals_for;
        conceded += t->goals_against;
    }
    EXPECT_EQ(played, 12);
    EXPECT_EQ(scored, conceded);
    match_drawn = true;
}

TEST_F(road, DiyCupOfThreeRoundsWithTwoLeggedTiesPlayedThroughItsHub) {
    match_drawn = false;
    start();
    // DIY COMPETITION, CUP; rounds from 4 on to 3 (5, 6, 1, 2, 3); the first two rounds of two
    // legs; CLUB TEAMS, the first confederation, country and division, the first eight clubs of
    // the left column, PLAY.
    type(u'x', 40);
    tap(KEY_DOWN, 110);
    tap(KEY_FIRE, 114);
    click(512, 400, 200);
    for (int32_t k = 0; k < 5; ++k) click(372, 247, 300 + 8 * k);
    click(406, 329, 350);
    click(406, 361, 358);
    click(512, 555, 370);
    for (int32_t k = 0; k < 4; ++k) tap(KEY_FIRE, 440 + 64 * k);
    for (int32_t k = 0; k < 7; ++k) {
        tap(KEY_DOWN, 640 + 10 * k);
        tap(KEY_FIRE, 644 + 10 * k);
    }
    click(812, 714, 730);
    const t_road menus = until(29, 1000);
    EXPECT_EQ(menus.modes, (std::vector<int32_t>{33, 1, 6, 28, 8, 9, 10, 12, 29}));
    const auto cup = std::dynamic_pointer_cast<t_cup>(competition);
    ASSERT_TRUE(cup);
    ASSERT_EQ(cup->rounds, 3);
    EXPECT_EQ(std::make_tuple(cup->round[0].legs, cup->round[1].legs, cup->round[2].legs), std::make_tuple(2, 2, 1));

    // The first fixture and the final watched through the presentation screen, the rest settled
    // by RESULT; NEXT MATCH after each. Four ties of two legs, two of two legs and the final make 13
    // fixtures at least; a tie still level after extra time, with no shoot-out, is replayed.
    int32_t fixtures = 0, watched = 0;
    while (cup->ended == 0 && fixtures < 20) {
        SCOPED_TRACE(fixtures);
        const auto fixture = cup->get_match();
        ASSERT_TRUE(fixture);
        if (fixtures == 0 || cup->current_round == cup->rounds - 1) {
            ++watched;
            click(192, 717, 40);  // VIEW MATCH
            EXPECT_EQ(until(18, 200).modes, (std::vector<int32_t>{18}));
            click(472, 285, 40);  // PLAY MATCH
            const t_road played = until(29, 40000);
            expect_whole_match(played.modes, 29);
            // Extra time is played only when the tie stands level after its last leg.
            const bool extra = std::find(played.modes.begin(), played.modes.end(), 57) != played.modes.end();
            EXPECT_EQ(extra, fixture->includes_extra_time == 1);
        } else {
            click(432, 717, 40);  // VIEW RESULT
            EXPECT_EQ(until(29, 200).modes, (std::vector<int32_t>{29}));
        }
        EXPECT_EQ(fixture->result.size(), 2u);
        // A tie still level after extra time is settled by a shoot-out.
        if (!fixture->result_penalties.empty()) {
            EXPECT_NE(fixture->result_penalties[0], fixture->result_penalties[1]);
        }
        ++fixtures;
        if (cup->ended != 0) break;  // the final decided: nothing to move on to
        click(312, 717, 40);         // NEXT MATCH
        EXPECT_EQ(until(29, 200).modes, (std::vector<int32_t>{29}));
    }
    EXPECT_EQ(cup->ended, 1);
    EXPECT_GE(fixtures, 13);
    EXPECT_EQ(watched, 2);
    match_drawn = true;
}

// A second leg's tie by the aggregate, then by the goals scored away (the rule on after 90
// minutes): the side through, and whether extra time had to follow. Undecided: none.
struct tie_rule {
    std::shared_ptr<t_team> through;
    bool on_away_goals = false;
    bool extra_time = false;
};
tie_rule second_leg_rule(const t_match& m) {
    // The first leg was played at the other ground: its result is in first-leg order.
    const int32_t agg0 = m.result_after90[0] + m.old_result[1], agg1 = m.result_after90[1] + m.old_result[0];
    const int32_t away0 = m.old_result[1], away1 = m.result_after90[1];
    if (agg0 != agg1) return {agg0 > agg1 ? m.teams[0] : m.teams[1]};
    if (away0 != away1) return {away0 > away1 ? m.teams[0] : m.teams[1], true};
    return {nullptr, false, true};
}

TEST_F(road, DiyCupOfTwoLeggedTiesSettledOnAwayGoalsByResults) {
    match_drawn = false;
    g->draw_menus = false;  // some hundred screens of the hub: what they show is not looked at
    start();
    // DIY COMPETITION, CUP of four rounds (the first offered), every round of two legs, away goals
    // after 90 minutes; CLUB TEAMS, the first confederation, country and division, the ten clubs
    // of the left column and the first six of the right one, PLAY.
    type(u'x', 40);
    tap(KEY_DOWN, 110);
    tap(KEY_FIRE, 114);
    click(512, 400, 200);
    for (int32_t k = 0; k < 4; ++k) click(406, 330 + 32 * k, 300 + 8 * k);
    click(836, 161, 340);
    click(512, 555, 370);
    for (int32_t k = 0; k < 3; ++k) tap(KEY_FIRE, 440 + 64 * k);
    for (int32_t k = 0; k < 16; ++k) click(k < 10 ? 270 : 750, 167 + 40 * (k % 10), 640 + 10 * k);
    click(812, 714, 820);
    const t_road menus = until(29, 1200);
    EXPECT_EQ(menus.modes, (std::vector<int32_t>{33, 1, 6, 28, 8, 9, 10, 12, 29}));
    const auto cup = std::dynamic_pointer_cast<t_cup>(competition);
    ASSERT_TRUE(cup);
    ASSERT_EQ(cup->rounds, 4);
    EXPECT_EQ(cup->away_goals, 1);
    for (int32_t r = 0; r < 4; ++r) EXPECT_EQ(cup->round[static_cast<size_t>(r)].legs, 2) << r;

    // Every fixture settled by RESULT, NEXT MATCH after each: fifteen ties of two legs, a tie
    // level after extra time replayed. The results are drawn at random: when no tie was settled on
    // away goals, the cup is played again (EXIT, then REPLAY on the main menu) with new draws.
    int32_t on_away_goals = 0;
    for (int32_t run = 0; run < 4 && on_away_goals == 0; ++run) {
        SCOPED_TRACE(run);
        if (run > 0) {
            click(852, 717, 12);  // EXIT
            EXPECT_EQ(until(1, 200).modes, (std::vector<int32_t>{1}));
            click(512, 254, 12);  // REPLAY
            EXPECT_EQ(until(29, 200).modes, (std::vector<int32_t>{29}));
            ASSERT_EQ(cup, competition);
            EXPECT_EQ(cup->ended, 0);
        }
        int32_t fixtures = 0;
        while (cup->ended == 0 && fixtures < 60) {
            SCOPED_TRACE(fixtures);
            const auto fixture = cup->get_match();
            ASSERT_TRUE(fixture);
            const bool second_leg = cup->current_leg == 1;
            click(432, 717, 12);  // VIEW RESULT
            EXPECT_EQ(until(29, 200).modes, (std::vector<int32_t>{29}));
            ASSERT_EQ(fixture->result.size(), 2u);
            if (second_leg) {
                ASSERT_EQ(fixture->old_result.size(), 2u);
                ASSERT_EQ(fixture->result_after90.size(), 2u);
                const tie_rule want = second_leg_rule(*fixture);
                EXPECT_EQ(fixture->includes_extra_time == 1, want.extra_time);
                if (!want.extra_time) {
                    EXPECT_EQ(fixture->qualified, want.through);
                }
                EXPECT_EQ(fixture->status.find(u"ON AWAY GOALS") != std::u16string::npos, want.on_away_goals)
                    << plat::u16_to_utf8(fixture->status);
                on_away_goals += want.on_away_goals ? 1 : 0;
            }
            ++fixtures;
            if (cup->ended != 0) break;
            click(312, 717, 12);  // NEXT MATCH
            EXPECT_EQ(until(29, 200).modes, (std::vector<int32_t>{29}));
        }
        EXPECT_EQ(cup->ended, 1);
        EXPECT_GE(fixtures, 30);
    }
    EXPECT_GE(on_away_goals, 1);
    match_drawn = true;
}

TEST_F(road, EditedTeamAndTacticsSavedThenPlayedInAFriendly) {
    match_drawn = false;
    start();
    // EDIT TEAMS, CLUB TEAMS, the first confederation, country and division, the first club;
    // QQ typed after its first player's surname, Enter, SAVE.
    type(u'x', 40);
    tap(KEY_DOWN, 110);
    tap(KEY_DOWN, 114);
    tap(KEY_FIRE, 118);
    for (int32_t k = 1; k < 6; ++k) tap(KEY_FIRE, 126 + 64 * k);
    click(468, 96, 520);
    type(u'Q', 530);
    type(u'Q', 532);
    tap(13, 534);
    click(740, 726, 545);
    EXPECT_EQ(until(16, 1000).modes, (std::vector<int32_t>{33, 1, 7, 8, 9, 10, 13, 16}));
    EXPECT_EQ(until(13, 600).modes, (std::vector<int32_t>{13}));
    // The team file holds the new name.
    std::ifstream f("data/team_eng.qzt", std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(f)), {});
    EXPECT_NE(file.find("BRAMBRIDGEQQ"), std::string::npos);

    // EXIT back to the main menu.
    for (int32_t k = 0; k < 6 && g->fg_mode_number != 1; ++k) {
        click(512, 717, 40);
        run_road(
            *g, [](int32_t) { return true; }, 200);
    }
    ASSERT_EQ(g->fg_mode_number, 1);
    // A friendly of the same club as a human side against the computer. On its team screen: EDIT
    // TACTICS, the slot USER 1; the piece of the line-up's place 8 picked, moved one square up
    // and let go; SAVE/EXIT, SAVE, the slot's name rubbed out and ROADTAC typed, SAVE.
    friendly_teams(true, false);
    EXPECT_EQ(until(15, 1000).modes, (std::vector<int32_t>{5, 8, 9, 10, 12, 15}));
    click(906, 517, 40);
    click(512, 220, 80);
    click(238, 379, 120);
    tap(38, 140);
    click(238, 345, 160);
    click(720, 727, 200);
    click(512, 627, 240);
    click(592, 515, 280);
    for (int32_t k = 0; k < 6; ++k) tap(8, 300 + 6 * k);  // backspace, one every 4 frames at most
    for (int32_t k = 0; k < 7; ++k) type(u"ROADTAC"[k], 340 + 2 * k);
    tap(13, 360);
    click(512, 627, 380);
    EXPECT_EQ(until(15, 600).modes, (std::vector<int32_t>{69, 70, 71, 72, 15}));
    EXPECT_EQ(tactics_name[12], u"ROADTAC");

    // The file holds the slot's tactics: the 4-4-2 it started from with one place moved one
    // square (80 pitch pixels) along the pitch with the ball in the middle (zone 17).
    t_tactics saved, preset;
    ASSERT_TRUE(saved.read_file("tactics/ROADTAC.TAC"));
    ASSERT_TRUE(preset.read_file("tactics/preset/T442.TAC"));
    EXPECT_EQ(saved.name, u"ROADTAC");
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> moved;  // slot, zone, dx, dy
    for (int32_t sl = 1; sl < t_tactics::slots; ++sl)
        for (int32_t z = 0; z < t_tactics::zones; ++z) {
            const t_vec2d& a = saved.target[static_cast<size_t>(sl)][static_cast<size_t>(z)];
            const t_vec2d& b = preset.target[static_cast<size_t>(sl)][static_cast<size_t>(z)];
            if (!(a == b)) moved.emplace_back(sl, z, a.x - b.x, std::abs(a.y - b.y));
            EXPECT_EQ(a, tactics_array[12]->target[static_cast<size_t>(sl)][static_cast<size_t>(z)]);
        }
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(std::get<1>(moved[0]), 17);
    EXPECT_EQ(std::make_pair(std::get<2>(moved[0]), std::get<3>(moved[0])), std::make_pair(0, 80));

    // The team plays them: the slot picked on the team screen, PLAY MATCH, and PLAY MATCH on the
    // presentation screen.
    click(949, 375, 40);
    click(724, 710, 80);
    click(472, 285, 180);
    EXPECT_EQ(until(31, 600).modes, (std::vector<int32_t>{18, 31}));
    EXPECT_EQ(team[0]->tactics, 12);
    EXPECT_EQ(team[0]->control, CONTROL_PLAYER);
    EXPECT_EQ(team[0]->players.at(0)->surname, u"BRAMBRIDGEQQ");
    EXPECT_EQ(player[0][1]->surname, u"BRAMBRIDGEQQ");
    t_road match = run_road(
        *g, [](int32_t m) { return m == 19; }, 30000, one_player_kicks);
    EXPECT_EQ(match.stalled, 0) << "stalled in mode " << match.stalled;
    match.modes.insert(match.modes.begin(), 31);
    expect_whole_match(match.modes, 19);
    match_drawn = true;
}

}  // namespace

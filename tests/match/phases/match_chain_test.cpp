// The chain of phases through whole matches on the game loop, open play cut short: every time
// open play is in front its period is made to end at once (the clock at its limit and the ball
// rolling toward halfway), and one goal is scored in the first half. The order of the modes, the
// clock, the period and the kick-off team at every switch, for a friendly and a cup tie that
// goes to extra time, at 3 and 10 minutes.
#include <gtest/gtest.h>

#include "match/phases/t_match_main.h"
#include "model/t_cup.h"
#include "model/t_league.h"
#include "model/t_match.h"
#include "phase_fixture.h"

namespace {

using phase_test::phase_world;

// The state the match is in right after a mode was made.
struct step {
    int32_t mode, period, timer, kick_off_team;
    bool operator==(const step&) const = default;
};

std::ostream& operator<<(std::ostream& o, const step& s) {
    return o << "{" << s.mode << ", " << s.period << ", " << s.timer << ", " << s.kick_off_team << "}";
}

class MatchChain : public phase_world {
protected:
    bool goal_scored = false;

    // Runs the game loop from the walk-out until the screen after the match is made (or the
    // frame cap, when the stalled mode is reported). Fire 1 of side 0's device, a computer
    // side's, is held through the walk-out, the half-time wait and the end screen, which it ends.
    std::vector<step> play(int32_t cap = 20000) {
        std::vector<step> chain;
        p[0]->dev = 1;
        game_action_queue->push(ACTION_SET_MODE, MODE_MATCH_INTRO);
        for (int32_t n = 0; n < cap; ++n) {
            if (auto m = std::dynamic_pointer_cast<t_match_main>(g->fg_mode); m) cut_short();
            const int32_t front = g->fg_mode_number;
            const bool fire = front == MODE_MATCH_INTRO || front == MODE_HALF_TIME_WAIT || front == MODE_END;
            if (fire != (plat::key_down(settings.key[0].button_1) != 0))
                fire ? hold(settings.key[0].button_1) : let_go();
            const size_t before = g->modes.size();
            g->run_frame();
            for (size_t k = before; k < g->modes.size(); ++k) {
                chain.push_back({g->modes[k], match_status->period, match_status->timer, match_status->kick_off_team});
                if (g->modes[k] == 19 || g->modes[k] == 21 || g->modes[k] == 29) return chain;
            }
        }
        ADD_FAILURE() << "stalled in mode " << g->fg_mode_number;
        return chain;
    }

    // Open play ends in this frame: with a goal for team 0 the first time, else with the period.
    void cut_short() {
        if (!goal_scored) {
            goal_scored = true;
            const int32_t end = -team[0]->side;  // the end team 0 attacks
            ball->set_position(0, 641 * end, 0);
            ball->a = end > 0 ? 90.0f : 270.0f;
            ball->v = 200.0f;
            ball->owner_last = player[0][10];
            return;
        }
        match_status->timer = std::max(match_status->timer, period_limit(match_status->period, match_status->length));
        ball->set_position(0, 300, 0);
        ball->a = 270.0f;
        ball->v = 200.0f;
        ball->update_zone();
    }
};

TEST_F(MatchChain, FriendlyOfThreeAndTenMinutes) {
    for (int32_t minutes : {3, 10}) {
        SCOPED_TRACE(minutes);
        const int32_t len = minutes * 60000, half = len / 2;
        match_status->length = len;
        match_status->timer = 0;
        match_status->period = 1;
        match_status->coin_toss = 1;
        match_status->kick_off_team = 1;
        goal_scored = false;
        g->modes.clear();
        const std::vector<step> chain = play();
        // Open play adds 25 ms in the frame that ends it too; a stop keeps that clock.
        const std::vector<step> want = {
            {MODE_MATCH_INTRO, 1, 0, 1},
            {MODE_STARTING_POSITIONS, 1, 0, 1},  // the toss winner kicks off
            {MODE_KICK_OFF, 1, 0, 1},
            {MODE_MAIN, 1, 0, 1},
            {MODE_GOAL, 1, 25, 1},  // team 0 scores: team 1 kicks off
            {MODE_STARTING_POSITIONS, 1, 25, 1},
            {MODE_KICK_OFF, 1, 25, 1},
            {MODE_MAIN, 1, 25, 1},
            {MODE_HALF_TIME_STOP, 1, half + 25, 1},
            {MODE_HALF_TIME_POSITIONS, 0, half, 1},
            {MODE_HALF_TIME_WAIT, 0, half, 0},  // the toss loser kicks off the second half
            {MODE_STARTING_POSITIONS, 2, half, 0},
            {MODE_KICK_OFF, 2, half, 0},
            {MODE_MAIN, 2, half, 0},
            {MODE_FULL_TIME_STOP, 2, len, 0},
            {MODE_END_POSITIONS, 0, len, 0},
            {MODE_END, 0, len, 0},
            {19, 0, len, 0},
        };
        EXPECT_EQ(chain, want);
        EXPECT_EQ(stats[0]->goal, 1);
        EXPECT_EQ(team[0]->side, 1);  // ends changed once
        for (auto& s : stats) *s = t_stats{};
        team[0]->side = -1;
        team[1]->side = 1;
    }
}

TEST_F(MatchChain, CupTieThroughExtraTime) {
    testing::internal::CaptureStdout();  // the cup's progress lines
    cup = std::make_shared<t_cup>();
    cup->set_rounds(1);
    cup->round[0].extra_time = 1;
    cup->initialize(std::make_shared<t_team_list>(t_team_list{team[0], team[1]}));
    competition = cup;
    menu->status = 2;
    const auto tie = cup->get_match();
    match_status->coin_toss = 0;
    match_status->kick_off_team = 0;
    goal_scored = true;  // goalless: extra time
    plat::rnd_seed(3);
    const std::vector<step> chain = play();
    testing::internal::GetCapturedStdout();

    std::vector<int32_t> modes;
    for (const auto& s : chain) modes.push_back(s.mode);
    const std::vector<int32_t> want_modes = {36, 37, 38, 39, 53, 54, 55, 37, 38, 39, 57,
                                             37, 38, 39, 58, 37, 38, 39, 59, 66, 67, 29};
    EXPECT_EQ(modes, want_modes);
    auto at = [&](size_t k) { return chain.at(k); };
    EXPECT_EQ(at(10).timer, 180025);  // the extra-time stop keeps the clock until it ends
    EXPECT_EQ(at(11).period, 3);
    EXPECT_EQ(at(11).timer, 180000);
    EXPECT_EQ(at(11).kick_off_team, match_status->coin_toss);  // the new toss
    EXPECT_EQ(at(15).period, 4);
    EXPECT_EQ(at(15).timer, 210000);
    EXPECT_EQ(at(15).kick_off_team, 1 - match_status->coin_toss);
    EXPECT_EQ(at(18).timer, 240000);
    EXPECT_EQ(match_status->event, t_match_status::FULL_EXTRA_TIME);
    EXPECT_EQ(tie->result, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(tie->includes_extra_time, 1);
    EXPECT_EQ(menu->show_result, 1);  // leaving the match for the cup hub shows the result
    cup.reset();
    competition.reset();
}

TEST_F(MatchChain, LeagueFixtureGetsItsResultOnceAndEndsAtTheHub) {
    league = std::make_shared<t_league>();
    league->number_of_teams = 2;
    league->rounds = 1;
    league->initialize(std::make_shared<t_team_list>(t_team_list{team[0], team[1]}));
    competition = league;
    menu->status = 2;
    const auto fixture = league->get_match();
    fixture->teams = {team[0], team[1]};  // the home side plays as team 0, as the loading sets it
    const std::vector<step> chain = play();

    std::vector<int32_t> modes;
    for (const auto& s : chain) modes.push_back(s.mode);
    // One goal for team 0 in the first half, no extra time after a level score or not.
    const std::vector<int32_t> want_modes = {36, 37, 38, 39, 40, 37, 38, 39, 53, 54, 55, 37, 38, 39, 56, 66, 67, 21};
    EXPECT_EQ(modes, want_modes);
    EXPECT_EQ(fixture->result, (std::vector<int32_t>{1, 0}));
    // The table counts the match once: a win for team 0, a defeat for team 1.
    EXPECT_EQ(std::make_tuple(team[0]->won, team[0]->drawn, team[0]->lost, team[0]->goals_for),
              std::make_tuple(1, 0, 0, 1));
    EXPECT_EQ(std::make_tuple(team[1]->won, team[1]->drawn, team[1]->lost, team[1]->goals_against),
              std::make_tuple(0, 0, 1, 1));
    EXPECT_EQ(team[0]->points, league->points_for_a_win);
    league.reset();
    competition.reset();
}

}  // namespace

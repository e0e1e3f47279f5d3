// The goal kick: the spot chosen by the signs taken when play stopped, the goalkeeper's place and
// facing, his aim at the +y goal, the computer's kick in the eleventh frame, and positions that
// end with the goalkeeper while the others still walk.
#include <gtest/gtest.h>

#include <cmath>

#include "match/phases/t_match_goal_kick.h"
#include "phase_fixture.h"

namespace {

using phase_test::defender;
using phase_test::frames_until_left;
using phase_test::phase_world;
using GoalKick = phase_world;

TEST_F(GoalKick, TheSpotPlaceAndFacingComeFromTheSignsWhenPlayStopped) {
    struct row {
        int32_t sx, sy, rest_x;
        int32_t spot_x, spot_y;
        float facing;
    };
    const std::vector<row> rows = {
        {1, 1, 300, 126, 582, 6.0f},      {-1, 1, -300, -126, 582, 6.0f}, {1, -1, 300, 126, -582, 2.0f},
        {-1, -1, -300, -126, -582, 2.0f}, {-1, 1, 20, -126, 582, 6.0f},  // rolled across the middle behind the line
        {0, -1, -20, 126, -582, 2.0f},                                   // out exactly on the middle line
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.sx << " " << r.sy << " " << r.rest_x);
        const int32_t d = defender(r.sy);
        ball->set_position(r.rest_x, 672 * r.sy, 0);
        ball->side = {r.sx, r.sy};
        ball->set_owner(nullptr);
        ball->owner_last = player[1 - d][10];  // an attacker touched it last
        match_status->kick_off_team = 1 - d;
        t_match_goal_kick_stop stop;
        // Everyone is sent toward his kick-off place, the toss winner's side in the first set.
        EXPECT_EQ(player[0][2]->ty, -180.0f * -team[0]->side);
        EXPECT_EQ(player[1][2]->ty, -370.0f * -team[1]->side);
        drain();
        EXPECT_EQ(frames_until_left(stop, 5), 1);
        EXPECT_EQ(drain(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_GOAL_KICK_POSITIONS}}));
        EXPECT_EQ(ball->x, static_cast<float>(r.spot_x));
        EXPECT_EQ(ball->y, static_cast<float>(r.spot_y));
        EXPECT_EQ(ball->side, (t_vec2d{r.spot_x > 0 ? 1 : -1, r.sy}));

        t_match_goal_kick_positions pos;
        EXPECT_EQ(match_status->kick_off_team, d);
        EXPECT_EQ(ball->owner, player[d][1]);
        EXPECT_EQ(player[d][1]->tx, ball->x);
        EXPECT_EQ(player[d][1]->ty, ball->y + 6.0f * r.sy);  // behind the ball, toward his line
        t_match_goal_kick kick;
        EXPECT_EQ(player[d][1]->fmx, r.facing);
        EXPECT_FALSE(team[0]->controlled);
        EXPECT_FALSE(team[1]->controlled);
    }
}

TEST_F(GoalKick, StickAtThePlusYGoal) {
    struct row {
        int32_t x1, y1;
        int32_t angle, x1_after, y1_after;
    };
    const std::vector<row> rows = {
        {0, -1, -90, 0, -1}, {1, 0, 0, 1, 0},        {1, 1, 0, 1, 0},
        {-1, 1, 180, -1, 0}, {0, 1, 270, 0, 0},  // straight back: dropped whole, no kick
        {1, -1, -45, 1, -1}, {-1, -1, -135, -1, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x1 << " " << r.y1);
        t_input in;
        in.x1 = r.x1;
        in.y1 = r.y1;
        EXPECT_EQ(goal_kick_aim(in, 1), 1);
        EXPECT_EQ(in.angle, r.angle);
        EXPECT_EQ(in.x1, r.x1_after);
        EXPECT_EQ(in.y1, r.y1_after);
    }
    t_input in;
    in.y1 = 1;
    EXPECT_EQ(goal_kick_aim(in, -1), 1);  // at the -y goal a push toward +y goes up the pitch
    EXPECT_EQ(in.angle, 90);
    in.y1 = -1;
    EXPECT_EQ(goal_kick_aim(in, -1), 1);  // and toward -y is straight back
    EXPECT_EQ(in.angle, 90);
    EXPECT_EQ(in.y1, 0);
}

TEST_F(GoalKick, AComputerGoalkeeperKicksUpThePitchAndPlayResumesInTheEleventhFrame) {
    for (int32_t sy : {1, -1}) {
        SCOPED_TRACE(sy);
        const int32_t d = defender(sy);
        ball->set_position(126, 582 * sy, 0);
        ball->side = {1, sy};
        const auto& keeper = player[d][1];
        keeper->x = keeper->tx = 126.0f;
        keeper->y = keeper->ty = 588.0f * sy;
        keeper->brain->set_state(u"state_stand_run");
        match_status->kick_off_team = d;
        match_status->event = t_match_status::GOAL_KICK;
        for (int32_t i = 0; i < 2; ++i) {
            p[i] = std::make_shared<t_input>();
            team[i]->find_nearest();
        }
        t_match_goal_kick kick;
        drain();
        EXPECT_EQ(frames_until_left(kick, 40), 11);
        EXPECT_EQ(drain(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_MAIN}}));
        EXPECT_EQ(ball->a, -90.0f * sy);
        EXPECT_NEAR(ball->x, 126.0f, 0.01f);
        EXPECT_GT(ball->z, 0.0f);
        EXPECT_EQ(ball->owner, keeper);  // open play's possession takes it from there
        EXPECT_EQ(keeper->brain->active_state->name, u"state_positioning");
    }
}

TEST_F(GoalKick, PositionsEndWithTheGoalkeeperWhileOthersStillWalk) {
    ball->set_position(250, 690, 0);
    ball->side = {1, 1};
    ball->owner_last = player[0][10];
    player[1][1]->x = 0.0f;
    player[1][1]->y = 600.0f;
    game_action_queue->push(ACTION_SET_MODE, MODE_GOAL_KICK_STOP);
    ASSERT_LT(run_until(MODE_GOAL_KICK, 2000), 2000);
    EXPECT_NEAR(player[1][1]->x, player[1][1]->tx, 0.5f);
    EXPECT_NEAR(player[1][1]->y, player[1][1]->ty, 0.5f);
    int32_t walking = 0;
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 2; j <= 11; ++j)
            if (std::fabs(player[i][j]->x - player[i][j]->tx) > 1.0f ||
                std::fabs(player[i][j]->y - player[i][j]->ty) > 1.0f)
                ++walking;
    EXPECT_GT(walking, 0);
    EXPECT_EQ(g->modes, (std::vector<int32_t>{MODE_GOAL_KICK_STOP, MODE_GOAL_KICK_POSITIONS, MODE_GOAL_KICK}));
    EXPECT_LT(run_until(MODE_MAIN, 100), 100);
    EXPECT_EQ(match_status->kick_off_team, 1);  // the goal kick's side until a kick-off is set again
}

}  // namespace

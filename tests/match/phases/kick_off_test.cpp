// Starting positions and the kick-off: walking speeds, the end of the walk, the kick-off's aim,
// the automatic kick just over a second after the whistle and the ball leaving the centre spot.
#include <gtest/gtest.h>

#include "match/phases/t_match_kick_off.h"
#include "match/phases/t_match_starting_positions.h"
#include "phase_fixture.h"

namespace {

using phase_test::phase_world;
using KickOff = phase_world;

TEST_F(KickOff, WalkingSpeedBySpeedSkill) {
    const std::vector<std::pair<int32_t, float>> rows = {
        {0, 120.0f}, {1, 148.0f}, {7, 148.0f}, {8, 148.0f}, {15, 148.0f}};
    for (const auto& [sp, want] : rows) {
        SCOPED_TRACE(sp);
        player[0][2]->sp = sp;   // a starter
        player[1][16]->sp = sp;  // a substitute
        t_match_starting_positions m;
        EXPECT_EQ(player[0][2]->speed, want);
        EXPECT_EQ(player[0][2]->speed_running, want);
        EXPECT_EQ(player[1][16]->speed, want);
        EXPECT_EQ(match_status->event, t_match_status::INTRO);
    }
}

TEST_F(KickOff, StartingPositionsEndInTheFrameWhoseLastTickMovedNobody) {
    match_status->kick_off_team = 1;
    t_match_starting_positions m;
    drain();
    int32_t frames = 0;
    while (!m.has_left() && frames < 1000) {
        m.update();
        ++frames;
    }
    EXPECT_EQ(drain(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_KICK_OFF}}));
    // The goalkeepers go to their places by their own state machines, not by these targets.
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 2; j <= 11; ++j) {
            EXPECT_NEAR(player[i][j]->x, player[i][j]->tx, 0.5f);
            EXPECT_NEAR(player[i][j]->y, player[i][j]->ty, 0.5f);
        }
    // Team 1 kicks off: its two forwards stand by the centre spot, in its own half (+y).
    EXPECT_LT(std::abs(player[1][11]->y), 20.0f);
    EXPECT_GT(player[1][11]->y, 0.0f);
    EXPECT_EQ(match_status->timer, 0);  // the clock does not run
}

TEST_F(KickOff, AimFromTheStickOfTheFrameBefore) {
    struct row {
        int32_t side, x1, y1, angle;
    };
    const std::vector<row> rows = {
        {1, 0, 1, 270},   // straight back: straight at the other goal
        {1, 1, 1, 0},     // back and sideways: sideways
        {1, -1, 1, 180},  //
        {1, 0, -1, -90},  // forward
        {1, 1, -1, -45},  // forward and sideways
        {-1, 0, -1, 90}, {-1, -1, -1, 180}, {-1, 0, 1, 90}, {-1, 1, 1, 45},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.side << " " << r.x1 << " " << r.y1);
        t_input in;
        in.x1 = r.x1;
        in.y1 = r.y1;
        EXPECT_EQ(kick_off_angle(in, r.side), r.angle);
        EXPECT_NE(in.y1, r.side);  // the backward part is gone for the kick too
    }
}

TEST_F(KickOff, TheComputerKicksOnlyAfterMoreThanASecond) {
    EXPECT_EQ(kick_off_due(5000, 6000), 0);
    EXPECT_EQ(kick_off_due(5000, 6001), 1);

    // The whole phase on the virtual clock: kicker at his place beside the ball.
    ball->set_position(0, 0, 0);
    team[0]->side = -1;
    for (int32_t j = 1; j <= 11; ++j) player[0][j]->y = -50.0f * j;
    player[0][11]->x = 6.0f;
    player[0][11]->y = 0.0f;
    t_match_kick_off m;
    ASSERT_EQ(team[0]->nearest_1, player[0][11]);
    EXPECT_EQ(ball->owner, player[0][11]);
    EXPECT_EQ(match_status->event, t_match_status::KICK_OFF);
    EXPECT_EQ(m.display_score, 1);
    plat::headless::advance_ms(1000);
    m.update();
    EXPECT_EQ(ball->x, 0.0f);
    plat::headless::advance_ms(1);
    m.update();
    // Facing the ball from +x he plays it along -x, toward the team-mate beside the spot.
    EXPECT_LT(ball->x, -5.0f);
    EXPECT_NEAR(ball->y, 0.0f, 0.01f);
}

TEST_F(KickOff, PlayGoesOnOnceTheBallIsMoreThan10PxFromTheSpot) {
    EXPECT_EQ(ball_left_centre(10.0f, 0.0f), 0);
    EXPECT_EQ(ball_left_centre(6.0f, -8.0f), 0);
    EXPECT_EQ(ball_left_centre(10.01f, 0.0f), 1);
    EXPECT_EQ(ball_left_centre(0.0f, -10.01f), 1);

    t_match_kick_off m;
    drain();
    int32_t frames = 0;
    while (!m.has_left() && frames < 200) {
        plat::headless::advance_ms(25);
        m.update();
        ++frames;
    }
    EXPECT_EQ(drain(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_MAIN}}));
    // 41 frames to the first one past 1000 ms, and the ball needs two frames for 10 px.
    EXPECT_EQ(frames, 42);
}

}  // namespace

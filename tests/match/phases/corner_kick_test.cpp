// The corner: the spot chosen by the signs taken when play stopped, the taker's facing and aim
// at each corner, the computer's kick in the eighth frame, the wait for a settled ball and a
// taker substituted off before the kick.
#include <gtest/gtest.h>

#include <cmath>

#include "match/phases/restart_take.h"
#include "match/phases/t_match_corner_kick.h"
#include "phase_fixture.h"

namespace {

using phase_test::defender;
using phase_test::frames_until_left;
using phase_test::phase_world;
using Corner = phase_world;

TEST_F(Corner, TheSpotAndTheTakersFacingComeFromTheSignsWhenPlayStopped) {
    struct row {
        int32_t sx, sy;  // ball.side when open play found the ball out
        int32_t rest_x;  // where the ball comes to rest behind the goal line
        int32_t spot_x, spot_y;
        float facing;
    };
    const std::vector<row> rows = {
        {1, 1, 530, 498, 628, 5.0f},      {-1, 1, -530, -498, 628, 7.0f}, {1, -1, 530, 498, -628, 3.0f},
        {-1, -1, -530, -498, -628, 1.0f}, {1, 1, -20, 498, 628, 5.0f},  // rolled across the middle behind the line
        {0, -1, -20, 498, -628, 3.0f},                                  // out exactly on the middle line: the +x corner
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.sx << " " << r.sy << " " << r.rest_x);
        for (auto& s : stats) *s = t_stats{};
        const int32_t d = defender(r.sy);
        ball->set_position(r.rest_x, 672 * r.sy, 0);
        ball->side = {r.sx, r.sy};
        ball->set_owner(nullptr);
        ball->owner_last = player[d][4];  // a defender touched it last
        t_match_corner_stop stop;
        drain();
        EXPECT_EQ(frames_until_left(stop, 5), 1);  // already at rest: placed after one frame
        EXPECT_EQ(drain(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_CORNER_POSITIONS}}));
        EXPECT_EQ(ball->x, static_cast<float>(r.spot_x));
        EXPECT_EQ(ball->y, static_cast<float>(r.spot_y));
        EXPECT_EQ(ball->side, (t_vec2d{r.spot_x > 0 ? 1 : -1, r.sy}));
        EXPECT_EQ(stats[1 - d]->corn, 1);  // the attacking side's corner, counted once
        EXPECT_EQ(stats[d]->corn, 0);

        t_match_corner_positions pos;
        const auto taker = ball->owner;
        ASSERT_TRUE(taker);
        EXPECT_EQ(taker->team, team[1 - d].get());
        EXPECT_NE(taker, player[1 - d][1]);
        EXPECT_EQ(taker->tx, ball->x + 4.0f * ball->side.x);  // 4 px outward
        EXPECT_EQ(taker->ty, ball->y + 4.0f * ball->side.y);
        EXPECT_EQ(camera->offx, -30 * ball->side.x);
        EXPECT_EQ(camera->offy, -30 * ball->side.y);
        t_match_corner_kick kick;
        EXPECT_EQ(team[1 - d]->controlled, taker);
        EXPECT_EQ(taker->fmx, r.facing);
        drain();
    }
}

TEST_F(Corner, StickAtTheCornerOfPlusXPlusY) {
    struct row {
        int32_t x1, y1;
        int32_t angle, x1_after, y1_after;  // no kick can start when both are 0
    };
    const std::vector<row> rows = {
        {1, 0, 225, 0, 0},   {0, 1, 225, 0, 0},   {1, 1, 225, 0, 0},       // out of the pitch
        {-1, 1, 180, -1, 0}, {1, -1, -90, 0, -1}, {-1, -1, -135, -1, -1},  //
        {-1, 0, 180, -1, 0}, {0, -1, -90, 0, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x1 << " " << r.y1);
        t_input in;
        in.x1 = r.x1;
        in.y1 = r.y1;
        EXPECT_EQ(corner_aim(in, 1, 1), 1);
        EXPECT_EQ(in.angle, r.angle);
        EXPECT_EQ(in.x1, r.x1_after);
        EXPECT_EQ(in.y1, r.y1_after);
    }
    // Centred, or with a kick under way, the stick is read as it is and the taker stays turned.
    t_input centred;
    EXPECT_EQ(corner_aim(centred, 1, 1), 0);
    EXPECT_EQ(centred.angle, 0);
    t_input kicking;
    kicking.x1 = 1;
    kicking.y1 = 1;
    kicking.fired = 1;
    EXPECT_EQ(corner_aim(kicking, 1, 1), 0);
    EXPECT_EQ(kicking.angle, 45);
    EXPECT_EQ(kicking.x1, 1);
}

TEST_F(Corner, AStopWaitsWhileTheBallMovesAt5) {
    struct row {
        float v, vz;
        int32_t settled;
    };
    const std::vector<row> rows = {
        {5.0f, 0.0f, 0}, {0.0f, 5.0f, 0}, {4.99f, 4.99f, 1}, {0.0f, -120.0f, 1}, {0.0f, 0.0f, 1}};
    for (const auto& r : rows) EXPECT_EQ(ball_settled(r.v, r.vz), r.settled) << r.v << " " << r.vz;
}

// A corner kick of a computer side with the taker at the spot and a clear kick state.
class ComputerCorner : public phase_world {
protected:
    std::shared_ptr<t_player> taker;
    int32_t k = 0;

    void place(int32_t sx, int32_t sy) {
        k = 1 - defender(sy);
        ball->set_position(498 * sx, 628 * sy, 0);
        ball->side = {sx, sy};
        taker = player[k][7];
        taker->x = taker->tx = 502.0f * sx;
        taker->y = taker->ty = 632.0f * sy;
        ball->set_owner(taker);
        team[k]->nearest_1 = taker;
        team[k]->nearest_2 = player[k][8];
        match_status->event = t_match_status::CORNER;
    }
};

TEST_F(ComputerCorner, TakesItInTheEighthFrameLoftedAlongTheInwardDiagonal) {
    struct row {
        int32_t sx, sy;
        float direction;  // degrees, 0 to 360
    };
    const std::vector<row> rows = {{1, 1, 225.0f}, {-1, 1, 315.0f}, {1, -1, 135.0f}, {-1, -1, 45.0f}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.sx << " " << r.sy);
        place(r.sx, r.sy);
        p[0] = std::make_shared<t_input>();
        p[1] = std::make_shared<t_input>();
        t_match_corner_kick kick;
        drain();
        EXPECT_EQ(frames_until_left(kick, 40), 8);
        EXPECT_EQ(drain(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_MAIN}}));
        EXPECT_FALSE(ball->owner);
        EXPECT_EQ(ball->owner_last, taker);
        EXPECT_NEAR(std::fmod(ball->a + 720.0f, 360.0f), r.direction, 0.01f);
        EXPECT_GT(ball->z, 0.0f);
        EXPECT_EQ(taker->x, 502.0f * r.sx);  // nobody moves during the kick
    }
}

TEST_F(ComputerCorner, ATakerSubstitutedOffGivesWayToTheNearestPlayerOnThePitch) {
    place(1, 1);
    taker->status = STATUS_SUBSTITUTED;
    taker->x = taker->tx = -946.0f;
    player[k][9]->x = 400.0f;  // the nearest of those on the pitch
    player[k][9]->y = 560.0f;
    for (int32_t j : {2, 3, 4, 5, 6, 8, 10, 11}) player[k][j]->y = -300.0f;
    t_match_corner_kick kick;
    const auto& now = player[k][9];
    EXPECT_EQ(ball->owner, now);
    EXPECT_EQ(team[k]->nearest_1, now);
    EXPECT_EQ(team[k]->controlled, now);
    EXPECT_EQ(now->x, 502.0f);
    EXPECT_EQ(now->y, 632.0f);
    EXPECT_EQ(now->fmx, 5.0f);
    EXPECT_EQ(frames_until_left(kick, 40), 8);
    EXPECT_EQ(taker->x, -946.0f);
}

}  // namespace

// The match camera: the clamp windows by screen width, keep, move-to and the follow step.
#include "match/view/t_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/common.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"

namespace {

struct camera_world : ::testing::Test {
    void SetUp() override {
        ball = std::make_shared<t_ball>();
        screen_w = 800;
        screen_h = 600;
    }
    void TearDown() override { ball.reset(); }
};

TEST_F(camera_world, ClampWindowsByWidth) {
    struct row {
        int32_t w, lo_touch, hi_touch, hi_open;
    };
    for (const row& r : {row{640, 256, 796, 1060}, row{800, 236, 656, 900}, row{1024, 208, 460, 676},
                         row{1280, 176, 236, 420}, row{1600, 0, 100, 100}, row{1680, 0, 20, 20}}) {
        screen_w = r.w;
        t_camera c;
        c.x = -5000;
        EXPECT_EQ(c.updatex(3, 0, 0, 1), r.lo_touch) << r.w;
        c.x = 5000;
        EXPECT_EQ(c.updatex(3, 0, 0, 1), r.hi_touch) << r.w;
        c.x = -5000;
        EXPECT_EQ(c.updatex(3, 0, 0, 0), 0) << r.w;
        c.x = 5000;
        EXPECT_EQ(c.updatex(3, 0, 0, 0), r.hi_open) << r.w;
    }
    screen_h = 400;
    t_camera c;
    c.y = 5000;
    EXPECT_EQ(c.updatey(-1, 0, 0), 1400);
}

TEST_F(camera_world, KeepReturnsThePreviousRecordAndChangesNothing) {
    oldframe = 7;
    vcamera_x[7] = 321;
    vcamera_y[7] = 123;
    t_camera c;
    c.x = 400.5f;
    EXPECT_EQ(c.updatex(0, 0, 0, 1), 321.0f);
    EXPECT_EQ(c.updatey(0, 0, 0), 123.0f);
    EXPECT_EQ(c.x, 400.5f);
}

TEST_F(camera_world, MoveToATargetHasNoDeadZone) {
    t_camera c;
    c.x = 446;                                 // screen centre at pitch x 446 - 846 + 400 = 0
    EXPECT_EQ(c.updatex(2, 1, 0, 0), 446.0f);  // on target: no move
    const float expected = static_cast<float>(446 + std::sqrt(5.0) * 2 * static_cast<double>(1.0f / 48.0f));
    EXPECT_EQ(c.updatex(2, 1, 5, 0), expected);
}

TEST_F(camera_world, FollowingARestingBallKeepsTheLookAheadAndDecaysTheSpeed) {
    t_camera c;
    c.x = 446;
    c.offx = 20;
    c.vx = 96;
    ball->x = 0;
    ball->v = 0;
    c.updatex(1, 0, 0, 1);
    EXPECT_EQ(c.offx, 20);
    EXPECT_EQ(c.vx, static_cast<float>(96 * static_cast<double>(95.0f / 96.0f)));
    // The point 20 px ahead of the ball is 20 px from the centre: the camera closes on it.
    EXPECT_GT(c.x, 446.0f + c.vx / 480.0f);
}

TEST_F(camera_world, LookAheadFollowsTheBallsTravel) {
    t_camera c;
    c.x = 446;
    ball->v = 300;
    ball->a = 180;  // toward -x
    c.updatex(1, 0, 0, 1);
    EXPECT_EQ(c.offx, -40);  // cos 180 x 800 / 20
    EXPECT_LT(c.vx, 0.0f);
    EXPECT_EQ(c.at_rest(), 0);
}

TEST_F(camera_world, OneTickOfFollowingAtWidth1024) {
    // The screen centred on the picture, the ball on the centre spot running at 300 px/s to +x.
    screen_w = 1024;
    t_camera c;
    c.x = 338;
    ball->v = 300;
    ball->a = 0;
    const float x = c.updatex(1, 0, 0, 1);
    EXPECT_EQ(c.offx, 51);            // cos 0 x 1024 / 20, truncated
    EXPECT_EQ(c.vx, 1.5625f);         // 300 / 192 gained toward the look-ahead
    EXPECT_NEAR(x, 338.146, 0.0005);  // 1.5625 / 480, then sqrt(47.0) / 48 toward 51 ahead
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(static_cast<int32_t>(x), 338);  // the ring records the integer part
}

TEST_F(camera_world, EqualSpeedsGainAndTheKeptRecordWins) {
    t_camera c;
    c.x = 446;
    c.offx = 10;
    c.vx = -200;
    ball->v = 200;
    ball->a = 0;  // same size of speed, opposite way: the gaining branch, not the decay
    c.updatex(1, 0, 0, 0);
    EXPECT_EQ(c.vx, static_cast<float>(-200 + 400 * static_cast<double>(1.0f / 192.0f)));
    // Keep returns the previous tick's record although the object has moved on; a later follow
    // goes on from the object's own x.
    oldframe = 3;
    vcamera_x[3] = 100;
    const float before = c.x;
    EXPECT_EQ(c.updatex(0, 0, 0, 0), 100.0f);
    EXPECT_NEAR(c.updatex(1, 0, 0, 0), before, 2.0);
    // Any other kind only clamps.
    c.x = 123.5f;
    EXPECT_EQ(c.updatex(-1, 2, 999, 0), 123.5f);
    EXPECT_EQ(c.updatex(7, 2, 999, 1), 236.0f);  // into the touchline window at width 800
}

}  // namespace

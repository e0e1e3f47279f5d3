// The ball against the pitch walls, the goal frames, the nets, the corner flags and the jumpers.
#include <gtest/gtest.h>

#include <cmath>

#include "match_fixture.h"
#include "platform/system.h"

namespace {

using match_test::match_world;
using ball_collision = match_world;

// Places the ball as it was at the start of a tick and where the tick's flight took it.
void moved(float x0, float y0, float z0, float x, float y, float z) {
    ball->x0 = x0;
    ball->y0 = y0;
    ball->z0 = z0;
    ball->x = x;
    ball->y = y;
    ball->z = z;
    ball->side.x = x0 > 0 ? 1 : (x0 < 0 ? -1 : 0);
    ball->side.y = y0 > 0 ? 1 : (y0 < 0 ? -1 : 0);
}

TEST_F(ball_collision, WallsStopTheBallAtTheirLinesAndHalveItsSpeed) {
    struct wall {
        const char* what;
        float x, y, a;
        float x_out, y_out, a_out, v_out;
        float s_out;
    };
    const wall cases[] = {
        {"left", -600.0f, 0.0f, 170.0f, -565.0f, 0.0f, 10.0f, 50.0f, -2.0f},
        {"right, exactly on the wall", 572.0f, 0.0f, 10.0f, 572.0f, 0.0f, 170.0f, 50.0f, -2.0f},
        {"top, exactly on the wall", 0.0f, -700.0f, -80.0f, 0.0f, -700.0f, 80.0f, 50.0f, -2.0f},
        {"bottom", 0.0f, 720.0f, 100.0f, 0.0f, 698.0f, -100.0f, 50.0f, -2.0f},
        {"corner: both walls, spin kept", -600.0f, -750.0f, -135.0f, -565.0f, -700.0f, -315.0f, 25.0f, 2.0f},
        {"inside", 571.9f, -699.9f, 30.0f, 571.9f, -699.9f, 30.0f, 100.0f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        launch(c.x, c.y, 0.0f, 100.0f, c.a, 0.0f, 2.0f);
        EXPECT_EQ(ball->in_field_keep(), 0);
        EXPECT_EQ(ball->x, c.x_out);
        EXPECT_EQ(ball->y, c.y_out);
        EXPECT_NEAR(ball->a, c.a_out, 1e-4);
        EXPECT_EQ(ball->v, c.v_out);
        EXPECT_EQ(ball->s, c.s_out);
    }
}

// Shots at the four posts: the part of the movement along the line from the post's centre to
// the ball reverses, the ball goes back to where the tick started at half speed.
TEST_F(ball_collision, APostReflectsTheShotAboutItsNormalAtHalfSpeed) {
    struct shot {
        const char* what;
        float x0, y0, v, a;
        float px, py;  // the post's centre
    };
    const shot cases[] = {
        {"head on", 71.0f, 635.9f, 300.0f, 90.0f, 71.0f, 641.0f},
        {"glancing", 73.0f, 634.5f, 1200.0f, 90.0f, 71.0f, 641.0f},
        {"left post", -73.0f, 634.5f, 1200.0f, 90.0f, -71.0f, 641.0f},
        {"top goal", 69.0f, -634.5f, 1200.0f, -90.0f, 71.0f, -641.0f},
        {"across the goal mouth", 64.5f, 639.0f, 960.0f, 0.0f, 71.0f, 641.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        launch(c.x0, c.y0, 10.0f, c.v, c.a, 0.0f, 3.0f);  // low in the air: no friction
        ball->update();
        const double cx = ball->x - ball->x0, cy = ball->y - ball->y0;
        const double len = std::hypot(cx, cy);
        const double ux = cx / len, uy = cy / len;
        double mx = ball->x - c.px, my = ball->y - c.py;
        const double m = std::hypot(mx, my);
        mx /= m;
        my /= m;
        const double dot = ux * mx + uy * my;
        ASSERT_EQ(ball->collision_goal(), 1);
        EXPECT_NEAR(plat::cos_deg(ball->a), ux - 2 * dot * mx, 1e-4);
        EXPECT_NEAR(plat::sin_deg(ball->a), uy - 2 * dot * my, 1e-4);
        EXPECT_EQ(ball->v, 0.5f * c.v);
        EXPECT_EQ(ball->s, 0.0f);
        EXPECT_EQ(ball->x, c.x0);
        EXPECT_EQ(ball->y, c.y0);
    }
    // Head on, the shot comes straight back.
    launch(71.0f, 635.9f, 10.0f, 300.0f, 90.0f);
    ball->update();
    ball->collision_goal();
    EXPECT_NEAR(ball->a, -90.0f, 1e-4);
}

TEST_F(ball_collision, OnlyThePostOnTheBallsSideAndBelowItsTopIsHit) {
    // Above the post (z > 35) and clear of the crossbar, and a ball near the far post seen from
    // the other half.
    launch(71.0f, 635.9f, 40.0f, 300.0f, 90.0f);
    ball->update();
    EXPECT_EQ(ball->collision_goal(), 0);
    moved(-1.0f, 635.9f, 0.0f, 71.0f, 636.5f, 0.0f);  // sx is -1: the post at x = -71 is tested
    EXPECT_EQ(ball->collision_goal(), 0);
    // A ball that starts a tick already inside the post's radius is not hit again.
    moved(71.0f, 637.0f, 0.0f, 71.0f, 637.5f, 0.0f);
    EXPECT_EQ(ball->collision_goal(), 0);
}

TEST_F(ball_collision, TheCrossbarReflectsOnlyTheMovementInTheUprightPlane) {
    // A lob meeting the bar with as much speed across the goal as toward it.
    launch(0.0f, 634.8f, 33.0f, 300.0f * std::sqrt(2.0f), 45.0f);
    ball->update();
    const float x_after = ball->x;
    ASSERT_EQ(ball->collision_goal(), 1);
    const double h = ball->v * plat::cos_deg(ball->a), w = ball->v * plat::sin_deg(ball->a);
    EXPECT_NEAR(h, 300.0, 1e-2);   // across the goal: kept
    EXPECT_NEAR(w, -150.0, 1e-1);  // toward the goal: reversed and halved
    EXPECT_NEAR(std::hypot(w, ball->vz), 150.0, 1e-2);
    EXPECT_EQ(ball->y, 634.8f);
    EXPECT_EQ(ball->z, 33.0f);
    EXPECT_EQ(ball->x, x_after);  // x is not put back
    EXPECT_EQ(ball->s, 0.0f);
    // Beside the goal the bar is not there.
    launch(73.5f, 634.8f, 33.0f, 300.0f, 90.0f);
    ball->update();
    EXPECT_EQ(ball->collision_goal(), 0);
}

// A strong wind blowing into the goal holds a ball that barely moves against the underside of the
// bar: it drops off the bar in the end instead of hanging there (nobody can reach it up there, and
// a period cannot end while the ball is in front of a goal).
TEST_F(ball_collision, ABallTheWindHoldsAgainstTheCrossbarDropsOffIt) {
    wind->speed = 2;
    wind->dir = 2;  // along +y, into the goal at +y
    launch(3.9f, 636.7f, 29.2f, 0.5f, 90.0f, -0.2f);
    int32_t hits = 0;
    for (int32_t t = 0; t < 480 * 3 && ball->z > 5.0f && ball->y < 644.0f; ++t) {
        ball->update();
        hits += ball->collision_goal();
    }
    EXPECT_TRUE(ball->z <= 5.0f || ball->y >= 644.0f) << "still at " << ball->y << ", " << ball->z << " px high";
    EXPECT_LT(hits, 100);  // not a woodwork shot counted in every tick it hangs there
}

TEST_F(ball_collision, TheFrameCornerMirrorsTheMovementAcrossTheGoalLineAndKeepsTheHeight) {
    launch(69.0f, 633.9f, 33.0f, 768.0f, 90.0f);
    ball->update();
    const float z_new = ball->z, vz_new = ball->vz;
    ASSERT_EQ(ball->collision_goal(), 1);
    EXPECT_NEAR(ball->a, 270.0f, 1e-4);
    EXPECT_EQ(ball->v, 384.0f);
    EXPECT_EQ(ball->s, 0.0f);
    EXPECT_EQ(ball->x, 69.0f);
    EXPECT_EQ(ball->y, 633.9f);
    EXPECT_EQ(ball->z, z_new);
    EXPECT_EQ(ball->vz, vz_new);
}

TEST_F(ball_collision, WoodworkSoundsAtATenthAndFlagsAtATwentiethWithoutCuttingAPlayingBounce) {
    with_sound();
    match_settings->sound_vol = 6;
    launch(71.0f, 635.9f, 10.0f, 300.0f, 90.0f);
    ball->update();
    ball->collision_goal();
    launch(71.0f, 635.9f, 10.0f, 300.0f, 90.0f);
    ball->update();
    ball->collision_goal();  // the first bounce still plays: not restarted
    auto played = bounces_played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_NEAR(played[0], 0.6f, 1e-6);

    plat::headless::advance_ms(1500);
    plat::headless::clear_audio_log();
    moved(513.0f, 642.0f, 0.0f, 513.0f, 642.0f, 0.0f);
    ball->collision_flagposts();
    played = bounces_played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_NEAR(played[0], 0.3f, 1e-6);
}

TEST_F(ball_collision, ABallAgainstACornerFlagLosesSeventyPerCentEveryTick) {
    moved(513.0f, -642.0f, 0.0f, 513.0f, -642.0f, 0.0f);
    ball->v = 100.0f;
    ball->collision_flagposts();
    ball->collision_flagposts();
    // Worked in double: 0.3f x 100 would leave 30.0000019.
    EXPECT_EQ(ball->v, 9.0f);
    // Above the flag, or tested from the centre line, it is not touched.
    moved(-513.0f, 642.0f, 22.0f, -513.0f, 642.0f, 22.0f);
    ball->v = 100.0f;
    ball->collision_flagposts();
    EXPECT_EQ(ball->v, 100.0f);
    moved(-513.0f, 642.0f, 0.0f, -513.0f, 642.0f, 0.0f);
    ball->side.x = 0;
    ball->collision_flagposts();
    EXPECT_EQ(ball->v, 100.0f);
    // A ball flying at a flag is reflected about it and put back.
    launch(505.7574f, 635.7574f, 0.0f, 960.0f, 45.0f);
    ball->update();
    ball->collision_flagposts();
    EXPECT_EQ(ball->x, 505.7574f);
    EXPECT_EQ(ball->y, 635.7574f);
    EXPECT_NEAR(plat::cos_deg(ball->a), -std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(plat::sin_deg(ball->a), -std::sqrt(0.5), 1e-3);
}

TEST_F(ball_collision, JumpersBehindTheGoalsStopLowBalls) {
    struct jumper {
        float x, y, z;
        bool hit;
    };
    const jumper cases[] = {
        {95.0f, 684.0f, 42.0f, true},  {-95.0f, -684.0f, 0.0f, true}, {-92.0f, 688.0f, 10.0f, true},
        {95.0f, 684.0f, 43.0f, false}, {98.0f, 684.0f, 0.0f, false},  {92.0f, -684.0f + 5.1f, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "," << c.z);
        moved(c.x, c.y, c.z, c.x, c.y, c.z);
        ball->v = 100.0f;
        EXPECT_EQ(ball->collision_jumpers(), 0);
        EXPECT_EQ(ball->v, c.hit ? 30.0f : 100.0f);  // 0.3 x 100 worked in double
    }
}

TEST_F(ball_collision, TheNetFromInsideSwallowsTheBallsSpeed) {
    // Rolling into the back of the net, which meets the grass 20.6 px behind the goal line.
    launch(0.0f, 660.5f, 0.0f, 200.0f, 90.0f);
    ball->update();
    const float y_after = ball->y;
    ball->collision_net();
    EXPECT_NEAR(ball->v, 20.0f, 0.05f);
    EXPECT_NEAR(ball->a, -90.0f, 1e-4);
    EXPECT_EQ(ball->vz, 0.0f);
    EXPECT_EQ(ball->y, y_after);  // not put back

    // Still short of the net.
    launch(0.0f, 650.0f, 0.0f, 200.0f, 90.0f);
    ball->update();
    ball->collision_net();
    EXPECT_GT(ball->v, 199.0f);

    // At crossbar height right at the goal line.
    moved(0.0f, 640.05f, 32.9f, 0.0f, 640.3f, 33.0f);
    ball->v = 200.0f;
    ball->vz = 50.0f;
    ball->collision_net();
    EXPECT_EQ(ball->v, 20.0f);
    EXPECT_EQ(ball->vz, 0.0f);

    // In front of the goal line nothing happens.
    moved(0.0f, 639.0f, 0.0f, 0.0f, 639.5f, 40.0f);
    ball->side.y = 1;
    ball->v = 200.0f;
    ball->collision_net();
    EXPECT_EQ(ball->v, 200.0f);

    // The side net, crossed outward, turns the ball back across.
    moved(70.0f, 650.0f, 0.0f, 71.2f, 650.0f, 0.0f);
    ball->v = 200.0f;
    ball->a = 0.0f;
    ball->collision_net();
    EXPECT_EQ(ball->v, 20.0f);
    EXPECT_NEAR(ball->a, 180.0f, 1e-4);
}

TEST_F(ball_collision, TheSideNetFromOutsideLeavesTheSquareRootOfTheSpeed) {
    struct side_net {
        float v;
        float y, z;
        float v_out;
    };
    const side_net cases[] = {
        {100.0f, 660.0f, 30.0f, 10.0f},
        {400.0f, 660.0f, 30.0f, 20.0f},
        {100.0f, 643.9f, 30.0f, 100.0f},
        {100.0f, 667.0f, 30.0f, 100.0f},
        {100.0f, 660.0f, 37.0f, 100.0f},
        {-5.0f, 660.0f, 30.0f, 0.0f},  // left below 0 by a steep landing: stopped, not a NaN
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " at " << c.y << "," << c.z);
        moved(72.0f, c.y, c.z, 70.9f, c.y, c.z);
        ball->v = c.v;
        ball->a = 180.0f;
        EXPECT_EQ(ball->collision_net_out(), 0);
        EXPECT_NEAR(ball->v, c.v_out, 1e-4);
        if (c.v_out != c.v) {
            EXPECT_GT(plat::cos_deg(ball->a), 0.99);  // the x part reversed (and quartered)
        }
    }
}

TEST_F(ball_collision, ABallOnTheRoofOfTheGoalSlidesAcrossButStopsAlongThePitch) {
    moved(0.0f, 660.0f, 20.0f, 0.0f, 660.0f, 20.0f);
    ball->v = 200.0f;
    ball->a = 45.0f;
    ball->vz = -50.0f;
    ball->s = 4.0f;
    ball->collision_net_out();
    const double across = ball->v * plat::cos_deg(ball->a);
    EXPECT_NEAR(across, 200.0 * std::sqrt(0.5), 1e-2);
    EXPECT_NEAR(std::hypot(ball->v * plat::sin_deg(ball->a), ball->vz), 0.1 * std::hypot(200.0 * std::sqrt(0.5), 50.0),
                1e-3);
    EXPECT_EQ(ball->s, -4.0f);

    for (int t = 0; t < 48; ++t) {
        ball->update();
        ball->collision_net_out();
    }
    EXPECT_NEAR(ball->x, 0.1f * across, 0.5f);
    EXPECT_NEAR(ball->y, 660.0f, 1.0f);
}

}  // namespace

// The ball's flight through simulation ticks (1/480 s), its prediction, zones, owners and
// history-ring entries.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "match_fixture.h"

namespace {

using match_test::match_world;
using ball_flight = match_world;

TEST_F(ball_flight, ABallAtRestStaysExactlyWhereItIsWhateverTheWindAndGrass) {
    wind->speed = 2;
    wind->dir = 3;
    grass->friction = 1.5f;
    ball->set_position(0, 0, 0);
    launch(12.25f, -30.5f, 0.0f, 0.0f, 37.0f);
    // At 480 ticks a second this is one simulated second, and the exact comparisons require that
    // neither the wind nor the grass friction moves or turns a ball with no speed, even by a
    // rounding step.
    for (int t = 0; t < 480; ++t) ball->update();
    EXPECT_EQ(ball->x, 12.25f);
    EXPECT_EQ(ball->y, -30.5f);
    EXPECT_EQ(ball->z, 0.0f);
    EXPECT_EQ(ball->v, 0.0f);
    EXPECT_EQ(ball->vz, 0.0f);
    EXPECT_EQ(ball->f, 0.0f);
}

// One landing tick from just above the grass: the speed kept by the bounce follows the pitch's
// bounce percentage; below 70 px/s the ball stays down.
TEST_F(ball_flight, LandingBouncesByThePitchOrStopsBelowSeventyPixelsPerSecond) {
    struct landing {
        const char* what;
        int32_t bounce;
        float vz_in;
        float vz_out;
        // The expected speeds lose 0.35 of the landing's downward speed whatever the bounce: 200 -
        // 0.35 x 100 = 165, 200 - 0.35 x 200 = 130 and 200 - 0.35 x 70 = 175.5. A ball that stays
        // down keeps all 200.
        float v_out;  // from 200 px/s
    };
    const landing cases[] = {
        {"normal pitch", 65, -100.0f, 65.0f, 165.0f},
        {"hard pitch, stronger bounce", 80, -200.0f, 160.0f, 130.0f},
        {"muddy pitch in rain", 20, -100.0f, 20.0f, 165.0f},
        {"exactly 70 still bounces", 50, -70.0f, 35.0f, 175.5f},
        {"69 stops", 65, -69.0f, 0.0f, 200.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grass->bounce = c.bounce;
        ball->set_position(0, 0, 0);
        // Starting at 0.05 px the tick's height step lands the ball at once, before gravity acts.
        launch(0.0f, 0.0f, 0.05f, 200.0f, 90.0f, c.vz_in);
        ball->update_physics();
        EXPECT_EQ(ball->z, 0.0f);
        // The rising speed is the bounce percentage of the landing speed: 65 per cent of 100 gives
        // 65, and 50 per cent of 70 gives 35.
        EXPECT_NEAR(ball->vz, c.vz_out, 1e-4);
        // The friction step is worked from the 200 px/s launch speed as 0.5 x sqrt(200 / 480).
        // FrictionActsOnlyBelowOnePixelOfHeight checks the same coefficient-times-root form with
        // 2.0.
        EXPECT_NEAR(ball->v, c.v_out - std::sqrt(200.0f / 480.0f) * 0.5f, 1e-4);  // friction on the grass
    }
}

TEST_F(ball_flight, EveryLandingRestartsTheBounceSoundAtItsRisingSpeed) {
    with_sound();
    match_settings->sound_vol = 10;
    launch(0.0f, 0.0f, 0.05f, 0.0f, 0.0f, -100.0f);
    ball->update_physics();
    // A landing that stops the ball plays at volume 0, and a bounce sound still playing restarts.
    launch(0.0f, 0.0f, 0.05f, 0.0f, 0.0f, -60.0f);
    ball->update_physics();
    const auto played = bounces_played();
    ASSERT_EQ(played.size(), 2u);
    // With the pitch's bounce at 65 per cent, as the normal-pitch case above also expects, 100
    // px/s down rises at 65 px/s, so the logged level is 2 x 65 / 480.
    EXPECT_NEAR(played[0], 2.0f * 65.0f / 480.0f, 1e-5);
    EXPECT_EQ(played[1], 0.0f);

    // Turning sound off in the settings silences the landing even though with_sound was called.
    // The log is cleared first so that only this landing is checked.
    settings.sound_enabled = 0;
    plat::headless::clear_audio_log();
    launch(0.0f, 0.0f, 0.05f, 0.0f, 0.0f, -100.0f);
    ball->update_physics();
    EXPECT_TRUE(bounces_played().empty());
}

TEST_F(ball_flight, ASteepLandingRollsTheBallBackForOneTickThenStopsIt) {
    grass->friction = 0.0f;
    grass->bounce = 50;
    launch(100.0f, 0.0f, 0.05f, 10.0f, 0.0f, -100.0f, 4.0f);
    ball->update();
    // 10 px/s less 0.35 x 100 from the landing leaves -25 px/s, a negative speed that carries the
    // ball back along its unchanged direction.
    ASSERT_NEAR(ball->v, -25.0f, 1e-4);
    const float x_landed = ball->x;
    ball->update();
    EXPECT_NEAR(ball->x, x_landed - 25.0f / 480.0f, 1e-4);  // moved back along a
    // The backward roll lasts a single tick: the next update zeroes speed and spin instead of
    // letting the ball roll on.
    EXPECT_EQ(ball->v, 0.0f);
    EXPECT_EQ(ball->s, 0.0f);
}

TEST_F(ball_flight, FrictionActsOnlyBelowOnePixelOfHeight) {
    grass->friction = 2.0f;
    // Starting at exactly 1 px and sinking at 10 px/s, the ball ends the first tick below 1 px, so
    // only the second tick pays friction: 2 x sqrt(300 / 480) px/s.
    launch(0.0f, 0.0f, 1.0f, 300.0f, 0.0f, -10.0f);
    ball->update_physics();
    EXPECT_EQ(ball->v, 300.0f);  // at 1 px the ball still flies
    EXPECT_LT(ball->z, 1.0f);
    ball->update_physics();
    EXPECT_NEAR(ball->v, 300.0f - 2.0f * std::sqrt(300.0f / 480.0f), 1e-4);
}

TEST_F(ball_flight, GravityTakesOneThreeHundredNinetiethOfASecondSquaredEachTick) {
    launch(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 390.0f);
    int ticks_in_air = 0;
    float top = 0.0f;
    // The count includes the tick that lands the ball, and the 2000-tick cap ends the loop should
    // the ball never come down.
    do {
        ball->update_physics();
        top = std::max(top, ball->z);
        ++ticks_in_air;
    } while (ball->z > 0.0f && ticks_in_air < 2000);
    // 390 px/s up against 390 px/s² comes down after two seconds, about 195 px high.
    EXPECT_NEAR(ticks_in_air, 960, 2);
    EXPECT_NEAR(top, 195.0f, 0.5f);
}

TEST_F(ball_flight, SpinDriftsTheBallSidewaysWithoutTurningIt) {
    grass->friction = 0.0f;
    // Ten pixels up with no friction, the tick moves the ball only by its speed, 480 / 480 = 1 px
    // along x, and by the spin drift.
    launch(0.0f, 0.0f, 10.0f, 480.0f, 0.0f, 0.0f, 10.0f);
    ball->update_physics();
    EXPECT_NEAR(ball->x, 1.0f, 1e-5);
    EXPECT_NEAR(ball->y, 0.38f, 1e-5);  // 0.038 x 10 of the speed, at a + 90 degrees
    EXPECT_EQ(ball->a, 0.0f);
}

TEST_F(ball_flight, WindDriftGrowsWithHeightAndFollowsItsEightDirections) {
    struct drift {
        int32_t speed;
        int32_t dir;
        float z;
        float dx, dy;
    };
    // 0.025 x log10(z + 1) x speed pixels a tick toward 45 x dir degrees.
    const drift cases[] = {
        {2, 2, 99.0f, 0.0f, 0.1f},  {1, 0, 99.0f, 0.05f, 0.0f},
        {2, 4, 9.0f, -0.05f, 0.0f}, {2, 1, 99.0f, 0.0707107f, 0.0707107f},
        {0, 3, 99.0f, 0.0f, 0.0f},  {2, 6, 0.0f, 0.0f, 0.0f},
    };
    // Worked for speed 2 at 99 px: 0.025 x log10(100) x 2 = 0.1 px toward 90 degrees. Direction 1
    // splits that drift as 0.1 x cos 45 = 0.0707 on each axis, and at 0 px log10(1) is 0, so there
    // is no drift.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        wind->speed = c.speed;
        wind->dir = c.dir;
        launch(0.0f, 0.0f, c.z, 0.0f, 0.0f);
        ball->update_physics();
        EXPECT_NEAR(ball->x, c.dx, 1e-6);
        EXPECT_NEAR(ball->y, c.dy, 1e-6);
    }
}

TEST_F(ball_flight, UpdateRecordsTheStartOfTheTickItsSidesAndTheRollingPhase) {
    struct start {
        float x, y;
        int32_t sx, sy;
    };
    // Each side component is the sign of the starting coordinate, and 0 exactly on a centre line.
    for (const auto& c : {start{0.0f, -5.0f, 0, -1}, start{3.0f, 0.0f, 1, 0}, start{-0.5f, 7.0f, -1, 1}}) {
        launch(c.x, c.y, 0.0f, 250.0f, 45.0f);
        ball->f = 3.95f;
        ball->update();
        EXPECT_EQ(ball->x0, c.x);
        EXPECT_EQ(ball->y0, c.y);
        EXPECT_EQ(ball->side.x, c.sx);
        EXPECT_EQ(ball->side.y, c.sy);
        // At about 250 px/s the phase turns a tenth of a cell and wraps past 4.
        EXPECT_NEAR(ball->f, 0.05f, 1e-3);
    }
}

TEST_F(ball_flight, PredictionLooksAheadWithoutTouchingTheBallOrPlayingASound) {
    with_sound();
    wind->speed = 2;
    wind->dir = 5;
    launch(10.3f, -20.7f, 30.1f, 310.0f, 33.3f, 150.0f, 2.5f);
    const float kept[] = {ball->x, ball->y, ball->z, ball->v, ball->vz, ball->a, ball->s};
    ball->update_prediction();
    const float after[] = {ball->x, ball->y, ball->z, ball->v, ball->vz, ball->a, ball->s};
    // memcmp compares the raw float bits, so even a change in the last bit, or in the sign of a
    // zero, counts as a difference.
    EXPECT_EQ(std::memcmp(kept, after, sizeof kept), 0);  // bit for bit
    EXPECT_TRUE(bounces_played().empty());

    // Sample 0 is the present position rounded to the nearest whole pixel: 10.3 to 10, -20.7 to
    // -21 and 30.1 to 30.
    EXPECT_EQ(ball->prediction[0].x, 10);
    EXPECT_EQ(ball->prediction[0].y, -21);
    EXPECT_EQ(ball->prediction[0].z, 30);
    // Sample i is the free flight i display frames (12 ticks) ahead.
    t_ball twin;
    twin.x = ball->x, twin.y = ball->y, twin.z = ball->z, twin.v = ball->v, twin.vz = ball->vz;
    twin.a = ball->a, twin.s = ball->s;
    // The twin is an ordinary ball whose update_physics plays landing sounds, so sound is turned
    // off before it flies. The empty log has already been checked above.
    settings.sound_enabled = 0;
    for (int i = 1; i < PREDICTION_SAMPLES; ++i) {
        for (int t = 0; t < 12; ++t) twin.update_physics();
        ASSERT_EQ(ball->prediction[i].x, F2Int(twin.x)) << i;
        ASSERT_EQ(ball->prediction[i].y, F2Int(twin.y)) << i;
        ASSERT_EQ(ball->prediction[i].z, F2Int(twin.z)) << i;
    }
}

TEST_F(ball_flight, ThePredictionOfABallAtRestIsItsPositionEightyTimes) {
    launch(-100.4f, 250.6f, 0.0f, 0.0f, 0.0f);
    ball->update_prediction();
    // -100.4 and 250.6 round to -100 and 251, and with no speed every sample repeats that
    // position.
    for (const auto& s : ball->prediction) {
        EXPECT_EQ(s.x, -100);
        EXPECT_EQ(s.y, 251);
        EXPECT_EQ(s.z, 0);
    }
}

TEST_F(ball_flight, ZonesAndOffsetsInsideThem) {
    struct zone {
        float x, y;
        int32_t zx, zy;
        float mx, my;
    };
    const zone cases[] = {
        {0.0f, 0.0f, 0, 0, 0.0f, 0.0f},
        {103.0f, 92.0f, 1, 1, -0.5f, -0.5f},
        {-103.0f, -92.0f, -1, -1, -0.5f, -0.5f},
        {102.9f, 91.9f, 0, 0, 102.9f / 206.0f, 91.9f / 184.0f},
        {600.0f, 640.0f, 2, 3, 600.0f / 206.0f - 3.0f, 640.0f / 184.0f - 3.0f},
        {560.0f, -700.0f, 2, -3, 560.0f / 206.0f - 3.0f, -700.0f / 184.0f + 4.0f},
    };
    // The expected offsets are x / 206 and y / 184 less the whole number nearest them, halves
    // going up, so -103 gives -0.5. The zone itself is held to 2 across and to 3 either way along,
    // so at x = 600 the offset is still measured from 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        launch(c.x, c.y, 0.0f, 0.0f, 0.0f);
        ball->update_zone();
        EXPECT_EQ(ball->zone_x, c.zx);
        EXPECT_EQ(ball->zone_y, c.zy);
        EXPECT_NEAR(ball->mx, c.mx, 1e-5);
        EXPECT_NEAR(ball->my, c.my, 1e-5);
    }
    launch(560.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ball->update_zone();
    EXPECT_NEAR(ball->mx, -0.2816f, 1e-4);
}

TEST_F(ball_flight, TheNextZoneLiesAlongTheDirectionOfTravelWhileTheBallMoves) {
    struct next {
        float x, y, a;
        int32_t nx, ny;
    };
    const next cases[] = {
        {0.0f, 0.0f, 0.0f, 1, 0},    {0.0f, 0.0f, 45.0f, 1, 1},     {0.0f, 0.0f, 61.0f, 0, 1},
        {0.0f, 0.0f, 180.0f, -1, 0}, {0.0f, 0.0f, -120.0f, -1, -1}, {450.0f, 600.0f, 45.0f, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        launch(c.x, c.y, 0.0f, 100.0f, c.a);
        ball->update_zone();
        EXPECT_EQ(ball->zone_x_next, c.nx);
        EXPECT_EQ(ball->zone_y_next, c.ny);
    }
    // A ball at rest keeps the values of its last movement.
    launch(0.0f, 0.0f, 0.0f, 0.0f, 180.0f);
    ball->update_zone();
    EXPECT_EQ(ball->zone_x_next, 2);
    EXPECT_EQ(ball->zone_y_next, 3);
}

TEST_F(ball_flight, OwnersPositionAndRingEntries) {
    auto keeper = team[0]->players[0];
    ball->set_owner(keeper);
    ball->set_owner(nullptr);
    EXPECT_EQ(ball->owner, nullptr);
    EXPECT_EQ(ball->owner_last, keeper);  // never cleared

    launch(5.0f, 6.0f, 7.0f, 100.0f, 45.0f, 20.0f, 3.0f);
    ball->f = 2.5f;
    // set_position takes whole pixels and zeroes both speeds and the spin, while the direction and
    // the rolling phase stay as they were.
    ball->set_position(-20, 30, 4);
    EXPECT_EQ(ball->x, -20.0f);
    EXPECT_EQ(ball->z, 4.0f);
    EXPECT_EQ(ball->v, 0.0f);
    EXPECT_EQ(ball->vz, 0.0f);
    EXPECT_EQ(ball->s, 0.0f);
    EXPECT_EQ(ball->a, 45.0f);
    EXPECT_EQ(ball->f, 2.5f);

    launch(2.5f, -2.5f, 0.49f, 0.0f, 0.0f);
    ball->f = 3.99f;
    // The ring stores positions rounded to whole pixels with halves away from zero (2.5 to 3, -2.5
    // to -3, 0.49 to 0), and the rolling phase is cut to its whole cell, 3.99 to 3. Index 3071 is
    // the last one written.
    ball->save(3071);
    EXPECT_EQ(ball->data[3071].x, 3.0f);
    EXPECT_EQ(ball->data[3071].y, -3.0f);
    EXPECT_EQ(ball->data[3071].z, 0.0f);
    EXPECT_EQ(ball->data[3071].fmx, 3);
    EXPECT_EQ(ball->get_y(3071), -3);
    ball->save(3072);  // outside the ring: nothing written
    // Reading outside the ring gives 0.
    EXPECT_EQ(ball->get_y(3072), 0);
}

}  // namespace

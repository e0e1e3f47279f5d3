// The goalkeeper's machine, his positioning, the danger count and the choice of a save.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "keeper_fixture.h"
#include "match/sim/keeper_state_dives.h"

namespace {

using match_test::keeper_world;
using keeper_positioning = keeper_world;

std::string utf8(const std::u16string& s) { return std::string(s.begin(), s.end()); }

KeeperStatePositioning& positioning(t_player& k) { return static_cast<KeeperStatePositioning&>(*k.state_positioning); }

// A free ball at (0, 500) whose prediction stays at the centre spot: no danger.
void quiet_ball() {
    ball->set_position(0, 500, 0);
    ball->x0 = 0.0f;
    ball->y0 = 500.0f;
    ball->owner.reset();
    for (auto& s : ball->prediction) s = {0, 0, 0};
}

// The ball's path crosses team 1's keeper line (y 632) at sample i at x, h high, and enters the
// goal at the next sample.
void crossing(int32_t i, int32_t x, int32_t h) {
    quiet_ball();
    ball->prediction[size_t(i)] = {x, 636, h};
    ball->prediction[size_t(i + 1)] = {x, 650, h};
}

TEST_F(keeper_positioning, EveryPlayerCarriesTheEightStatesInTheirOrderWithNoneActiveAndNoCycle) {
    const char16_t* names[] = {u"state_stand_run",         u"state_positioning",       u"state_diving_low_single",
                               u"state_diving_low_double", u"state_diving_middle_one", u"state_diving_middle_two",
                               u"state_diving_high_one",   u"state_catching_high"};
    auto pl = std::make_shared<t_player>();
    fill_brain(*pl);
    fill_brain(*pl);  // a second match set-up keeps the same states
    ASSERT_EQ(pl->brain->states.size(), 8u);
    EXPECT_FALSE(pl->brain->active_state);
    {
        const std::shared_ptr<PlayerState> fields[] = {pl->state_stand_run,         pl->state_positioning,
                                                       pl->state_diving_low_single, pl->state_diving_low_double,
                                                       pl->state_diving_middle_one, pl->state_diving_middle_two,
                                                       pl->state_diving_high_one,   pl->state_catching_high};
        for (size_t k = 0; k < 8; ++k) {
            EXPECT_EQ(pl->brain->states[k], fields[k]);
            EXPECT_EQ(fields[k]->name, names[k]);
            EXPECT_EQ(fields[k]->player, pl.get());
        }
    }
    // The states do not keep their player alive: dropping him frees them all.
    std::weak_ptr<PlayerState> state = pl->state_catching_high;
    std::weak_ptr<t_player> gone = pl;
    pl->brain->set_state(u"state_diving_high_one");
    pl.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(state.expired());
}

TEST_F(keeper_positioning, TheFirstDangerTickThatAllowsASaveFollowsTheKeepersSkill) {
    const int32_t first[] = {145, 130, 116, 101, 87, 73, 58, 44};
    for (int32_t skill = 0; skill < 8; ++skill) {
        SCOPED_TRACE(skill);
        t_player& k = keeper_on_line(0.0f, skill);
        crossing(15, 30, 0);  // a low ball 30 px to his side
        int32_t chosen_at = 0;
        for (int32_t t = 1; t <= 200 && !chosen_at; ++t)
            if (positioning(k).check_conditions()) chosen_at = positioning(k).danger_time;
        EXPECT_EQ(chosen_at, first[skill]);
    }
}

TEST_F(keeper_positioning, OnlyAFreeBallInHisHalfPredictedIntoTheGoalMouthCountsAndOneQuietTickResets) {
    struct situation {
        const char* what;
        float bx, by;
        bool owned;
        t_vec3d into;  // a sample of the predicted path
        bool danger;
    };
    const situation cases[] = {
        {"shot at the goal", 0, 500, false, {100, 650, 60}, true},
        {"just wide of the danger box", 0, 500, false, {126, 650, 10}, false},
        {"too high", 0, 500, false, {0, 650, 66}, false},
        {"already behind the goal mouth", 0, 500, false, {0, 655, 0}, false},
        {"owned", 0, 500, true, {0, 650, 0}, false},
        {"within 320 of halfway", 0, 320, false, {0, 650, 0}, false},
        {"beyond the goal line", 0, 640, false, {0, 650, 0}, false},
        {"the other half", 0, -500, false, {0, 650, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t_player& k = keeper_on_line();
        quiet_ball();
        ball->x = c.bx;
        ball->y = c.by;
        if (c.owned) ball->set_owner(player[0][5]);
        ball->prediction[40] = c.into;
        positioning(k).danger_time = 20;
        positioning(k).check_conditions();
        EXPECT_EQ(positioning(k).danger_time, c.danger ? 21 : 0);
    }
}

TEST_F(keeper_positioning, TheSaveTableChoosesByHeightOffsetAndTimeAndSetsTheThrustsAndSide) {
    struct row {
        int32_t h;   // height of the crossing sample
        int32_t sx;  // its x
        float kx;    // the keeper's x
        int32_t i;   // the crossing sample: 12 i ticks ahead
        const char16_t* state;
        float thrust_x, thrust_z;  // -1: not written
        float a;                   // the dive's side; 270 kept
    };
    const row rows[] = {
        // Height bands.
        {6, 30, 0, 15, u"state_diving_low_double", 22.0f / 63, -1, 0},
        {7, 30, 0, 15, u"state_diving_middle_two", 22.0f / 63, 0.0f, 0},
        {20, -30, 0, 15, u"state_diving_middle_two", 22.0f / 63, 13.0f / 14, 180},
        {21, -30, 0, 15, u"state_diving_middle_one", 22.0f / 79, -1, 180},
        {26, 30, 0, 15, u"state_diving_middle_one", 22.0f / 79, -1, 0},
        {27, 30, 0, 15, u"state_diving_high_one", 22.0f / 79, 0.0f, 0},
        {35, 30, 0, 15, u"state_diving_high_one", 22.0f / 79, 1.0f, 0},
        {43, 30, 0, 15, u"state_diving_high_one", 22.0f / 79, 1.0f, 0},
        {44, 30, 0, 15, nullptr, -1, -1, 270},
        // Straight at him: only a high ball is caught up in the air, and not over the bar.
        {30, 5, 0, 15, nullptr, -1, -1, 270},
        {31, 5, 0, 15, u"state_catching_high", -1, -1, 270},
        {43, -7, 0.9f, 23, u"state_catching_high", -1, -1, 270},
        {44, 0, 0, 15, nullptr, -1, -1, 270},
        {60, 0, 0, 15, nullptr, -1, -1, 270},
        {31, 5, 0, 24, nullptr, -1, -1, 270},
        // Offsets of the low dives.
        {3, 8, 0.1f, 15, nullptr, -1, -1, 270},
        {3, 8, 0, 15, u"state_diving_low_double", 0.0f, -1, 0},
        {3, -71, 0, 15, u"state_diving_low_double", 1.0f, -1, 180},
        {3, 71, -0.1f, 15, u"state_diving_low_single", 0.1f / 55, -1, 0},
        {3, 80, 0, 15, u"state_diving_low_single", 9.0f / 55, -1, 0},
        // Reach: 88 px from him, whatever the table says.
        {21, 85, 0, 15, u"state_diving_middle_one", 77.0f / 79, -1, 0},
        {21, 86, 0, 15, nullptr, -1, -1, 270},
        // Time windows.
        {3, 30, 0, 19, u"state_diving_low_double", 22.0f / 63, -1, 0},
        {3, 30, 0, 20, nullptr, -1, -1, 270},
        {3, 80, 0, 10, nullptr, -1, -1, 270},
        {3, 80, 0, 11, u"state_diving_low_single", 9.0f / 55, -1, 0},
        {3, 80, 0, 27, u"state_diving_low_single", 9.0f / 55, -1, 0},
        {3, 80, 0, 28, nullptr, -1, -1, 270},
        {14, 30, 0, 10, nullptr, -1, -1, 270},
        {14, 30, 0, 28, nullptr, -1, -1, 270},
        {24, 30, 0, 10, nullptr, -1, -1, 270},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "h " << r.h << " x " << r.sx << " keeper " << r.kx << " i " << r.i);
        t_player& k = keeper_on_line(r.kx);
        k.thrust_x = k.thrust_z = -1.0f;
        crossing(r.i, r.sx, r.h);
        positioning(k).danger_time = 500;
        State* s = positioning(k).check_conditions();
        EXPECT_EQ(s ? utf8(s->name) : "none", r.state ? utf8(r.state) : "none");
        // The state returned is the keeper's own.
        if (s) EXPECT_EQ(static_cast<PlayerState*>(s)->player, &k);
        EXPECT_FLOAT_EQ(k.thrust_x, r.thrust_x);
        EXPECT_FLOAT_EQ(k.thrust_z, r.thrust_z);
        EXPECT_EQ(k.a, r.a);
    }
}

TEST_F(keeper_positioning, TheTargetFollowsTheBallOnTheLineComesOutForASlowBallAndGoesForItInTheGoalArea) {
    struct target {
        const char* what;
        int32_t keeper_side;  // 1: team 1's keeper at +632, 0: team 0's at -632
        float bx, by, x0, y0, v;
        int32_t frame_distance;
        float old_tx, old_ty;
        float tx, ty;
    };
    const target cases[] = {
        {"on the line, toward the ball", 1, -30, 400, -30, 400, 300, 80, 200, 0, -1.5f, 632},
        {"ball on the goal line: divisor 1, clamped", 1, 50, 640, 50, 640, 0, 80, 200, 0, 76, 632},
        {"mirrored for the other goal", 0, 100, -520, 100, -520, 0, 80, 200, 0, 10, -632},
        {"slow ball in the box: halfway out", 1, 100, 560, 100, 550, 150, 80, 200, 0, 50, 600},
        {"slow ball going away: stays on the line", 1, 100, 560, 100, 570, 150, 80, 200, 0, 15, 632},
        {"fast ball in the box: where he meets it", 1, 100, 560, 100, 550, 300, 10, 200, 0, 3, 632},
        {"fast ball out of his reach", 1, 100, 560, 100, 550, 300, 80, 200, 0, 15, 632},
        {"goal area: the point of the path", 1, 40, 600, 40, 590, 300, 5, 200, 0, 18, 610},
        {"a move of 5 px is ignored", 1, -30, 400, -30, 400, 300, 80, 3.5f, 632, 3.5f, 632},
        {"a move over 5 px is taken", 1, -30, 400, -30, 400, 300, 80, 4.0f, 632, -1.5f, 632},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        keeper_on_line();
        t_player& k = *player[c.keeper_side][1];
        k.frame_distance = c.frame_distance;
        k.tx = c.old_tx;
        k.ty = c.old_ty;
        ball->set_position(0, 0, 0);
        ball->x = c.bx;
        ball->y = c.by;
        ball->x0 = c.x0;
        ball->y0 = c.y0;
        ball->v = c.v;
        for (int32_t i = 0; i < 80; ++i) ball->prediction[size_t(i)] = {33 - 3 * i, 620 - 2 * i, 0};
        positioning(k).update_target();
        EXPECT_FLOAT_EQ(k.tx, c.tx);
        EXPECT_FLOAT_EQ(k.ty, c.ty);
    }
}

TEST_F(keeper_positioning, HeWalksToHisTargetAndTurnsToTheBallOnlyAfterSettling) {
    t_player& k = keeper_on_line(0.0f);
    quiet_ball();
    // Far out to his right: his aim on the line is x 600 x 12 / 240 = 30.
    ball->x = 600.0f;
    ball->y = 400.0f;
    k.brain->set_state(u"state_positioning");
    k.tx = 30.0f;  // far: 0.85 of his running speed
    k.fmy = 1.0f;
    update_players(1, 1);
    EXPECT_FLOAT_EQ(k.v, 0.85f * 140.0f);
    EXPECT_EQ(k.a, 0.0f);
    EXPECT_EQ(k.fmx, 0.0f);
    EXPECT_NEAR(k.fmy, 1.0 + 0.16 * k.v / 1000.0, 1e-6);
    k.x = 27.0f;  // near: 0.25
    update_players(1, 1);
    EXPECT_FLOAT_EQ(k.v, 0.25f * 140.0f);

    // On his target he stands, keeps his facing until tick 240 and then faces the ball.
    k.x = 30.0f;
    k.a = 90.0f;
    while (k.state_positioning->timer < 240) {
        update_players(1, 1);
        ASSERT_EQ(k.v, 0.0f);
        ASSERT_EQ(k.tx, 30.0f);
        ASSERT_EQ(k.a, 90.0f);
        ASSERT_EQ(k.fmx, 2.0f);
        ASSERT_EQ(k.fmy, 1.0f);
    }
    update_players(1, 1);
    EXPECT_NEAR(k.a, std::atan2(-232.0, 570.0) * 180.0 / M_PI, 1e-4);
    EXPECT_EQ(k.fmx, 0.0f);  // 337.8 degrees rounds to the column of 360
}

}  // namespace

// Player movement in a simulation tick (1/480 s) and the kick-off targets.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "core/fsm/state.h"
#include "core/fsm/statemachine.h"
#include "match_fixture.h"

namespace {

using match_test::match_world;
using player_movement = match_world;

// Everybody stands on his target at the centre spot; the ball lies away from them.
void everybody_arrived() {
    for (auto& side : player)
        for (auto& pl : side)
            if (pl) {
                pl->x = pl->tx = 0.0f;
                pl->y = pl->ty = 0.0f;
            }
    ball->set_position(100, 100, 0);
}

TEST_F(player_movement, APlayerWalksNearHisTargetRunsFurtherAwayAndStopsWithinHalfAPixel) {
    struct step {
        float ox, oy;  // target offset
        float speed_factor;
        int32_t moving;
    };
    const step cases[] = {
        {0.4f, 0.4f, 0.0f, 0},  {0.5f, 0.0f, 0.25f, 1},    {4.0f, 0.0f, 0.25f, 1},
        {4.0f, 1.0f, 0.85f, 1}, {-200.0f, 3.0f, 0.85f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ox << "," << c.oy);
        everybody_arrived();
        auto pl = player[1][7];
        pl->tx = c.ox;
        pl->ty = c.oy;
        EXPECT_EQ(update_players(0, 0), c.moving);
        EXPECT_NEAR(pl->v, c.speed_factor * 140.0f, 1e-4);
        if (c.moving == 0) {
            EXPECT_NEAR(pl->a, 45.0f, 1e-4);  // faces the ball
            EXPECT_EQ(pl->x, 0.0f);
        } else {
            EXPECT_NEAR(pl->x, std::cos(std::atan2(F2Int(c.oy), F2Int(c.ox))) * pl->v / 480.0f, 1e-5);
        }
    }
}

TEST_F(player_movement, TheControlledPlayerFollowsTheStickAndNeverHoldsAPhaseOpen) {
    everybody_arrived();
    auto pl = player[0][9];
    team[0]->controlled = pl;
    pl->tx = 300.0f;  // a far target does not count for him
    pl->v = 100.0f;
    EXPECT_EQ(update_players(0, 0), 0);
    EXPECT_EQ(pl->v, 0.0f);  // stops at once with the stick centred

    p[0]->x1 = 1;
    p[0]->y1 = -1;
    EXPECT_EQ(update_players(0, 0), 0);
    EXPECT_EQ(pl->v, 140.0f);
    EXPECT_NEAR(pl->a, -45.0f, 1e-4);

    ball->set_owner(pl);
    update_players(0, 0);
    EXPECT_NEAR(pl->v, 133.0f, 1e-4);  // with the ball at his feet

    // While his side's kick charges he slows by ac a tick and turns to the kick's direction.
    p[0]->fired = 1;
    p[0]->fire_angle = 120;
    pl->ac = 0.5f;
    update_players(0, 0);
    EXPECT_NEAR(pl->v, 132.5f, 1e-4);
    EXPECT_EQ(pl->a, 120.0f);
    pl->v = 0.2f;
    update_players(0, 0);
    EXPECT_EQ(pl->v, 0.0f);
}

TEST_F(player_movement, TheSpriteColumnIsTheNearestOfEightDirections) {
    struct facing {
        float a;
        int32_t fmx;
    };
    // -400 is no direction a player is given, but the column stays a cell of the sheet.
    const facing cases[] = {{0.0f, 0},   {22.5f, 1},  {22.4f, 0},  {337.5f, 0},
                            {-90.0f, 6}, {180.0f, 4}, {-22.5f, 0}, {-400.0f, 7}};
    everybody_arrived();
    auto pl = player[0][4];
    team[0]->controlled = pl;  // a controlled player with the stick centred keeps his direction
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        pl->a = c.a;
        update_players(0, 0);
        EXPECT_EQ(pl->fmx, static_cast<float>(c.fmx));
        EXPECT_EQ(pl->fmy, 1.0f);
    }
}

TEST_F(player_movement, RunningCyclesThroughTheRowsAtTheSpeedOfThePlayer) {
    everybody_arrived();
    auto pl = player[0][5];
    pl->speed = 148.0f / 0.85f;  // runs at 148 px/s
    pl->tx = -100000.0f;
    pl->fmy = 1.0f;
    std::vector<int32_t> rows;
    for (int t = 0; t < 169; ++t) {
        update_players(0, 0);
        pl->save(0);
        if (rows.empty() || rows.back() != pl->data[0].fmy) rows.push_back(pl->data[0].fmy);
    }
    // Rows 1 and 2, then the phase wraps to -1 and shows 1, 0 and 1 again: one cycle.
    EXPECT_EQ(rows, (std::vector<int32_t>{1, 2, 1, 0, 1}));
    EXPECT_NEAR(pl->fmy, 1.0f, 0.03f);
}

TEST_F(player_movement, PlayersAreHeldInsideThePlayingAreaAndTheGoalMouth) {
    struct clamp {
        float x, y;
        float cx, cy;
    };
    const clamp cases[] = {
        {600.0f, 0.0f, 560.0f, 0.0f},       {-560.0f, 0.0f, -560.0f, 0.0f},     {64.9f, 700.0f, 64.9f, 645.0f},
        {-64.9f, -700.0f, -64.9f, -645.0f}, {77.9f, 700.0f, 77.9f, 640.0f},     {65.0f, -641.0f, 65.0f, -640.0f},
        {78.0f, 700.0f, 78.0f, 690.0f},     {-600.0f, 800.0f, -560.0f, 690.0f},
    };
    everybody_arrived();
    auto pl = player[1][3];
    team[1]->controlled = pl;  // stands still where he is put
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        pl->x = c.x;
        pl->y = c.y;
        update_players(1, 0);
        EXPECT_EQ(pl->x, c.cx);
        EXPECT_EQ(pl->y, c.cy);
        pl->x = c.x;
        pl->y = c.y;
        update_players(0, 0);  // the phases that let players walk off the pitch
        EXPECT_EQ(pl->x, c.x);
        EXPECT_EQ(pl->y, c.y);
    }
}

TEST_F(player_movement, ASubstitutedPlayerWalksOffUnclampedAndWaitsOutsideThePicture) {
    everybody_arrived();
    auto pl = player[0][8];
    pl->status = STATUS_SUBSTITUTED;
    pl->tx = -600.0f;
    pl->x = -599.0f;
    update_players(1, 0);
    EXPECT_LT(pl->x, -599.0f);  // not held at -560
    int ticks = 0;
    while (pl->x > -900.0f && ticks++ < 100) update_players(1, 0);
    EXPECT_EQ(pl->x, -946.0f);
    EXPECT_EQ(pl->tx, -946.0f);
    EXPECT_EQ(update_players(1, 0), 0);  // parked, he no longer counts as moving
}

TEST_F(player_movement, ABenchPlayerAtRestShowsTheFirstColumn) {
    everybody_arrived();
    auto pl = player[1][13];
    ASSERT_EQ(pl->status, STATUS_BENCH);
    pl->fmx = 5.0f;
    pl->fmy = 2.5f;
    update_players(0, 0);
    EXPECT_EQ(pl->fmx, 0.0f);
    EXPECT_EQ(pl->fmy, 1.0f);
    pl->tx = 50.0f;  // walking, he turns like anybody
    update_players(0, 0);
    EXPECT_EQ(pl->fmx, 0.0f);
    pl->tx = 0.0f;
    pl->ty = 50.0f;
    update_players(0, 0);
    EXPECT_EQ(pl->fmx, 2.0f);
}

TEST_F(player_movement, AJumpingPlayerFallsBackUnderGravityAndLands) {
    everybody_arrived();
    auto pl = player[0][1];
    pl->vz = 200.0f;
    int ticks = 0;
    do {
        update_players(1, 0);
        ++ticks;
    } while (pl->z > 0.0f && ticks < 2000);
    EXPECT_NEAR(ticks, 2.0 * 200.0 / 0.8125, 2.0);
    EXPECT_EQ(pl->z, 0.0f);
    EXPECT_EQ(pl->vz, 0.0f);
}

// A goalkeeper state that steps him forward at 50 px/s.
class stepping_state : public State {
public:
    explicit stepping_state(t_player* p) : pl(p) { name = u"step"; }
    void do_actions() override {
        State::do_actions();
        pl->v = 50.0f;
        pl->a = 90.0f;
    }
    t_player* pl;
};

TEST_F(player_movement, TheGoalkeepersStateMachineDrivesHimWhenAllowed) {
    everybody_arrived();
    auto keeper = player[1][1];
    keeper->brain = std::make_shared<StateMachine>();
    auto state = std::make_shared<stepping_state>(keeper.get());
    keeper->brain->add_state(state);
    keeper->brain->set_state(u"step");
    keeper->fmx = 3.0f;
    EXPECT_EQ(update_players(0, 1), 1);
    EXPECT_EQ(state->timer, 1);
    EXPECT_NEAR(keeper->y, 50.0f / 480.0f, 1e-6);
    EXPECT_EQ(keeper->fmx, 3.0f);  // his states animate him

    // Without the brain he walks to his target like the others, and the machine does not run.
    keeper->tx = 0.0f;
    keeper->ty = keeper->y;
    EXPECT_EQ(update_players(0, 0), 0);
    EXPECT_EQ(state->timer, 1);
    EXPECT_EQ(keeper->v, 0.0f);
}

// The state an outfield player in slot 1 stands in.
class standing_state : public State {
public:
    standing_state() { name = u"state_stand_run"; }
};

TEST_F(player_movement, ASlotOnePlayerWhomNoStateMovesStandsAndHoldsNoPhaseOpen) {
    everybody_arrived();
    for (const bool with_state : {false, true}) {
        SCOPED_TRACE(with_state);
        auto keeper = player[0][1];
        keeper->brain = std::make_shared<StateMachine>();
        if (with_state) {
            keeper->brain->add_state(std::make_shared<standing_state>());
            keeper->brain->set_state(u"state_stand_run");
        }
        // Just steered across the pitch, then left to his brain.
        keeper->x = keeper->y = 0.0f;
        keeper->v = 148.0f;
        keeper->a = 0.0f;
        for (int t = 0; t < 4800; ++t) ASSERT_EQ(update_players(1, 1), 0);
        EXPECT_EQ(keeper->v, 0.0f);
        EXPECT_EQ(keeper->x, 0.0f);
    }
}

TEST_F(player_movement, KickOffTargetsPutOneSideAtTheCentreSpotAndKeepTheOtherBack) {
    set_starting_positions(5);  // any non-zero value is team 1
    // team[1] defends the goal at positive y and takes the kick-off set mirrored.
    EXPECT_EQ(player[1][1]->ty, 630.0f);
    EXPECT_EQ(player[1][10]->tx, 58.0f);
    EXPECT_EQ(player[1][11]->tx, -10.0f);
    EXPECT_EQ(player[1][11]->ty, 10.0f);
    EXPECT_EQ(player[0][1]->ty, -630.0f);
    for (int j = 2; j <= 11; ++j) EXPECT_GE(std::hypot(player[0][j]->tx, player[0][j]->ty), 131.0f) << j;
    EXPECT_EQ(player[0][12]->tx, 0.0f);  // the bench is left alone

    set_starting_positions(0);
    EXPECT_EQ(player[0][11]->tx, 10.0f);
    EXPECT_EQ(player[0][11]->ty, -10.0f);
    EXPECT_EQ(player[1][2]->tx, 240.0f);
    EXPECT_EQ(player[1][2]->ty, 370.0f);
}

TEST_F(player_movement, TheReachEstimateFindsTheFirstPredictedBallHeCanRunTo) {
    auto pl = player[0][6];
    pl->x = 200.0f;
    pl->y = 0.0f;
    for (int i = 0; i < PREDICTION_SAMPLES; ++i) ball->prediction[i] = {10 * i, 0, 0};
    pl->update_frame_distance();
    EXPECT_EQ(pl->frame_distance, 15);  // 200 - 10 i < 140 i / 40 from i = 15 on

    for (auto& s : ball->prediction) s = {1000, 1000, 0};
    ball->prediction[0] = {200, 0, 0};  // sample 0 never counts
    pl->update_frame_distance();
    EXPECT_EQ(pl->frame_distance, 80);
    ball->prediction[1] = {200, 3, 0};
    pl->update_frame_distance();
    EXPECT_EQ(pl->frame_distance, 1);
}

TEST_F(player_movement, TheReachEstimateMatchesSampleBySampleOnAnyFlight) {
    // Every sample tried in turn, with the distance as dist() gives it: flights that speed up,
    // stop and turn back, runners a whisker short of a sample or just on it.
    auto sample_by_sample = [](const t_player& pl) {
        for (int32_t i = 1; i < PREDICTION_SAMPLES; ++i) {
            const t_vec3d& s = ball->prediction[static_cast<size_t>(i)];
            if (dist(pl.x, pl.y, static_cast<float>(s.x), static_cast<float>(s.y)) <
                static_cast<double>(pl.speed_running) * i / 40.0)
                return i;
        }
        return PREDICTION_SAMPLES;
    };
    std::mt19937 gen(5);
    std::uniform_real_distribution<float> across(-600.0f, 600.0f), pace(-30.0f, 30.0f), turn(-1.0f, 1.0f);
    auto pl = player[0][6];
    for (int round = 0; round < 4000; ++round) {
        double x = across(gen), y = across(gen), vx = pace(gen), vy = pace(gen);
        for (auto& s : ball->prediction) {
            s = {static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)), 0};
            x += vx;
            y += vy;
            if (round % 3 == 0) vx += turn(gen) * 4.0;  // a ball that changes pace and line
            if (round % 7 == 0) vx = vy = 0.0;          // one that stops at once
        }
        pl->speed_running = round % 2 == 0 ? 148.0f : 120.0f;
        const t_vec3d& aim = ball->prediction[static_cast<size_t>(1 + round % 79)];
        if (round % 4 == 1) {
            // Right on the edge of his reach of a sample.
            const double r = static_cast<double>(pl->speed_running) * (1 + round % 79) / 40.0 + turn(gen) * 1e-3;
            pl->x = static_cast<float>(aim.x + r);
            pl->y = static_cast<float>(aim.y);
        } else {
            pl->x = across(gen);
            pl->y = across(gen);
        }
        pl->update_frame_distance();
        ASSERT_EQ(pl->frame_distance, sample_by_sample(*pl)) << "round " << round;
    }
}

}  // namespace

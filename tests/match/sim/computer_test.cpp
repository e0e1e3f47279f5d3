// The computer's input: set pieces by the phase of play, and in open play the carrier's run,
// shot and pass, the chase of a ball the other side holds and of a free ball.
#include <gtest/gtest.h>

#include <cmath>

#include "match_fixture.h"

namespace {

using match_test::match_world;
using computer_input = match_world;

struct sample {
    int32_t x0, y0, fire10, fire20;
    bool operator==(const sample&) const = default;
};

std::ostream& operator<<(std::ostream& os, const sample& s) {
    return os << "(" << s.x0 << ", " << s.y0 << ", fire " << s.fire10 << ", " << s.fire20 << ")";
}

sample written(int32_t side) {
    const t_input& in = *p[side];
    return {in.x0, in.y0, in.fire10, in.fire20};
}

// Nobody near anybody: side 0's players far up the left, side 1's far down the right.
void open_play() {
    match_status = std::make_shared<t_match_status>();
    match_status->event = t_match_status::IN_GAME;
    for (int i = 0; i < 2; ++i)
        for (int j = 1; j < 33; ++j)
            if (player[i][j]) {
                player[i][j]->x = i == 0 ? -500.0f : 500.0f;
                player[i][j]->y = i == 0 ? -600.0f + 10.0f * j : 600.0f - 10.0f * j;
            }
    ball->set_position(0, 0, 0);
    ball->set_owner(nullptr);
    ball->side = {0, 0};
    for (int i = 0; i < 2; ++i) {
        team[i]->nearest_1 = player[i][9];
        team[i]->nearest_2 = player[i][10];
        *p[i] = t_input();
        p[i]->fire20 = 1;  // never left pressed by the computer
    }
}

TEST_F(computer_input, AFreeBallIsChasedInEightSectorsOfTheBearingCutToTwentyDegrees) {
    struct row {
        double theta;
        int32_t x0, y0;
    };
    const row rows[] = {
        {0.0, 1, 0},      {39.9, 1, 0},     {40.0, 1, 1},    {79.9, 1, 1},    {80.0, 0, 1},    {119.9, 0, 1},
        {120.0, -1, 1},   {125.0, -1, 1},   {139.9, -1, 1},  {159.9, -1, 1},  {160.0, -1, 0},  {180.0, -1, 0},
        {-39.9, 1, 0},    {-40.0, 1, -1},   {-79.9, 1, -1},  {-80.0, 0, -1},  {-119.9, 0, -1}, {-120.0, -1, -1},
        {-125.0, -1, -1}, {-159.9, -1, -1}, {-160.0, -1, 0}, {-179.9, -1, 0},
    };
    open_play();
    auto chaser = player[0][9];
    for (const row& r : rows) {
        SCOPED_TRACE(r.theta);
        // The ball at exactly this bearing from the chaser, as the single-precision value.
        chaser->x = 0.0f;
        chaser->y = 0.0f;
        const double t = static_cast<float>(r.theta) * M_PI / 180.0;
        ball->x = static_cast<float>(300.0 * std::cos(t));
        ball->y = static_cast<float>(300.0 * std::sin(t));
        const float bearing = static_cast<float>(std::atan2(ball->y, ball->x) * 180.0 / M_PI);
        // On a sector's edge the bearing must come out exactly there.
        if (std::fmod(r.theta, 20.0) == 0.0)
            ASSERT_EQ(bearing, static_cast<float>(r.theta));
        else
            ASSERT_NEAR(bearing, r.theta, 1e-3);
        team[0]->controlled = nullptr;
        computer(0);
        EXPECT_EQ(written(0), (sample{r.x0, r.y0, 1, 0}));
        // A side with a player to steer runs him without pressing fire.
        team[0]->controlled = chaser;
        computer(0);
        EXPECT_EQ(written(0), (sample{r.x0, r.y0, 0, 0}));
    }
}

TEST_F(computer_input, AgainstTheBallCarrierTheChaseFollowsTheBearingUncut) {
    open_play();
    ball->set_owner(player[1][4]);
    auto chaser = player[0][9];
    chaser->x = 0.0f;
    chaser->y = 0.0f;
    struct row {
        float bx, by;
        sample want;
    };
    const row rows[] = {
        {100.0f, 50.0f, {1, 0, 1, 0}},     // 26.6 degrees
        {100.0f, 60.0f, {1, 1, 1, 0}},     // 31: a free ball would be cut to 20 and chased along x
        {-50.0f, -100.0f, {0, -1, 1, 0}},  // -116.6
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.bx << "," << r.by);
        ball->x = r.bx;
        ball->y = r.by;
        team[0]->controlled = nullptr;
        computer(0);
        EXPECT_EQ(written(0), r.want);
    }
    team[0]->controlled = chaser;
    computer(0);
    EXPECT_EQ(p[0]->fire10, 0);
}

TEST_F(computer_input, TheCarrierRunsAtGoalTowardTheMiddleAndShootsPassesOrClearsByTheRules) {
    struct row {
        const char* what;
        float bx, by;      // the ball, at the carrier's feet
        float mate_angle;  // a team-mate 100 px from the carrier at this bearing (the carrier runs along 90)
        bool keeper_steered;
        sample want;
    };
    // Side 0 defends the goal at negative y: it attacks toward +y, depth = y.
    const row rows[] = {
        {"in the middle", 38.4f, 0.0f, 0.0f, false, {0, 1, 0, 0}},
        {"right of the middle", 38.5f, 0.0f, 0.0f, false, {-1, 1, 0, 0}},
        {"left of the middle", -38.5f, 0.0f, 0.0f, false, {1, 1, 0, 0}},
        {"short of the shooting band", 0.0f, 378.9f, 0.0f, false, {0, 1, 0, 0}},
        {"in the shooting band", 0.0f, 379.9f, 0.0f, false, {0, 1, 1, 0}},
        {"on the goal line", 0.0f, 640.0f, 0.0f, false, {0, 1, 1, 0}},
        {"behind the goal line", 0.0f, 641.0f, 0.0f, false, {0, 1, 0, 0}},
        {"a team-mate 11 degrees off", 0.0f, 0.0f, 101.5f, false, {0, 1, 1, 0}},
        {"a team-mate -11 degrees off", 0.0f, 0.0f, 78.5f, false, {0, 1, 1, 0}},
        {"a team-mate 12 degrees off", 0.0f, 0.0f, 102.5f, false, {0, 1, 0, 0}},
        {"a team-mate -12 degrees off", 0.0f, 0.0f, 77.5f, false, {0, 1, 0, 0}},
        {"the goalkeeper steered", 0.0f, -600.0f, 0.0f, true, {0, 1, 1, 0}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        open_play();
        auto carrier = player[0][9];
        carrier->x = r.bx;
        carrier->y = r.by - 4.0f;
        carrier->a = 90.0f;
        ball->x = r.bx;
        ball->y = r.by;
        ball->set_owner(carrier);
        if (r.mate_angle != 0.0f) {
            player[0][5]->x = static_cast<float>(carrier->x + 100.0 * std::cos(r.mate_angle * M_PI / 180.0));
            player[0][5]->y = static_cast<float>(carrier->y + 100.0 * std::sin(r.mate_angle * M_PI / 180.0));
        }
        team[0]->controlled = r.keeper_steered ? player[0][1] : carrier;
        computer(0);
        EXPECT_EQ(written(0), r.want);
    }
    // Side 1 attacks toward -y: the depth is -y.
    open_play();
    ball->set_owner(player[1][9]);
    ball->x = -100.0f;
    ball->y = -400.0f;
    team[1]->controlled = player[1][9];
    computer(1);
    EXPECT_EQ(written(1), (sample{1, -1, 1, 0}));
}

TEST_F(computer_input, SetPiecesAimByThePhaseOfPlay) {
    struct row {
        int32_t event;
        int32_t sx, sy;  // the ball's half
        sample want;
    };
    const row rows[] = {
        {t_match_status::GOAL_KICK, 1, 1, {0, 1, 1, 0}},  // side 0 kicks up the pitch toward +y
        {t_match_status::CORNER, 1, 1, {-1, -1, 1, 0}},   // from the corner toward the middle
        {t_match_status::CORNER, -1, -1, {1, 1, 1, 0}},  {t_match_status::GOAL, 1, -1, {1, 1, 0, 0}},
        {t_match_status::GOALIE, 0, -1, {0, 1, 1, 0}},  // away from the goalkeeper's end
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.event);
        open_play();
        match_status->event = r.event;
        ball->side = {r.sx, r.sy};
        computer(0);
        EXPECT_EQ(written(0), r.want);
    }
    // The throw toward the side's second-nearest player, or along +x when he stands on the thrower.
    open_play();
    match_status->event = t_match_status::THROW_IN;
    player[0][9]->x = player[0][10]->x = 500.0f;
    player[0][9]->y = player[0][10]->y = 0.0f;
    computer(0);
    EXPECT_EQ(written(0), (sample{1, 0, 1, 0}));
    player[0][10]->x = 400.0f;
    player[0][10]->y = -80.0f;
    computer(0);
    EXPECT_EQ(written(0), (sample{-1, -1, 1, 0}));
}

TEST_F(computer_input, WithoutNearestPlayersTheStickIsCentredAndAnOwnerOfNeitherSideChangesNothing) {
    open_play();
    match_status->event = t_match_status::PRESENTATION;
    team[0]->nearest_1 = nullptr;
    p[0]->x0 = p[0]->y0 = p[0]->fire10 = 1;
    computer(0);
    EXPECT_EQ(written(0), (sample{0, 0, 0, 0}));

    open_play();
    match_status->event = t_match_status::THROW_IN;
    team[0]->nearest_2 = nullptr;
    p[0]->x0 = p[0]->y0 = p[0]->fire10 = 1;
    computer(0);
    EXPECT_EQ(written(0), (sample{0, 0, 0, 0}));

    // A ball held by somebody of neither side (a third team) leaves the sample as it was.
    open_play();
    t_team stranger;
    stranger.index = 7;
    auto outsider = std::make_shared<t_player>();
    outsider->team = &stranger;
    ball->set_owner(outsider);
    *p[0] = t_input();
    p[0]->x0 = -1;
    p[0]->y0 = 1;
    p[0]->fire10 = 1;
    p[0]->fire20 = 1;
    computer(0);
    EXPECT_EQ(written(0), (sample{-1, 1, 1, 1}));
    ball->set_owner(nullptr);
}

}  // namespace

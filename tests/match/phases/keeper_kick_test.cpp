// The goalkeeper with the ball: the edges of his penalty area, the stop that waits for the other
// side to leave it (and moves on after 1440 ticks when a player stays), the wait of 21 frames,
// the kick's aim, the computer's kick in the second frame, the kick flying on into open play and
// the time-out of a human keeper.
#include <gtest/gtest.h>

#include <cmath>

#include "match/phases/t_match_keeper_kick.h"
#include "match/phases/t_match_main.h"
#include "phase_fixture.h"

namespace {

using phase_test::frames_until_left;
using phase_test::phase_world;
using Keeper = phase_world;

TEST_F(Keeper, PenaltyAreaEdges) {
    struct row {
        float x, y;
        int32_t side_y, clear;
    };
    const std::vector<row> rows = {
        {286.0f, 500.0f, 1, 0}, {-286.0f, 500.0f, 1, 0}, {286.5f, 500.0f, 1, 1}, {-286.5f, 500.0f, 1, 1},
        {0.0f, 466.0f, 1, 0},   {0.0f, 465.9f, 1, 1},    {0.0f, 640.9f, 1, 0},   {0.0f, 641.0f, 1, 1},
        {0.0f, -465.9f, -1, 1}, {0.0f, -640.9f, -1, 0},  {0.0f, -500.0f, 1, 1},  {0.0f, 500.0f, -1, 1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(keeper_area_clear(r.x, r.y, r.side_y), r.clear) << r.x << " " << r.y << " " << r.side_y;
}

TEST_F(Keeper, StickAimsForwardOnly) {
    struct row {
        int32_t side_y, x1, y1, angle;
    };
    const std::vector<row> rows = {
        {1, 0, 1, -90},  {1, 0, -1, -90}, {1, 1, 0, -45}, {1, -1, 0, -135}, {1, 1, 1, -45},    {1, -1, 1, -135},
        {1, 1, -1, -45}, {-1, 0, -1, 90}, {-1, 0, 1, 90}, {-1, 1, 0, 45},   {-1, -1, -1, 135},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.side_y << " " << r.x1 << " " << r.y1);
        t_input in;
        in.x1 = r.x1;
        in.y1 = r.y1;
        EXPECT_EQ(keeper_kick_aim(in, r.side_y), 1);
        EXPECT_EQ(in.angle, r.angle);
        EXPECT_NE(in.y1, r.side_y);  // never back toward his goal line, kick or walk
    }
    t_input centred;
    EXPECT_EQ(keeper_kick_aim(centred, 1), 0);
}

// Team 1's goalkeeper (the +y goal) has caught the ball 12 px high.
class KeeperWithBall : public phase_world {
protected:
    std::shared_ptr<t_player> keeper;
    void SetUp() override {
        phase_world::SetUp();
        keeper = player[1][1];
        keeper->x = keeper->tx = 10.0f;
        keeper->y = keeper->ty = 600.0f;
        keeper->a = 270.0f;
        ball->set_position(10, 596, 12);
        ball->side = {1, 1};
        ball->set_owner(keeper);
        ball->zone_x = 1;
        ball->zone_y = 3;
        match_status->event = t_match_status::IN_GAME;
        // Everyone of the other side far from the area.
        for (int32_t j = 2; j <= 11; ++j) {
            player[0][j]->x = player[0][j]->tx = -300.0f + 40.0f * j;
            player[0][j]->y = player[0][j]->ty = 0.0f;
        }
    }
};

TEST_F(KeeperWithBall, TheStopCountsAnAttemptAndEndsOnceTheAreaIsClear) {
    p[0]->fired = 1;
    p[0]->fire_time = 3;
    t_match_keeper_stop stop;
    EXPECT_EQ(stop.t, 1);
    EXPECT_EQ(stats[0]->shot, 1);
    EXPECT_EQ(stats[1]->shot, 0);
    EXPECT_EQ(match_status->event, t_match_status::GOALIE);
    EXPECT_EQ(p[0]->fired, 0);
    EXPECT_EQ(p[0]->fire_time, 0);
    EXPECT_EQ(ball->zone_x, 0);
    EXPECT_EQ(ball->zone_y, 0);
    drain();
    EXPECT_EQ(frames_until_left(stop, 5), 1);
    EXPECT_EQ(drain(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_KEEPER_WAIT}}));
    // In his hands 4 px ahead, at the height of the catch.
    EXPECT_NEAR(ball->x, keeper->x + 4.0 * std::cos(keeper->a * M_PI / 180.0), 1e-3);
    EXPECT_NEAR(ball->y, keeper->y + 4.0 * std::sin(keeper->a * M_PI / 180.0), 1e-3);
    EXPECT_EQ(ball->z, 12.0f);
}

TEST_F(KeeperWithBall, TheStopMovesOnAfter1440TicksWhenAPlayerStaysInTheArea) {
    t_match_keeper_stop stop;
    // A forward whose place for the centre zone lies in the area (a user's tactics may say so).
    const auto& f = player[0][11];
    f->x = f->tx = 0.0f;
    f->y = f->ty = 560.0f;
    drain();
    EXPECT_EQ(frames_until_left(stop, 200), 121);  // 1452 ticks: the first count over 1440
    EXPECT_EQ(drain(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_KEEPER_WAIT}}));
}

TEST_F(KeeperWithBall, TheWaitLasts21Frames) {
    t_match_keeper_wait wait;
    EXPECT_EQ(keeper->fmx, 6.0f);  // facing up the pitch from the +y goal
    drain();
    EXPECT_EQ(frames_until_left(wait, 100), 21);
    EXPECT_EQ(drain(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_KEEPER_KICK}}));
}

TEST_F(KeeperWithBall, AComputerKeeperKicksStraightUpThePitchInTheSecondFrame) {
    match_status->event = t_match_status::GOALIE;
    team[1]->find_nearest();
    t_match_keeper_kick kick;
    drain();
    EXPECT_EQ(frames_until_left(kick, 100), 2);
    EXPECT_EQ(drain(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_MAIN}}));
    EXPECT_EQ(ball->a, -90.0f);
    EXPECT_EQ(ball->v, 270.0f);
    EXPECT_EQ(ball->vz, 170.0f);
    EXPECT_EQ(ball->z, 12.0f);  // from the height of the catch
    EXPECT_EQ(keeper->fmx, 6.0f);
    EXPECT_EQ(ball->owner, keeper);
    EXPECT_EQ(match_status->event, t_match_status::IN_GAME);
}

// The kick leaves his hands at its own speed: in open play's first frames the stick that aimed it
// (still pushed) does not slow the ball to the keeper's pace as if he were running with it, and no
// new kick starts from the ball still at his feet (a ball caught on the ground) to send it on flat.
TEST_F(KeeperWithBall, TheKickFliesOnAtItsOwnSpeedIntoOpenPlay) {
    struct row {
        const char* what;
        bool human;
        float caught_at;
    };
    const std::vector<row> rows = {{"computer keeper, ball caught 12 high", false, 12.0f},
                                   {"computer keeper, ball caught on the ground", false, 0.0f},
                                   {"human keeper, ball caught 12 high", true, 12.0f},
                                   {"human keeper, ball caught on the ground", true, 0.0f}};
    const t_key_set& keys = settings.key[1];
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        keeper->x = 10.0f;
        keeper->y = 600.0f;
        keeper->v = 0.0f;
        ball->set_position(10, 596, static_cast<int32_t>(r.caught_at));
        ball->set_owner(keeper);
        ball->zmax = 0.0f;
        reset_input_buffer(1);
        p[1]->fired = p[1]->fire_time = 0;
        team[1]->controlled = nullptr;
        team[1]->control = r.human ? CONTROL_PLAYER : CONTROL_COMPUTER;
        p[1]->dev = 2;
        match_status->event = t_match_status::GOALIE;
        team[1]->find_nearest();
        // The human holds his stick up the pitch with fire from the start, and keeps it there.
        let_go();
        if (r.human) {
            hold(keys.key_up);
            hold(keys.button_1);
        }
        {
            t_match_keeper_kick kick;
            drain();
            ASSERT_EQ(frames_until_left(kick, 100), 2);
        }
        drain();
        ASSERT_EQ(ball->v, 270.0f);
        t_match_main play;
        for (int32_t f = 0; f < 8; ++f) {
            play.update();
            ASSERT_TRUE(drain().empty()) << "frame " << f;
            // In the air it keeps its speed, on the ground it only rolls slower.
            EXPECT_GT(ball->v, 250.0f) << "frame " << f;
            EXPECT_EQ(ball->a, -90.0f) << "frame " << f;
            // The computer lets go of its keeper; a human may take him again with fire.
            if (!r.human) {
                EXPECT_NE(team[1]->controlled, keeper) << "frame " << f;
            }
        }
        EXPECT_LT(ball->y, 596.0f - 8 * 12 * 250.0f / 480.0f);
        EXPECT_GT(ball->zmax, r.caught_at + 20.0f);  // lofted, not played on along the ground
        let_go();
    }
}

TEST_F(KeeperWithBall, AHumanKeeperWhoNeverKicksPlaysOnAfter61Frames) {
    team[1]->control = CONTROL_PLAYER;
    p[1]->dev = 2;  // a key set nobody presses
    t_match_keeper_kick kick;
    drain();
    EXPECT_EQ(frames_until_left(kick, 100), 61);
    EXPECT_EQ(drain(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_MAIN}}));
    EXPECT_EQ(ball->v, 0.0f);
    EXPECT_EQ(ball->owner, keeper);
    EXPECT_EQ(team[1]->controlled, keeper);
}

}  // namespace

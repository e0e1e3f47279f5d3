// The goal: who kicks off next, the celebration, the camera on the scorer, the wait of more than three seconds with or
// without the automatic replay, and Esc during the celebration.
#include <gtest/gtest.h>

#include <set>

#include "match/phases/t_match_goal.h"
#include "match/sim/t_goal.h"
#include "phase_fixture.h"

namespace {

using phase_test::phase_world;
using actions = std::vector<std::pair<int32_t, int32_t>>;

class Goal : public phase_world {
protected:
    // A goal into the end of sign `end` by the player in slot `slot` of side `side`: the ball
    // at rest in the net, the scorer in front of the goal.
    void scored(int32_t end, int32_t side, int32_t slot, int32_t own) {
        ball->set_position(0, 650 * end, 0);
        ball->side = {0, end};
        g_goal = std::make_shared<t_goal>();
        g_goal->player = player[side][slot];
        g_goal->typ = own;
        player[side][slot]->x = 20.0f;
        player[side][slot]->y = 600.0f * end;
    }
};

TEST_F(Goal, TheTeamThatConcededKicksOff) {
    struct row {
        int32_t side0, end, scorer_side, own, kicks_off;
    };
    const std::vector<row> rows = {
        {-1, 1, 0, 0, 1},                     // team 0 attacks +y and scores: team 1 kicks off
        {-1, -1, 1, 0, 0}, {-1, 1, 1, 1, 1},  // team 1 puts it into its own goal: it kicks off all the same
        {-1, -1, 0, 1, 0}, {1, 1, 1, 0, 0},  {1, -1, 0, 0, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.side0 << " " << r.end << " " << r.own);
        team[0]->side = r.side0;
        team[1]->side = -r.side0;
        EXPECT_EQ(conceding_team(r.side0, r.end), r.kicks_off);
        scored(r.end, r.scorer_side, 9, r.own);
        ball->owner = player[r.scorer_side][9];
        team[0]->controlled = player[0][3];
        t_match_goal m;
        EXPECT_EQ(match_status->kick_off_team, r.kicks_off);
        EXPECT_EQ(ball->owner, nullptr);
        EXPECT_EQ(team[0]->controlled, nullptr);
        EXPECT_EQ(m.display_goal_scorer, 1);
    }
}

TEST_F(Goal, NeverCelebratesIntoTheGoalFromItsMouth) {
    for (int32_t end : {1, -1}) {
        std::set<int32_t> in_mouth, wide;
        for (int32_t k = 0; k < 300; ++k) {
            in_mouth.insert(draw_celebration(70.9f * end, end));
            wide.insert(draw_celebration(71.0f, end));
        }
        EXPECT_EQ(in_mouth.count(end == 1 ? 2 : 6), 0u);
        EXPECT_EQ(in_mouth.size(), 7u);
        EXPECT_EQ(wide.size(), 8u);
    }
}

TEST_F(Goal, CelebrationAndOwnGoalPoses) {
    // Minute 0: team-mates with even shirt numbers run to the scorer, odd ones stand.
    scored(1, 0, 10, 0);
    t_match_goal m;
    const float odd_x = player[0][5]->x, odd_y = player[0][5]->y;  // number 5
    for (int32_t k = 0; k < 10; ++k) m.update();
    EXPECT_EQ(player[0][10]->fmx, static_cast<float>(m.cel));
    EXPECT_GE(player[0][10]->fmy, 11.0f);
    EXPECT_LE(player[0][10]->fmy, 13.0f);
    EXPECT_EQ(player[0][5]->x, odd_x);
    EXPECT_EQ(player[0][5]->y, odd_y);
    EXPECT_GT(player[0][4]->y, 20.0f);  // number 4 is on his way up the pitch to him

    // Own goals: the outfield player holds his head, a goalkeeper faces his goal.
    struct row {
        int32_t end, slot;
        float fmx, fmy;
    };
    const std::vector<row> rows = {{1, 9, 3, 14}, {-1, 9, 3, 15}, {1, 1, 2, 1}, {-1, 1, 6, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.end << " " << r.slot);
        scored(r.end, 1, r.slot, 1);
        t_match_goal o;
        o.update();
        EXPECT_EQ(player[1][r.slot]->fmx, r.fmx);
        EXPECT_EQ(player[1][r.slot]->fmy, r.fmy);
    }
}

TEST_F(Goal, TheCameraHoldsItsColumnWhileTheBallMovesThenGoesToTheScorer) {
    // An own goal: the scorer stands where he is, so the camera's end point is known. At 800 x 600
    // the screen's left edge stays within 236 to 656 (the touchlines' window) and its top edge
    // within 0 to 1200; the screen centre is 400 px right of and 300 px below that corner.
    struct row {
        int32_t end;
        float scorer_x;
        int32_t cam_x, cam_y;
    };
    const std::vector<row> rows = {
        {1, -400.0f, 236, 1200}, {1, 400.0f, 656, 1200}, {1, 60.0f, 506, 1200},
        {-1, -150.0f, 296, 18},  {-1, 200.0f, 646, 18},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.end << " " << r.scorer_x);
        frame = 0;
        oldframe = 0;
        vcamera_x.fill(450);
        vcamera_y.fill(600);
        camera->x = 450.0f;
        camera->y = 600.0f;
        scored(r.end, 0, 9, 1);
        player[0][9]->x = r.scorer_x;
        // The ball still rolling in the net: the column is kept, the rows follow the ball.
        ball->v = 60.0f;
        ball->a = 90.0f * static_cast<float>(r.end);
        t_match_goal m;
        m.update();
        ASSERT_GT(ball->v, 0.0f);
        EXPECT_EQ(vcamera_x[frame], 450);
        EXPECT_NE(vcamera_y[frame], 600);
        // At rest the camera closes on the scorer on both axes, up to the bounds.
        ball->set_position(0, 650 * r.end, 0);
        ball->v = 0.0f;
        ball->vz = 0.0f;
        for (int32_t k = 0; k < 200; ++k) m.update();
        EXPECT_NEAR(vcamera_x[frame], r.cam_x, 1);
        EXPECT_NEAR(vcamera_y[frame], r.cam_y, 1);
    }
}

TEST_F(Goal, RestartsAfterMoreThanThreeSecondsWithOneAutomaticReplay) {
    for (int32_t auto_replay : {0, 1}) {
        SCOPED_TRACE(auto_replay);
        match_settings->auto_replay = auto_replay;
        g->replays = 0;
        g->modes.clear();
        scored(1, 0, 10, 0);
        game_action_queue->push(ACTION_SET_MODE, MODE_GOAL);
        const int32_t frames = run_until(MODE_STARTING_POSITIONS, 1000);
        // The phase is made in frame 1; 3000 ms are 120 frames of 25 ms, so its 121st update,
        // in frame 122, is the first past them. The replay adds its fades (31 + 31 frames), the
        // frame of the call and the frame of the return.
        EXPECT_EQ(frames, auto_replay ? 122 + 31 + 1 + 31 + 1 : 122);
        EXPECT_EQ(g->replays, auto_replay);
        EXPECT_EQ(ball->x, 0.0f);
        EXPECT_EQ(ball->y, 0.0f);
    }
}

TEST_F(Goal, EscDuringTheCelebrationLeavesAtOnce) {
    class counting : public t_match_goal {
    public:
        int32_t quit_match() override {
            ++quits;
            return 0;
        }
        int32_t quits = 0;
    };
    scored(1, 0, 10, 0);
    counting m;
    drain();
    hold(KEY_ESC);
    m.update();
    EXPECT_EQ(m.quits, 1);
    EXPECT_TRUE(drain().empty());  // no restart queued
    EXPECT_EQ(hl_recorded, 0);
}

}  // namespace

// Which player a side steers: control handed to the nearest player, and a goalkeeper the computer
// lets go of once the ball has left him.
#include <gtest/gtest.h>

#include "core/fsm/statemachine.h"
#include "keeper_fixture.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "model/t_team.h"

namespace {

using control = match_test::keeper_world;

// Team 1's keeper on his line has the ball at his feet and is steered by his side; he clears it
// straight up the pitch while his side still holds fire 1 (as the computer does after the kick).
// Then the ticks of open play run for a second.
void clear_from_keeper(int32_t control_of_side) {
    team[1]->control = control_of_side;
    t_player& k = *player[1][1];
    ball->set_owner(player[1][1]);
    team[1]->controlled = player[1][1];
    ball->x = k.x;
    ball->y = k.y - 4.0f;
    ball->z = 0.0f;
    ball->v = 270.0f;
    ball->a = -90.0f;
    ball->vz = 170.0f;
    p[1]->fire11 = 1;
    p[1]->fired = 0;
    for (int32_t t = 0; t < 480; ++t) {
        ball->update();
        k.keeper_collision();
        update_players(1, 1);
        team[0]->find_nearest();
        team[1]->find_nearest();
        switch_control(0);
        switch_control(1);
        settle_possession(t);
    }
}

TEST_F(control, AComputerKeeperWhoClearedTheBallGoesBackToHisGoalWithNoStickOnHim) {
    t_player& k = keeper_on_line();
    clear_from_keeper(CONTROL_COMPUTER);
    ASSERT_FALSE(ball->owner);
    EXPECT_NE(team[1]->controlled, player[1][1]);
    ASSERT_TRUE(team[1]->controlled);
    EXPECT_NE(team[1]->controlled->pt, ROLE_G);
    EXPECT_EQ(k.brain->active_state->name, u"state_positioning");
    EXPECT_GT(k.y, 600.0f);  // in his goal, not after the ball
}

TEST_F(control, AHumanSideKeepsItsKeeperUnderTheStick) {
    keeper_on_line();
    clear_from_keeper(CONTROL_PLAYER);
    EXPECT_EQ(team[1]->controlled, player[1][1]);
}

// Fire 1 without the ball hands control to the nearest player: for a side the computer plays
// (COMPUTER or COACH) that is never its goalkeeper without the ball, but its nearest outfield
// player; a human side gets whoever is nearest.
TEST_F(control, FireWithoutTheBallHandsControlToTheNearestOutfieldPlayerOfAComputerSide) {
    struct side_case {
        int32_t control;
        bool keeper_gets_it;
    };
    for (const side_case c :
         {side_case{CONTROL_COMPUTER, false}, side_case{CONTROL_COACH, false}, side_case{CONTROL_PLAYER, true}}) {
        SCOPED_TRACE(c.control);
        keeper_on_line();
        team[1]->control = c.control;
        // A loose ball his own side played last, nearest to the keeper.
        ball->set_position(10, 600, 0);
        ball->set_owner(player[1][5]);
        ball->set_owner(nullptr);
        team[1]->controlled = nullptr;
        team[1]->find_nearest();
        ASSERT_EQ(team[1]->nearest_1, player[1][1]);
        p[1]->fire11 = 1;
        p[1]->fired = 0;
        switch_control(1);
        EXPECT_EQ(team[1]->controlled, c.keeper_gets_it ? player[1][1] : team[1]->nearest_2);
        // Holding the ball himself, the keeper may be steered by any side.
        ball->set_position(0, 628, 0);
        ball->set_owner(player[1][1]);
        team[1]->controlled = player[1][1];
        p[1]->fire11 = 0;
        update_poss(1);
        EXPECT_EQ(team[1]->controlled, player[1][1]);
    }
}

}  // namespace

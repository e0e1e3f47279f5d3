// The players nearest the ball, possession, the team-mates in line with the ball and the
// players sent onto its path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "match_fixture.h"

namespace {

using match_test::match_world;
using possession = match_world;

// Everybody far from the free ball at the centre spot, each side's input idle.
void spread_out() {
    for (int i = 0; i < 2; ++i)
        for (int j = 1; j < 33; ++j)
            if (player[i][j]) {
                player[i][j]->x = player[i][j]->tx = 400.0f + 10.0f * j;
                player[i][j]->y = player[i][j]->ty = i == 0 ? -400.0f : 400.0f;
            }
    ball->set_position(0, 0, 0);
    ball->set_owner(nullptr);
}

void place(const std::shared_ptr<t_player>& pl, float x, float y) {
    pl->x = x;
    pl->y = y;
}

TEST_F(possession, TheNearestPairComesFromTheOutfieldAndTheGoalkeeperOnlyAfterHisSideTouchedIt) {
    spread_out();
    auto& squad = team[0]->players;
    place(squad[1], 30.0f, 0.0f);
    place(squad[2], 0.0f, 30.0f);  // a tie of places 1 and 2 goes to place 2
    team[0]->find_nearest();
    EXPECT_EQ(team[0]->nearest_1, squad[2]);
    EXPECT_EQ(team[0]->nearest_2, squad[1]);

    place(squad[7], -20.0f, 0.0f);
    place(squad[9], 0.0f, -30.0f);  // a tie with the second keeps the one chosen
    place(squad[0], 5.0f, 0.0f);    // the goalkeeper, nearest of all
    place(squad[12], 1.0f, 0.0f);   // the bench never counts
    team[0]->find_nearest();
    EXPECT_EQ(team[0]->nearest_1, squad[7]);
    EXPECT_EQ(team[0]->nearest_2, squad[2]);

    ball->set_owner(team[1]->players[4]);
    team[0]->find_nearest();
    EXPECT_EQ(team[0]->nearest_1, squad[7]);
    ball->set_owner(squad[5]);
    ball->set_owner(nullptr);
    team[0]->find_nearest();
    EXPECT_EQ(team[0]->nearest_1, squad[0]);
    EXPECT_EQ(team[0]->nearest_2, squad[7]);
}

// After a substitution the substitute holds the slot of the player taken off, while the stored
// squad list keeps its order: the nearest pair comes from the players on the pitch.
TEST_F(possession, TheNearestPairFollowsTheLineUpAfterASubstitution) {
    spread_out();
    auto off = player[0][8], on = player[0][13];
    ASSERT_EQ(team[0]->players[7], off);
    std::swap(player[0][8], player[0][13]);
    place(on, 3.0f, 0.0f);
    place(off, 1.0f, 0.0f);  // nearer, but off the pitch now
    place(player[0][5], 20.0f, 0.0f);
    team[0]->find_nearest();
    EXPECT_EQ(team[0]->nearest_1, on);
    EXPECT_EQ(team[0]->nearest_2, player[0][5]);
    std::swap(player[0][8], player[0][13]);
}

TEST_F(possession, AnOwnerKeepsTheBallUpToTenPixelsAwayAndTwentySixHigh) {
    struct keep {
        float dx, z;
        bool kept;
    };
    for (const auto& c :
         {keep{10.0f, 0.0f, true}, keep{10.01f, 0.0f, false}, keep{3.0f, 26.0f, true}, keep{3.0f, 26.01f, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.z);
        spread_out();
        auto owner = player[1][6];
        place(owner, 0.0f, 0.0f);
        ball->x = c.dx;
        ball->z = c.z;
        ball->set_owner(owner);
        team[1]->nearest_1 = player[1][2];  // far away: nobody takes it back
        update_poss(1);
        EXPECT_EQ(ball->owner != nullptr, c.kept);
        EXPECT_EQ(ball->owner_last, owner);
    }
}

TEST_F(possession, TheNearestPlayerTakesALowBallWithinEightPixels) {
    struct take {
        float dx, z;
        bool taken;
    };
    for (const auto& c : {take{8.0f, 21.9f, true}, take{8.0f, 22.0f, false}, take{8.01f, 0.0f, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.z);
        spread_out();
        auto n = player[0][10];
        place(n, 100.0f, 50.0f);
        n->fmx = 2.0f;
        n->a = 93.0f;
        n->v = 120.0f;
        ball->x = 100.0f + c.dx;
        ball->y = 50.0f;
        ball->z = c.z;
        ball->s = 3.0f;
        team[0]->nearest_1 = n;
        team[0]->controlled = player[0][3];
        update_poss(0);
        EXPECT_EQ(ball->owner == n, c.taken);
        if (c.taken) {
            EXPECT_EQ(team[0]->controlled, n);
            // 4 px along his sprite direction (column 2 is +y), not along his exact direction.
            EXPECT_NEAR(ball->x, 100.0f, 1e-4);
            EXPECT_NEAR(ball->y, 54.0f, 1e-4);
            EXPECT_EQ(ball->v, 120.0f);
            EXPECT_EQ(ball->a, 93.0f);
            EXPECT_EQ(ball->z, 0.0f);
            EXPECT_EQ(ball->s, 0.0f);
        }
    }
}

TEST_F(possession, BallControlSettlesTheBallAtTheFeet) {
    struct settle {
        int32_t bc;
        float vz_in;
        float vz_out;
    };
    // Up to 70 + 30 x level px/s dies at once (a star adds 240); beyond it a hop of a quarter of
    // the excess, at most 60 px/s.
    const settle cases[] = {
        {0, -70.0f, 0.0f},  {0, -110.0f, 10.0f}, {0, -400.0f, 60.0f}, {7, -280.0f, 0.0f},
        {7, -300.0f, 5.0f}, {8, -300.0f, 0.0f},  {15, 200.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bc << " " << c.vz_in);
        spread_out();
        auto n = player[1][8];
        n->bc = c.bc;
        place(n, 0.0f, 0.0f);
        ball->x = 2.0f;
        ball->z = 10.0f;
        ball->vz = c.vz_in;
        team[1]->nearest_1 = n;
        team[1]->controlled = n;
        update_poss(1);
        ASSERT_EQ(ball->owner, n);
        EXPECT_NEAR(ball->vz, c.vz_out, 1e-4);
        // He keeps it through the hop.
        for (int t = 0; t < 480; ++t) {
            ball->update();
            ASSERT_LE(ball->z, 26.0f);
            ASSERT_GE(ball->z, 0.0f);
        }
    }
}

TEST_F(possession, ATackleIsTakingTheBallAndSideOneSettlesLast) {
    spread_out();
    auto a = player[0][10], b = player[1][10];
    place(a, -5.0f, 0.0f);
    a->fmx = 4.0f;  // facing -x
    place(b, 5.0f, 0.0f);
    b->fmx = 0.0f;
    for (int i = 0; i < 2; ++i) {
        team[i]->find_nearest();
        team[i]->controlled = player[i][2];
    }
    ASSERT_EQ(team[0]->nearest_1, a);
    ASSERT_EQ(team[1]->nearest_1, b);
    update_poss(0);
    EXPECT_EQ(ball->owner, a);
    EXPECT_NEAR(ball->x, -9.0f, 1e-4);
    update_poss(1);  // the ball is now 14 px from him
    EXPECT_EQ(ball->owner, a);

    place(b, -3.0f, 0.0f);  // within 8 px of its new place: side 1 ends the tick with it
    ball->set_owner(nullptr);
    ball->set_position(0, 0, 0);
    update_poss(0);
    update_poss(1);
    EXPECT_EQ(ball->owner, b);
    EXPECT_EQ(ball->owner_last, b);
    EXPECT_EQ(team[1]->controlled, b);
}

// Both sides' nearest players reach a low ball in the same tick: the side settled second ends
// the tick with it, and the sides take that turn by the parity of the tick, so neither wins every
// challenge of a match.
TEST_F(possession, AChallengeBothSidesReachGoesToEachSideOnAlternateTicks) {
    for (const int32_t tick : {10, 11, 3070, 3071}) {
        SCOPED_TRACE(tick);
        spread_out();
        auto a = player[0][10], b = player[1][10];
        place(a, -3.0f, 0.0f);
        a->fmx = 0.0f;  // facing +x: he takes it onto (1, 0)
        place(b, 3.0f, 0.0f);
        b->fmx = 4.0f;  // facing -x: he takes it onto (-1, 0)
        for (int i = 0; i < 2; ++i) {
            team[i]->find_nearest();
            team[i]->controlled = player[i][2];
            p[i]->fire_time = 0;
        }
        settle_possession(tick);
        const auto& second = tick % 2 == 0 ? b : a;
        EXPECT_EQ(ball->owner, second);
        EXPECT_EQ(team[tick % 2 == 0 ? 1 : 0]->controlled, second);
    }
}

TEST_F(possession, AKickInProgressBlocksTheTakeAndFireOneKeepsControlWhereItIs) {
    spread_out();
    auto n = player[0][4];
    place(n, 5.0f, 0.0f);
    team[0]->nearest_1 = n;
    team[0]->controlled = player[0][2];
    p[0]->fire_time = 3;
    p[0]->fire11 = 1;
    update_poss(0);
    EXPECT_EQ(ball->owner, nullptr);
    EXPECT_EQ(team[0]->controlled, player[0][2]);
    p[0]->fire11 = 0;
    update_poss(0);
    EXPECT_EQ(ball->owner, nullptr);
    EXPECT_EQ(team[0]->controlled, n);  // control follows within 7 px
    // A side without a controlled player cannot take the ball.
    p[0]->fire_time = 0;
    team[0]->controlled = nullptr;
    place(n, 7.5f, 0.0f);
    update_poss(0);
    EXPECT_EQ(ball->owner, nullptr);
    EXPECT_EQ(team[0]->controlled, nullptr);
}

TEST_F(possession, TheFacingPlayerIsTheOneMostInLineWithTheBallsTravel) {
    spread_out();
    EXPECT_EQ(facing_player(0), 0);  // a still ball
    ball->v = 200.0f;
    ball->a = 90.0f;
    place(player[0][6], 0.0f, 200.0f);  // straight ahead
    place(player[0][7], 5.0f, 200.0f);  // nearly, and nearest: left out
    team[0]->nearest_1 = player[0][6];
    place(player[0][1], 100.0f, 150.0f);
    EXPECT_EQ(facing_player(0), 7);
    // The goalkeeper may be the answer.
    team[0]->nearest_1 = player[0][7];
    place(player[0][6], 300.0f, 0.0f);
    place(player[0][1], 1.0f, 400.0f);
    EXPECT_EQ(facing_player(0), 1);
    // Ties keep the earlier slot.
    place(player[0][1], 300.0f, 1.0f);
    place(player[0][3], -10.0f, 100.0f);
    place(player[0][4], 10.0f, 100.0f);
    EXPECT_EQ(facing_player(0), 3);
}

TEST_F(possession, TheFacingPlayerIsFoundAmongAnyLayout) {
    // Every deviation worked out in full, in slot order, the earlier slot keeping a tie: players
    // bunched in line or within a whisker of a whole degree, ball directions outside a turn.
    auto in_full = [](int32_t i) {
        const t_player* n = team[i]->nearest_1.get();
        int32_t best = 0, best_dev = 0;
        for (int32_t j = 1; j <= 11; ++j) {
            const t_player& pl = *player[i][j];
            if (&pl == n) continue;
            const double to = std::atan2(static_cast<double>(pl.y) - ball->y, static_cast<double>(pl.x) - ball->x) *
                              180.0 / 3.14159265358979323846;
            const auto dev = static_cast<int32_t>(std::fmod(to - ball->a + 540.0, 360.0) - 180.0);
            if (best == 0 || std::abs(dev) < std::abs(best_dev)) {
                best = j;
                best_dev = dev;
            }
        }
        return best;
    };
    spread_out();
    std::mt19937 gen(11);
    std::uniform_real_distribution<float> across(-500.0f, 500.0f), turn(-720.0f, 720.0f), nudge(-0.02f, 0.02f);
    for (int round = 0; round < 3000; ++round) {
        ball->x = across(gen);
        ball->y = across(gen);
        ball->v = 200.0f;
        ball->a = round % 4 == 0 ? static_cast<float>(std::lround(turn(gen))) : turn(gen);
        const double a = ball->a * 3.14159265358979323846 / 180.0;
        for (int32_t j = 1; j <= 11; ++j) {
            if (round % 2 == 0) {
                place(player[0][j], across(gen), across(gen));
            } else {
                // Along rays a whole number of degrees off the ball's travel, give or take a whisker.
                const double off = a + (static_cast<int>(turn(gen)) % 30 + nudge(gen)) * 3.14159265358979323846 / 180.0;
                const double r = 20.0 + std::abs(across(gen));
                place(player[0][j], static_cast<float>(ball->x + r * std::cos(off)),
                      static_cast<float>(ball->y + r * std::sin(off)));
            }
        }
        if (round % 5 == 0) place(player[0][3], ball->x, ball->y);  // on the ball
        team[0]->nearest_1 = player[0][1 + round % 11];
        ASSERT_EQ(facing_player(0), in_full(0)) << "round " << round;
    }
}

TEST_F(possession, TheFacingAngleIsMeasuredFromTheNearestPlayersFacing) {
    spread_out();
    auto n = player[1][5];
    place(n, 0.0f, 0.0f);
    n->a = 0.0f;
    team[1]->nearest_1 = n;
    place(player[1][1], -100.0f, 0.0f);   // behind him: -180
    place(player[1][8], 100.0f, 30.0f);   // 16.7 degrees to his right
    place(player[1][9], 100.0f, -20.0f);  // 11.3 to his left
    EXPECT_EQ(facing_player_angle(1), -11);
    n->a = 20.0f;
    EXPECT_EQ(facing_player_angle(1), -3);
    // Nobody in line without a nearest player.
    team[1]->nearest_1 = nullptr;
    EXPECT_EQ(facing_player_angle(1), -180);
}

TEST_F(possession, NearPlayersSendsTheNearestAndTheFacingPlayerOntoTheBallsPath) {
    spread_out();
    ball->x = 0.0f;
    ball->y = 0.0f;
    ball->v = 300.0f;
    ball->a = 0.0f;  // along +x
    auto n = player[0][4], f = player[0][9];
    place(n, -50.0f, 30.0f);  // behind the ball: a target behind it
    place(f, 200.0f, 0.5f);   // within 1 px of the line: he runs at the ball itself
    team[0]->nearest_1 = n;
    team[1]->nearest_1 = player[1][1];  // side 1's nearest is its goalkeeper: he stays
    place(player[1][1], 0.0f, 600.0f);
    near_players();
    EXPECT_NEAR(n->tx, -50.0f, 1e-3);
    EXPECT_NEAR(n->ty, 0.0f, 1e-3);
    EXPECT_EQ(f->tx, 0.0f);
    EXPECT_EQ(f->ty, 0.0f);
    EXPECT_EQ(player[1][1]->tx, 410.0f);

    // A side with the ball is left alone, and so is a facing player who is a goalkeeper by role.
    spread_out();
    ball->v = 300.0f;
    ball->a = 0.0f;
    place(player[0][4], 10.0f, 0.0f);
    team[0]->nearest_1 = player[0][4];
    ball->set_owner(player[0][4]);
    place(player[1][3], 200.0f, 50.0f);  // the most in line
    player[1][3]->pt = ROLE_G;
    team[1]->nearest_1 = player[1][2];
    near_players();
    EXPECT_EQ(player[0][4]->tx, 440.0f);
    EXPECT_EQ(player[1][3]->tx, 430.0f);
    EXPECT_NEAR(player[1][2]->ty, 0.0f, 1e-3);  // the nearest still goes
}

}  // namespace

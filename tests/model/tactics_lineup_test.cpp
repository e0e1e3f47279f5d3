// Formation positions to players, and the starter a substitute of a given role replaces.
#include <gtest/gtest.h>

#include "core/common.h"
#include "model/t_tactics.h"
#include "model/t_team.h"

namespace {

// A squad of n players whose shirt number is their line-up slot, with these roles for the
// first slots (the rest midfielders), and tactics slots 0..17 based on their own row (the user
// slots on the 4-4-2); the shared slots are put back afterwards.
struct lineup : ::testing::Test {
    std::array<std::shared_ptr<t_tactics>, 18> saved = tactics_array;
    t_team team;

    void SetUp() override {
        for (int s = 0; s < 18; ++s) {
            tactics_array[s] = std::make_shared<t_tactics>();
            tactics_array[s]->based_on = s < 12 ? s : 0;
        }
    }
    void TearDown() override { tactics_array = saved; }

    void squad(std::vector<int32_t> roles, int n = 16) {
        for (int i = 0; i < n; ++i) {
            auto p = team.new_player();
            p->nr = i;
            p->pt = i < int(roles.size()) ? roles[i] : 6;
        }
    }
    int32_t slot_at(int32_t position, const t_tactics* t = nullptr) {
        auto p = team.player_at_position(position, t);
        return p ? p->nr : -1;
    }
};

}  // namespace

TEST_F(lineup, OwnTacticsUnlessOneIsGiven) {
    squad({}, 18);
    team.tactics = 1;  // 5-4-1: positions 0 1 2 3 list slots 0 1 2 3, then 6 4 5 7 9 8 10
    EXPECT_EQ(slot_at(4), 6);
    EXPECT_EQ(slot_at(5), 4);
    EXPECT_EQ(slot_at(8), 9);
    t_tactics given;
    given.based_on = 11;  // defend: 0 5 1 2 ...
    EXPECT_EQ(slot_at(1, &given), 5);
    EXPECT_EQ(slot_at(4), 6);
    team.tactics = 14;  // a user slot on the 4-4-2 keeps the line-up order
    for (int r = 0; r < 11; ++r) EXPECT_EQ(slot_at(r), r);
}

TEST_F(lineup, GoalkeeperFirstBenchInListOrderNothingPastTheSquad) {
    squad({}, 18);
    for (int b = 0; b < 12; ++b) {
        team.tactics = b;
        EXPECT_EQ(slot_at(0), 0);
        for (int r = 11; r < 18; ++r) EXPECT_EQ(slot_at(r), r);
        EXPECT_EQ(slot_at(18), -1);
        EXPECT_EQ(slot_at(31), -1);
        EXPECT_EQ(slot_at(-1), -1);
    }
}

TEST_F(lineup, SubstituteReplacesSameRoleThenItsFallbacks) {
    enum { G, RB, LB, D, RW, LW, M, A };
    struct {
        const char* what;
        std::vector<int32_t> roles;  // slots 0 to 10 (bench: midfielders)
        int32_t tactics;
        int32_t incoming;
        int32_t position;  // 1-based answer
    } cases[] = {
        {"attacker for attacker", {G, RB, D, D, LB, RW, M, M, LW, A, A}, 0, A, 10},
        {"attacker, none on: first right wing", {G, RB, D, D, LB, LW, M, M, RW, M, RW}, 0, A, 9},
        {"attacker, no right wing: first left wing", {G, RB, D, D, LB, LW, M, M, LW, M, M}, 0, A, 6},
        {"attacker, nothing related: the first position", {G, RB, D, D, LB, M, M, M, M, M, M}, 0, A, 1},
        {"defender where positions 3 and 4 hold the only defenders", {G, RB, LB, D, D, RW, M, M, LW, A, A}, 0, D, 4},
        {"defender under 3-5-2: slot 3 is listed sixth", {G, RB, LB, D, M, M, M, M, M, A, A}, 4, D, 6},
        {"defender under 5-4-1: formation order counts", {G, RB, LB, M, D, M, D, M, M, A, A}, 1, D, 5},
        {"goalkeeper", {G, RB, D, D, LB, RW, M, M, LW, A, A}, 0, G, 1},
        {"goalkeeper, none among the eleven", {M, RB, D, D, LB, RW, M, M, LW, A, A}, 0, G, 1},
        {"left back, none on: right back before defender", {G, D, D, RB, D, RW, M, M, LW, A, A}, 0, LB, 4},
        {"midfielder: right wing before left wing", {G, RB, D, D, LB, LW, A, A, RW, A, A}, 0, M, 9},
    };
    for (const auto& c : cases) {
        team.players.clear();
        team.size = 0;
        squad(c.roles);
        team.tactics = c.tactics;
        EXPECT_EQ(team.easy_subs(c.incoming), c.position) << c.what;
    }
}

TEST_F(lineup, BenchRolesAreNeverProposed) {
    squad({0, 1, 2, 3, 3, 4, 6, 6, 5, 6, 6, 7, 7, 7, 7, 7});  // attackers only on the bench
    EXPECT_EQ(team.easy_subs(7), 6);                          // the right wing at position 6
}

TEST_F(lineup, ShortSquadGivesNoPlayerPastItsEnd) {
    squad({}, 5);
    team.tactics = 1;  // position 4 lists slot 6
    EXPECT_EQ(slot_at(3), 3);
    EXPECT_EQ(slot_at(4), -1);
    EXPECT_EQ(team.easy_subs(7), 1);
}

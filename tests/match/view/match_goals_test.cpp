// Goal records and scorer lists: who is credited, own goals, the lines built from the goal list
// and their wrap at 20 (17 for a national team).
#include "match/view/match_goals.h"

#include <gtest/gtest.h>

#include "view_fixture.h"

namespace view_test {
namespace {

class goals : public view_world {
protected:
    // A goal for side `benefits` at game minute m (one minute per second of a 90 s match),
    // last touched by player p.
    void goal(int side, const std::shared_ptr<t_player>& p, int32_t m) {
        match_status->length = 90000;
        match_status->period = t_match_status::UNDEFINED;
        match_status->timer = m * 1000;
        ball->owner_last = p;
        add_goal(side);
    }
};

TEST_F(goals, ScorerListsFromGoalSequences) {
    auto a = player[0][10], b = player[0][11], o = player[1][4];
    a->surname = u"ALPHA";
    b->surname = u"BRAVO";
    o->surname = u"OSCAR";
    struct scored {
        int side;
        std::shared_ptr<t_player> who;
        int minute;
    };
    struct row {
        const char* what;
        std::vector<scored> goals;
        std::u16string home, away;
    };
    const std::vector<row> rows = {
        {"two by one player", {{0, a, 12}, {0, a, 67}}, u"ALPHA 12,67", u""},
        {"own goal in the other list", {{0, o, 45}}, u"OSCAR 45(OG)", u""},
        {"A, B, A", {{0, a, 10}, {0, b, 20}, {0, a, 30}}, u"ALPHA 10,30\r\nBRAVO 20", u""},
        {"two own goals", {{0, o, 5}, {0, o, 9}}, u"OSCAR 5(OG),9(OG)", u""},
        {"a goal and an own goal", {{1, o, 3}, {0, o, 8}, {1, o, 80}}, u"OSCAR 8(OG)", u"OSCAR 3,80"},
        {"order of first goals", {{0, o, 2}, {0, a, 4}}, u"OSCAR 2(OG)\r\nALPHA 4", u""},
        {"minute 0", {{1, o, 0}}, u"", u"OSCAR 0"},
    };
    for (const row& r : rows) {
        g_goal_list.clear();
        for (const scored& g : r.goals) goal(g.side, g.who, g.minute);
        EXPECT_EQ(score[0], r.home) << r.what;
        EXPECT_EQ(score[1], r.away) << r.what;
    }
}

TEST_F(goals, OwnGoalLeavesTheScorersCountAlone) {
    auto o = player[1][4];
    goal(0, o, 30);
    EXPECT_EQ(g_goal->typ, 1);
    EXPECT_EQ(g_goal->player, o);
    EXPECT_EQ(g_goal->mnt, 30);
    EXPECT_EQ(o->goals, 0);
    goal(1, o, 31);
    EXPECT_EQ(g_goal->typ, 0);
    EXPECT_EQ(o->goals, 1);
    EXPECT_EQ(g_goal_list.size(), 2u);
}

TEST_F(goals, FirstNameWhenNoSurname) {
    auto z = player[0][7];
    z->surname = u"";
    z->name = u"ZICO";
    goal(0, z, 3);
    EXPECT_EQ(score[0], u"ZICO 3");
}

TEST_F(goals, LongLinesWrapAfterTheLastCommaThatFits) {
    auto a = player[0][9];
    a->surname = u"ABCDE";
    for (int m = 1; m <= 9; ++m) goal(0, a, m);
    EXPECT_EQ(score[0], u"ABCDE 1,2,3,4,5,6,7,\r\n8,9");
    // A national team's lines are three characters narrower.
    team[0]->national = 1;
    build_scorer_lists();
    EXPECT_EQ(score[0], u"ABCDE 1,2,3,4,5,6,\r\n7,8,9");
}

TEST_F(goals, GoalWithoutALastToucherStandsInNoList) {
    goal(0, nullptr, 5);
    EXPECT_EQ(g_goal->typ, 1);
    EXPECT_EQ(score[0], u"");
    EXPECT_EQ(score[1], u"");
}

}  // namespace
}  // namespace view_test

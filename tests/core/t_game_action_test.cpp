// Game actions and their first-in first-out queue.
#include <gtest/gtest.h>

#include "core/t_game_action_queue.h"

// A new action starts with type, mode and timer at 0. Three updates from a timer of 2 end at 0, so
// the countdown stops there rather than going negative. set_type changes type and mode but leaves
// the timer alone.
TEST(GameAction, TimerCountsDownToZeroAndStays) {
    t_game_action a;
    EXPECT_EQ(a.typ, 0);
    EXPECT_EQ(a.mode, 0);
    EXPECT_EQ(a.timer, 0);
    a.timer = 2;
    a.update();
    a.update();
    a.update();
    EXPECT_EQ(a.timer, 0);
    a.set_type(6, 65);
    EXPECT_EQ(a.ToString(), "Type: 6\tMode: 65");
    EXPECT_EQ(a.timer, 0);
}

// Actions come out in the order they went in. An empty queue pops nullptr and describes itself as
// "". ToString ends each action's line with a newline.
TEST(GameActionQueue, PopsInOrderAndDescribesItself) {
    t_game_action_queue q;
    EXPECT_EQ(q.ToString(), "");
    EXPECT_EQ(q.pop(), nullptr);
    q.push(3, 0);
    q.push(1, 12);
    q.push(2, 0);
    EXPECT_EQ(q.ToString(), "ACTION: Type: 3\tMode: 0\nACTION: Type: 1\tMode: 12\nACTION: Type: 2\tMode: 0\n");
    auto a = q.pop();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->typ, 3);
    EXPECT_EQ(a->timer, 0);
    EXPECT_EQ(q.pop()->mode, 12);
    EXPECT_EQ(q.pop()->typ, 2);
    EXPECT_EQ(q.pop(), nullptr);
}

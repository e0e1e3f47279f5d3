// Board pieces: placement on their grids, the selection disc's pulse, the shirt-number layout,
// and stepping by the cursor keys in move mode.
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/video.h"
#include "tactics_editor/t_player_piece.h"

namespace {

TEST(t_piece, SquaresTurnIntoTopLeftCornersByTruncatedDivision) {
    t_piece p;
    p.set_size(24, 14);
    p.set_ranges(0, 14, 0, 15);
    EXPECT_EQ(p.x, 0);  // no grid yet: the piece stays at the origin
    // set_grid_geometry takes the grid's top-left corner, width and height. With ranges 0-14 by
    // 0-15, a column is 364 / 14 = 26 pixels and a row is 522 / 15 = 34.8, truncated per square:
    // row 2 is at 130 + trunc(69.6) = 199, not 130 + 2 * 34.
    p.set_grid_geometry(44, 130, 364, 522);
    const int rows[16] = {130, 164, 199, 234, 269, 304, 338, 373, 408, 443, 478, 512, 547, 582, 617, 652};
    for (int r = 0; r < 16; ++r) {
        // Column r % 15 wraps row 15 back to column 0, so both ends of the column range are
        // placed.
        p.set_square(r % 15, r);
        EXPECT_EQ(p.y, rows[r]) << r;
        EXPECT_EQ(p.x, 44 + 26 * (r % 15)) << r;
    }
    p.set_square(14, 15);
    EXPECT_EQ(p.x, 44 + 364);
    EXPECT_EQ(p.y, 130 + 522);
    t_piece ball;
    ball.set_ranges(0, 4, 0, 6);
    ball.set_grid_geometry(64, 155, 324, 472);
    // The ball grid divides evenly across (324 / 4 = 81) but truncates down: row 1 is at 155 +
    // trunc(78.67) = 233.
    const int bx[5] = {64, 145, 226, 307, 388}, by[7] = {155, 233, 312, 391, 469, 548, 627};
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 7; ++r) {
            ball.set_square(c, r);
            EXPECT_EQ(ball.x, bx[c]);
            EXPECT_EQ(ball.y, by[r]);
        }
    EXPECT_EQ(ball.changed, 0);  // placing is not a step
}

TEST(t_piece, TheSelectionDiscPulsesFrom200To36AndBackIn410Milliseconds) {
    EXPECT_EQ(t_piece::marker_grey(0), 200);
    EXPECT_EQ(t_piece::marker_grey(205), 36);
    EXPECT_EQ(t_piece::marker_grey(410), 200);
    // A negative time gives the same grey as its positive, so the pulse is symmetric about zero.
    EXPECT_EQ(t_piece::marker_grey(-205), 36);
}

TEST(t_player_piece, ShirtNumbersAreCentredWithNarrowOnes) {
    struct c {
        int nr, tens, units;
    };
    // A tens of -1 marks a one-digit number, whose tens position goes unchecked.
    const c cases[] = {{7, -1, -3}, {1, -1, -2}, {10, -6, 0}, {11, -5, 1}, {23, -7, 1}};
    for (const c& k : cases) {
        int t = 0, u = 0;
        t_player_piece::number_positions(k.nr, 100, t, u);
        if (k.tens != -1) {
            EXPECT_EQ(t, 100 + k.tens) << k.nr;
        }
        EXPECT_EQ(u, 100 + k.units) << k.nr;
    }
}

class piece_keys : public ::testing::Test {
protected:
    void SetUp() override { plat::init_headless(); }
    void TearDown() override { plat::shutdown(); }
    // Schedules the event at the frame now presented and pumps at once, so the next update already
    // sees the key.
    static void key(int code, bool down) {
        plat::headless::schedule(
            {plat::present_count(), down ? plat::headless::EV_KEY_DOWN : plat::headless::EV_KEY_UP, code, 0});
        plat::pump_events();
    }
};

TEST_F(piece_keys, MoveModeStepsOneSquareEveryFourFramesAndCountsStepsHeldByTheEdge) {
    t_piece p;
    p.set_ranges(0, 4, 0, 6);
    p.set_grid_geometry(64, 155, 324, 472);
    p.set_square(1, 3);
    key(37, true);  // left
    p.update();
    EXPECT_EQ(p.square.x, 1) << "a piece not in move mode ignores the keys";
    EXPECT_EQ(p.changed, 0);
    p.set_entry_mode(1);
    key(38, true);  // up held with left: left wins every frame
    std::vector<int> xs, steps;
    for (int f = 0; f < 9; ++f) {
        p.update();
        xs.push_back(p.square.x);
        steps.push_back(p.changed);
        // Clearing changed each frame makes each entry that frame's steps, not a running total.
        p.set_changed(0);
    }
    EXPECT_EQ(xs, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The steps on frames 4 and 8 find the piece already at column 0 and still count, though x
    // stays put.
    EXPECT_EQ(steps, (std::vector<int>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(p.square.y, 3) << "up never applies while left is held";
    EXPECT_EQ(p.x, 64);
}

}  // namespace

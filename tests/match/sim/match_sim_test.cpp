// The history ring: its index, and the recording of the ball and the players at the end of
// every simulation tick.
#include <gtest/gtest.h>

#include <utility>

#include "match_fixture.h"

namespace {

using match_test::match_world;
using history_ring = match_world;

TEST_F(history_ring, TheIndexWrapsAndDifferencesCountForward) {
    frame = 3071;
    EXPECT_EQ(next_frame(), 0);
    EXPECT_EQ(oldframe, 3071);
    EXPECT_EQ(frame, 3071);  // the caller assigns it
    frame = 5;
    EXPECT_EQ(next_frame(), 6);
    EXPECT_EQ(oldframe, 5);
    EXPECT_EQ(frame_diff(0, 3071), 1);
    EXPECT_EQ(frame_diff(17, 17), 0);
    EXPECT_EQ(frame_diff(3071, 0), 3071);
    EXPECT_EQ(frame_diff(240, 0), 240);
}

TEST_F(history_ring, PlayersAreRecordedInWholePixelsWithTheirRunningRow) {
    struct entry {
        float x, y, fmx, fmy;
        float rx, ry;
        int32_t rfmx, rfmy;
    };
    const entry cases[] = {
        {2.5f, -2.5f, 1.5f, -0.3f, 3.0f, -3.0f, 2, 1},
        {-0.49f, 0.49f, 6.4f, 0.5f, 0.0f, 0.0f, 6, 0},
        {100.2f, -640.7f, 0.0f, 2.99f, 100.0f, -641.0f, 0, 2},
        {0.0f, 0.0f, 7.0f, -1.0f, 0.0f, 0.0f, 7, 1},
    };
    auto pl = team[0]->players[3];
    for (const auto& c : cases) {
        pl->x = c.x;
        pl->y = c.y;
        pl->fmx = c.fmx;
        pl->fmy = c.fmy;
        pl->save(100);
        EXPECT_EQ(pl->data[100].x, c.rx);
        EXPECT_EQ(pl->data[100].y, c.ry);
        EXPECT_EQ(pl->data[100].fmx, c.rfmx);
        EXPECT_EQ(pl->data[100].fmy, c.rfmy);
    }
}

TEST_F(history_ring, EveryTickIsRecordedAtTheNextIndexButTheBenchRewritesTheCurrentOne) {
    frame = 3071;
    ball->x = 10.0f;
    team[1]->players[15]->x = 20.0f;  // the bench is recorded too
    record_tick();
    EXPECT_EQ(frame, 0);
    EXPECT_EQ(oldframe, 3071);
    EXPECT_EQ(ball->data[0].x, 10.0f);
    EXPECT_EQ(team[1]->players[15]->data[0].x, 20.0f);

    ball->x = 11.0f;
    record_tick(0);
    EXPECT_EQ(frame, 0);
    EXPECT_EQ(oldframe, 3071);
    EXPECT_EQ(ball->data[0].x, 11.0f);
    EXPECT_EQ(ball->data[1].x, 0.0f);
}

TEST_F(history_ring, TheMatchSquadsAreRecordedWhereverTheBenchPutsThem) {
    // A bench of three: slots 12 to 14 sit, the two players after them are reserves.
    match_settings->bench_size = 3;
    std::swap(player[0][5], player[0][14]);  // a substitute comes on
    for (int k = 0; k < 16; ++k) team[0]->players[k]->x = static_cast<float>(10 + k);
    frame = 40;
    record_tick();
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(team[0]->players[k]->data[41].x, k < 14 ? static_cast<float>(10 + k) : 0.0f) << "list place " << k;
}

}  // namespace

// What every phase shares: a transition found inside a tick ends the frame unrecorded and
// untested, the keys after the ticks in their order, the bench only for a side that reads its
// device.
#include <gtest/gtest.h>

#include <cmath>

#include "match/phases/t_match_main.h"
#include "match/phases/t_match_starting_positions.h"
#include "phase_fixture.h"

namespace {

using phase_test::phase_world;

// A phase that counts its calls to leave the match instead of leaving it.
template <class Phase>
class counting : public Phase {
public:
    int32_t quit_match() override {
        ++quits;
        return 0;
    }
    int32_t quits = 0;
};

using PhaseFramework = phase_world;

TEST_F(PhaseFramework, TransitionInsideATickSkipsItsRecordAndTheKeys) {
    counting<t_match_main> m;
    drain();
    ball->set_position(513, 100, 0);
    ball->x = 513.5f;
    ball->a = 0.0f;
    ball->v = 96.0f;  // 0.2 px a tick: over the touchline in the third tick
    hold(KEY_ESC);
    const int32_t before = frame;
    m.update();
    EXPECT_EQ(frame_diff(frame, before), 2);  // ticks 1 and 2 recorded, not the third
    EXPECT_LE(ball->data[frame].x, 514.0f);   // the last entry shows the ball still in play
    EXPECT_EQ(drain(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_THROW_IN_STOP}}));
    EXPECT_EQ(m.quits, 0);               // Esc held, but not tested in that frame
    EXPECT_EQ(match_status->timer, 25);  // the clock ran for that frame all the same
}

TEST_F(PhaseFramework, KeysAfterTheTicksInTheirOrder) {
    struct row {
        bool esc, r;
        int32_t fire2_0, fire2_1;
        int32_t quits;
        std::vector<std::pair<int32_t, int32_t>> queued;
        int32_t bench_team;
    };
    const std::vector<row> rows = {
        {true, true, 1, 1, 1, {}, -1},  // Esc wins
        {false, true, 1, 1, 0, {{ACTION_FADE_OUT, 0}, {ACTION_CALL, MODE_REPLAY}, {ACTION_FADE_IN, 0}}, -1},  // then R
        {false, false, 1, 1, 0, {{ACTION_CALL, MODE_BENCH_ENTER}}, 0},  // both fire 2: side 0
        {false, false, 0, 1, 0, {{ACTION_CALL, MODE_BENCH_ENTER}}, 1},
        {false, false, 0, 0, 0, {}, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.esc << r.r << r.fire2_0 << r.fire2_1);
        for (int32_t i = 0; i < 2; ++i) {
            team[i]->control = CONTROL_PLAYER;
            p[i]->dev = i + 1;
            *p[i] = t_input{};
            p[i]->dev = i + 1;
            p[i]->fire20 = i == 0 ? r.fire2_0 : r.fire2_1;  // read in the frame before
            // Everybody far from his place, so the walk goes on after this frame.
            for (int32_t j = 1; j <= 11; ++j) player[i][j]->x = player[i][j]->y = 0.0f;
        }
        bench_status->team = -1;
        counting<t_match_starting_positions> m;
        drain();
        if (r.esc) hold(KEY_ESC);
        if (r.r) hold(KEY_R);
        m.update();
        EXPECT_EQ(m.quits, r.quits);
        EXPECT_EQ(drain(), r.queued);
        if (r.bench_team >= 0) {
            EXPECT_EQ(bench_status->team, r.bench_team);
        }
        let_go();
    }
}

TEST_F(PhaseFramework, AComputerSideNeverOpensTheBench) {
    // Side 0 is the computer's, though a key set is named for it and its fire 2 is held.
    p[0]->dev = 1;
    hold(settings.key[0].button_2);
    for (int32_t j = 1; j <= 11; ++j) player[0][j]->x = player[0][j]->y = 0.0f;
    t_match_starting_positions m;
    drain();
    m.update();
    m.update();
    EXPECT_EQ(p[0]->fire21, 0);
    EXPECT_TRUE(drain().empty());
    // The same side played by a human opens it in the second frame (fire 2 is read a frame late).
    team[0]->control = CONTROL_COACH;
    t_match_starting_positions h;
    drain();
    h.update();
    EXPECT_TRUE(drain().empty());
    h.update();
    EXPECT_EQ(drain(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_CALL, MODE_BENCH_ENTER}}));
}

}  // namespace

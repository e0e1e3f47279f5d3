// The replay and the highlights through the game's own loop and mode table: R during play fades
// to the replay, which plays the ring and hands the phase back with its tick restored; Space
// stores highlights; the highlights show plays each one and goes back to the end screen.
#include <gtest/gtest.h>

#include "core/t_game.h"
#include "match/view/t_match_replay.h"
#include "match/view/t_match_show_highlight.h"
#include "view_fixture.h"

namespace view_test {
namespace {

// A phase of play as the match phases run it: the function keys, twelve recorded ticks of a
// ball rolling across the pitch, then R for the replay.
class play_phase : public t_match_mode {
public:
    void update() override {
        read_function_keys();
        for (int k = 0; k < 12; ++k) {
            oldframe = frame;
            frame = (frame + 1) % 3072;
            ++ticks;
            ball->data[static_cast<size_t>(frame)] = t_data{static_cast<float>(ticks % 400 - 200), 0, 0, 0, 0};
        }
        if (plat::key_down(KEY_R) != 0) replay();
    }
    int ticks = 0;
};

// The end screen: H starts the highlights show.
class end_phase : public t_match_mode {
public:
    void update() override {
        if (plat::key_down('H') != 0 && hl_recorded > 0) {
            current_highlight = 0;
            game_action_queue->push(ACTION_FADE_OUT, 0);
            game_action_queue->push(ACTION_SET_MODE, 68);
            game_action_queue->push(ACTION_FADE_IN, 0);
        }
    }
};

class loop_game : public t_game {
public:
    loop_game() : t_game(bare_t{}) {}
    t_game_mode_ptr new_mode(int32_t mode) override {
        if (mode == 39) return std::make_shared<play_phase>();
        if (mode == 67) return std::make_shared<end_phase>();
        return t_game::new_mode(mode);
    }
};

class replay_loop : public view_world {
protected:
    void SetUp() override {
        view_world::SetUp();
        g = std::make_shared<loop_game>();
        game = g;
        game_action_queue->push(ACTION_SET_MODE, 39);
        g->run_frame();
    }
    void TearDown() override {
        game.reset();
        view_world::TearDown();
    }
    void run(int n) {
        for (int k = 0; k < n; ++k) g->run_frame();
    }
    template <class M>
    M* front() const {
        return dynamic_cast<M*>(g->fg_mode.get());
    }
    std::shared_ptr<loop_game> g;
};

TEST_F(replay_loop, RGivesTheReplayAndTheSamePhaseComesBackAtItsTick) {
    run(300);  // more than the whole ring of play
    play_phase* phase = front<play_phase>();
    ASSERT_NE(phase, nullptr);
    hold(KEY_R);
    run(1);  // the phase's last frame of play, which asks for the replay
    const int32_t called_at = frame;
    let_go(KEY_R);
    run(31);  // the fade out; the call starts as it ends
    EXPECT_EQ(g->hold_mode.get(), phase);
    auto* replay = front<t_match_replay>();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(frame, (called_at + 1) % 3072);  // the oldest tick first
    run(1);                                    // one step before the fade in starts
    run(31);                                   // the fade in: no steps
    EXPECT_EQ(replay->position, 12);
    run(128);
    EXPECT_EQ(replay->position, 12 + 128 * 12);
    EXPECT_EQ(frame, (called_at + replay->position) % 3072);
    EXPECT_EQ(phase->ticks, 301 * 12);  // nothing was simulated meanwhile
    run(126);
    EXPECT_EQ(front<t_match_replay>(), replay);
    run(1);  // the newest tick: back at once, without fades
    EXPECT_EQ(front<play_phase>(), phase);
    EXPECT_EQ(frame, called_at);
    EXPECT_EQ(g->hold_mode, nullptr);
    run(1);
    EXPECT_EQ(phase->ticks, 302 * 12);
}

TEST_F(replay_loop, SpaceStoresHighlightsAndTheShowPlaysThem) {
    run(10);
    for (int k = 0; k < 3; ++k) {
        hold(KEY_SPACE);
        run(1);
        let_go(KEY_SPACE);
        run(20);
    }
    EXPECT_EQ(hl_recorded, 3);
    game_action_queue->push(ACTION_SET_MODE, 67);
    run(1);
    ASSERT_NE(front<end_phase>(), nullptr);
    hold('H');
    testing::internal::CaptureStdout();
    run(33);
    let_go('H');
    ASSERT_NE(front<t_match_show_highlight>(), nullptr);
    // Each highlight: 31 frames of fade in, 256 of play, 31 of fade out.
    run(3 * (31 + 256 + 31) + 5);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "current highlight: 0, offset = 0\n"
              "current highlight: 1, offset = 73216\n"
              "current highlight: 2, offset = 146432\n");
    EXPECT_NE(front<end_phase>(), nullptr);
    EXPECT_EQ(current_highlight, 3);
}

}  // namespace
}  // namespace view_test

// The main loop: fades, set mode, call and return, the end of the program, the mode table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/constants.h"
#include "core/t_backgrounds.h"
#include "core/t_placeholder_mode.h"
#include "game_test_util.h"
#include "platform/input.h"

using frame_test::counting_mode;
using frame_test::data_test;
using frame_test::loop_test;

TEST_F(loop_test, StartFadesTheNoticeInFromBlackTo247) {
    game_action_queue->push(1, 33);
    game_action_queue->push(2, 0);
    auto lights = run(40);
    // Frame 1 makes the notice and draws it black; frame 2 updates it and starts the fade.
    ASSERT_EQ(front()->number, 33);
    EXPECT_EQ(lights[0], 0);
    EXPECT_EQ(lights[1], 0);
    for (int k = 0; k < 31; ++k) EXPECT_EQ(lights[2 + k], 7 + 8 * k) << "frame " << 3 + k;
    for (size_t i = 33; i < lights.size(); ++i) EXPECT_EQ(lights[i], 247);
    // Drawn every frame, updated only outside the fade: frame 2 and frames 34 to 40.
    EXPECT_EQ(front()->renders, 40);
    EXPECT_EQ(front()->updates, 1 + 7);
}

TEST_F(loop_test, FadedSwitchDarkensFreezesAndBrightensTheNewScreen) {
    game_action_queue->push(1, 5);
    run(1);
    auto a = std::dynamic_pointer_cast<counting_mode>(g->fg_mode);
    light = 247;
    game_action_queue->push(3, 0);
    game_action_queue->push(1, 12);
    game_action_queue->push(2, 0);
    run(1);  // frame F: the fade out starts after A's update
    int a_updates = a->updates;
    auto lights = run(31);  // F+1 .. F+31
    for (int k = 0; k < 31; ++k) EXPECT_EQ(lights[k], 248 - 8 * k);
    EXPECT_EQ(a->updates, a_updates);  // frozen
    ASSERT_EQ(front()->number, 12);    // made in F+31 and drawn once at 8
    EXPECT_EQ(front()->renders, 1);
    EXPECT_EQ(front()->updates, 0);
    run(1);  // F+32: updated once, fade in starts
    EXPECT_EQ(front()->updates, 1);
    lights = run(31);
    for (int k = 0; k < 31; ++k) EXPECT_EQ(lights[k], 7 + 8 * k);
    EXPECT_EQ(front()->updates, 1);
    run(1);
    EXPECT_EQ(front()->updates, 2);
    EXPECT_EQ(light, 247);
}

TEST_F(loop_test, FadeOutStopsAtEight) {
    game_action_queue->push(1, 1);
    game_action_queue->push(3, 0);
    auto lights = run(45);
    EXPECT_EQ(lights[2], 248);
    EXPECT_EQ(lights[32], 8);
    EXPECT_EQ(lights.back(), 8);
}

TEST_F(loop_test, CallHoldsTheScreenAndReturnRestoresFrame) {
    game_action_queue->push(1, 39);
    run(2);
    auto held = g->fg_mode;
    frame = 1234;
    game_action_queue->push(6, 65);
    run(1);
    EXPECT_EQ(g->hold_mode, held);
    EXPECT_EQ(g->saved_frame, 1234);
    EXPECT_EQ(front()->number, 65);
    // The called screen runs while the held one is neither updated nor drawn.
    int held_renders = static_cast<counting_mode*>(held.get())->renders;
    frame = 77;
    run(3);
    EXPECT_EQ(static_cast<counting_mode*>(held.get())->renders, held_renders);
    // Set mode replaces only the screen in front; the held one stays held.
    game_action_queue->push(1, 61);
    run(2);
    EXPECT_EQ(g->hold_mode, held);
    game_action_queue->push(7, 0);
    run(1);
    EXPECT_EQ(frame, 1234);
    EXPECT_EQ(g->fg_mode, held);
    EXPECT_EQ(g->hold_mode, nullptr);
}

TEST_F(loop_test, ReturnWithoutHeldModeAndModeQuitEndTheLoopWithQuit) {
    for (int code : {7, 1}) {
        g->fg_mode = std::make_shared<counting_mode>(1);
        g->hold_mode = nullptr;
        game_action_queue->push(code, code == 1 ? 76 : 0);
        testing::internal::CaptureStdout();
        bool ended = false;
        auto lights = run(5, &ended);
        EXPECT_TRUE(ended);
        EXPECT_EQ(lights.size(), 1u) << "ends in the frame the action starts";
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "quit\n");
    }
}

TEST_F(loop_test, ActionsStartOneAFrameAndUnknownCodesPassAFrame) {
    game_action_queue->push(1, 2);
    game_action_queue->push(9, 0);
    game_action_queue->push(1, 3);
    run(1);
    EXPECT_EQ(front()->number, 2);
    run(1);
    EXPECT_EQ(front()->number, 2);  // code 9 runs for a frame and does nothing
    run(1);
    EXPECT_EQ(front()->number, 3);
    // The same number twice makes two distinct screens.
    auto first = g->fg_mode;
    game_action_queue->push(1, 3);
    run(1);
    EXPECT_NE(g->fg_mode, first);
}

TEST_F(loop_test, LeftAltWithF1EndsTheLoopAndAnEarlierF1WaitsForLeftAlt) {
    using namespace plat::headless;
    game_action_queue->push(1, 1);
    int f = plat::present_count();
    schedule({f + 2, EV_KEY_DOWN, 112});
    schedule({f + 2, EV_KEY_UP, 112});
    schedule({f + 6, EV_KEY_DOWN, 164});
    testing::internal::CaptureStdout();
    bool ended = false;
    auto lights = run(20, &ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(lights.size(), 7u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "quit\n");
}

TEST_F(loop_test, WindowCloseEndsTheLoop) {
    game_action_queue->push(1, 1);
    plat::headless::schedule({plat::present_count() + 3, plat::headless::EV_QUIT});
    testing::internal::CaptureStdout();
    bool ended = false;
    run(20, &ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "quit\n");
}

TEST(GameModes, NumbersOutsideTheTableStopTheProgram) {
    for (int mode : {0, 77, -1}) {
        EXPECT_EXIT(
            {
                t_game g(t_game::bare_t{});
                g.new_mode(mode);
            },
            testing::ExitedWithCode(255), "invalid game mode")
            << mode;
    }
}

TEST(GameModes, EveryNumberMakesAScreenAnd76None) {
    plat::init_headless();
    t_game g(t_game::bare_t{});
    // The screens read the menu state that start-up makes.
    menu = std::make_shared<t_menu>();
    // The match preparation screens, match loading and the match's own screens need two loaded
    // teams with their pictures and a match world (and the test match the custom team file);
    // their own tests build them.
    for (int mode = 1; mode <= 75; ++mode) {
        if (mode == 15 || mode == 18 || mode == 31 || mode == 32 || (mode >= 36 && mode <= 68)) continue;
        EXPECT_NE(g.new_mode(mode), nullptr) << mode;
    }
    EXPECT_EQ(g.new_mode(76), nullptr);
    plat::shutdown();
}

namespace {
// A game whose every mode is still a stand-in screen.
class stand_in_game : public t_game {
public:
    stand_in_game() : t_game(bare_t{}) {}
    t_game_mode_ptr new_mode(int32_t mode) override {
        if (mode >= 1 && mode <= 75) return std::make_shared<t_placeholder_mode>(mode, "Stand-in");
        return t_game::new_mode(mode);
    }
};
}  // namespace

TEST(StandInScreens, EscGoesBackToTheScreenBeforeOrReturnsFromACall) {
    plat::init_headless();
    plat::open_surface(1024, 768);
    game = std::make_shared<stand_in_game>();
    game_action_queue = std::make_shared<t_game_action_queue>();
    auto esc = [] {
        plat::headless::schedule({plat::present_count(), plat::headless::EV_KEY_DOWN, KEY_ESC});
        plat::headless::schedule({plat::present_count() + 1, plat::headless::EV_KEY_UP, KEY_ESC});
        for (int i = 0; i < 3; ++i) game->run_frame();
    };
    auto front = [] { return dynamic_cast<t_placeholder_mode*>(game->fg_mode.get()); };
    game_action_queue->push(1, 5);
    game->run_frame();
    game_action_queue->push(1, 12);
    game->run_frame();
    ASSERT_EQ(front()->mode, 12);
    EXPECT_EQ(front()->back_to, 5);
    game_action_queue->push(6, 60);
    game->run_frame();
    ASSERT_EQ(front()->mode, 60);
    auto held = game->hold_mode;
    esc();
    EXPECT_EQ(game->fg_mode, held);  // returned, not rebuilt
    esc();
    EXPECT_EQ(front()->mode, 5);
    game.reset();
    game_action_queue.reset();
    plat::shutdown();
}

namespace {
// Mode 1 is a screen that ignores Esc, every other mode a stand-in that goes back on Esc.
class esc_game : public t_game {
public:
    esc_game() : t_game(bare_t{}) {}
    t_game_mode_ptr new_mode(int32_t mode) override {
        if (mode == 1) return std::make_shared<counting_mode>(mode);
        if (mode >= 2 && mode <= 75) return std::make_shared<t_placeholder_mode>(mode, "Stand-in");
        return t_game::new_mode(mode);
    }
};
}  // namespace

// Esc hit on a screen that ignores it is not seen by a screen built later, while an F1 hit
// earlier still ends the program once Left Alt is held.
TEST_F(loop_test, KeyHitsOnAnEarlierScreenDoNotReachALaterOneButF1WaitsForLeftAlt) {
    using namespace plat::headless;
    auto eg = std::make_shared<esc_game>();
    g.reset();
    game = eg;
    game_action_queue->push(1, 1);
    eg->run_frame();
    int f = plat::present_count();
    for (int i = 0; i < 3; ++i) {
        schedule({f + i, EV_KEY_DOWN, KEY_ESC});
        schedule({f + i, EV_KEY_UP, KEY_ESC});
    }
    schedule({f + 1, EV_KEY_DOWN, 112});
    schedule({f + 1, EV_KEY_UP, 112});
    for (int i = 0; i < 5; ++i) eg->run_frame();
    game_action_queue->push(1, 5);
    for (int i = 0; i < 10; ++i) eg->run_frame();
    ASSERT_EQ(eg->fg_mode_number, 5);
    EXPECT_TRUE(game_action_queue->empty()) << "the stand-in left on an old Esc";
    // An Esc hit while it is in front takes it back.
    schedule({plat::present_count(), EV_KEY_DOWN, KEY_ESC});
    schedule({plat::present_count(), EV_KEY_UP, KEY_ESC});
    eg->run_frame();
    EXPECT_EQ(eg->fg_mode_number, 1);
    schedule({plat::present_count(), EV_KEY_DOWN, 164});
    testing::internal::CaptureStdout();
    EXPECT_FALSE(eg->run_frame());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "quit\n");
}

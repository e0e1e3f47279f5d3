// The whole game on the headless back end for the tests of its roads: the build's generated data
// copied to a folder of the test's own (a road may write team, tactics and competition files),
// the game's real start-up and mode table, scripted input by frame and the virtual clock.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/common.h"
#include "core/constants.h"
#include "core/t_game_action_queue.h"
#include "game/headless_match.h"
#include "model/t_competition.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "platform/video.h"

namespace game_test {

namespace fs = std::filesystem;

class game_world : public ::testing::Test {
protected:
    fs::path dir;
    fs::path old_cwd;
    std::shared_ptr<t_headless_game> g;

    void SetUp() override {
        const fs::path build = TOVU_BUILD_DIR;
        old_cwd = fs::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("tovu_game_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* f : {"data", "language", "keycodes", "tactics", "COPYING"})
            if (fs::exists(build / f)) fs::copy(build / f, dir / f, fs::copy_options::recursive);
        // Only read: shared with the build.
        for (const char* f : {"images", "music", "sfx"}) fs::create_directory_symlink(build / f, dir / f);
        fs::current_path(dir);
        // What a fresh program starts with and the game's start-up leaves alone: no competition in
        // memory (the main menu would offer it), the history ring at its start, no match players.
        competition.reset();
        league.reset();
        cup.reset();
        frame = 0;
        oldframe = 0;
        for (auto& side : player) side.fill(nullptr);
        plat::init_headless();
        game_action_queue = std::make_shared<t_game_action_queue>();
        g = std::make_shared<t_headless_game>();
        game = g;
    }

    void TearDown() override {
        g.reset();
        game.reset();
        game_action_queue.reset();
        plat::shutdown();
        fs::current_path(old_cwd);
        fs::remove_all(dir);
    }

    // The game's first screens, as the program starts them.
    void start() {
        game_action_queue->push(ACTION_SET_MODE, MODE_INTRO);
        game_action_queue->push(ACTION_FADE_IN, 0);
    }

public:
    // A key tapped (down, up in the next frame) after `after` more frames.
    static void tap(int32_t key, int32_t after = 0) {
        const int f = plat::present_count() + after;
        plat::headless::schedule({f, plat::headless::EV_KEY_DOWN, key});
        plat::headless::schedule({f + 1, plat::headless::EV_KEY_UP, key});
    }
    // A character typed after `after` more frames.
    static void type(char16_t c, int32_t after = 0) {
        plat::headless::schedule({plat::present_count() + after, plat::headless::EV_CHAR, c});
    }
    // A left click at (x, y) after `after` more frames.
    static void click(int32_t x, int32_t y, int32_t after = 0) {
        const int f = plat::present_count() + after;
        plat::headless::schedule({f, plat::headless::EV_MOUSE_MOVE, x, y});
        plat::headless::schedule({f + 2, plat::headless::EV_MOUSE_DOWN, 1});
        plat::headless::schedule({f + 4, plat::headless::EV_MOUSE_UP, 1});
    }

protected:
    // Runs until mode is made, failing with the chain and the stalled mode at the frame cap.
    t_road until(int32_t mode, int32_t cap) {
        t_road r = run_road(
            *g, [mode](int32_t m) { return m == mode; }, cap);
        EXPECT_EQ(r.stalled, 0) << "stalled in mode " << r.stalled << " waiting for mode " << mode;
        EXPECT_TRUE(r.finite);
        return r;
    }
};

}  // namespace game_test

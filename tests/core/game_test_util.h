// Helpers for tests that drive the game loop on the headless back end.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/common.h"
#include "core/t_game.h"
#include "core/t_game_action_queue.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/video.h"

namespace frame_test {

// A screen that counts its updates and renders.
class counting_mode : public t_game_mode {
public:
    explicit counting_mode(int32_t n) : number(n) {}
    void update() override { ++updates; }
    void render() override { ++renders; }
    int32_t number;
    int updates = 0;
    int renders = 0;
};

// A game whose modes 1 to 75 are counting screens; 76 and invalid numbers behave as the game's.
class test_game : public t_game {
public:
    test_game() : t_game(bare_t{}) {}
    t_game_mode_ptr new_mode(int32_t mode) override {
        if (mode >= 1 && mode <= 75) return std::make_shared<counting_mode>(mode);
        return t_game::new_mode(mode);
    }
};

// The headless back end with a 1024x768 surface, a bare game and an empty action queue.
class loop_test : public ::testing::Test {
protected:
    std::shared_ptr<test_game> g;

    void SetUp() override {
        plat::init_headless();
        plat::open_surface(1024, 768);
        g = std::make_shared<test_game>();
        game = g;
        game_action_queue = std::make_shared<t_game_action_queue>();
        light = 0;
        frame = 0;
    }
    void TearDown() override {
        game.reset();
        game_action_queue.reset();
        plat::shutdown();
    }
    // Runs n frames and returns the light of each; stops early when the loop ends.
    std::vector<int> run(int n, bool* ended = nullptr) {
        std::vector<int> lights;
        for (int i = 0; i < n; ++i) {
            bool go_on = g->run_frame();
            lights.push_back(light);
            if (!go_on) {
                if (ended) *ended = true;
                break;
            }
        }
        return lights;
    }
    counting_mode* front() { return dynamic_cast<counting_mode*>(g->fg_mode.get()); }
};

// A working folder holding a copy of the generated data folders, for tests of start-up.
class data_test : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::filesystem::path old_cwd;

    void SetUp() override {
        old_cwd = std::filesystem::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("tovu_frame_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const char* folder : {"data", "images", "language", "keycodes", "tactics", "music", "sfx"}) {
            std::filesystem::path from = std::filesystem::path(TOVU_BUILD_DIR) / folder;
            if (std::filesystem::exists(from))
                std::filesystem::copy(from, dir / folder, std::filesystem::copy_options::recursive);
        }
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        game.reset();
        game_action_queue.reset();
        plat::shutdown();
        std::filesystem::current_path(old_cwd);
        std::filesystem::remove_all(dir);
    }
};

}  // namespace frame_test

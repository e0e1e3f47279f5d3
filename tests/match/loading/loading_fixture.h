// Teams and worlds for the match loading tests: squads built in code (roles, skins, hair, prices
// and kits chosen per test), the globals a loading reads, and a working folder that sees the
// build's generated pictures and sounds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/common.h"
#include "core/t_settings.h"
#include "match/match_world.h"
#include "model/t_kit.h"
#include "model/t_match_settings.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/backend.h"
#include "platform/video.h"

namespace loading_test {

namespace fs = std::filesystem;
inline const fs::path kBuild = TOVU_BUILD_DIR;

// A squad of size players: place 1 a goalkeeper, the rest midfielders, skins and hair by place,
// every price index `price`; three kits of the style with shirts shirt1, shirt1 + 1, ...
inline std::shared_ptr<t_team> make_team(int32_t size, int32_t style = 0, int32_t shirt1 = 5, int32_t price = 20) {
    auto t = std::make_shared<t_team>();
    for (int32_t k = 0; k < 3; ++k) {
        auto kit = t->new_kit();
        kit->style = style;
        kit->shirt1 = shirt1 + k;
        kit->shirt2 = 9;
        kit->shorts = 3;
        kit->socks = 4;
    }
    for (int32_t j = 1; j <= size; ++j) {
        auto p = t->new_player();
        p->nr = j;
        p->pt = j == 1 ? ROLE_G : ROLE_M;
        p->sk = j % 3;
        p->ht = j % 5;
        p->hc = j % 4;
        p->price = price;
    }
    t->size = size;
    return t;
}

// Fills the line-ups from the squads of team[0] and team[1], place j = list entry j - 1.
inline void fill_line_ups() {
    for (size_t side = 0; side < 2; ++side) {
        player[side].fill(nullptr);
        for (size_t j = 1; j <= team[side]->players.size() && j < 33; ++j) player[side][j] = team[side]->players[j - 1];
    }
}

// The globals a loading reads, fresh for each test: two squads of 16, a friendly, options and
// match settings as the menus leave them, a 1024 x 768 screen, a headless back end.
class loading_world : public ::testing::Test {
protected:
    void SetUp() override {
        plat::init_headless();
        settings = t_settings();
        match_settings = std::make_shared<t_match_settings>();
        menu = std::make_shared<t_menu>();
        menu->status = 1;
        match_length = {3, 5, 7, 10};
        screen_w = 1024;
        screen_h = 768;
        team[0] = make_team(16);
        team[1] = make_team(16, 2, 12);
        fill_line_ups();
    }
    void TearDown() override {
        for (auto& side : player) side.fill(nullptr);
        for (auto& side : img_player) side.fill(nullptr);
        for (auto& side : img_keeper) side.fill(nullptr);
        team.fill(nullptr);
        sprites.clear();
        ball.reset();
        coach.fill(nullptr);
        sound.reset();
        channel.reset();
        chn_comm.reset();
        match_settings.reset();
        menu.reset();
        competition.reset();
        plat::shutdown();
    }
};

// The same in a working folder whose images and sounds are the build's generated ones.
class loading_files : public loading_world {
protected:
    fs::path dir;
    fs::path old_cwd;

    void SetUp() override {
        if (!fs::exists(kBuild / "images/keeper_cd.png") || !fs::exists(kBuild / "sfx/commentary"))
            GTEST_SKIP() << "no match art in " << kBuild;
        loading_world::SetUp();
        old_cwd = fs::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("tovu_loading_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
        fs::create_directory_symlink(kBuild / "images", "images");
        fs::create_directory_symlink(kBuild / "sfx", "sfx");
    }
    void TearDown() override {
        if (dir.empty()) return;
        loading_world::TearDown();
        fs::current_path(old_cwd);
        fs::remove_all(dir);
    }
};

}  // namespace loading_test

// Two generated teams read from the build's team files, the build's preset tactics, and a match
// between them set up for open play with both sides played by the computer.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "core/common.h"
#include "core/input.h"
#include "core/t_settings.h"
#include "match/match_world.h"
#include "match/sim/match_checksum.h"
#include "match/sim/match_open_play.h"
#include "match/sim/t_ball.h"
#include "model/data_tactics_files.h"
#include "model/lib_data.h"
#include "model/t_match_settings.h"
#include "model/t_tactics.h"
#include "model/t_team.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/system.h"

namespace match_test {

class open_play_world : public ::testing::Test {
protected:
    void SetUp() override {
        plat::init_headless();
        plat::rnd_seed(1);
        settings.sound_enabled = 0;
        match_settings = std::make_shared<t_match_settings>();
        // The team files and the tactics are read from the build's data folders.
        const auto here = std::filesystem::current_path();
        std::filesystem::current_path(TOVU_BUILD_DIR);
        for (int32_t j = 0; j < 18; ++j) {
            tactics_array[j] = std::make_shared<t_tactics>();
            tactics_array[j]->load_file(tactics_preset_path(j));
        }
        std::filesystem::current_path(here);
        img_keeper_cd = plat::load_pixmap(std::string(TOVU_BUILD_DIR) + "/images/keeper_cd.png");
        ASSERT_TRUE(img_keeper_cd);
    }

    void TearDown() override {
        img_keeper_cd.reset();
        settings.sound_enabled = 1;
        for (int i = 0; i < 2; ++i) {
            for (auto& slot : player[i]) slot.reset();
            team[i].reset();
            p[i].reset();
        }
        for (auto& t : tactics_array) t.reset();
        ball.reset();
        camera.reset();
        match_status.reset();
        match_settings.reset();
        plat::shutdown();
    }

    // Generated team k (0 to 3: the first two clubs of one country's file, then two of others),
    // read afresh as the match loading would read it.
    static std::shared_ptr<t_team> fresh(size_t k) {
        static const std::pair<const char16_t*, size_t> clubs[] = {{u"eng", 0}, {u"eng", 1}, {u"ita", 0}, {u"bra", 1}};
        const auto here = std::filesystem::current_path();
        std::filesystem::current_path(TOVU_BUILD_DIR);
        auto t = std::make_shared<t_team>();
        t->ext = clubs[k].first;
        t->number = scan_team_file(t->ext).at(clubs[k].second).number;
        load_team(*t);
        std::filesystem::current_path(here);
        return t;
    }
};

}  // namespace match_test

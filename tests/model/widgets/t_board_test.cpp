// The formation board: names at their places, pieces with shirt numbers, and damaged values
// that must not index outside the tables.
#include "model/widgets/t_board.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/common.h"
#include "core/core_test_util.h"
#include "core/lib_main.h"
#include "model/t_player.h"
#include "model/t_tactics.h"
#include "model/t_team.h"
#include "platform/backend.h"
#include "platform/video.h"

namespace {

class board_test : public core_test::in_temp_dir {
protected:
    void SetUp() override {
        core_test::in_temp_dir::SetUp();
        plat::init_headless();
        plat::open_surface(1024, 768);
        std::filesystem::create_directories("images");
        std::vector<uint32_t> board(300 * 400, 0xFF000000u);
        plat::save_png("images/board.png", board.data(), 300, 400);
        // Pieces: the four cells in four colours.
        std::vector<uint32_t> pieces(40 * 28);
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 40; ++x)
                pieces[y * 40 + x] = 0xFF000000u | (x < 20 ? 0x100000u : 0x200000u) | (y < 14 ? 0x10u : 0x20u);
        plat::save_png("images/pieces.png", pieces.data(), 40, 28);
        // Digits: digit d in colour d + 1 (blue), one cell of 8 x 10 each.
        std::vector<uint32_t> digits(80 * 10);
        for (int x = 0; x < 80; ++x)
            for (int y = 0; y < 10; ++y) digits[y * 80 + x] = 0xFF000100u | static_cast<uint32_t>(x / 8 + 1);
        plat::save_png("images/number.png", digits.data(), 80, 10);
        auto sheet = plat::create_image(1024, 64, 1);
        for (auto& p : sheet->frame->pixels) p = 0xFFFFFFFFu;
        img_ucode10 = sheet;
        saved = ucode_10;
        for (char16_t c = 'A'; c <= 'Z'; ++c) ucode_10[c] = 6;
        ucode_10['.'] = 4;
        tactics_array[0] = std::make_shared<t_tactics>();  // the 4-4-2
        light = 255;
    }
    void TearDown() override {
        ucode_10 = saved;
        img_ucode10 = nullptr;
        tactics_array[0] = nullptr;
        plat::shutdown();
        core_test::in_temp_dir::TearDown();
    }
    static std::shared_ptr<t_team> team_of(int n) {
        auto t = std::make_shared<t_team>();
        for (int i = 0; i < n; ++i) {
            auto p = std::make_shared<t_player>();
            p->surname = u"P";
            p->nr = i + 1;
            t->players.push_back(p);
        }
        return t;
    }
    static uint32_t at(int x, int y) { return plat::frame_pixel(x, y) & 0xFFFFFFu; }
    std::array<int32_t, 1536> saved{};
};

}  // namespace

TEST_F(board_test, NameViewPutsTheGoalkeeperCentredAtTheBottomAndCutsLongNames) {
    t_board b;
    EXPECT_EQ(b.w, 300);
    EXPECT_EQ(b.h, 400);
    EXPECT_EQ(b.active, 0);
    b.set_position(100, 100);
    auto t = team_of(11);
    t->players[0]->surname = u"ABCDEFGHIJK";  // 11 characters: drawn as 8 and "."
    b.set_teams(t, nullptr);
    b.render();
    // Goalkeeper: centred on x + w/2 = 250, top at y + h - 32 = 468; 8 x 6 + 4 pixels wide.
    int left = -1;
    for (int x = 200; x < 300 && left < 0; ++x)
        if (at(x, 470) == 0xFFFFFFu) left = x;
    EXPECT_EQ(left, 250 - 52 / 2);
    EXPECT_EQ(at(250, 467), 0u);
    EXPECT_EQ(at(250, 468), 0xFFFFFFu);
}

TEST_F(board_test, ComparisonViewDrawsPiecesAndNumbers) {
    t_board b;
    b.set_position(0, 0);
    auto a = team_of(11), o = team_of(11);
    a->players[0]->nr = 7;
    a->players[1]->nr = 10;  // slot 1 of the 4-4-2: column -2, line 2
    b.set_teams(a, o);
    b.set_compare_tactics(1);
    b.render();
    // Goalkeeper of team_a: column 0 (x + w/2 - 8 = 142), bottom half y + h - 28 = 372, cell (0, 0).
    EXPECT_EQ(at(142, 372), 0x100010u);
    // Shirt 7: one digit at X + 7, two pixels down.
    EXPECT_EQ(at(149, 374), 0x000108u);
    // Team_b's goalkeeper at the top, cell (20, 0); slot 1 of team_a is an outfield piece (0, 14).
    EXPECT_EQ(at(142, 14), 0x200010u);
    int x1 = 300 - 46, y1 = 400 - 28 - 28 * 2;
    EXPECT_EQ(at(x1, y1), 0x100020u);
    // 10: "1" 4 pixels wide at X + 4, "0" at X + 10.
    EXPECT_EQ(at(x1 + 4, y1 + 2), 0x000102u);
    EXPECT_EQ(at(x1 + 10, y1 + 2), 0x000101u);
    // With view_opponent set the name view of team_b shows instead.
    plat::cls();
    b.set_view_opponent(1);
    b.render();
    EXPECT_NE(at(142, 372), 0x100010u);
}

TEST_F(board_test, DamagedTacticsOrShortSquadsStayInsideTheTables) {
    t_board b;
    auto t = team_of(5);
    t->tactics = 99;
    b.set_teams(t, t);
    b.render();
    tactics_array[0]->based_on = 40;
    t->tactics = 0;
    b.set_compare_tactics(1);
    b.render();
    b.visible = 0;
    plat::cls();
    b.render();
    EXPECT_EQ(at(0, 0), 0u);
}

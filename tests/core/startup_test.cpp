// Start-up on the generated data: what it loads, the first frames, and the fatal message of
// each file it needs when that file is removed or damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/constants.h"
#include "core/input.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "core/t_settings.h"
#include "demo_screen.h"
#include "game_test_util.h"
#include "menus/main/menu_intro.h"
#include "menus/main/menu_main.h"
#include "model/t_tactics.h"
#include "platform/headless.h"
#include "platform/image.h"

using frame_test::data_test;
namespace fs = std::filesystem;

namespace {

// Every file below the working folder, for checking that a failed start writes nothing.
std::vector<std::string> all_files() {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator("."))
        if (e.is_regular_file()) out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The first language file's name with another extension ("english.po" -> "english" + ext).
std::string first_language(const std::string& ext) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator("language"))
        if (e.path().extension() == ".po") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names.empty() ? "" : fs::path(names[0]).replace_extension(ext).string();
}

void start_game() {
    plat::init_headless();
    game = std::make_shared<t_game>();
}

}  // namespace

TEST_F(data_test, StartUpLoadsEverythingAndFadesTheNoticeIn) {
    ASSERT_TRUE(fs::exists("language")) << "the generated data folders are missing";
    start_game();
    EXPECT_EQ(light, 0);
    EXPECT_EQ(plat::surface_width(), 1024);
    EXPECT_EQ(plat::surface_height(), 768);
    EXPECT_EQ(graphics_mode[7][0], 1680);
    EXPECT_EQ(graphics_mode[3][2], 1);
    EXPECT_EQ(screen_w, 1680);
    EXPECT_EQ(screen_h, 1050);
    EXPECT_EQ(joysticks, 0);
    EXPECT_EQ(audio_drivers.front(), "auto");
    EXPECT_EQ(match_length, (std::array<int32_t, 4>{3, 5, 7, 10}));
    ASSERT_TRUE(tactics_array[17]);
    EXPECT_EQ(tactics_array[17]->based_on, tactics_array[0]->based_on);  // user slots start as the 4-4-2
    EXPECT_TRUE(img_ucode10 && img_ucode14 && img_arrow);
    EXPECT_TRUE(team[0] && team[1] && menu && match_settings && bnk_highlights);
    EXPECT_EQ(bnk_highlights->size(), 2196480u);
    EXPECT_EQ(menu->tactics_flip, 1);
    EXPECT_EQ(backgrounds->get("menu_main.jpg"), backgrounds->get("menu_main.jpg"));
    EXPECT_EXIT(backgrounds->get("MENU_MAIN.JPG"), testing::ExitedWithCode(255),
                "Background MENU_MAIN.JPG is not available");

    game_action_queue = std::make_shared<t_game_action_queue>();
    game_action_queue->push(1, 33);
    game_action_queue->push(2, 0);
    std::vector<int> lights;
    for (int i = 0; i < 40; ++i) {
        game->run_frame();
        lights.push_back(light);
    }
    EXPECT_EQ(lights[2], 7);
    EXPECT_EQ(lights[32], 247);
    EXPECT_EQ(lights[39], 247);
    ASSERT_TRUE(dynamic_cast<MenuIntro*>(game->fg_mode.get()));
    // The notice's first line, the game's name, is lit at the centre of its row.
    int lit = 0;
    for (int x = 460; x < 564; ++x)
        for (int y = 264; y < 280; ++y) lit += (plat::frame_pixel(x, y) & 0xFFFFFFu) != 0;
    EXPECT_GT(lit, 20);

    // Any other typed character leaves the notice for the main menu, with a fade.
    plat::headless::schedule({plat::present_count(), plat::headless::EV_CHAR, 'x'});
    for (int i = 0; i < 40; ++i) game->run_frame();
    EXPECT_TRUE(dynamic_cast<MenuMain*>(game->fg_mode.get()));
}

TEST_F(data_test, BackgroundsAreDecodedWhenAskedForAndFreedOnceLeftBehind) {
    ASSERT_TRUE(fs::exists("images/backgrounds"));
    plat::init_headless();
    t_backgrounds b;
    std::weak_ptr<plat::image> main_menu = b.get("menu_main.jpg");  // held by no screen
    const plat::image_ptr edit = b.get("menu_edit.jpg");            // held by a screen
    EXPECT_FALSE(main_menu.expired());                              // one of the last two asked for
    b.get("menu_control.jpg");
    b.get("menu_set_team.jpg");
    EXPECT_TRUE(main_menu.expired());
    EXPECT_EQ(b.get("menu_edit.jpg"), edit);  // the same picture for as long as it is held
    const plat::image_ptr again = b.get("menu_main.jpg");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width(), 1024);
    EXPECT_EQ(b.get("menu_main.jpg"), again);
}

TEST_F(data_test, FullScreenFallsBackToAWindowWithoutA1024By768Mode) {
    ASSERT_TRUE(fs::exists("language"));
    t_settings s;
    s.full_screen = 1;
    s.write(77);
    plat::headless_options opt;
    opt.modes = {{640, 480}, {800, 600}};
    opt.joysticks = 3;
    plat::init_headless(opt);
    game = std::make_shared<t_game>();
    EXPECT_EQ(settings.full_screen, 0);
    EXPECT_EQ(graphics_mode[3][2], 0);
    EXPECT_EQ(graphics_mode[1][2], 1);
    EXPECT_EQ(joysticks, 2);
}

TEST_F(data_test, EachMissingOrDamagedFileStopsStartUpWithItsMessage) {
    ASSERT_TRUE(fs::exists("language"));
    const std::string keys = first_language(".qzk");
    const std::string table = first_language(".qzc");
    struct {
        std::string path;
        bool damage;  // replace by bytes that are no picture; otherwise remove
        std::string message;
    } cases[] = {
        {"language", false, "Cannot load language #0"},
        {"data/tables/" + table, false, "Cannot load: data/tables/" + table},
        {"keycodes/" + keys, false, "Cannot load: keycodes/" + keys},
        {"images/backgrounds", false, "Folder not found: images/backgrounds"},
        {"images/backgrounds/menu_edit.jpg", false, "File not found: images/backgrounds/menu_edit.jpg"},
        {"images/backgrounds/menu_main.jpg", true, "Error while loading: images/backgrounds/menu_main.jpg"},
        {"tactics/preset/T433.TAC", false, "Cannot load from: tactics/preset/T433.TAC"},
        {"images/flags_t.txt", false, "Invalid file: flags_t.txt!"},
        {"data/calendars/calendars.bin", false, " file not found: data/calendars/calendars.bin"},
        {"images/ucode_14.txt", false, "File not found: ucode_14.txt!"},
        {"images/ucode_10.png", false, "File not found: images/ucode_10.png"},
        {"images/arrow.png", true, "Error while loading: images/arrow.png"},
    };
    for (const auto& c : cases) {
        const fs::path saved = dir / "saved";
        fs::remove_all(saved);
        fs::copy(c.path, saved, fs::copy_options::recursive);
        if (c.damage)
            std::ofstream(c.path, std::ios::binary | std::ios::trunc) << "no picture here";
        else
            fs::remove_all(c.path);
        if (c.path == "language") fs::create_directories("language");
        auto before = all_files();
        EXPECT_EXIT(start_game(), testing::ExitedWithCode(255), c.message) << c.path;
        EXPECT_EQ(all_files(), before) << c.path;  // nothing written
        fs::remove_all(c.path);
        fs::copy(saved, c.path, fs::copy_options::recursive);
    }
}

TEST_F(data_test, AFontSheetOfAnotherSizeStopsStartUp) {
    // Text is cut from fixed cells of the sheet: a valid picture of half its height is refused.
    ASSERT_TRUE(fs::exists("images/ucode_14.png"));
    const std::vector<uint32_t> half(1024 * 184, 0xFF0000FFu);
    ASSERT_TRUE(plat::save_png("images/ucode_14.png", half.data(), 1024, 184));
    EXPECT_EXIT(start_game(), testing::ExitedWithCode(255), "Error while loading: images/ucode_14.png");
}

TEST_F(data_test, AnAudioBackEndIndexBeyondTheListStopsStartUp) {
    ASSERT_TRUE(fs::exists("language"));
    t_settings s;
    s.audio_driver = 9;
    s.write(77);
    EXPECT_EXIT(start_game(), testing::ExitedWithCode(255), "List index out of range");
}

TEST_F(data_test, DemonstrationScreenDrawsItsWidgetsWithTheGamesFonts) {
    ASSERT_TRUE(fs::exists("language"));
    start_game();
    game_action_queue = std::make_shared<t_game_action_queue>();
    light = 247;
    settings.mouse_enabled = 0;
    frame_test::demo_screen demo;
    demo.img_background = backgrounds->get("menu_main.jpg");
    demo.read_menu_input();
    demo.render();
    if (const char* shot = std::getenv("TOVU_DEMO_SHOT")) plat::save_frame_png(shot);
    // The selected middle button: its pulsing bevel replaces the picture behind its corner, and
    // its caption lies within it, centred.
    const auto& b = *demo.middle;
    EXPECT_NE(plat::frame_pixel(b.x, b.y), plat::frame_pixel(b.x - 3, b.y - 3));
    int lit = 0, left = 1024, right = 0;
    for (int y = b.y + 9; y < b.y + 31; ++y)
        for (int x = b.x + 2; x < b.x + b.w - 2; ++x)
            if ((plat::frame_pixel(x, y) & 0xFFu) > 0xC0u) {
                ++lit;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(lit, 20);
    EXPECT_LT(std::abs((left + right) / 2 - (b.x + b.w / 2)), 4);
}

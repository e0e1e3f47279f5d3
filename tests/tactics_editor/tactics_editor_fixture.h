// The tactics editor driven through the real game loop on the headless back end: the main-menu
// test world (languages, key names, the custom team 313) plus the generated pictures of the build
// folder, the preset tactics, and small stand-in player, hair, shadow and ball sheets.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/lib_image.h"
#include "core/lib_language.h"
#include "core/lib_main.h"
#include "core/t_backgrounds.h"
#include "core/t_placeholder_mode.h"
#include "menus/menus_test_util.h"
#include "model/data_hair_cuts.h"
#include "model/data_kit_styles.h"
#include "model/data_tactics_files.h"
#include "model/lib_data.h"
#include "model/png_test_util.h"
#include "model/t_tactics.h"
#include "model/t_team.h"
#include "platform/image.h"
#include "platform/video.h"
#include "tactics_editor/t_menu_edit_tactics.h"

namespace tactics_test {

namespace fs = std::filesystem;
using menus_test::get;
using menus_test::put;

// A sheet of cols x rows cells of cw x ch pixels on palette index 0 (the mask); each cell holds a
// small figure drawn with palette entries 1 to 3.
inline std::string sheet(int cols, int rows, int cw, int ch, const std::vector<uint32_t>& palette, int fig_w, int fig_h,
                         int fig_x, int fig_y) {
    const int w = cols * cw, h = rows * ch;
    std::vector<uint8_t> idx(static_cast<size_t>(w * h), 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            for (int y = 0; y < fig_h; ++y)
                for (int x = 0; x < fig_w; ++x) {
                    uint8_t v = static_cast<uint8_t>(y < fig_h / 3 ? 1 : (y < 2 * fig_h / 3 ? 2 : 3));
                    idx[static_cast<size_t>((r * ch + fig_y + y) * w + c * cw + fig_x + x)] = v;
                }
    return png_test::indexed_png(w, h, palette, idx);
}

// The line-up screen the editor goes back to is a stand-in: these tests set no match up.
class editor_game : public t_game {
public:
    editor_game() : t_game(bare_t{}) {}
    t_game_mode_ptr new_mode(int32_t mode) override {
        if (mode == 15) return std::make_shared<t_placeholder_mode>(mode, "Stand-in");
        return t_game::new_mode(mode);
    }
};

class editor_world : public menus_test::menu_world {
protected:
    // Writes a stand-in only where the build gave nothing (a link counts as something).
    template <class F>
    static void put_new(const std::string& path, F make) {
        if (fs::exists(path) || fs::is_symlink(path)) return;
        // Never into a linked folder of the build.
        for (fs::path p = fs::path(path).parent_path(); !p.empty(); p = p.parent_path())
            if (fs::is_symlink(p)) return;
        put(path, make());
    }
    void SetUp() override {
        menu_world::SetUp();
        g = std::make_shared<editor_game>();
        game = g;
        const fs::path build(TOVU_BUILD_DIR);
        // The generated pictures, linked one by one beside the test's own (the test never writes
        // through a link into the build folder).
        for (const auto& e : fs::directory_iterator(build / "images"))
            if (e.path().filename() != "player" && !fs::exists("images" / e.path().filename()))
                fs::create_symlink(e.path(), "images" / e.path().filename());
        if (fs::is_directory(build / "images" / "player"))
            for (const auto& e : fs::directory_iterator(build / "images" / "player"))
                if (!fs::exists("images/player" / e.path().filename()))
                    fs::create_symlink(e.path(), "images/player" / e.path().filename());
        // The game's own 10-pixel font in place of the menu world's stand-in: the editor refuses
        // a font sheet of another size than its glyph cells, as start-up does.
        if (fs::exists(build / "images" / "ucode_10.png")) {
            fs::remove("images/ucode_10.png");
            fs::create_symlink(build / "images" / "ucode_10.png", "images/ucode_10.png");
        }
        fs::create_directories("tactics");
        fs::create_symlink(build / "tactics" / "preset", "tactics/preset");
        // Stand-ins for match art the build does not hold: outfield and keeper sheets, hair, the
        // shadow sheet, balls.
        const std::vector<uint32_t> kit{0x000000, 0xD02020, 0xF0F0F0, 0xE0B090};
        for (const char* word : kit_style_word)
            put_new(std::string("images/player/") + word + ".png",
                    [&] { return sheet(8, 20, 32, 32, kit, 8, 14, 12, 12); });
        put_new("images/player/keeper.png", [&] { return sheet(8, 20, 50, 50, kit, 10, 18, 20, 20); });
        for (int32_t code : hair_cut)
            put_new("images/player/hair/" + std::to_string(code) + ".png", [] {
                return sheet(8, 10, 21, 21, {0x000000, 0x402010, 0x603020, 0x804030}, 6, 3, 7, 7);
            });
        put_new("images/player/shadows/player_0.png", [] {
            return sheet(8, 20, 50, 50, {0x00F700, 0x404040, 0x404040, 0x404040}, 10, 4, 24, 34);
        });
        std::vector<uint32_t> ball(40 * 8, 0xFF00FF00u);
        for (int y = 1; y < 7; ++y)
            for (int x = 1; x < 7; ++x) {
                ball[static_cast<size_t>(y * 40 + x)] = 0xFFF4F4F4u;
                ball[static_cast<size_t>(y * 40 + 32 + x)] = 0xFF003000u;
            }
        put_new("images/ball.png", [&] { return png_test::rgba_png(40, 8, ball); });
        for (auto& px : ball)
            if (px == 0xFFF4F4F4u) px = 0xFFF06010u;
        put_new("images/ballsnow.png", [&] { return png_test::rgba_png(40, 8, ball); });

        // The game's own English texts, which hold every caption of the editor.
        put("language/english.po", get(build / "language" / "english.po"));
        dictionary->fetch_language(settings.language);
        // What start-up makes and the editor reads.
        set_tactics_names();
        set_player_types();
        load_flags_table();
        for (int32_t j = 0; j < 18; ++j) {
            tactics_array[static_cast<size_t>(j)] = std::make_shared<t_tactics>();
            tactics_array[static_cast<size_t>(j)]->load_file(tactics_preset_path(j));
        }
        load_ucode_table(10);
        load_ucode_table(14);
        img_ucode10 = load_image("images", "ucode_10.png", IMG_FLAG_MASKED, MASK_BLUE);
        img_ucode14 = load_image("images", "ucode_14.png", IMG_FLAG_MASKED, MASK_BLUE);
        img_arrow = load_image("images", "arrow.png", IMG_FLAG_MASKED, MASK_BLUE);
    }

    void TearDown() override {
        backgrounds.reset();
        menu_world::TearDown();
    }

    int32_t mode() { return g->fg_mode_number; }

    // Opens the editor from the main menu on user slot `slot` (12..17).
    t_menu_edit_tactics& enter(int32_t slot = 12) {
        open(1);
        auto& m = *front<t_game_mode>();
        m.dispatch("bc_edit_tactics", {});
        run(2);
        EXPECT_TRUE(menu->team_to_show);
        std::string n = std::to_string(slot);
        front<t_game_mode>()->dispatch("bc_edit_tactics", {std::u16string(n.begin(), n.end())});
        run(2);
        auto* e = front<t_menu_edit_tactics>();
        EXPECT_NE(e, nullptr);
        return *e;
    }
    t_menu_edit_tactics& editor() { return *front<t_menu_edit_tactics>(); }

    // Fire 1 pressed on the selected widget (the key goes down and up over two frames).
    void fire() { tap(menus_test::KEY_FIRE1); }
    // Holds a key for n frames, then lets it go.
    void hold(int key, int frames) {
        at(0, plat::headless::EV_KEY_DOWN, key);
        at(frames, plat::headless::EV_KEY_UP, key);
        run(frames + 1);
    }
    // Selects a widget and fires on it through the loop.
    void fire_on(const std::shared_ptr<t_widget>& w) {
        front<t_game_mode>()->selected_widget = w;
        fire();
    }
    // The first widget of the screen in front whose text is this.
    std::shared_ptr<t_widget> widget(const std::u16string& text) {
        for (auto& w : front<t_game_mode>()->widgets)
            if (w->text == text) return w;
        ADD_FAILURE() << "no widget " << plat::u16_to_utf8(text);
        return nullptr;
    }
    void click(const std::u16string& text) { fire_on(widget(text)); }

    // Writes the frame on show to the build folder's screens/ for a look.
    static void shot(const std::string& name) {
        fs::path out = fs::path(TOVU_BUILD_DIR) / "screens";
        fs::create_directories(out);
        ASSERT_TRUE(
            plat::save_png((out / name).string(), plat::frame_buffer(), plat::surface_width(), plat::surface_height()));
    }
};

}  // namespace tactics_test

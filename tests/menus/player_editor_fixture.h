// The player editor on the real loop and the headless back end: the browsing fixture's team
// files, the build's pictures and fonts, a face for every hair cut and a small flags table.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/lib_image.h"
#include "core/lib_main.h"
#include "core/t_backgrounds.h"
#include "core/widgets/t_input_button.h"
#include "menus/player_editor/menu_edit_players.h"
#include "model/data_hair_cuts.h"
#include "model/lib_data.h"
#include "model/t_tactics.h"
#include "teams_fixture.h"

namespace player_editor_test {

namespace hl = plat::headless;

class editor_test : public teams_test::browse_test {
protected:
    void write_files() override {
        // The build's pictures first: backgrounds, fonts and the skill cells.
        std::filesystem::copy(std::filesystem::path(TOVU_BUILD_DIR) / "images", "images",
                              std::filesystem::copy_options::recursive);
        browse_test::write_files();
        if (std::filesystem::exists(std::filesystem::path(TOVU_BUILD_DIR) / "images/player/menu"))
            std::filesystem::copy(
                std::filesystem::path(TOVU_BUILD_DIR) / "images/player/menu", "images/player/menu",
                std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(std::filesystem::path(TOVU_BUILD_DIR) / "images/skill.png", "images/skill.png",
                                   std::filesystem::copy_options::overwrite_existing);
        // The generated faces where the build has them, else plain stand-ins.
        for (size_t i = 0; i < hair_cut.size(); ++i)
            if (!std::filesystem::exists(std::filesystem::path(TOVU_BUILD_DIR) / "images/player/menu" /
                                         (std::to_string(hair_cut[i]) + ".png")))
                picture("images/player/menu/" + std::to_string(hair_cut[i]) + ".png", 16, 18,
                        0xFF000000u | (0xC08040u + 0x030201u * static_cast<uint32_t>(i)));
    }
    void SetUp() override {
        browse_test::SetUp();
        backgrounds = std::make_shared<t_backgrounds>();
        img_ucode10 = load_image("images", "ucode_10.png", 1, 0x0000FF);
        img_ucode14 = load_image("images", "ucode_14.png", 1, 0x0000FF);
        load_ucode_table(10);
        load_ucode_table(14);
        for (auto& f : flags_table) f.clear();
        // Codes of three letters, as a team file holds them.
        for (int i = 0; i < 204; ++i)
            flags_table[static_cast<size_t>(i)] = {static_cast<char16_t>(u'A' + i / 26),
                                                   static_cast<char16_t>(u'A' + i % 26), u'X'};
        flags_table[7] = u"ZAM";
        flags_table[250] = u"FAR";  // in the table, past the editor's range
        const char16_t* roles[8] = {u"G", u"RB", u"LB", u"D", u"RW", u"LW", u"M", u"A"};
        for (size_t i = 0; i < 8; ++i) player_type[i] = roles[i];
        for (auto& t : tactics_array) t = std::make_shared<t_tactics>();
        for (const char16_t* key : {u"TEAM", u"NEW PLAYER", u"DELETE PLAYER", u"SAVE",
                                    u"P // 1 letter code for: PASSING", u"V // 1 letter code for: SHOOTING",
                                    u"H // 1 letter code for: HEADING", u"T // 1 letter code for: TACKLING",
                                    u"C // 1 letter code for: BALL CONTROL", u"S // 1 letter code for: SPEED",
                                    u"F // 1 letter code for: FINISHING", u"H // 1 letter code for: HAIR COLOR",
                                    u"T // 1 letter code for: HAIR STYLE", u"S // 1 letter code for: SKIN COLOR"})
            dictionary->map[key] = key;
        settings.bench_size = 5;
        ply_temp = nullptr;
    }
    void TearDown() override {
        backgrounds.reset();
        img_ucode10.reset();
        img_ucode14.reset();
        ply_temp = nullptr;
        for (auto& t : tactics_array) t.reset();
        browse_test::TearDown();
    }
    // Opens a team for editing as the choice of a team to edit does, then the editor.
    void edit(const std::u16string& ext, int number) {
        auto t = std::make_shared<t_team>();
        t->ext = ext;
        t->number = number;
        load_team(*t);
        for (const auto& p : t->players) p->create_face();
        backup_file(team_file_path(ext), team_backup_path(ext));
        team[0] = t;
        menu->modified = 0;
        menu->status = 3;
        open(16);
        ASSERT_EQ(mode(), 16);
    }
    MenuEditPlayers& ed() { return screen<MenuEditPlayers>(); }
    std::shared_ptr<t_player> row(int r) { return ed().row_player(r); }

    // A press of mouse button b on the widget: the pointer moves onto it first.
    void press(const std::shared_ptr<t_widget>& w, int b) {
        ASSERT_TRUE(w);
        int start = plat::present_count();
        hl::schedule({start, hl::EV_MOUSE_MOVE, w->x + w->w / 2 - 1, w->y + w->h / 2});
        hl::schedule({start + 1, hl::EV_MOUSE_MOVE, w->x + w->w / 2, w->y + w->h / 2});
        hl::schedule({start + 2, hl::EV_MOUSE_DOWN, b});
        hl::schedule({start + 3, hl::EV_MOUSE_UP, b});
        run(5);
    }
    void fire1(const std::shared_ptr<t_widget>& w) { press(w, 1); }
    // The pointer moved onto the widget, no button pressed.
    void hover(const std::shared_ptr<t_widget>& w) {
        int start = plat::present_count();
        hl::schedule({start, hl::EV_MOUSE_MOVE, w->x + w->w / 2 - 1, w->y + w->h / 2});
        hl::schedule({start + 1, hl::EV_MOUSE_MOVE, w->x + w->w / 2, w->y + w->h / 2});
        run(3);
    }
    void fire2(const std::shared_ptr<t_widget>& w) { press(w, 2); }
    // A key tapped, with time after it for Backspace to work again (every 4 frames).
    void key(int code) {
        int start = plat::present_count();
        hl::schedule({start, hl::EV_KEY_DOWN, code});
        hl::schedule({start + 1, hl::EV_KEY_UP, code});
        run(6);
    }
    // Typed characters, one a frame, into the open entry.
    void type(const std::u16string& s) {
        for (char16_t c : s) {
            hl::schedule({plat::present_count(), hl::EV_CHAR, static_cast<int>(c)});
            run(1);
        }
    }
};

}  // namespace player_editor_test

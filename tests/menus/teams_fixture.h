// The team browsing screens driven through the real loop on the headless back end, in a working
// folder holding small invented team files and a team table filled by hand.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/common.h"
#include "core/input.h"
#include "core/lib_language.h"
#include "core/t_game.h"
#include "core/t_game_action_queue.h"
#include "core/t_placeholder_mode.h"
#include "core/t_settings.h"
#include "core/widgets/t_button.h"
#include "model/lib_team_list.h"
#include "model/png_test_util.h"
#include "model/t_team.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/video.h"

namespace teams_test {

namespace hl = plat::headless;

// Left-aligned in width characters.
inline std::string col(const std::string& s, size_t width) {
    std::string out = s.substr(0, width);
    out.resize(width, ' ');
    return out;
}

// One team section as the game writes it, with `players` player lines.
inline std::string section(int number, const std::string& country, const std::string& name, int division, int players) {
    std::string num = std::to_string(number);
    std::string s = "#---------" + std::string(3 - num.size(), ' ') + num + " " + name + "\r\n";
    s += "Country  :" + country + "\r\n";
    s += "Name     :" + name + "\r\n";
    s += "Tactics  :3\r\n";
    s += "Division :" + std::to_string(division) + "\r\n";
    s += "CoachName:ORVO TALLEN\r\nCoachType:0\r\nCity     :BRELSTAD\r\nStadium  :PARK ROAD\r\nStadiumID:0\r\n\r\n";
    s += "KITS______Type___First__Second_Shorts_Socks\r\n";
    for (const char* label : {"Home      ", "Away      ", "Third     "})
        s += std::string(label) + col("1", 7) + col("4", 7) + col("1", 7) + col("2", 7) + col("4", 7) + "\r\n";
    s += "Change1   \r\nChange2   \r\n";
    s += "Goalie1   0      0      0      0      0\r\nGoalie2   0      0      0      0      0\r\n\r\n";
    s += "PLAYERS___Number__Name__________Surname_______Nat___Role__HType_HCol__Skin__Price_PA__SH__HE__TA__BC__SP__"
         "FI\r\n";
    for (int i = 1; i <= players; ++i) {
        std::string ord = (i < 10 ? "0" : "") + std::to_string(i);
        s += ord + ":       " + col(std::to_string(i), 8) + col("TAVO", 14) + col("PLAYER" + std::to_string(i), 14) +
             col("ZAM", 6) + col(i == 1 ? "0" : "6", 6) + col("0", 6) + col("1", 6) + col("2", 6) + col("20", 6);
        for (int k = 0; k < 7; ++k) s += "4   ";
        s += "\r\n";
    }
    s += "\r\n\r\n";
    return s;
}

// A test game: the real mode table, built on a bare game that loads nothing.
// The line-up and presentation screens that PLAY leads to are stand-ins here: these tests look
// at the teams as selection hands them over, before those screens set anything up.
class browse_game : public t_game {
public:
    browse_game() : t_game(bare_t{}) {}
    t_game_mode_ptr new_mode(int32_t mode) override {
        if (mode == 15 || mode == 18) return std::make_shared<t_placeholder_mode>(mode, "Stand-in");
        return t_game::new_mode(mode);
    }
};

class browse_test : public ::testing::Test {
protected:
    std::shared_ptr<browse_game> g;
    std::filesystem::path dir;
    std::filesystem::path old_cwd;

    void SetUp() override {
        old_cwd = std::filesystem::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("tovu_teams_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        std::filesystem::current_path(dir);
        write_files();

        plat::init_headless();
        plat::open_surface(1024, 768);
        settings = t_settings();
        settings.mouse_enabled = 1;
        *mouse = t_mouse();
        *menu_input = t_menu_input();
        menu = std::make_shared<t_menu>();
        team[0] = std::make_shared<t_team>();
        team[1] = std::make_shared<t_team>();
        team_list = nullptr;
        team_list_target = 0;
        competition = nullptr;
        league = nullptr;
        cup = nullptr;
        fill_team_table();
        // English: every key is its own text.
        dictionary = std::make_shared<t_dictionary>();
        for (const char16_t* key :
             {u"FRIENDLY",      u"EDIT TEAMS", u"SUBSTITUTES",    u"BENCH SIZE",    u"CLUB TEAMS", u"NATIONAL TEAMS",
              u"CUSTOM TEAMS",  u"EXIT",       u"ABORT",          u"CONFEDERATION", u"EUROPE",     u"NORTH AMERICA",
              u"SOUTH AMERICA", u"AFRICA",     u"ASIA",           u"OCEANIA",       u"COUNTRY",    u"PREMIER DIVISION",
              u"DIVISION",      u"NO LEAGUE",  u"SELECTED TEAMS", u"PLAY",          u"COMPUTER",   u"PLAYER",
              u"COACH"})
            dictionary->map[key] = key;
        g = std::make_shared<browse_game>();
        game = g;
        game_action_queue = std::make_shared<t_game_action_queue>();
        light = 247;
    }
    void TearDown() override {
        game.reset();
        game_action_queue.reset();
        dictionary.reset();
        plat::shutdown();
        for (auto& t : team_tab) t = nullptr;
        for (auto& n : nations) n.clear();
        team_list = nullptr;
        competition = nullptr;
        league = nullptr;
        cup = nullptr;
        std::filesystem::current_path(old_cwd);
        std::filesystem::remove_all(dir);
    }

    static void put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string get(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    // Zamoria (two divisions and teams of no league), Kestria (one division), the national teams
    // of the first confederation, and the custom teams.
    virtual void write_files() {
        put("data/team_zam.qzt", section(3, "ZAM", "VORNA CITY", 1, 16) + section(1, "ZAM", "ALDERPORT", 1, 18) +
                                     section(7, "ZAM", "MIRREN ATHLETIC", 2, 16) +
                                     section(9, "ZAM", "BRELSTAD ROVERS", 2, 17) +
                                     section(12, "ZAM", "OSSEL VALE", 0, 16));
        put("data/team_kes.qzt", section(2, "KES", "KESTRIA UNITED", 1, 16) + section(5, "KES", "HALM FC", 1, 16));
        put("data/team_nat.qzt", section(1, "UEF", "ZAMORIA", 1, 16) + section(2, "UEF", "KESTRIA", 1, 16) +
                                     section(3, "UEF", "OLVENIA", 1, 16));
        put("data/team_cus.qzt", section(1, "CUS", "TEAM ONE", 1, 20) + section(2, "CUS", "TEAM TWO", 1, 16));
        // The standard emblem of the fixture's kit style, in the template red of shirt 1, and the
        // menu face of its hair cut.
        picture("images/logos/std/col_sleeves.png", 24, 24, 0xFFE20020);
        picture("images/player/menu/101.png", 16, 18, 0xFF808080);
        // The player editor's skill cells: 8 levels across, star or not down.
        picture("images/skill.png", 256, 26, 0xFF808080);
        // The cup hub's scroll arrows and the 10-pixel font, whose white glyph entry it recolours.
        picture("images/scroll.png", 32, 32, 0xFFFFFFFF);
        put("images/ucode_10.png", png_test::indexed_png(2, 1, {0x0000FF, 0xFCFCFC}, {0, 1}));
    }
    // A picture of w x h pixels in one colour (0xAARRGGBB), its folders made.
    static void picture(const std::string& path, int w, int h, uint32_t argb) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::vector<uint32_t> px(static_cast<size_t>(w * h), argb);
        ASSERT_TRUE(plat::save_png(path, px.data(), w, h));
    }
    static void fill_team_table() {
        struct entry {
            const char16_t* ext;
            int confederation;
            const char16_t* name;
            int avail;
        };
        const entry entries[] = {{u"zam", 0, u"ZAMORIA", 1},
                                 {u"kes", 0, u"KESTRIA", 1},
                                 {u"qua", 1, u"QUARLAND", 0},  // listed, but its file is not there
                                 {u"nat", 6, u"EUROPE", 1}};
        int slot = 1;
        for (const entry& e : entries) {
            team_tab[slot] = std::make_shared<t_file>();
            team_tab[slot]->ext = e.ext;
            team_tab[slot]->confederation = e.confederation;
            team_tab[slot]->avail = e.avail;
            nations[slot] = e.name;
            ++slot;
        }
    }

    // Opens a mode as the game does and draws it.
    void open(int mode) {
        game_action_queue->push(1, mode);
        run(2);
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) g->run_frame();
    }
    int mode() const { return g->fg_mode_number; }
    template <class S>
    S& screen() {
        auto* s = dynamic_cast<S*>(g->fg_mode.get());
        EXPECT_NE(s, nullptr) << "mode " << mode();
        return *s;
    }
    // The visible button of the screen in front whose caption is text.
    std::shared_ptr<t_widget> button(const std::u16string& text) {
        for (auto& w : g->fg_mode->widgets)
            if (w->visible && w->text == text) return w;
        ADD_FAILURE() << "no button " << plat::u16_to_utf8(text) << " on mode " << mode();
        return nullptr;
    }
    // Moves the pointer onto the widget and clicks it, as a user does, and lets the switch it
    // queues happen.
    void click(const std::shared_ptr<t_widget>& w) {
        if (!w) return;
        int start = plat::present_count();
        // The pointer must move for the widget under it to be selected.
        hl::schedule({start, hl::EV_MOUSE_MOVE, w->x + w->w / 2 - 1, w->y + w->h / 2});
        hl::schedule({start + 1, hl::EV_MOUSE_MOVE, w->x + w->w / 2, w->y + w->h / 2});
        hl::schedule({start + 2, hl::EV_MOUSE_DOWN, 1});
        hl::schedule({start + 4, hl::EV_MOUSE_UP, 1});
        run(7);
    }
    void click(const std::u16string& text) { click(button(text)); }
};

}  // namespace teams_test

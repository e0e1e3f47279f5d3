// A world for the match preparation screens, driven through the real loop on the headless back
// end: a working folder with the generated pictures, fonts, languages and preset tactics, small
// invented team files (two club teams, a national team, the two custom teams of the test match),
// kit, emblem and face pictures drawn in the template colours, and the globals start-up makes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/lib_image.h"
#include "core/lib_language.h"
#include "core/lib_main.h"
#include "core/t_backgrounds.h"
#include "core/t_game.h"
#include "core/t_game_action_queue.h"
#include "core/t_game_mode.h"
#include "core/t_placeholder_mode.h"
#include "core/t_settings.h"
#include "core/widgets/t_widget.h"
#include "model/data_hair_colors.h"
#include "model/data_hair_cuts.h"
#include "model/data_kit_colors.h"
#include "model/data_skin_colors.h"
#include "model/data_tactics_files.h"
#include "model/lib_data.h"
#include "model/lib_team_list.h"
#include "model/t_match_settings.h"
#include "model/t_tactics.h"
#include "model/t_team.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/video.h"

namespace prematch_test {

namespace fs = std::filesystem;
namespace hl = plat::headless;

// Key codes of the default key sets: set 1 fires with comma (188), set 2 with C (67).
constexpr int KEY_FIRE1 = 188, KEY_SET2_FIRE1 = 67;
constexpr int KEY_UP = 38, KEY_DOWN = 40, KEY_LEFT = 37, KEY_RIGHT = 39;

// Left-aligned in width characters.
inline std::string col(const std::string& s, size_t width) {
    std::string out = s.substr(0, width);
    out.resize(width, ' ');
    return out;
}

// One player line of a team file.
struct ply {
    std::string name, surname, nat;
    int role = 6;
    int price = 20;
    std::array<int, 7> skills{4, 4, 4, 4, 4, 4, 4};  // pa, sh, he, ta, bc, sp, fi
    int hair = 101;
};

// One kit line: style, shirt 1, shirt 2, shorts, socks.
using kit = std::array<int, 5>;

struct team_spec {
    int number = 1;
    std::string country = "ZAM";
    std::string name;
    int tactics = 0;
    std::string coach = "ORVO TALLEN";
    std::string city;
    std::string stadium;
    std::vector<kit> kits;
    std::vector<ply> players;
};

// A team section as the game writes it.
inline std::string section(const team_spec& t) {
    std::string num = std::to_string(t.number);
    std::string s = "#---------" + std::string(3 - num.size(), ' ') + num + " " + t.name + "\r\n";
    s += "Country  :" + t.country + "\r\n";
    s += "Name     :" + t.name + "\r\n";
    s += "Tactics  :" + std::to_string(t.tactics) + "\r\n";
    s += "Division :1\r\n";
    s += "CoachName:" + t.coach + "\r\nCoachType:0\r\n";
    s += "City     :" + t.city + "\r\nStadium  :" + t.stadium + "\r\nStadiumID:0\r\n\r\n";
    s += "KITS______Type___First__Second_Shorts_Socks\r\n";
    const char* labels[5] = {"Home      ", "Away      ", "Third     ", "Change1   ", "Change2   "};
    for (size_t i = 0; i < 5; ++i) {
        s += labels[i];
        if (i < t.kits.size())
            for (int v : t.kits[i]) s += col(std::to_string(v), 7);
        s += "\r\n";
    }
    s += "Goalie1   0      0      0      0      0\r\nGoalie2   0      0      0      0      0\r\n\r\n";
    s += "PLAYERS___Number__Name__________Surname_______Nat___Role__HType_HCol__Skin__Price_PA__SH__HE__TA__BC__SP__"
         "FI\r\n";
    for (size_t i = 0; i < t.players.size(); ++i) {
        const ply& p = t.players[i];
        std::string ord = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        s += ord + ":       " + col(std::to_string(i + 1), 8) + col(p.name, 14) + col(p.surname, 14) + col(p.nat, 6) +
             col(std::to_string(p.role), 6) + col(std::to_string(p.hair), 6) + col(std::to_string(i % 9), 6) +
             col(std::to_string(i % 10), 6) + col(std::to_string(p.price), 6);
        for (int k : p.skills) s += col(std::to_string(k), 4);
        s += "\r\n";
    }
    s += "\r\n\r\n";
    return s;
}

// A squad of n: a goalkeeper, then defenders, midfielders and attackers with varied skills,
// prices and nationalities; surnames carry the shirt number.
inline std::vector<ply> squad(int n, const std::string& prefix) {
    static const char* const names[] = {"TAVO", "ELIS", "MARO", "JONAS", "PIET", "ANSEL", "KORI", "DAVEN"};
    static const char* const nats[] = {"ZAM", "ZAM", "GER", "ZAM", "BRA", "NED", "ZAM", "ESP"};
    static const int roles[] = {0, 1, 3, 3, 2, 4, 6, 6, 5, 7, 7};
    static const int hairs[] = {101, 301, 502, 201, 601, 803, 402, 701};
    std::vector<ply> out;
    for (int i = 0; i < n; ++i) {
        ply p;
        p.name = names[i % 8];
        p.surname = prefix + std::to_string(i + 1);
        p.nat = nats[i % 8];
        p.role = i < 11 ? roles[i] : (i == 11 ? 0 : 3 + i % 5);
        p.hair = hairs[i % 8];
        p.price = (i * 7) % 50;
        for (int k = 0; k < 7; ++k) p.skills[k] = (i + 3 * k) % 8;
        if (p.role == 0) p.skills.fill(0);
        out.push_back(p);
    }
    return out;
}

// A picture of w x h pixels, 0xAARRGGBB, drawn by a function of (x, y).
inline void picture(const std::string& path, int w, int h, const std::function<uint32_t(int, int)>& px) {
    fs::create_directories(fs::path(path).parent_path());
    std::vector<uint32_t> pixels(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y * w + x)] = px(x, y);
    ASSERT_TRUE(plat::save_png(path, pixels.data(), w, h));
}

inline uint32_t opaque(int32_t rgb) { return 0xFF000000u | static_cast<uint32_t>(rgb); }

// A kit in the template shades: shirt (shirt 1, shirt 2 on the sleeves or as stripes), shorts
// and socks, on a transparent ground; 150 x 270.
inline void kit_picture(const std::string& path, bool stripes) {
    picture(path, 150, 270, [stripes](int x, int y) -> uint32_t {
        auto shade = [](int part, int x) { return opaque(kit_template[part][x < 20 ? 0 : x > 128 ? 2 : 1]); };
        bool body = y >= 12 && y < 140 && x >= 30 && x < 120;
        bool sleeve = y >= 12 && y < 70 && ((x >= 4 && x < 30) || (x >= 120 && x < 146)) && (y - 12) < 60;
        bool collar = body && y < 22 && x >= 60 && x < 90;
        if (collar) return opaque(kit_template[1][3]);
        if (sleeve) return shade(1, x);
        if (body) return stripes && (x / 15) % 2 == 1 ? shade(1, x) : shade(0, x);
        if (y >= 142 && y < 205 && x >= 30 && x < 120 && !(y > 170 && x >= 73 && x < 77)) return shade(2, x);
        if (y >= 207 && y < 266 && ((x >= 36 && x < 66) || (x >= 84 && x < 114)))
            return opaque(kit_template[3][y > 240 ? 2 : 1]);
        return 0x00000000u;
    });
}

// A shield in the home kit's template colours, 48 x 56.
inline void emblem_picture(const std::string& path) {
    picture(path, 48, 56, [](int x, int y) -> uint32_t {
        int dx = x < 24 ? 23 - x : x - 24;
        bool inside = y < 34 ? (y >= 2 && dx < 22) : (dx < 22 - (y - 34));
        if (!inside) return 0x00000000u;
        if (y >= 2 && y < 6) return opaque(kit_template[0][3]);
        return y >= 20 && y < 30 ? opaque(kit_template[1][1]) : opaque(kit_template[0][1]);
    });
}

// A game whose own screens are those of the match preparation; every other mode is a stand-in,
// so that these tests see where the screens lead without building the screens there.
class prematch_game : public t_game {
public:
    prematch_game() : t_game(bare_t{}) {}
    t_game_mode_ptr new_mode(int32_t mode) override {
        if (mode == 15 || mode == 18 || mode == 19 || mode == 32 || mode < 1 || mode > 75)
            return t_game::new_mode(mode);
        return std::make_shared<t_placeholder_mode>(mode, "Stand-in");
    }
};

class prematch_world : public ::testing::Test {
protected:
    fs::path dir;
    fs::path old_cwd;
    std::shared_ptr<t_game> g;

    void SetUp() override {
        old_cwd = fs::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("tovu_prematch_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* folder : {"images", "language", "tactics"})
            fs::copy(fs::path(TOVU_BUILD_DIR) / folder, dir / folder, fs::copy_options::recursive);
        fs::current_path(dir);
        write_files();

        plat::init_headless();
        plat::open_surface(MENU_W, MENU_H);
        settings = t_settings();
        const int sizes[8][2] = {{640, 400},  {640, 480},   {800, 600},   {1024, 768},
                                 {1280, 960}, {1280, 1024}, {1600, 1200}, {1680, 1050}};
        for (int i = 0; i < 8; ++i) graphics_mode[i] = {sizes[i][0], sizes[i][1], 1};
        graphics_mode[6][2] = 0;  // a display without 1600 x 1200
        joysticks = 0;
        dictionary = std::make_shared<t_dictionary>();
        dictionary->fetch_language(settings.language);
        set_tactics_names();
        for (int j = 0; j < 18; ++j) {
            tactics_array[j] = std::make_shared<t_tactics>();
            tactics_array[j]->load_file(tactics_preset_path(j));
        }
        set_player_types();
        set_pitch_types();
        load_flags_table();
        load_ucode_table(10);
        load_ucode_table(14);
        img_ucode10 = load_image("images", "ucode_10.png", IMG_FLAG_MASKED, MASK_BLUE);
        img_ucode14 = load_image("images", "ucode_14.png", IMG_FLAG_MASKED, MASK_BLUE);
        img_arrow = load_image("images", "arrow.png", IMG_FLAG_MASKED, MASK_BLUE);
        backgrounds = std::make_shared<t_backgrounds>();
        menu = std::make_shared<t_menu>();
        *mouse = t_mouse();
        *menu_input = t_menu_input();
        for (auto& side : p) side = std::make_shared<t_input>();
        match_settings = std::make_shared<t_match_settings>();
        for (auto& side : player) side.fill(nullptr);
        team[0] = std::make_shared<t_team>();
        team[1] = std::make_shared<t_team>();
        team_list = nullptr;
        team_list_target = 0;
        competition = nullptr;
        league = nullptr;
        cup = nullptr;
        music_volume = 0;
        music_mute = 0;
        light = 247;
        if (real_modes())
            g = std::make_shared<t_game>(t_game::bare_t{});
        else
            g = std::make_shared<prematch_game>();
        game = g;
        game_action_queue = std::make_shared<t_game_action_queue>();
    }

    // The game's own mode table for every mode, for the roads through other screens.
    virtual bool real_modes() const { return false; }

    void TearDown() override {
        game.reset();
        game_action_queue.reset();
        dictionary.reset();
        backgrounds.reset();
        team_list = nullptr;
        competition = nullptr;
        league = nullptr;
        cup = nullptr;
        for (auto& t : team_tab) t = nullptr;
        for (auto& n : nations) n.clear();
        plat::shutdown();
        fs::current_path(old_cwd);
        fs::remove_all(dir);
    }

    static void put(const fs::path& path, const std::string& bytes) {
        if (path.has_parent_path()) fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // VORNA CITY (22 players, five kits, a logo of its own, city and stadium) and ALDERPORT
    // (16 players, three kits, no city, names that test the row texts) of Zamoria; the national
    // team ZAMORIA; the custom teams 338 and 317.
    virtual void write_files() {
        team_spec vorna{1, "ZAM", "VORNA CITY", 0, "ORVO TALLEN", "BRELSTAD", "PARK ROAD", {}, squad(22, "VORN")};
        vorna.kits = {{1, 4, 1, 1, 4}, {0, 1, 4, 4, 1}, {2, 12, 1, 12, 12}, {0, 20, 2, 2, 20}, {1, 2, 20, 20, 2}};
        team_spec alder{2, "ZAM", "ALDERPORT", 3, "P. DANNEROT", "", "HARBOUR LANE", {}, squad(16, "ALD")};
        alder.kits = {{2, 7, 1, 7, 1}, {0, 1, 7, 1, 7}, {1, 3, 1, 3, 3}};
        alder.players[2].surname = "VANDERMEEREN";  // 12 characters
        alder.players[3].surname = "KASTELLANO";    // exactly 10
        alder.players[4].name = "";                 // surname alone
        alder.players[5].surname = "";              // first name alone
        put("data/team_zam.qzt", section(vorna) + section(alder));

        team_spec nat{1, "UEF", "ZAMORIA", 5, "R. HOLM", "ZAMBRA", "NATIONAL STADIUM", {}, squad(18, "NAT")};
        nat.kits = {{0, 5, 1, 5, 5}, {0, 1, 5, 1, 1}, {1, 2, 1, 2, 2}};
        put("data/team_nat.qzt", section(nat));

        team_spec home{338, "ZAM", "TESTING HOME", 1, "A. TESTER", "TESTVILLE", "", {}, squad(20, "HOME")};
        home.kits = {{0, 4, 1, 1, 4}, {0, 1, 4, 4, 1}, {1, 12, 1, 12, 12}};
        team_spec away{317, "ZAM", "TESTING AWAY", 2, "B. TESTER", "", "", {}, squad(18, "AWAY")};
        away.kits = {{2, 7, 1, 7, 1}, {0, 1, 7, 1, 7}, {1, 3, 1, 3, 3}, {0, 9, 1, 9, 9}};
        put("data/team_cus.qzt", section(home) + section(away));

        kit_picture("images/kit/plain.png", false);
        kit_picture("images/kit/col_sleeves.png", false);
        kit_picture("images/kit/vertical.png", true);
        for (const char* style : {"plain", "col_sleeves", "vertical"})
            emblem_picture(std::string("images/logos/std/") + style + ".png");
        // VORNA CITY's own logo, 61 x 41: odd sizes place it half a pixel up and left.
        picture("images/logos/zam/001_vorna.png", 61, 41,
                [](int x, int y) -> uint32_t { return (x + y) % 12 < 6 ? 0xFF2050C0u : 0xFFF0F0F0u; });
        // A menu face for every hair cut: skin and hair in their template shades.
        for (int32_t code : hair_cut)
            picture("images/player/menu/" + std::to_string(code) + ".png", 16, 18, [](int x, int y) -> uint32_t {
                int dx = x - 8, dy = y - 9;
                if (dx * dx * 81 + dy * dy * 49 > 49 * 81) return 0x00000000u;
                if (y < 6) return opaque(hair_template[1]);
                return opaque(skin_template[x < 5 ? 2 : 1]);
            });
    }

    // Loads two teams of the fixture into team[] with their control, as team selection does.
    void load_match(const std::u16string& ext0, int number0, int control0, const std::u16string& ext1, int number1,
                    int control1) {
        const std::u16string ext[2] = {ext0, ext1};
        const int number[2] = {number0, number1};
        const int control[2] = {control0, control1};
        for (int s = 0; s < 2; ++s) {
            team[s] = std::make_shared<t_team>();
            team[s]->ext = ext[s];
            team[s]->number = number[s];
            load_team(*team[s]);
            team[s]->control = control[s];
            team[s]->dev = -1;
            team[s]->kit = 0;
        }
    }

    // Opens a mode as the game does and draws it.
    void open(int mode) {
        game_action_queue->push(ACTION_SET_MODE, mode);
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
    static void at(int after, hl::event_kind kind, int a = 0, int b = 0) {
        hl::schedule({plat::present_count() + after, kind, a, b});
    }
    // Moves the pointer onto the widget and clicks it with a mouse button, and lets the switch it
    // queues happen.
    void click(const std::shared_ptr<t_widget>& w, int button = 1) {
        ASSERT_TRUE(w);
        int start = plat::present_count();
        hl::schedule({start, hl::EV_MOUSE_MOVE, w->x + w->w / 2 - 1, w->y + w->h / 2});
        hl::schedule({start + 1, hl::EV_MOUSE_MOVE, w->x + w->w / 2, w->y + w->h / 2});
        hl::schedule({start + 2, hl::EV_MOUSE_DOWN, button});
        hl::schedule({start + 4, hl::EV_MOUSE_UP, button});
        run(7);
    }
    // A mouse click where the pointer stands.
    void click_here(int button = 1) {
        at(0, hl::EV_MOUSE_DOWN, button);
        at(2, hl::EV_MOUSE_UP, button);
        run(5);
    }
    // Presses and releases a key over the next frames.
    void tap(int key) {
        at(0, hl::EV_KEY_DOWN, key);
        at(2, hl::EV_KEY_UP, key);
        run(5);
    }
    // The visible widget of the screen in front whose caption is text.
    std::shared_ptr<t_widget> widget(const std::u16string& text) {
        for (auto& w : g->fg_mode->widgets)
            if (w->visible && w->text == text) return w;
        ADD_FAILURE() << "no widget " << plat::u16_to_utf8(text) << " on mode " << mode();
        return nullptr;
    }
    // The same, or null when there is none.
    std::shared_ptr<t_widget> widget_named(const std::u16string& text) {
        for (auto& w : g->fg_mode->widgets)
            if (w->visible && w->text == text) return w;
        return nullptr;
    }
    // Saves the frame shown into the folder named by TOVU_SHOTS, when it is set, for a look.
    static void shot(const std::string& name) {
        const char* folder = std::getenv("TOVU_SHOTS");
        if (!folder) return;
        fs::create_directories(folder);
        plat::save_png((fs::path(folder) / (name + ".png")).string(), plat::frame_buffer(), MENU_W, MENU_H);
    }
};

}  // namespace prematch_test

// A small world for driving the main-menu screens through the real game loop on the headless
// back end: a working folder with two languages (English and Spanish), their key-name and
// team-table files, the licence, a custom team file and two music tracks, and the globals that
// start-up would make.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/lib_language.h"
#include "core/t_game.h"
#include "core/t_game_action_queue.h"
#include "core/t_game_mode.h"
#include "core/t_menu_music.h"
#include "core/t_settings.h"
#include "model/data_hair_cuts.h"
#include "model/png_test_util.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/text.h"
#include "platform/video.h"

namespace menus_test {

namespace fs = std::filesystem;
namespace hl = plat::headless;

// Key codes the tests press.
constexpr int KEY_FIRE1 = 188, KEY_FIRE2 = 190;  // comma and full stop of key set 1
constexpr int KEY_UP = 38, KEY_DOWN = 40, KEY_LEFT = 37, KEY_RIGHT = 39;
constexpr int KEY_PAGE_DOWN = 34;

inline void put(const fs::path& path, const std::string& bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string get(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline std::string utf16le(const std::u16string& s) {
    std::string b;
    for (char16_t c : s) {
        b.push_back(static_cast<char>(c & 255));
        b.push_back(static_cast<char>(c >> 8));
    }
    return b;
}

inline int32_t le32_at(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return static_cast<int32_t>(v);
}

// A key-name file: names "<prefix>KEY n" (letters by their letter), usable: space, cursor keys,
// digits, letters, comma and full stop. Esc and Enter are not usable.
inline std::string key_name_file(const std::u16string& prefix) {
    std::u16string text =
        u"\xFEFF"
        u"KEY NAMES\r\n";
    for (int code = 1; code <= 256; ++code) {
        std::u16string name;
        if (code >= 65 && code <= 90)
            name = prefix + std::u16string(1, static_cast<char16_t>(code));
        else
            name = prefix + plat::latin1_to_u16("KEY " + std::to_string(code));
        const bool usable = code == 32 || (code >= 37 && code <= 40) || (code >= 48 && code <= 57) ||
                            (code >= 65 && code <= 90) || code == 188 || code == 190;
        std::u16string line =
            plat::latin1_to_u16(std::string(5 - std::to_string(code).size(), ' ') + std::to_string(code));
        name.resize(15, u' ');
        line += name + u" " + (usable ? u"1" : u"0") + u"\r\n";
        text += line;
    }
    return utf16le(text);
}

// A team-table file with the eight section headers and one team file key in the first section.
inline std::string team_table(const std::u16string& key) {
    std::u16string text = u"\xFEFF";
    for (int i = 0; i < 8; ++i) {
        text += u">SECTION\r\n";
        if (i == 0) text += key + u" SOMEWHERE\r\n";
    }
    return utf16le(text);
}

// Every key the main-menu screens look up; English keeps its keys (an empty msgstr), Spanish
// translates a few captions and leaves the rest to show their keys too.
inline std::string language_file(bool spanish) {
    const char* const keys[] = {"ALL TRACKS",
                                "AUDIO",
                                "AUTO REPLAYS",
                                "AUTOMATIC",
                                "BENCH SIZE",
                                "BUTTON 1",
                                "BUTTON 2",
                                "CLEAR",
                                "CODES",
                                "COMMENTARY",
                                "DOWN",
                                "ESC KEEPS THE OLD KEY",
                                "FIRE ON A KEY, THEN PRESS THE NEW KEY",
                                "FLAGS",
                                "FULL SCREEN",
                                "GREY: NOT AVAILABLE AS A FULL SCREEN MODE",
                                "KEYBOARD",
                                "LANGUAGE",
                                "LEFT",
                                "LIGHT",
                                "MATCH LENGTH",
                                "MINUTES",
                                "MOUSE",
                                "MUSIC VOLUME",
                                "MUSIC",
                                "NATIONALITY",
                                "QUIT TO OS",
                                "RIGHT",
                                "SCREEN MODE",
                                "SHUFFLED TRACKS",
                                "SOUND EFFECTS",
                                "STRONG",
                                "SUBSTITUTES",
                                "TAKES EFFECT AT THE NEXT START",
                                "UP",
                                "WEATHER"};
    const std::vector<std::pair<std::string, std::string>> translated = {
        {"// THIS LANGUAGE NAME //", spanish ? "ESPAÑOL" : "ENGLISH"},
        {"FRIENDLY", spanish ? "AMISTOSO" : ""},
        {"DIY COMPETITION", spanish ? "COMPETICIÓN" : ""},
        {"CONTINUE", spanish ? "CONTINUAR" : ""},
        {"REPLAY", spanish ? "REPETIR" : ""},
        {"EDIT TEAMS", spanish ? "EDITAR EQUIPOS" : ""},
        {"EDIT TACTICS", spanish ? "EDITAR TÁCTICAS" : ""},
        {"GAME OPTIONS", spanish ? "OPCIONES DE JUEGO" : ""},
        {"MATCH OPTIONS", spanish ? "OPCIONES DE PARTIDO" : ""},
        {"CONTROL", spanish ? "CONTROLES" : ""},
        {"ON", spanish ? "SÍ" : ""},
        {"OFF", spanish ? "NO" : ""},
        {"EXIT", spanish ? "SALIR" : ""},
        {"PRESS A KEY", spanish ? "PULSA UNA TECLA" : ""},
    };
    std::string text = "msgid \"\"\nmsgstr \"\"\n\n";
    for (const auto& [k, v] : translated) text += "msgid \"" + k + "\"\nmsgstr \"" + v + "\"\n\n";
    for (const char* k : keys) text += "msgid \"" + std::string(k) + "\"\nmsgstr \"\"\n\n";
    return text;
}

// The working folder, the headless back end, start-up's globals and a bare game whose modes
// are the game's own.
class menu_world : public ::testing::Test {
protected:
    fs::path dir;
    fs::path old_cwd;
    std::shared_ptr<t_game> g;

    void SetUp() override {
        old_cwd = fs::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("tovu_menus_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
        make_files();

        plat::init_headless();
        plat::open_surface(MENU_W, MENU_H);
        settings = t_settings();
        audio_drivers = {"auto", "headless"};
        settings.audio_driver = 1;
        const int sizes[8][2] = {{640, 400},  {640, 480},   {800, 600},   {1024, 768},
                                 {1280, 960}, {1280, 1024}, {1600, 1200}, {1680, 1050}};
        for (int i = 0; i < 8; ++i) graphics_mode[i] = {sizes[i][0], sizes[i][1], 1};
        graphics_mode[6][2] = 0;  // a display without 1600 x 1200
        match_length = {3, 5, 7, 10};
        dictionary = std::make_shared<t_dictionary>();
        dictionary->fetch_language(settings.language);
        load_keycodes(settings.language);
        menu = std::make_shared<t_menu>();
        competition.reset();
        league.reset();
        cup.reset();
        *mouse = t_mouse();
        *menu_input = t_menu_input();
        music_volume = 0;
        music_mute = 0;
        menu_music = std::make_shared<t_menu_music>();
        menu_music->init(u"music");
        menu_music->set_mode(settings.music_mode);
        light = 0;

        g = std::make_shared<t_game>(t_game::bare_t{});
        game = g;
        game_action_queue = std::make_shared<t_game_action_queue>();
    }

    void TearDown() override {
        game.reset();
        game_action_queue.reset();
        menu_music.reset();
        dictionary.reset();
        competition.reset();
        league.reset();
        cup.reset();
        for (auto& t : team_tab) t.reset();
        nations.fill(u"");
        plat::shutdown();
        fs::current_path(old_cwd);
        fs::remove_all(dir);
    }

    void make_files() {
        put("language/english.po", language_file(false));
        put("language/espanol.po", language_file(true));
        put("keycodes/english.qzk", key_name_file(u""));
        put("keycodes/espanol.qzk", key_name_file(u"ES "));
        // The two languages list different team files in slot 1; only the English one exists.
        put("data/tables/english.qzc", team_table(u"ENG"));
        put("data/tables/espanol.qzc", team_table(u"ESP"));
        put("data/team_eng.qzt", "");
        // The custom teams' file holds team 313, whose players the tactics editor shows.
        std::string team = get(fs::path(TOVU_TEST_FIXTURES) / "model" / "team_zrl.qzt");
        team.replace(team.find("#TEAM     042"), 13, "#TEAM     313");
        put("data/team_cus.qzt", team);
        // One-pixel menu faces for every hair cut.
        for (int32_t code : hair_cut)
            put("images/player/menu/" + std::to_string(code) + ".png", png_test::rgba_png(1, 1, {0xFF808080u}));
        // The cup hub's scroll arrows and the 10-pixel font, whose white glyph entry it recolours.
        put("images/scroll.png", png_test::rgba_png(32, 32, std::vector<uint32_t>(32 * 32, 0xFFFFFFFFu)));
        put("images/ucode_10.png", png_test::indexed_png(2, 1, {0x0000FF, 0xFCFCFC}, {0, 1}));
        put("COPYING", get(fs::path(TOVU_BUILD_DIR) / "COPYING"));
        std::string tone = get(fs::path(TOVU_TEST_FIXTURES) / "audio" / "tone.ogg");
        put("music/first.ogg", tone);
        put("music/second.ogg", tone);
    }

    // Starts the game as the program does: the notice, faded in.
    void start_at_notice() {
        game_action_queue->push(ACTION_SET_MODE, MODE_INTRO);
        game_action_queue->push(ACTION_FADE_IN, 0);
    }
    // Opens a mode at full menu brightness, as after a fade in.
    void open(int32_t mode) {
        light = 247;
        game_action_queue->push(ACTION_SET_MODE, mode);
        g->run_frame();
    }

    // Runs frames until pred holds (true) or max frames have passed (false).
    bool run_until(const std::function<bool()>& pred, int max = 200) {
        for (int i = 0; i < max; ++i) {
            if (pred()) return true;
            if (!g->run_frame()) return pred();
        }
        return pred();
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) g->run_frame();
    }
    // The screen in front as a T, or null.
    template <class T>
    T* front() {
        return dynamic_cast<T*>(g->fg_mode.get());
    }
    template <class T>
    bool reach(int max = 200) {
        return run_until([this] { return front<T>() != nullptr; }, max);
    }
    // An event for the frame after `after` more frames are shown.
    static void at(int after, hl::event_kind kind, int a = 0, int b = 0) {
        hl::schedule({plat::present_count() + after, kind, a, b});
    }
    // Presses and releases a key over the next two frames.
    void tap(int key) {
        at(0, hl::EV_KEY_DOWN, key);
        at(1, hl::EV_KEY_UP, key);
        run(2);
    }
    // Types one character (its key is pressed and released too).
    void type(int c) {
        at(0, hl::EV_CHAR, c);
        run(1);
    }
};

}  // namespace menus_test

// The competition screens driven through the real loop on the headless back end, drawn with the
// game's generated fonts, backgrounds and language files (read from the build folder, never
// written), on leagues and cups built in memory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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
#include "core/widgets/t_button.h"
#include "core/widgets/t_label.h"
#include "model/competition_fixtures.h"
#include "model/lib_team_list.h"
#include "model/t_cup.h"
#include "model/t_league.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/video.h"

namespace comp_screens {

namespace fs = std::filesystem;
namespace hl = plat::headless;

constexpr int KEY_FIRE1 = 188, KEY_FIRE2 = 190;  // comma and full stop of key set 1
constexpr int KEY_UP = 38, KEY_DOWN = 40, KEY_LEFT = 37, KEY_RIGHT = 39;

inline std::u16string u(const std::string& s) { return plat::latin1_to_u16(s); }
inline std::string s8(const std::u16string& s) { return plat::u16_to_utf8(s); }

// A team of 16 players: a goalkeeper, four defenders, four midfielders, two attackers and the
// bench, each called by his team's name and shirt number.
inline std::shared_ptr<t_team> squad(const std::u16string& name, int32_t control, int32_t number = 1,
                                     const std::u16string& ext = u"zam") {
    std::vector<comp_test::player_spec> specs;
    const int32_t roles[16] = {0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 7, 3, 6, 7, 0, 6};
    for (int32_t r : roles) specs.push_back({r, 4, 4, 4, 4, 4, 4, 4, 0});
    auto t = comp_test::make_team(name, specs);
    for (size_t i = 0; i < t->players.size(); ++i) {
        t->players[i]->name = u"P";
        t->players[i]->surname = name + u" " + u(std::to_string(i + 1));
    }
    t->control = control;
    t->number = number;
    t->ext = ext;
    return t;
}

// The line-up and presentation screens a fixture leads to are stand-ins here: these tests look at
// where the hubs go, not at those screens.
class hub_game : public t_game {
public:
    hub_game() : t_game(bare_t{}) {}
    t_game_mode_ptr new_mode(int32_t mode) override {
        if (mode == 15 || mode == 18) return std::make_shared<t_placeholder_mode>(mode, "Stand-in");
        return t_game::new_mode(mode);
    }
};

class competition_screens : public ::testing::Test {
protected:
    fs::path dir;
    fs::path old_cwd;
    std::shared_ptr<t_game> g;

    void SetUp() override {
        old_cwd = fs::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("tovu_comp_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The generated data, read through links: the screens write nothing.
        for (const char* folder : {"images", "language"})
            fs::create_directory_symlink(fs::path(TOVU_BUILD_DIR) / folder, dir / folder);
        fs::current_path(dir);

        plat::init_headless();
        plat::open_surface(MENU_W, MENU_H);
        plat::rnd_seed(7);
        settings = t_settings();
        settings.mouse_enabled = 1;
        *mouse = t_mouse();
        *menu_input = t_menu_input();
        dictionary = std::make_shared<t_dictionary>();
        dictionary->fetch_language(0);
        set_months_names();
        set_pitch_types();
        load_ucode_table(10);
        load_ucode_table(14);
        img_ucode10 = load_image("images", "ucode_10.png", IMG_FLAG_MASKED, MASK_BLUE);
        img_ucode14 = load_image("images", "ucode_14.png", IMG_FLAG_MASKED, MASK_BLUE);
        img_arrow = load_image("images", "arrow.png", IMG_FLAG_MASKED, MASK_BLUE);
        backgrounds = std::make_shared<t_backgrounds>();
        menu = std::make_shared<t_menu>();
        team[0] = std::make_shared<t_team>();
        team[1] = std::make_shared<t_team>();
        comp_test::fill_calendar();
        competition = nullptr;
        league = nullptr;
        cup = nullptr;
        music_mute = 1;
        g = std::make_shared<hub_game>();
        game = g;
        game_action_queue = std::make_shared<t_game_action_queue>();
        light = 247;
    }
    void TearDown() override {
        game.reset();
        game_action_queue.reset();
        dictionary.reset();
        backgrounds.reset();
        competition = nullptr;
        league = nullptr;
        cup = nullptr;
        team[0] = nullptr;
        team[1] = nullptr;
        img_ucode10 = img_ucode14 = img_arrow = nullptr;
        plat::shutdown();
        fs::current_path(old_cwd);
        fs::remove_all(dir);
    }

    // A league of these teams in this order (the shuffle of its start is undone), every fixture
    // of `rounds` cycles built.
    void make_league(const t_team_list& list, int32_t rounds = 1) {
        league = std::make_shared<t_league>();
        league->name = u"LEAGUE OF TESTS";
        league->number_of_teams = static_cast<int32_t>(list.size());
        league->rounds = rounds;
        league->initialize(std::make_shared<t_team_list>(list));
        *league->teams = list;
        league->calendar_generate();
        competition = league;
    }
    // A league of n computer teams T00, T01, ...
    void make_league(int n, int32_t rounds = 1) {
        t_team_list list;
        for (int i = 0; i < n; ++i) list.push_back(squad(u((i < 10 ? "T0" : "T") + std::to_string(i)), 1, i + 1));
        make_league(list, rounds);
    }
    // A cup of 2^rounds computer teams C00, C01, ..., its first round drawn.
    void make_cup(int32_t rounds, int32_t control = 1) {
        cup = std::make_shared<t_cup>();
        cup->name = u"CUP OF TESTS";
        cup->set_rounds(rounds);
        auto list = std::make_shared<t_team_list>();
        for (int i = 0; i < (1 << rounds); ++i)
            list->push_back(squad(u((i < 10 ? "C0" : "C") + std::to_string(i)), control, i + 1));
        cup->initialize(list);
        competition = cup;
    }

    // Opens a mode as the game does and lets it draw.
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
        if (!s) ADD_FAILURE() << "mode " << mode();
        return *s;
    }
    std::vector<std::shared_ptr<t_widget>>& widgets() { return g->fg_mode->widgets; }
    // The first visible widget with this caption, or null.
    std::shared_ptr<t_widget> find(const std::u16string& text) {
        for (auto& w : widgets())
            if (w->visible && w->text == text) return w;
        return nullptr;
    }
    std::shared_ptr<t_widget> button(const std::u16string& text) {
        auto w = find(text);
        if (!w) ADD_FAILURE() << "no widget " << s8(text) << " on mode " << mode();
        return w;
    }
    std::u16string focus() { return g->fg_mode->selected_widget ? g->fg_mode->selected_widget->text : u"<none>"; }
    // Fire 1 pressed and released on the focused widget.
    void press() {
        hl::schedule({plat::present_count(), hl::EV_KEY_DOWN, KEY_FIRE1});
        hl::schedule({plat::present_count() + 1, hl::EV_KEY_UP, KEY_FIRE1});
        run(3);
    }
    void key(int code) {
        hl::schedule({plat::present_count(), hl::EV_KEY_DOWN, code});
        hl::schedule({plat::present_count() + 1, hl::EV_KEY_UP, code});
        run(3);
    }
    // The pointer onto the widget and a click, as a user does.
    void click(const std::shared_ptr<t_widget>& w) {
        if (!w) return;
        int start = plat::present_count();
        hl::schedule({start, hl::EV_MOUSE_MOVE, w->x + w->w / 2 - 1, w->y + w->h / 2});
        hl::schedule({start + 1, hl::EV_MOUSE_MOVE, w->x + w->w / 2, w->y + w->h / 2});
        hl::schedule({start + 2, hl::EV_MOUSE_DOWN, 1});
        hl::schedule({start + 4, hl::EV_MOUSE_UP, 1});
        run(7);
    }
    void click(const std::u16string& text) { click(button(text)); }
    // Holds fire 1 for n frames.
    void hold(int n) {
        hl::schedule({plat::present_count(), hl::EV_KEY_DOWN, KEY_FIRE1});
        hl::schedule({plat::present_count() + n, hl::EV_KEY_UP, KEY_FIRE1});
        run(n + 2);
    }
    // Holds fire 1 until pred holds or max frames have passed, then lets go.
    template <class P>
    void hold_until(P pred, int max) {
        hl::schedule({plat::present_count(), hl::EV_KEY_DOWN, KEY_FIRE1});
        for (int i = 0; i < max && !pred(); ++i) run(1);
        hl::schedule({plat::present_count(), hl::EV_KEY_UP, KEY_FIRE1});
        run(2);
    }
    // Writes the frame shown to $TOVU_COMP_SHOTS/name.png when that folder is given.
    static void shot(const std::string& name) {
        if (const char* folder = std::getenv("TOVU_COMP_SHOTS"))
            plat::save_frame_png(std::string(folder) + "/" + name + ".png");
    }
};

}  // namespace comp_screens

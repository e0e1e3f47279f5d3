// A match world for the tests of the match phases: two squads of sixteen in their match slots, a
// 3-minute match at 800 x 600 on the headless back end with its virtual clock, a fixed seed, the
// build's generated data as the working folder, and
// a game whose mode table is the game's own, except the screens after a match and the highlights
// show, which only count that they were reached.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/common.h"
#include "core/constants.h"
#include "core/fsm/state.h"
#include "core/fsm/statemachine.h"
#include "core/input.h"
#include "core/t_game.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "match/match_world.h"
#include "match/phases/t_match_phase.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_sound.h"
#include "match/sim/t_wind.h"
#include "match/view/t_camera.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/video.h"

namespace phase_test {

// A screen outside the match that only records that it was reached.
class reached_mode : public t_game_mode {
public:
    explicit reached_mode(int32_t n) : number(n) {}
    void update() override {}
    void render() override {}
    int32_t number;
};

// The game's own modes, with the screens after a match (19, 21, 29) and the highlights show (68)
// standing in; the instant replay (65) hands back at once. Every mode made is recorded.
class phase_game : public t_game {
public:
    phase_game() : t_game(bare_t{}) {}
    t_game_mode_ptr new_mode(int32_t mode) override {
        modes.push_back(mode);
        if (mode == 19 || mode == 21 || mode == 29 || mode == MODE_SHOW_HIGHLIGHT)
            return std::make_shared<reached_mode>(mode);
        if (mode == MODE_REPLAY) {
            ++replays;
            game_action_queue->push(ACTION_RETURN, 0);
            return std::make_shared<reached_mode>(mode);
        }
        return t_game::new_mode(mode);
    }
    std::vector<int32_t> modes;
    int32_t replays = 0;
};

// A goalkeeper state that only stands: what a machine does here when the game gives it none.
class standing_state : public State {
public:
    standing_state(t_player* p, const std::u16string& n) : pl(p) { name = n; }
    void do_actions() override {
        State::do_actions();
        pl->v = 0.0f;
    }
    t_player* pl;
};

class phase_world : public ::testing::Test {
protected:
    std::shared_ptr<phase_game> g;
    t_settings saved_settings;

    std::filesystem::path old_cwd;

    void SetUp() override {
        // The generated data of the build: leaving a match reloads the menus' fonts from it.
        old_cwd = std::filesystem::current_path();
        std::filesystem::current_path(TOVU_BUILD_DIR);
        saved_settings = settings;
        settings = t_settings();
        plat::init_headless();
        plat::open_surface(800, 600);
        screen_w = 800;
        screen_h = 600;
        plat::rnd_seed(7);
        g = std::make_shared<phase_game>();
        game = g;
        game_action_queue = std::make_shared<t_game_action_queue>();
        menu = std::make_shared<t_menu>();
        menu->status = 1;
        settings.sound_enabled = 0;
        match_settings = std::make_shared<t_match_settings>();
        match_settings->sound_vol = 10;
        match_settings->bench_size = 5;
        match_settings->substitutions = 3;
        match_settings->auto_replay = 0;
        match_status = std::make_shared<t_match_status>();
        match_status->length = 3 * 60000;
        match_status->period = t_match_status::FIRST_HALF;
        match_status->coin_toss = 0;
        match_status->kick_off_team = 0;
        for (auto& s : stats) s = std::make_shared<t_stats>();
        ball = std::make_shared<t_ball>();
        grass = std::make_shared<t_grass>();
        grass->grass_type = 4;
        grass->friction = 8 * 0.05f;
        grass->bounce = 65;
        wind = std::make_shared<t_wind>();
        // A match without its assets: empty sound records, as the world set-up leaves them.
        sound = std::make_shared<t_sound>();
        channel = std::make_shared<t_channel>();
        camera = std::make_shared<t_camera>();
        bench_status = std::make_shared<t_bench_status>();
        g_goal.reset();
        g_goal_list.clear();
        hl_recorded = 0;
        current_highlight = 0;
        bench_side = 1;
        frame = 0;
        oldframe = 0;
        vcamera_x.fill((1700 - 800) / 2);
        vcamera_y.fill(0);
        camera->x = static_cast<float>(vcamera_x[0]);
        for (int32_t i = 0; i < 2; ++i) {
            team[i] = std::make_shared<t_team>();
            team[i]->index = i;
            team[i]->side = i == 0 ? -1 : 1;
            team[i]->control = CONTROL_COMPUTER;
            team[i]->name = i == 0 ? u"HOME" : u"AWAY";
            for (int32_t k = 0; k < 16; ++k) {
                auto pl = team[i]->new_player();
                pl->nr = k + 1;
                pl->pt = k == 0 ? ROLE_G : (k < 5 ? ROLE_D : (k < 9 ? ROLE_M : ROLE_A));
                pl->sp = k % 8;
                pl->speed = pl->speed_running = 148.0f;
                pl->surname = u"P" + std::u16string(1, static_cast<char16_t>(u'A' + k));
                if (pl->brain && pl->brain->states.empty()) {
                    pl->brain->add_state(std::make_shared<standing_state>(pl.get(), u"state_positioning"));
                    pl->brain->add_state(std::make_shared<standing_state>(pl.get(), u"state_stand_run"));
                    pl->brain->set_state(u"state_stand_run");
                }
            }
            for (auto& slot : player[i]) slot.reset();
            for (int32_t k = 0; k < 16; ++k) player[i][k + 1] = team[i]->players[k];
            p[i] = std::make_shared<t_input>();
        }
    }

    void TearDown() override {
        game.reset();
        game_action_queue.reset();
        for (int32_t i = 0; i < 2; ++i) {
            for (auto& slot : player[i]) slot.reset();
            team[i].reset();
            p[i] = std::make_shared<t_input>();
        }
        for (auto& s : stats) s.reset();
        ball.reset();
        grass.reset();
        wind.reset();
        camera.reset();
        bench_status.reset();
        match_status.reset();
        g_goal.reset();
        g_goal_list.clear();
        settings = saved_settings;
        plat::shutdown();
        std::filesystem::current_path(old_cwd);
    }

    // The actions queued so far, as (type, mode) pairs, emptying the queue.
    static std::vector<std::pair<int32_t, int32_t>> drain() {
        std::vector<std::pair<int32_t, int32_t>> out;
        while (auto a = game_action_queue->pop()) out.emplace_back(a->typ, a->mode);
        return out;
    }

    // Holds a key (Windows virtual-key code) from the next pump on; pumps it in.
    static void hold(int32_t key) {
        plat::headless::schedule({plat::present_count(), plat::headless::EV_KEY_DOWN, key});
        plat::pump_events();
    }
    // Lets go of every key, with nothing left pending: a quick press is otherwise still seen
    // once more within the frame (the tests call phases without presenting frames between).
    static void let_go() { plat::flush_keys(); }

    // Runs frames of the game loop until mode `until` is made or max frames have run; the
    // number of frames run.
    int32_t run_until(int32_t until, int32_t max) {
        for (int32_t n = 1; n <= max; ++n) {
            const size_t before = g->modes.size();
            g->run_frame();
            for (size_t k = before; k < g->modes.size(); ++k)
                if (g->modes[k] == until) return n;
        }
        return max + 1;
    }
};

// Frames a phase runs until it leaves, at most max.
template <class Phase>
int32_t frames_until_left(Phase& m, int32_t max) {
    int32_t n = 0;
    while (!m.has_left() && n < max) {
        m.update();
        ++n;
    }
    return n;
}

// The side defending the end of sign sy (team 0 defends -1 in the fixture).
inline int32_t defender(int32_t sy) { return team[0]->side == sy ? 0 : 1; }

}  // namespace phase_test

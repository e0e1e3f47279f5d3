// A match world for the match view's tests: the headless surface at a chosen size, both teams
// with sixteen named players in their match slots, the ball, the match records, an empty action
// queue and a fresh highlight bank; plus pictures made in memory whose cells each hold one
// colour, so a drawn cell can be told by the pixel it leaves.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_sound.h"
#include "match/sim/t_wind.h"
#include "match/view/match_view.h"
#include "match/view/t_camera.h"
#include "model/t_match_settings.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/video.h"

namespace view_test {

constexpr uint32_t OPAQUE = 0xFF000000u;

// A picture of cols x rows cells of w x h, cell (c, r) filled with colour(c, r) (alpha 255).
template <class F>
plat::image_ptr cell_sheet(int cols, int rows, int w, int h, F colour) {
    plat::image_ptr img = plat::create_image(cols * w, rows * h, plat::IMG_MASKED);
    for (int y = 0; y < rows * h; ++y)
        for (int x = 0; x < cols * w; ++x) img->frame->write(x, y, OPAQUE | colour(x / w, y / h));
    return img;
}

// A distinct colour for each cell of a sheet: red counts columns, green rows.
inline uint32_t cell_colour(int c, int r) { return uint32_t(0x10 + 8 * c) << 16 | uint32_t(0x10 + 8 * r) << 8 | 0x40; }

inline uint32_t rgb_of(uint32_t argb) { return argb & 0xFFFFFFu; }

// The actions in the queue, as (type, mode) pairs, head first.
inline std::vector<std::pair<int32_t, int32_t>> queued() {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& a : *game_action_queue) out.emplace_back(a->typ, a->mode);
    return out;
}

class view_world : public ::testing::Test {
protected:
    void SetUp() override {
        plat::init_headless();
        plat::rnd_seed(7);
        open(640, 400);
        game_action_queue = std::make_shared<t_game_action_queue>();
        menu = std::make_shared<t_menu>();
        match_settings = std::make_shared<t_match_settings>();
        match_settings->bench_size = 5;
        match_settings->sound_vol = 5;
        match_status = std::make_shared<t_match_status>();
        match_status->length = 180000;
        match_status->period = t_match_status::FIRST_HALF;
        function_key = std::make_shared<t_function_key>();
        for (auto& s : stats) {
            s = std::make_shared<t_stats>();
            s->poss = 1;
        }
        camera = std::make_shared<t_camera>();
        wind = std::make_shared<t_wind>();
        grass = std::make_shared<t_grass>();
        ball = std::make_shared<t_ball>();
        sprites = {ball};
        static const char16_t* const surnames[2] = {u"HOME", u"AWAY"};
        for (size_t i = 0; i < 2; ++i) {
            team[i] = std::make_shared<t_team>();
            team[i]->index = static_cast<int32_t>(i);
            team[i]->side = i == 0 ? -1 : 1;
            team[i]->control = CONTROL_COMPUTER;
            team[i]->name = i == 0 ? u"HOME TEAM" : u"AWAY TEAM";
            for (auto& slot : player[i]) slot.reset();
            for (int k = 0; k < 16; ++k) {
                auto pl = team[i]->new_player();
                pl->nr = k + 1;
                pl->pt = k == 0 ? 0 : 6;
                pl->surname = std::u16string(surnames[i]) + char16_t(u'A' + k);
                player[i][static_cast<size_t>(k + 1)] = pl;
                sprites.push_back(pl);
            }
            p[i] = std::make_shared<t_input>();
        }
        frame = 0;
        oldframe = 0;
        light = 255;
        debug = 0;
        message.clear();
        message_timer = 0;
        now = 0;
        g_goal.reset();
        g_goal_list.clear();
        score = {};
        crowd_list.clear();
        crowd_limit = 0;
        vcamera_x.fill(0);
        vcamera_y.fill(0);
        hl_recorded = 0;
        current_highlight = 0;
        bnk_highlights = std::make_shared<plat::bank>(HL_BANK_BYTES);
        settings.crowd_chants = 1;
    }

    void TearDown() override {
        for (size_t i = 0; i < 2; ++i) {
            for (auto& slot : player[i]) slot.reset();
            team[i].reset();
            p[i].reset();
            stats[i].reset();
            for (auto& img : img_player[i]) img.reset();
            for (auto& img : img_keeper[i]) img.reset();
        }
        sprites.clear();
        ball.reset();
        camera.reset();
        wind.reset();
        grass.reset();
        sound.reset();
        channel.reset();
        match_status.reset();
        function_key.reset();
        g_goal.reset();
        g_goal_list.clear();
        crowd_list.clear();
        for (auto& row : img_pitch)
            for (auto& img : row) img.reset();
        for (auto& img : img_crowd) img.reset();
        for (auto& img : img_player_shadows) img.reset();
        for (auto& img : img_keeper_shadows) img.reset();
        for (plat::image_ptr* img :
             {&img_goal_btm, &img_jumper, &img_replay, &img_speed, &img_wind, &img_rain, &img_snow, &img_fog,
              &img_tactics, &img_time, &img_score, &img_number, &img_ucode14g, &img_ucode10g})
            img->reset();
        img_keeper_cd.reset();
        game_action_queue.reset();
        menu.reset();
        competition.reset();
        bnk_highlights.reset();
        settings.crowd_chants = 1;
        plat::shutdown();
    }

    static void open(int w, int h) {
        screen_w = w;
        screen_h = h;
        plat::open_surface(w, h);
        plat::reset_draw_state();
    }

    // Fills the screen with one colour, ignoring origin and blending.
    static void clear_to(int r, int g, int b) {
        plat::set_cls_color(r, g, b);
        plat::cls();
    }

    static uint32_t at(int x, int y) { return rgb_of(plat::frame_pixel(x, y)); }

    // Key events reach the game at its next key query.
    static void press(int key) { plat::headless::schedule({plat::present_count(), plat::headless::EV_KEY_DOWN, key}); }
    static void release(int key) { plat::headless::schedule({plat::present_count(), plat::headless::EV_KEY_UP, key}); }
    // Presses or releases, then lets the platform take the event in.
    static void hold(int key) {
        press(key);
        plat::pump_events();
    }
    static void let_go(int key) {
        release(key);
        plat::pump_events();
    }
};

// The generated pictures of the build, for tests that draw real frames: the working folder is
// the build folder for the test's length.
class in_build_folder {
public:
    in_build_folder() : old_(std::filesystem::current_path()) { std::filesystem::current_path(TOVU_BUILD_DIR); }
    ~in_build_folder() { std::filesystem::current_path(old_); }
    static bool has_match_art() {
        return std::filesystem::exists(std::filesystem::path(TOVU_BUILD_DIR) / "images/stadium/generic_00.png");
    }

private:
    std::filesystem::path old_;
};

}  // namespace view_test

// The match screen base: the replay and bench calls, leaving a match (the screen after it, the
// pictures released and kept, the menu surface), and the frame drawing: origin, crowd, shadows by
// day and night, the ball over the bottom goal, the jumpers, the weather's reseed, the blinking
// scorer line, the message's life, the statistics only while the camera rests and no mouse pointer.
#include "match/view/t_match_mode.h"

#include <gtest/gtest.h>

#include "core/lib_image.h"
#include "core/lib_main.h"
#include "core/lib_misc.h"
#include "match/view/t_match_replay.h"
#include "model/t_league.h"
#include "platform/timing.h"
#include "view_fixture.h"

namespace view_test {
namespace {

class match_mode : public view_world {};

using actions = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(match_mode, ReplayAndBenchCalls) {
    t_match_mode m;
    bench_status = std::make_shared<t_bench_status>();
    m.replay();
    EXPECT_EQ(queued(), (actions{{ACTION_FADE_OUT, 0}, {ACTION_CALL, 65}, {ACTION_FADE_IN, 0}}));
    game_action_queue->clear();
    m.bench(1);
    EXPECT_EQ(bench_status->team, 1);
    EXPECT_EQ(queued(), (actions{{ACTION_CALL, 60}}));
    bench_status.reset();
    // The switches a new match screen starts with.
    EXPECT_EQ(m.display_controlled_player, 1);
    EXPECT_EQ(m.display_ball_owner, 0);
    EXPECT_EQ(m.display_goal_scorer, 0);
    EXPECT_EQ(m.display_time, 1);
    EXPECT_EQ(m.display_wind_vane, 1);
    EXPECT_EQ(m.display_score, 0);
    EXPECT_EQ(m.display_statistics, 0);
}

class leaving : public view_world {
protected:
    void SetUp() override {
        view_world::SetUp();
        if (!in_build_folder::has_match_art()) GTEST_SKIP() << "no generated pictures in " << TOVU_BUILD_DIR;
        folder = std::make_unique<in_build_folder>();
    }
    void TearDown() override {
        folder.reset();
        img_ucode10.reset();
        img_ucode14.reset();
        img_arrow.reset();
        view_world::TearDown();
    }
    std::unique_ptr<in_build_folder> folder;
};

TEST_F(leaving, TheScreenAfterTheMatch) {
    struct row {
        int32_t status, typ;
        int32_t mode, show_result;
    };
    for (const row& r :
         {row{1, -1, 19, 0}, row{2, 0, 21, 1}, row{2, 1, 29, 1}, row{0, -1, 1, 0}, row{3, -1, 1, 0}, row{2, 7, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "status " << r.status << " type " << r.typ);
        game_action_queue->clear();
        menu->status = r.status;
        menu->show_result = 0;
        competition.reset();
        if (r.typ >= 0) {
            competition = std::make_shared<t_league>();
            competition->typ = r.typ;
        }
        t_match_mode m;
        m.quit_match();
        EXPECT_EQ(queued(), (actions{{ACTION_SET_MODE, r.mode}}));
        EXPECT_EQ(menu->show_result, r.show_result);
    }
    // The menu surface is back with its fonts and pointer.
    EXPECT_EQ(plat::surface_width(), 1024);
    EXPECT_EQ(plat::surface_height(), 768);
    EXPECT_TRUE(img_ucode10 && img_ucode14 && img_arrow);
}

TEST_F(leaving, ReleasesTheMatchPicturesAndKeepsTheRest) {
    auto pic = [] { return plat::create_image(2, 2, 1); };
    for (int32_t time : {0, 1})
        for (int32_t effect : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "time " << time << " weather " << effect);
            match_settings->time = time;
            match_settings->weather_effect = effect;
            menu->status = 1;
            for (auto& sheet : img_player_shadows) sheet = cut_shadow_sheet(pic());
            for (auto& sheet : img_keeper_shadows) sheet = cut_shadow_sheet(pic());
            for (plat::image_ptr* img :
                 {&img_wind, &img_rain, &img_snow, &img_fog, &img_speed, &img_tactics, &img_goal_btm, &img_jumper,
                  &img_replay, &img_time, &img_score, &img_number, &img_ucode10g, &img_ucode14g})
                *img = pic();
            img_pitch[2][3] = pic();
            img_crowd[4] = pic();
            img_keeper[1][3] = pic();
            player[0][16]->img = pic();
            player[1][2]->hair = pic();
            img_keeper_cd = plat::create_pixmap(2, 2);
            channel = std::make_shared<t_channel>();
            channel->crowd = plat::alloc_channel();
            channel->homegoal = plat::alloc_channel();
            channel->kick = plat::alloc_channel();
            plat::headless::clear_audio_log();

            t_match_mode m;
            m.quit_match();

            EXPECT_FALSE(img_player_shadows[0]);
            for (size_t k = 1; k < 4; ++k) EXPECT_EQ(!img_player_shadows[k], time == 1) << k;
            for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(img_keeper_shadows[k]) << k;
            const plat::image_ptr weather[4] = {img_wind, img_rain, img_snow, img_fog};
            for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(!weather[k], k == effect) << k;
            for (const plat::image_ptr* img :
                 {&img_goal_btm, &img_jumper, &img_replay, &img_time, &img_score, &img_number, &img_ucode10g,
                  &img_ucode14g, &img_keeper[1][3], &player[0][16]->img, &player[1][2]->hair})
                EXPECT_FALSE(*img);
            EXPECT_FALSE(img_keeper_cd);
            EXPECT_TRUE(img_pitch[2][3] && img_crowd[4] && img_speed && img_tactics);
            int stops = 0;
            for (const auto& e : plat::headless::audio_log())
                if (e.what == plat::headless::audio_event::STOP) {
                    ++stops;
                    EXPECT_NE(e.channel_id, 0);
                }
            EXPECT_EQ(stops, 2);
            game_action_queue->clear();
        }
}

class frame_drawing : public view_world {
protected:
    void SetUp() override {
        view_world::SetUp();
        // A plain green pitch picture of 4 x 4 tiles and the camera at the pitch picture's corner.
        for (auto& row : img_pitch)
            for (auto& img : row) img = cell_sheet(1, 1, 512, 512, [](int, int) { return 0x208020u; });
        // The ball: four rolling cells and the shadow cell at (32, 0), each its own colour.
        ball->img = cell_sheet(5, 1, 8, 8, [](int c, int) { return c == 4 ? 0x000000u : 0xF0F0F0u; });
        img_player_shadows[0] = cut_shadow_sheet(cell_sheet(8, 20, 50, 50, [](int, int) { return 0x000000u; }));
        for (auto& sp : sprites) (void)sp;
        sprites = {ball};  // players without sheets draw nothing; their shadows still show
        for (size_t s = 0; s < 2; ++s)
            for (size_t j = 1; j <= 16; ++j) player[s][j]->data[0] = t_data{-2000, -2000, 0, 0, 0};
    }
    // Draws the frame with the camera so that pitch point (0, 0) is screen (320, 200).
    void draw(t_match_mode& m) {
        vcamera_x[frame] = 846 - 320;
        vcamera_y[frame] = 918 - 200;
        m.render();
    }
    static uint32_t green() { return 0x208020u; }
};

TEST(shadow_sheets, EachCellKeepsTheRectangleItsShadowFills) {
    // A sheet of 3 x 2 cells of 50: cell (1, 0) holds a shadow from (7, 12) to (20, 30) with a
    // see-through hole, cell (2, 1) one pixel at its far corner, the rest nothing; a part-cell
    // at the right edge is left out.
    plat::image_ptr sheet = plat::create_image(170, 100, plat::IMG_MASKED);
    for (int y = 12; y <= 30; ++y)
        for (int x = 7; x <= 20; ++x)
            if (x != 10 || y != 20) sheet->frame->write(50 + x, y, 0xFF404040u);
    sheet->frame->write(149, 99, 0xFF101010u);
    t_shadow_sheet_ptr cut = cut_shadow_sheet(sheet);
    ASSERT_TRUE(cut);
    EXPECT_EQ(std::make_pair(cut->columns, cut->rows), std::make_pair(3, 2));
    EXPECT_EQ(cut->cell(3, 0), nullptr);
    EXPECT_EQ(cut->cell(0, -1), nullptr);
    for (auto [cx, cy] : {std::pair{0, 0}, {2, 0}, {0, 1}, {1, 1}}) EXPECT_FALSE(cut->cell(cx, cy)->img) << cx << cy;
    const t_shadow_cell& a = *cut->cell(1, 0);
    ASSERT_TRUE(a.img);
    EXPECT_EQ(std::make_tuple(a.x, a.y, a.img->width(), a.img->height()), std::make_tuple(7, 12, 14, 19));
    EXPECT_EQ(a.img->frame->read(0, 0), 0xFF404040u);
    EXPECT_EQ(a.img->frame->read(3, 8), 0u);
    const t_shadow_cell& b = *cut->cell(2, 1);
    ASSERT_TRUE(b.img);
    EXPECT_EQ(std::make_tuple(b.x, b.y, b.img->width(), b.img->height()), std::make_tuple(49, 49, 1, 1));
    EXPECT_EQ(cut_shadow_sheet(nullptr), nullptr);
}

TEST_F(frame_drawing, OriginShadowsByDayAndNight) {
    t_match_mode m;
    ball->data[0] = t_data{40, 20, 0, 0, 0};
    draw(m);
    // The ball on the grass: its 8 x 8 shadow cell's corner at (x - 1, y - 3), drawn at 0.75; the
    // ball's own cell at (x - 3, y - 6) covers all of it but the last two columns and rows.
    const uint32_t day = 0x082008;  // green under black at 0.75
    EXPECT_EQ(at(320 + 46, 200 + 24), day);
    EXPECT_EQ(at(320 + 45, 200 + 22), day);
    EXPECT_EQ(at(320 + 44, 200 + 21), 0xF0F0F0u);
    EXPECT_EQ(at(320 + 47, 200 + 24), green());
    EXPECT_EQ(at(320 + 46, 200 + 25), green());
    // Raised 20 px: 13 px right and 9.2 down, and the ball itself 20 px up from its shadow.
    ball->data[0].z = 20;
    draw(m);
    EXPECT_EQ(at(320 + 39 + 13, 200 + 17 + 9), day);
    EXPECT_EQ(at(320 + 38 + 13, 200 + 17 + 9), green());
    EXPECT_EQ(at(320 + 37, 200 + 14 - 20), 0xF0F0F0u);
    // A player's shadow cell at (x - 24, y - 34), a goalkeeper's from the keeper sheets.
    player[0][5]->data[0] = t_data{-100, 100, 0, 0, 0};
    img_keeper_shadows[0] = cut_shadow_sheet(cell_sheet(8, 20, 50, 50, [](int, int) { return 0xFFFFFFu; }));
    player[1][1]->data[0] = t_data{100, 100, 0, 0, 0};
    draw(m);
    EXPECT_EQ(at(320 - 124, 200 + 66), day);
    EXPECT_EQ(at(320 - 125, 200 + 66), green());
    EXPECT_EQ(at(320 + 76, 200 + 66), 0xC7DFC7u);  // white at 0.75 over green
    // Bench players have shadows too; reserves (slot 17 on) are never drawn.
    player[0][16]->data[0] = t_data{-200, -100, 0, 0, 0};
    draw(m);
    EXPECT_EQ(at(320 - 224, 200 - 134), day);

    // At night four shadows at 0.3, one per floodlight, from sheets 0 to 3.
    match_settings->time = 1;
    for (size_t k = 1; k < 4; ++k) img_player_shadows[k] = img_player_shadows[0];
    player[0][5]->data[0] = t_data{-2000, -2000, 0, 0, 0};
    player[1][1]->data[0] = t_data{-2000, -2000, 0, 0, 0};
    player[0][16]->data[0] = t_data{-2000, -2000, 0, 0, 0};
    ball->data[0] = t_data{0, 0, 100, 0, 0};
    draw(m);
    const uint32_t night = 0x165916;  // green under black at 0.3
    EXPECT_EQ(at(320 - 1 + 65, 200 - 3 + 46), night);
    EXPECT_EQ(at(320 - 5 - 65, 200 - 3 + 46), night);
    EXPECT_EQ(at(320 - 5 - 65, 200 - 7 - 46), night);
    EXPECT_EQ(at(320 - 1 + 65, 200 - 7 - 46), night);
    EXPECT_EQ(at(320 - 1 + 65 - 1, 200 - 3 + 46), green());
}

TEST_F(frame_drawing, CrowdByRankAndOnlyWithATile) {
    img_crowd[0] = cell_sheet(1, 1, 4, 4, [](int, int) { return 0xFF0000u; });
    img_crowd[4] = cell_sheet(1, 1, 4, 4, [](int, int) { return 0x0000FFu; });
    // Members at picture pixels, drawn at pitch (x - 846, y - 918).
    crowd_list = {t_crowd{846 + 10, 918 + 10, 0, 2}, t_crowd{846 + 20, 918 + 10, 4, 3},
                  t_crowd{846 + 30, 918 + 10, 5, 0}, t_crowd{846 + 40, 918 + 10, -1, 0}};
    crowd_limit = 2;
    t_match_mode m;
    draw(m);
    EXPECT_EQ(at(330, 210), 0xFF0000u);
    EXPECT_EQ(at(340, 210), green());  // rank 3 above the limit
    EXPECT_EQ(at(350, 210), green());  // no such tile: passed over
    EXPECT_EQ(at(360, 210), green());
}

TEST_F(frame_drawing, BallOverTheBottomGoalAndTheJumpers) {
    img_goal_btm = cell_sheet(1, 1, 144, 60, [](int, int) { return 0x404040u; });
    img_jumper = cell_sheet(1, 1, 4, 4, [](int, int) { return 0xFFFF00u; });
    t_match_mode m;
    struct row {
        float y, z;
        bool ball_over_goal, top_jumpers, bottom_jumpers;
    };
    // The ball's sprite cell is at (x - 3, y - z - 6); the goal covers -72..71 from y 604.
    for (const row& r :
         {row{660, 0, false, false, true}, row{670, 0, true, false, true}, row{641, 34, true, false, true},
          row{684, 0, true, false, false}, row{-685, 0, false, true, true}, row{-684, 0, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "y " << r.y << " z " << r.z);
        ball->data[0] = t_data{0, r.y, r.z, 0, 0};
        vcamera_x[0] = 846 - 320;
        vcamera_y[0] = static_cast<int32_t>(918 + r.y) - 200;
        m.render();
        const int by = 200 - static_cast<int>(r.z) - 6 + 2;
        if (r.y > 600) {
            EXPECT_EQ(at(320, by) == 0xF0F0F0u, r.ball_over_goal);
        }
        const int top = 200 + static_cast<int>(-724 - r.y), bottom = 200 + static_cast<int>(644 - r.y);
        if (top >= 0 && top < 400) {
            EXPECT_EQ(at(320 - 92, top) == 0xFFFF00u, r.top_jumpers);
        }
        if (bottom >= 0 && bottom < 400) {
            EXPECT_EQ(at(320 + 92, bottom) == 0xFFFF00u, r.bottom_jumpers);
        }
    }
}

TEST_F(frame_drawing, RainAndSnowReseedEveryFrameEvenWithoutParticles) {
    t_match_mode m;
    struct row {
        int32_t effect, intensity, draws_per_particle, particles;
    };
    for (const row& r :
         {row{1, 0, 3, 0}, row{1, 2, 3, 80}, row{2, 0, 3, 0}, row{2, 1, 3, 30}, row{0, 2, 0, 0}, row{3, 2, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "weather " << r.effect << " intensity " << r.intensity);
        match_settings->weather_effect = r.effect;
        match_settings->weather_intensity = r.intensity;
        plat::rnd_seed(12345);
        const int32_t untouched = plat::rnd_int(0, 1000000);
        plat::rnd_seed(12345);
        draw(m);
        const int32_t after = plat::rnd_int(0, 1000000);
        if (r.effect == 1 || r.effect == 2) {
            plat::rnd_seed(1);
            for (int k = 0; k < r.particles * r.draws_per_particle; ++k) plat::rnd_int(0, 1);
            EXPECT_EQ(after, plat::rnd_int(0, 1000000));
        } else {
            EXPECT_EQ(after, untouched);
        }
        EXPECT_EQ(weather_particles().size(), static_cast<size_t>(r.particles));
        // A run without drawing leaves the generator exactly as a drawn frame does.
        plat::rnd_seed(12345);
        frame_side_effects();
        const int32_t headless = plat::rnd_int(0, 1000000);
        EXPECT_EQ(headless, after);
    }
}

TEST_F(frame_drawing, RainDropsShowOnlyLateInTheirFall) {
    // Each rain cell is transparent but for its pixel (15, 15), in a colour of its own.
    const uint32_t colours[4] = {0xFF0000u, 0x0000FFu, 0xFFFFFFu, 0xFFFF00u};
    img_rain = plat::create_image(120, 30, plat::IMG_MASKED);
    for (int c = 0; c < 4; ++c) img_rain->frame->write(30 * c + 15, 15, OPAQUE | colours[c]);
    match_settings->weather_effect = 1;
    match_settings->weather_intensity = 1;
    frame_side_effects();
    const t_particle q = weather_particles().front();
    auto at_six_tenths = [](uint32_t c) {  // the drop at opacity 0.6 over the grass
        auto ch = [](uint32_t m, uint32_t d) { return (m * 153 + d * 102 + 127) / 255; };
        const uint32_t g = 0x208020u;
        return ch(c >> 16 & 255, g >> 16 & 255) << 16 | ch(c >> 8 & 255, g >> 8 & 255) << 8 | ch(c & 255, g & 255);
    };
    t_match_mode m;
    struct row {
        int32_t t;
        int cell;  // -1: not drawn in this frame
    };
    for (const row& r : {row{153, -1}, row{154, 0}, row{170, 0}, row{171, 1}, row{341, 1}, row{342, 2}, row{460, 2},
                         row{461, 3}, row{511, 3}}) {
        // The frame that gives the first drop the phase t, and the camera that puts its cell's
        // marked pixel in copy (1, 1) of the pattern at screen (300, 200).
        frame = ((r.t - q.phase) % 512 + 512) % 512;
        const int32_t px = ((q.rx + 256 - F2Int(static_cast<float>(frame) / 12.0f)) % 256 + 256) % 256;
        const int32_t py = (q.ry + 4 * (frame / 12)) % 512;
        vcamera_x[frame] = px + 15 - 300;
        vcamera_y[frame] = py + 15 - 200;
        m.render();
        EXPECT_EQ(at(300, 200), r.cell < 0 ? green() : at_six_tenths(colours[r.cell])) << "phase " << r.t;
    }
}

TEST_F(frame_drawing, ScorerLineBlinksAndTheMessageLastsItsTime) {
    if (!in_build_folder::has_match_art()) GTEST_SKIP() << "no generated pictures in " << TOVU_BUILD_DIR;
    {
        in_build_folder folder;
        load_ucode_table(10);
        img_ucode10g = load_image("images", "ucode_10.png", IMG_FLAG_MASKED, MASK_BLUE);
    }
    t_match_mode m;
    m.display_time = 0;
    m.display_goal_scorer = 1;
    ball->owner_last = player[0][9];
    auto line_drawn = [] {
        for (int x = 10; x < 60; ++x)
            for (int y = 1; y < 12; ++y)
                if (at(x, y) != green()) return true;
        return false;
    };
    struct row {
        int32_t frame;
        bool shown;
    };
    for (const row& r :
         {row{0, false}, row{80, false}, row{81, true}, row{159, true}, row{160, false}, row{241, true}}) {
        frame = r.frame;
        draw(m);
        EXPECT_EQ(line_drawn(), r.shown) << r.frame;
    }
    // Without a last toucher there is no line to show.
    ball->owner_last.reset();
    frame = 100;
    draw(m);
    EXPECT_FALSE(line_drawn());

    // The message: drawn until the first frame whose previous clock reading is more than 1200 ms
    // after it was set; that frame still shows it and clears it.
    m.display_goal_scorer = 0;
    now = plat::millisecs();
    message = u"HELLO";
    message_timer = now;
    auto message_drawn = [] {
        for (int x = 280; x < 360; ++x)
            for (int y = 1; y < 12; ++y)
                if (at(x, y) != green()) return true;
        return false;
    };
    int frames_shown = 0;
    for (int k = 0; k < 60; ++k) {
        draw(m);
        if (message_drawn()) ++frames_shown;
        plat::headless::advance_ms(25);
    }
    // Set with the clock of the frame before: 49 frames later the previous reading is 1225 ms on.
    EXPECT_EQ(frames_shown, 51);
    EXPECT_TRUE(message.empty());
    EXPECT_EQ(now, plat::millisecs() - 25);
}

TEST_F(frame_drawing, StatisticsOnlyWhileTheCameraRests) {
    t_match_mode m;
    m.display_statistics = 1;
    // (500, 80) lies in the first row band at 640 x 400.
    camera->vx = 0.00001f;
    draw(m);
    EXPECT_EQ(at(500, 80), green());
    camera->vx = 0.000001f;
    draw(m);
    EXPECT_NE(at(500, 80), green());
}

TEST_F(frame_drawing, NoMousePointerOverTheMatch) {
    // The menus draw their pointer where the mouse is when the mouse is on; a match never does.
    const int32_t mouse_was = settings.mouse_enabled;
    const auto saved_mouse = mouse;
    settings.mouse_enabled = 1;
    mouse = std::make_shared<t_mouse>();
    mouse->x = 100;
    mouse->y = 100;
    img_arrow = cell_sheet(1, 1, 12, 19, [](int, int) { return 0xFF0000u; });
    t_match_mode m;
    m.display_time = 0;
    draw(m);
    EXPECT_EQ(at(100, 100), green());
    EXPECT_EQ(at(105, 110), green());
    img_arrow.reset();
    mouse = saved_mouse;
    settings.mouse_enabled = mouse_was;
}

TEST_F(frame_drawing, WindVaneCellIsDirectionAcrossAndSpeedDown) {
    img_wind = cell_sheet(8, 2, 30, 30, cell_colour);
    t_match_mode m;
    m.display_time = 0;
    struct row {
        int32_t speed, dir;
        bool shown;
    };
    for (const row& r : {row{1, 0, true}, row{2, 5, true}, row{1, 7, true}, row{0, 3, false}}) {
        wind->speed = r.speed;
        wind->dir = r.dir;
        draw(m);
        EXPECT_EQ(at(640 - 50, 20), r.shown ? cell_colour(r.dir, r.speed - 1) : green()) << r.speed << " " << r.dir;
        EXPECT_EQ(at(640 - 21, 49), r.shown ? cell_colour(r.dir, r.speed - 1) : green());
    }
    m.display_wind_vane = 0;
    wind->speed = 2;
    draw(m);
    EXPECT_EQ(at(640 - 50, 20), green());
}

TEST_F(frame_drawing, ReplayMarkTurnsWithTheRingAndTheSpeedCellShowsWhileSteering) {
    img_replay = cell_sheet(16, 2, 40, 46, cell_colour);
    img_speed = cell_sheet(3, 3, 29, 29, cell_colour);
    frame = 500;
    t_match_replay r;
    struct row {
        int32_t frame;
        int col, line;
    };
    for (const row& q : {row{0, 0, 0}, row{12 * 17, 1, 1}, row{12 * 31 + 11, 15, 1}, row{12 * 32, 0, 0}}) {
        frame = q.frame;
        draw(r);
        EXPECT_EQ(at(34, 28), cell_colour(q.col, q.line)) << q.frame;
        EXPECT_EQ(at(73, 73), cell_colour(q.col, q.line)) << q.frame;
        EXPECT_EQ(at(640 - 50, 400 - 50), green());
    }
    r.advanced = 1;
    r.speedx = 2;
    r.speedy = 0;
    draw(r);
    EXPECT_EQ(at(640 - 50, 400 - 50), cell_colour(2, 0));
    EXPECT_EQ(at(640 - 22, 400 - 22), cell_colour(2, 0));
}

}  // namespace
}  // namespace view_test

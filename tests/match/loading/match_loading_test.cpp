// The match loading screen: the display switch and its fall-back, the progress bar, whole
// loadings at every resolution under every light and weather, the hand-over to the walk-out,
// and the final steps (crowd limit, shadows, sounds) with their messages.
#include "match/loading/match_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/constants.h"
#include "core/lib_image.h"
#include "core/t_game.h"
#include "core/t_game_action_queue.h"
#include "loading_fixture.h"
#include "match/loading/match_assets.h"
#include "match/loading/match_world_setup.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_coach.h"
#include "match/sim/t_flagpost.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_sound.h"
#include "model/data_kit_colors.h"
#include "model/png_test_util.h"
#include "platform/headless.h"
#include "platform/video.h"

namespace {

namespace fs = std::filesystem;
using loading_test::kBuild;
using loading_test::loading_files;
using loading_test::loading_world;
using loading_test::make_team;

constexpr uint32_t OPAQUE = 0xFF000000u;
constexpr uint32_t BLUE = 0xFF0000FFu, YELLOW = 0xFFFFFF00u, BLACK = 0xFF000000u;

const std::array<std::array<int32_t, 2>, 8> kSizes{
    {{640, 400}, {640, 480}, {800, 600}, {1024, 768}, {1280, 960}, {1280, 1024}, {1600, 1200}, {1680, 1050}}};

void fill_graphics_modes() {
    for (size_t k = 0; k < 8; ++k) graphics_mode[k] = {kSizes[k][0], kSizes[k][1], 1};
}

using display_switch = loading_world;

TEST_F(display_switch, FullScreenOrWindowFallingBackToAWindowOfTheSameSize) {
    fill_graphics_modes();
    struct row {
        int32_t gr_mode, full_screen;
        bool full_opens;
        std::vector<std::array<int32_t, 4>> asked;
    };
    const std::vector<row> rows = {
        {3, 1, true, {{1024, 768, 32, 60}}},
        {3, 0, true, {{1024, 768, 0, 60}}},
        {7, 1, false, {{1680, 1050, 32, 60}, {1680, 1050, 0, 60}}},  // no such full screen: a window
        {0, 0, true, {{640, 400, 0, 60}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.gr_mode << " " << r.full_screen);
        settings.gr_mode = r.gr_mode;
        settings.full_screen = r.full_screen;
        std::vector<std::array<int32_t, 4>> asked;
        open_match_display([&](int32_t w, int32_t h, int32_t depth, int32_t hz) {
            asked.push_back({w, h, depth, hz});
            return depth == 0 || r.full_opens;
        });
        EXPECT_EQ(asked, r.asked);
        EXPECT_EQ(std::make_tuple(screen_w, screen_h), std::make_tuple(kSizes[r.gr_mode][0], kSizes[r.gr_mode][1]));
    }
    // Opened for real, the surface has the match's size; with no display at all the match stops.
    settings.gr_mode = 5;
    open_match_display(plat::try_open_surface);
    EXPECT_EQ(std::make_tuple(plat::surface_width(), plat::surface_height()), std::make_tuple(1280, 1024));
    settings.full_screen = 1;
    EXPECT_EXIT(open_match_display([](int32_t, int32_t, int32_t, int32_t) { return false; }),
                testing::ExitedWithCode(255), "Cannot open the match display at 1280 x 1024");
}

using progress_bar = loading_world;

TEST_F(progress_bar, FillCountsTeamOnesPlacesOnFromTeamZerosSquad) {
    // Squads of 22 and a bench of 5: the bar stops at 93 %.
    team[0] = make_team(22);
    team[1] = make_team(22);
    std::vector<int32_t> p;
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t j = 1; j <= 16; ++j) p.push_back(loading_progress(side, j));
    EXPECT_EQ(std::vector<int32_t>(p.begin(), p.begin() + 4), (std::vector<int32_t>{2, 4, 6, 9}));
    EXPECT_EQ(p[15], 36);
    EXPECT_EQ(p[16], 52);
    EXPECT_EQ(p[31], 86);
    // Squads of 16: it ends full.
    team[0] = make_team(16);
    team[1] = make_team(16);
    EXPECT_EQ(loading_progress(1, 16), 100);

    // At 1024 x 768 the bar lies at x 256, y 380.16, 512 by 7.68; p = 50 fills 128 px in the
    // first pass and 384 in the second.
    plat::open_surface(1024, 768);
    plat::set_tint(255, 0, 0);
    plat::draw_rect(0, 0, 1024, 768);
    draw_progress_frame(-1);  // the empty bar on a black screen
    EXPECT_EQ(plat::frame_pixel(256, 384), BLUE);
    EXPECT_EQ(plat::frame_pixel(10, 10), BLACK);
    for (float fill : {128.0f, 384.0f}) {
        draw_progress_frame(fill);
        const int32_t end = static_cast<int32_t>(256 + fill);
        EXPECT_EQ(plat::frame_pixel(256, 384), YELLOW);
        EXPECT_EQ(plat::frame_pixel(end - 1, 384), YELLOW);
        EXPECT_EQ(plat::frame_pixel(end, 384), BLUE);
        EXPECT_EQ(plat::frame_pixel(767, 384), BLUE);
        EXPECT_EQ(plat::frame_pixel(768, 384), BLACK);
        EXPECT_EQ(plat::frame_pixel(255, 384), BLACK);
        EXPECT_EQ(plat::frame_pixel(300, 376), BLACK);
        EXPECT_EQ(plat::frame_pixel(300, 390), BLACK);
    }
}

// Whole loadings of two squads of 16 on a headless surface, as the game makes them.
class whole_loading : public loading_files {
protected:
    void SetUp() override {
        loading_files::SetUp();
        if (dir.empty()) return;
        fill_graphics_modes();
        game_action_queue = std::make_shared<t_game_action_queue>();
        debug = 0;
        plat::rnd_seed(5);
    }
    void TearDown() override {
        game_action_queue.reset();
        loading_files::TearDown();
    }

    // Read pixel by pixel: the match keeps its sheets one byte a pixel.
    static bool has(const plat::image_ptr& img, int32_t colour) {
        const plat::pixmap& pm = *img->frame;
        for (int y = 0; y < pm.height; ++y)
            for (int x = 0; x < pm.width; ++x)
                if (pm.read(x, y) == (OPAQUE | static_cast<uint32_t>(colour))) return true;
        return false;
    }
};

TEST_F(whole_loading, EveryResolutionLightAndWeather) {
    // Each resolution once, the lights, weathers and pitch types taken in turn with them (the
    // snow ball's pitches among them); every pitch under every light is in the next test.
    team[1]->kit = 1;  // the away side plays in its second kit
    const int32_t pitches[8] = {7, 0, 4, 8, 1, 2, 5, 3};
    for (int32_t k = 0; k < 8; ++k) {
        const int32_t light = k % 3;
        SCOPED_TRACE(testing::Message() << "size " << k << " light " << light << " weather " << k % 4);
        settings.gr_mode = k;
        settings.full_screen = k % 2;
        const int32_t pitch = pitches[k];
        match_settings->pitch_type = pitch;
        match_settings->time = light == 2 ? 1 : 0;
        match_settings->sky = light == 1 ? 1 : 0;
        match_settings->weather_effect = k % 4;
        match_settings->weather_intensity = 1 + k % 2;
        const int before = plat::present_count();
        MatchLoading loading;

        EXPECT_EQ(std::make_tuple(plat::surface_width(), plat::surface_height()),
                  std::make_tuple(kSizes[k][0], kSizes[k][1]));
        // Frame A, then one frame a player in each of the two passes.
        EXPECT_EQ(plat::present_count() - before, 1 + 4 * 16);
        EXPECT_EQ(plat::frame_pixel(screen_w / 4 + 1, screen_h / 2 - 1), YELLOW);
        EXPECT_EQ(grass->grass_type, pitch);
        // Every picture of the match is there, the sheets in the kits worn.
        for (const auto& row : img_pitch)
            for (const auto& tile : row) ASSERT_TRUE(tile);
        ASSERT_TRUE(player[0][2]->img && player[1][2]->img && player[1][1]->img && player[0][5]->hair);
        // Players of one hair cut, colour and skin wear one hair sheet between them.
        for (const auto& a : player[0])
            for (const auto& b : player[1])
                if (a && b && a->hair && b->hair && a->ht == b->ht && a->hc == b->hc && a->sk == b->sk) {
                    EXPECT_EQ(a->hair, b->hair);
                }
        EXPECT_TRUE(has(player[0][2]->img, kit_color[5][0]));
        EXPECT_TRUE(has(player[1][2]->img, kit_color[13][0]));
        EXPECT_FALSE(has(player[1][2]->img, kit_color[12][0]));
        for (const auto& s : sprites) {
            if (s == ball || std::find(player[0].begin(), player[0].end(), s) != player[0].end() ||
                std::find(player[1].begin(), player[1].end(), s) != player[1].end())
                continue;
            EXPECT_TRUE(s->img);  // goal pieces, flags, coaches
        }
        EXPECT_TRUE(ball->img && img_goal_btm && img_jumper && img_replay && img_speed && img_keeper_cd);
        EXPECT_TRUE(img_time && img_score && img_number && img_ucode10g && img_ucode14g && img_tactics);
        EXPECT_TRUE(team[0]->clnf && team[1]->clnf);
        EXPECT_FALSE(crowd_list.empty());
        EXPECT_TRUE(img_player_shadows[0] && img_keeper_shadows[0]);
        if (match_settings->time == 1) {
            EXPECT_TRUE(img_player_shadows[3] && img_keeper_shadows[3]);
        }
        const plat::image_ptr weather[4] = {img_wind, img_rain, img_snow, img_fog};
        EXPECT_TRUE(weather[k % 4]);
        ASSERT_TRUE(sound && sound->crowd && sound->endgame && comm_corner[5] && chn_comm && channel->endgame);
        EXPECT_TRUE(plat::channel_playing(channel->crowd));
        // The loading ends with nothing queued; its first update hands over to the walk-out.
        EXPECT_TRUE(game_action_queue->empty());
        for (auto& side : img_player_shadows) side.reset();
        for (auto& side : img_keeper_shadows) side.reset();
    }
}

TEST_F(whole_loading, EveryPitchByDayUnderCloudAndAtNight) {
    // The world and the pitch's palette as the loading chooses them; the centre spot shows the
    // line colour of the palette file of that pitch and light. (The whole pitch is loaded by the
    // loadings above: every tile takes the same palette file.)
    const char* words[9] = {"frozen", "muddy", "wet", "soft", "normal", "dry", "hard", "snowed", "white"};
    const char* lights[3] = {"_sunny.pal", "_cloudy.pal", "_night.pal"};
    screen_w = 1280;
    screen_h = 960;
    for (int32_t pitch = 0; pitch < 9; ++pitch)
        for (int32_t light = 0; light < 3; ++light) {
            SCOPED_TRACE(testing::Message() << words[pitch] << lights[light]);
            match_settings->pitch_type = pitch;
            match_settings->time = light == 2 ? 1 : 0;
            match_settings->sky = light == 1 ? 1 : 0;
            match_settings->weather_effect = 3;
            set_up_match_world();
            const std::string path = pitch_palette_path(grass->grass_type, match_settings->time, match_settings->sky);
            EXPECT_EQ(path, std::string("images/stadium/palettes/") + words[pitch] + lights[light]);
            plat::image_ptr centre = load_pitch_tile(1, 1, path);
            std::ifstream pal(path);
            std::string line;
            for (int i = 0; i < 3 + 4; ++i) std::getline(pal, line);  // header lines, entries 0..3
            int r = 0, g = 0, b = 0;
            pal >> r >> g >> b;  // entry 4: the lines
            EXPECT_EQ(centre->frame->read(846 - 512, 918 - 512), OPAQUE | static_cast<uint32_t>(r << 16 | g << 8 | b));
        }
}

// A game whose mode 31 is the real loading and whose walk-out (36) counts its constructions.
class loading_game : public t_game {
public:
    loading_game() : t_game(bare_t{}) {}
    t_game_mode_ptr new_mode(int32_t mode) override {
        if (mode == 31) return std::make_shared<MatchLoading>();
        if (mode == 36) ++walk_outs;
        return std::make_shared<t_game_mode>();
    }
    int walk_outs = 0;
};

TEST_F(whole_loading, HandsOverToTheWalkOutOnce) {
    auto g = std::make_shared<loading_game>();
    game = g;
    plat::open_surface(1024, 768);
    game_action_queue->push(ACTION_SET_MODE, 31);
    for (int i = 0; i < 4; ++i) g->run_frame();
    EXPECT_EQ(g->walk_outs, 1);
    EXPECT_EQ(g->fg_mode_number, 36);
    game.reset();
}

TEST_F(whole_loading, DebugReadOutBeforeTheBar) {
    debug = 1;
    settings.gr_mode = 3;
    memline = 7;
    const int before = plat::present_count();
    MatchLoading loading;
    EXPECT_EQ(memline, 1);  // one line written, from the top
    EXPECT_EQ(plat::present_count() - before, 2 + 1 + 4 * 16);
    debug = 0;
}

using final_steps = loading_files;

TEST_F(final_steps, CrowdLimitByMatchKindAndOrderOfTheTeams) {
    struct row {
        int32_t home_price, away_price, status, limit;
    };
    // Ratings: price / 5 averaged over the first eleven; the second team counts two thirds.
    const std::vector<row> rows = {
        {0, 0, 1, 0},   {0, 0, 2, 1},   {49, 49, 1, 9}, {49, 49, 2, 10},
        {45, 15, 1, 5}, {15, 45, 1, 7}, {45, 15, 2, 6}, {15, 45, 2, 8},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.home_price << " " << r.away_price << " " << r.status);
        auto home = make_team(16, 0, 5, r.home_price);
        auto away = make_team(16, 0, 5, r.away_price);
        EXPECT_EQ(match_crowd_limit(*home, *away, r.status), r.limit);
    }
}

TEST_F(final_steps, ShadowSheetsByDayAndNight) {
    using files = std::vector<std::array<std::string, 2>>;
    const std::string s = "images/player/shadows/";
    EXPECT_EQ(shadow_files(0), (files{{s + "player_0.png", s + "keeper_0.png"}}));
    const files night = {{s + "player_0.png", s + "keeper_0.png"},
                         {s + "player_1.png", s + "keeper_1.png"},
                         {s + "player_2.png", s + "keeper_2.png"},
                         {s + "player_3.png", s + "keeper_3.png"}};
    EXPECT_EQ(shadow_files(1), night);

    // Loaded: by day in the darker shade, at night in the lighter; the ball's shadow follows.
    set_up_match(team[0], team[1], 3);
    grass->sha1 = 0x123456;
    grass->sha2 = 0x654321;
    for (int32_t time : {0, 1}) {
        SCOPED_TRACE(time);
        match_settings->time = time;
        ball->img = load_image("images", "ball.png", 9, 0x00F700);
        const int32_t shade = time == 0 ? 0x654321 : 0x123456;
        img_player_shadows.fill(nullptr);
        img_keeper_shadows.fill(nullptr);
        load_shadows();
        const size_t loaded = time == 0 ? 1 : 4;
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(static_cast<bool>(img_player_shadows[k]), k < loaded);
            EXPECT_EQ(static_cast<bool>(img_keeper_shadows[k]), k < loaded);
        }
        std::set<uint32_t> colours;
        for (const t_shadow_cell& cell : img_player_shadows[0]->cells)
            if (cell.img) colours.insert(cell.img->frame->pixels.begin(), cell.img->frame->pixels.end());
        EXPECT_TRUE(colours.count(OPAQUE | static_cast<uint32_t>(shade)));
        EXPECT_FALSE(colours.count(OPAQUE | 0x404040u));
        std::set<uint32_t> ball_colours(ball->img->frame->pixels.begin(), ball->img->frame->pixels.end());
        EXPECT_TRUE(ball_colours.count(OPAQUE | 0x123456u));
        EXPECT_EQ(ball_colours.count(OPAQUE | 0x654321u), time == 0 ? 1u : 0u);
        EXPECT_FALSE(ball_colours.count(OPAQUE | 0x005200u) || ball_colours.count(OPAQUE | 0x001800u));
    }
}

TEST_F(final_steps, MissingFilesStopWithTheirNames) {
    // Copies of the build's sounds and shadows, one of them then taken away.
    fs::remove("sfx");
    fs::copy(kBuild / "sfx", "sfx", fs::copy_options::recursive);
    set_up_match(team[0], team[1], 3);
    match_settings->commentary = 0;  // the samples are loaded all the same
    fs::remove("sfx/commentary/104.ogg");
    EXPECT_EXIT(load_match_sounds(), testing::ExitedWithCode(255), "File not found: sfx/commentary/104.ogg");
    fs::remove("sfx/chant.ogg");
    EXPECT_EXIT(load_match_sounds(), testing::ExitedWithCode(255), "File not found: sfx/chant.ogg");
    { std::ofstream("sfx/chant.ogg") << "no sound"; }
    EXPECT_EXIT(load_match_sounds(), testing::ExitedWithCode(255), "Error while loading: sfx/chant.ogg");

    fs::remove("images");
    fs::copy(kBuild / "images", "images", fs::copy_options::recursive);
    fs::remove("images/player/shadows/keeper_2.png");
    match_settings->time = 0;
    load_shadows();  // by day sheet 2 is never read
    match_settings->time = 1;
    EXPECT_EXIT(load_shadows(), testing::ExitedWithCode(255), "File not found: images/player/shadows/keeper_2.png");
    fs::remove("images/keeper_cd.png");
    EXPECT_EXIT(set_up_match(team[0], team[1], 3), testing::ExitedWithCode(255),
                "File not found: images/keeper_cd.png");
}

TEST_F(final_steps, PicturesOfAnotherSizeStopWithTheirNames) {
    // A valid picture the drawing would cut into the wrong cells, in place of each picture whose
    // size the match relies on, stops the loading like a damaged one.
    fs::remove("images");
    fs::copy(kBuild / "images", "images", fs::copy_options::recursive);
    set_up_match(team[0], team[1], 3);
    match_settings->time = 1;  // every shadow sheet is read at night
    struct row {
        std::string file;
        int w, h;
    };
    const std::vector<row> rows = {
        {"images/stadium/generic_12.png", 256, 256},
        {player[0][1]->sheet_path(), 200, 500},  // the keeper's sheet at half size
        {player[0][2]->sheet_path(), 128, 320},
        {player[1][3]->hair_path(), 168, 209},
        {"images/ball.png", 32, 8},  // no shadow cell
        {"images/ucode_14.png", 1024, 369},
        {"images/player/shadows/player_3.png", 400, 960},
        {"images/player/shadows/keeper_0.png", 800, 2000},
        {"images/flagpost.png", 36, 30},  // one cell, no wind
        {"images/tactics.png", 82, 66},
    };
    auto put = [](const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file);
        std::ifstream in(r.file, std::ios::binary);
        const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(good.empty());
        put(r.file,
            png_test::indexed_png(r.w, r.h, {0x000000, 0x404040}, std::vector<uint8_t>(size_t(r.w) * size_t(r.h), 1)));
        EXPECT_EXIT(load_match_assets(), testing::ExitedWithCode(255), "Error while loading: " + r.file);
        put(r.file, good);
    }
    load_match_assets();  // the build's own pictures all fit
}

TEST_F(final_steps, ASquadWithEmptyPlacesLoads) {
    // Twelve players and a bench of five: places 13 to 16 are empty and never read.
    team[0] = make_team(12);
    loading_test::fill_line_ups();
    player[1][14].reset();
    settings.bench_size = 5;
    screen_w = 800;
    screen_h = 600;
    set_up_match_world(plat::rnd_int);
    load_match_assets();
    EXPECT_EQ(sprites.size(), 1u + 12u + 15u + 8u);
    EXPECT_TRUE(player[0][12]->img && player[0][12]->hair);
}

}  // namespace

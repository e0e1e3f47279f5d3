// Whole match frames from the generated pictures: the screen sizes of the options, day and night,
// rain, snow and fog (each frame kept byte for byte), the panels, the camera stopping at the pitch
// picture's edges, and a replay and a highlight drawn from the ring. With TOVU_SHOTS set, every
// frame is saved there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "match/view/t_match_replay.h"
#include "match/view/t_match_show_highlight.h"
#include "real_match.h"
#include "view_fixture.h"

namespace view_test {
namespace {

class match_frames : public view_world {
protected:
    void SetUp() override {
        view_world::SetUp();
        if (!in_build_folder::has_match_art()) GTEST_SKIP() << "no generated pictures in " << TOVU_BUILD_DIR;
        folder = std::make_unique<in_build_folder>();
        team[0].reset();
        team[1].reset();
    }
    void TearDown() override {
        folder.reset();
        coach = {};
        dictionary.reset();
        view_world::TearDown();
    }

    // Plays n ticks with the ball held at (bx, by, bz), the camera following it, and leaves the
    // ring at the last of them.
    static void follow(int n, float bx, float by, float bz) {
        for (int k = 0; k < n; ++k) {
            oldframe = frame;
            frame = (frame + 1) % 3072;
            place_open_play(frame, bx, by, bz);
            vcamera_x[frame] = static_cast<int32_t>(camera->updatex(1, 0, 0, 1));
            vcamera_y[frame] = static_cast<int32_t>(camera->updatey(1, 0, 0));
        }
    }
    // A new camera as match loading makes it, centred across the picture at its top, or already
    // over the point (bx, by) of the pitch.
    static void start_camera() {
        camera = std::make_shared<t_camera>();
        camera->x = static_cast<float>(static_cast<int32_t>(0.5 * (1700 - screen_w)));
        camera->y = 0;
        vcamera_x.fill(static_cast<int32_t>(camera->x));
        vcamera_y.fill(0);
    }
    static void start_camera(float bx, float by) {
        start_camera();
        camera->x = bx + 846 - screen_w / 2;
        camera->y = by + 918 - screen_h / 2;
    }
    static void shot(const std::string& name) {
        const char* dir = std::getenv("TOVU_SHOTS");
        if (!dir) return;
        std::filesystem::create_directories(dir);
        plat::save_png((std::filesystem::path(dir) / (name + ".png")).string(), plat::frame_buffer(), screen_w,
                       screen_h);
    }
    // A fingerprint of the whole frame buffer (64-bit FNV-1a over its bytes).
    static uint64_t pixels_hash() {
        const uint32_t* fb = plat::frame_buffer();
        uint64_t h = 14695981039346656037ull;
        for (size_t i = 0; i < static_cast<size_t>(screen_w) * static_cast<size_t>(screen_h); ++i)
            for (int shift = 0; shift < 32; shift += 8) {
                h ^= (fb[i] >> shift) & 255;
                h *= 1099511628211ull;
            }
        return h;
    }
    // The mean brightness of the screen, 0 to 255.
    static double brightness() {
        double sum = 0;
        for (int y = 0; y < screen_h; y += 4)
            for (int x = 0; x < screen_w; x += 4) {
                const uint32_t c = plat::frame_pixel(x, y);
                sum += ((c >> 16 & 255) + (c >> 8 & 255) + (c & 255)) / 3.0;
            }
        return sum / ((screen_h / 4) * (screen_w / 4));
    }
    std::unique_ptr<in_build_folder> folder;
};

TEST_F(match_frames, ScreenSizesLightsAndWeather) {
    struct row {
        const char* name;
        match_look look;
        float bx, by, bz;
        bool score, statistics;
        uint64_t pixels;  // the frame's fingerprint: it changes only when the drawing does, on purpose
    };
    const row rows[] = {
        {"640x400_day_wind", {640, 400, 0, 0, 4, 0, 2, 3}, 60, -120, 0, true, false, 0x8d6eca1667b57ef8},
        {"640x400_night_rain", {640, 400, 1, 0, 2, 1, 2, 0}, -200, 300, 30, false, false, 0xedbf38be8f95ede5},
        {"1024x768_day_cloudy_fog", {1024, 768, 0, 1, 3, 3, 2, 0}, 100, 200, 0, false, false, 0x4c9cb9eedd5a301f},
        {"1024x768_night_snow", {1024, 768, 1, 0, 7, 2, 2, 0}, 0, -500, 12, true, false, 0x84e3f973f293b443},
        {"1024x768_day_statistics", {1024, 768, 0, 0, 5, 0, 0, 0}, 0, 0, 0, false, true, 0x915efe041ff4aea1},
        {"1680x1050_day_rain", {1680, 1050, 0, 1, 1, 1, 1, 0}, 150, 420, 40, true, false, 0xb22bc114c8eb30c2},
        {"1680x1050_night_rain_strong", {1680, 1050, 1, 1, 1, 1, 2, 0}, -40, 90, 20, false, false, 0x2b9b01540c39e62d},
        {"1680x1050_night_fog_light", {1680, 1050, 1, 0, 4, 3, 1, 0}, 300, -200, 0, true, false, 0x4e71a685e028ce9b},
        {"1680x1050_night_wind", {1680, 1050, 1, 0, 6, 0, 1, 5}, -100, -380, 0, false, false, 0x8530277ad8ac956c},
        {"800x600_day_snow_light", {800, 600, 0, 1, 0, 2, 1, 0}, 250, 560, 0, true, false, 0x709ac0c84bf44a1b},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        load_pictured_match(r.look);
        start_camera(r.bx, r.by);
        stats[0]->goal = 2;
        stats[1]->goal = 1;
        stats[0]->poss = 300;
        stats[1]->poss = 250;
        score[0] = u"SOMEBODY 12,40";
        score[1] = u"ANOTHER 33";
        follow(300, r.bx, r.by, r.bz);
        team[0]->controlled = player[0][10];
        team[1]->controlled = player[1][7];
        ball->owner = player[0][10];
        match_status->timer = 65000;
        match_status->length = 180000;
        match_status->period = t_match_status::FIRST_HALF;
        t_match_mode m;
        m.display_score = r.score ? 1 : 0;
        m.display_statistics = r.statistics ? 1 : 0;
        m.display_ball_owner = 1;
        light = 247;
        camera->vx = camera->vy = 0;
        m.render();
        shot(r.name);
        // Byte for byte the frame the game has always drawn here.
        EXPECT_EQ(pixels_hash(), r.pixels) << std::hex << "0x" << pixels_hash();
        // The camera shows the ball: its ring position lies on the screen.
        EXPECT_EQ(out_of_screen(static_cast<int32_t>(r.bx), static_cast<int32_t>(r.by)), 0);
        const double b = brightness();
        EXPECT_GT(b, 20.0);
        EXPECT_LT(b, 235.0);
    }
}

TEST_F(match_frames, CameraStopsAtThePictureEdges) {
    struct row {
        int w, h;
        float bx, by;
        int32_t cam_x, cam_y;  // where the camera rests
        int32_t slack_y;       // short of a bound, the camera stops within 10 px of the ball
    };
    // Toward a corner flag: the touchline window across (below 1600 wide), the picture's edge
    // along; a low screen stops by the ball, short of the picture's bottom edge.
    for (const row& r : {row{640, 400, 510, 640, 796, 1358, 10}, row{1024, 768, -510, -640, 208, 0, 0},
                         row{1680, 1050, 510, -640, 20, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << r.w << "x" << r.h);
        load_pictured_match(match_look{r.w, r.h, 0, 0, 4, 0, 0, 0});
        start_camera();
        follow(5000, r.bx, r.by, 0);
        EXPECT_EQ(vcamera_x[frame], r.cam_x);
        EXPECT_NEAR(vcamera_y[frame], r.cam_y, r.slack_y);
        t_match_mode m;
        m.render();
        shot("corner_" + std::to_string(r.w) + "x" + std::to_string(r.h));
    }
}

TEST_F(match_frames, ReplayAndHighlightShowDrawFromTheRing) {
    load_pictured_match(match_look{1024, 768, 0, 0, 4, 0, 1, 2});
    start_camera();
    // The ball runs from midfield toward the top goal over the last 3072 ticks.
    for (int k = 0; k < 3072; ++k) {
        const float t = static_cast<float>(k) / 3072.0f;
        follow(1, 200.0f * t, -600.0f * t, 30.0f * std::sin(t * 6.0f));
    }
    const int32_t newest = frame;
    game_action_queue->clear();
    {
        t_match_replay r;
        for (int k = 0; k < 100; ++k) r.update();
        r.render();
        shot("replay_1024x768");
        EXPECT_EQ(frame, (newest + 1200) % 3072);
    }
    frame = newest;
    record_action();
    hl_recorded = 1;
    current_highlight = 0;
    testing::internal::CaptureStdout();
    t_match_show_highlight show;
    testing::internal::GetCapturedStdout();
    for (int k = 0; k < 128; ++k) show.update();
    show.render();
    shot("highlight_1024x768");
    EXPECT_EQ(show.position, 1536);
}

}  // namespace
}  // namespace view_test

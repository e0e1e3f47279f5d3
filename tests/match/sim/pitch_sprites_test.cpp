// The pitch sprites besides the player's own cells: the shirt-number mark, the coaches, the
// corner flags, and players drawn in depth order. Synthetic pictures whose cells each have their
// own colour show on the headless frame buffer which cell was drawn where.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "match/match_world.h"
#include "match/sim/t_coach.h"
#include "match/sim/t_flagpost.h"
#include "match/sim/t_wind.h"
#include "model/t_player.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/timing.h"
#include "platform/video.h"

namespace {

constexpr uint32_t backdrop = 0xFF000000u;

// The colour of cell k of a synthetic picture.
uint32_t cell_colour(int k) { return 0xFF000000u | uint32_t(0x20 + 8 * k) << 16 | uint32_t(k); }

// n cells of w x h side by side (rows of cells when rows > 1), each filled with its colour,
// cell (c, r) being number r * n + c.
plat::image_ptr cells(int n, int w, int h, int rows = 1) {
    auto img = plat::create_image(n * w, rows * h, plat::IMG_MASKED);
    auto pm = plat::lock_image(img);
    for (int y = 0; y < rows * h; ++y)
        for (int x = 0; x < n * w; ++x) pm->write(x, y, cell_colour((y / h) * n + x / w));
    plat::unlock_image(img);
    return img;
}

class pitch_sprites : public ::testing::Test {
protected:
    void SetUp() override {
        plat::init_headless();
        plat::open_surface(320, 240);
        clear();
    }
    void TearDown() override {
        img_number.reset();
        wind.reset();
        plat::shutdown();
    }
    static void clear() {
        plat::reset_draw_state();
        plat::set_cls_color(0, 0, 0);
        plat::cls();
    }
    // The cell whose colour the frame buffer shows at (x, y); -1 for the backdrop.
    static int cell_at(int x, int y) {
        const uint32_t p = plat::frame_pixel(x, y);
        return p == backdrop ? -1 : int(p & 0xFF);
    }
};

TEST_F(pitch_sprites, TheShirtNumberIsCentredAboveTheLivePositionWithNarrowOnes) {
    img_number = cells(10, 8, 10);
    struct mark {
        int32_t nr;
        int tens_x, units_x;  // -1: no tens digit
    };
    // X = Int(100.6 + 1) = 101.
    const mark cases[] = {{7, -1, 98}, {1, -1, 99}, {10, 95, 101}, {99, 94, 102}, {41, 95, 103}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nr);
        clear();
        t_player p;
        p.nr = c.nr;
        p.x = 100.6f;
        p.y = 200.9f;  // Y = Int(200.9 - 40 - 10.5) = 150
        p.z = 10.5f;
        p.data[0] = {0, 0, 0, 0, 1};  // the record is not used
        p.draw_number();
        const int units = c.nr % 10, tens = c.nr / 10;
        // Each digit is an 8 x 10 cell; the units are drawn last, over the tens.
        EXPECT_EQ(cell_at(c.units_x + 7, 150), units);
        EXPECT_EQ(cell_at(c.units_x + 7, 159), units);
        EXPECT_EQ(cell_at(c.units_x + 8, 150), -1);
        EXPECT_EQ(cell_at(c.units_x, 149), -1);
        EXPECT_EQ(cell_at(c.units_x, 160), -1);
        if (c.tens_x < 0) {
            EXPECT_EQ(cell_at(c.units_x, 155), units);
            EXPECT_EQ(cell_at(c.units_x - 1, 155), -1);
        } else {
            EXPECT_EQ(cell_at(c.tens_x, 155), tens);
            EXPECT_EQ(cell_at(c.tens_x - 1, 155), -1);
            EXPECT_EQ(cell_at(c.units_x - 1, 155), tens);
        }
    }
}

TEST_F(pitch_sprites, ACoachAnimatesHisStatusAndStandsUpWhenItRunsOut) {
    struct step {
        int32_t status, timer, fmx_before;
        int32_t clock_mod_400;  // picks the first or second cell of statuses 3 and 4
        int32_t fmx, status_after, timer_after;
    };
    const step cases[] = {
        {0, 0, 4, 0, 0, 0, 0},       {1, 0, 4, 300, 0, 1, 0},  {2, 5, 0, 0, 3, 2, 4},   {2, 1, 0, 0, 3, 1, 0},
        {3, 10, 0, 200, 1, 3, 9},    {3, 10, 0, 201, 2, 3, 9}, {3, 1, 0, 300, 2, 1, 0}, {4, 10, 0, 100, 4, 4, 9},
        {4, 500, 0, 399, 5, 4, 499}, {4, 1, 0, 0, 4, 1, 0},    {7, 3, 2, 0, 2, 7, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << " timer " << c.timer);
        const int32_t now_mod = plat::millisecs() % 400;
        plat::headless::advance_ms((c.clock_mod_400 - now_mod + 400) % 400);
        ASSERT_EQ(plat::millisecs() % 400, c.clock_mod_400);
        t_coach coach;
        coach.status = c.status;
        coach.timer = c.timer;
        coach.fmx = c.fmx_before;
        coach.update();
        EXPECT_EQ(coach.fmx, c.fmx);
        EXPECT_EQ(coach.fmy, 0);
        EXPECT_EQ(coach.status, c.status_after);
        EXPECT_EQ(coach.timer, c.timer_after);
    }
    // Status 3 with one tick left shows its animated cell once more, then cell 0.
    t_coach coach;
    coach.status = 3;
    coach.timer = 1;
    coach.update();
    EXPECT_NE(coach.fmx, 0);
    coach.update();
    EXPECT_EQ(coach.fmx, 0);
    EXPECT_EQ(coach.status, 1);
}

TEST_F(pitch_sprites, ACoachIsDrawnFromHisCellWithHisFeetAtTheGroundPoint) {
    t_coach coach;
    coach.img = cells(6, 29, 29);
    coach.x = -546;
    coach.y = -166;
    coach.fmx = 4;
    plat::set_origin(600, 200);  // the coach's corner lands at (41, 9)
    coach.draw(1234);
    EXPECT_EQ(cell_at(41, 9), 4);
    EXPECT_EQ(cell_at(69, 37), 4);
    EXPECT_EQ(cell_at(40, 9), -1);
    EXPECT_EQ(cell_at(70, 37), -1);
    EXPECT_EQ(cell_at(41, 38), -1);
    EXPECT_EQ(coach.get_y(0), -166);
}

TEST_F(pitch_sprites, ACornerFlagHangsStillWithoutWindAndFluttersTheWindsWayByTheRingIndex) {
    struct flutter {
        int32_t speed, dir, i, cell;
    };
    const flutter cases[] = {
        {0, 5, 0, 0},  {0, 5, 8, 0},  {1, 5, 0, 11},  {1, 5, 7, 11}, {1, 5, 8, 12}, {1, 5, 16, 11},   {2, 5, 3, 11},
        {2, 5, 4, 12}, {2, 5, 8, 11}, {2, 5, 12, 12}, {1, 0, 8, 2},  {2, 7, 4, 16}, {2, 7, 3071, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " dir " << c.dir << " tick " << c.i);
        clear();
        wind = std::make_shared<t_wind>();
        wind->speed = c.speed;
        wind->dir = c.dir;
        t_flagpost flag;
        flag.img = cells(17, 36, 30);
        flag.x = 510;
        flag.y = -640;
        plat::set_origin(-400, 700);  // the flag's corner lands at (92, 32)
        flag.draw(c.i);
        EXPECT_EQ(cell_at(92, 32), c.cell);
        EXPECT_EQ(cell_at(127, 61), c.cell);
        EXPECT_EQ(cell_at(91, 32), -1);
        EXPECT_EQ(cell_at(128, 61), -1);
    }
}

TEST_F(pitch_sprites, PlayersFurtherDownThePitchAreDrawnOverThoseAbove) {
    // Three keepers overlapping, listed out of depth order; the frame drawing's stable sort by
    // get_y puts the one lowest on the screen last.
    std::vector<std::shared_ptr<t_sprite>> list;
    const float ys[] = {110.0f, 100.0f, 104.0f};
    for (int k = 0; k < 3; ++k) {
        auto p = std::make_shared<t_player>();
        p->pt = ROLE_G;
        p->img = cells(8, 50, 50, 20);
        p->data[9] = {100.0f + 2.0f * k, ys[k], 0, k, 1};  // cell (k, 1): colour 8 + k
        list.push_back(p);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const std::shared_ptr<t_sprite>& a, const std::shared_ptr<t_sprite>& b) {
                         return a->get_y(9) < b->get_y(9);
                     });
    for (const auto& s : list) s->draw(9);
    // Cells: y 100 at (78, 66), y 104 at (80, 70), y 110 at (76, 76). Where all three overlap
    // the front one shows; above him the middle one, and at the top only the back one.
    EXPECT_EQ(cell_at(100, 100), 8);
    EXPECT_EQ(cell_at(80, 72), 10);
    EXPECT_EQ(cell_at(78, 67), 9);
}

}  // namespace

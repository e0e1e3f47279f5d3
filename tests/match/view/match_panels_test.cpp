// The match view's state and panels: the on-screen test, the depth order, the game minute, the
// clock digits, the score panel's geometry, the possession share, the statistics bands and the
// panel outline.
#include "match/view/match_panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "view_fixture.h"

namespace view_test {
namespace {

class panels : public view_world {};

TEST_F(panels, OutOfScreenBoundsAreInclusiveAndXComesFirst) {
    // 640 x 400 with the camera at (530, 700): the screen's left edge is pitch x -316, its top -218.
    vcamera_x[frame] = 530;
    vcamera_y[frame] = 700;
    struct row {
        int32_t x, y, out;
    };
    for (const row& r : {row{-316, 0, 0}, row{-317, 0, 1}, row{324, 0, 0}, row{325, 0, 1}, row{0, -218, 0},
                         row{0, -219, 1}, row{0, 182, 0}, row{0, 183, 1}, row{-317, 183, 1}}) {
        EXPECT_EQ(out_of_screen(r.x, r.y), r.out) << r.x << ", " << r.y;
    }
    // The ring entry of the current tick decides, not any other.
    frame = 9;
    EXPECT_EQ(out_of_screen(-316, 0), 1);
    EXPECT_EQ(mod_x, 7);
    EXPECT_EQ(mod_y, 4);
}

TEST_F(panels, DepthOrderUsesTheGroundYAndKeepsTiesInPlace) {
    auto& a = *player[0][2];
    auto& b = *player[0][3];
    a.data[frame].y = 90;
    ball->data[frame].y = 100;
    ball->data[frame].z = 60;  // height plays no part
    EXPECT_LT(y_compare(a, *ball), 0);
    auto goal_top = std::make_shared<t_sprite>();
    goal_top->y = -640;
    b.data[frame].y = -650;
    std::vector<std::shared_ptr<t_sprite>> list = {ball, player[0][2], goal_top, player[0][3]};
    auto tie = std::make_shared<t_sprite>();
    tie->y = 90;  // same key as player a, listed after him
    list.push_back(tie);
    std::stable_sort(list.begin(), list.end(), [](const auto& l, const auto& r) { return y_compare(*l, *r) < 0; });
    std::vector<t_sprite*> order;
    for (const auto& s : list) order.push_back(s.get());
    EXPECT_EQ(order, (std::vector<t_sprite*>{&b, goal_top.get(), &a, tie.get(), ball.get()}));
}

TEST_F(panels, GameMinuteIsHeldAtTheEndOfEachPeriod) {
    struct row {
        int32_t timer, period, minute;
    };
    // A 3-minute match: 2000 ms of play make a game minute.
    for (const row& r : {row{0, 1, 0}, row{1999, 1, 0}, row{91000, 1, 45}, row{91000, 2, 45}, row{179999, 2, 89},
                         row{200000, 1, 45}, row{200000, 2, 90}, row{200000, 3, 100}, row{215000, 3, 105},
                         row{215000, 4, 107}, row{250000, 4, 120}, row{250000, 0, 125}}) {
        match_status->timer = r.timer;
        match_status->period = r.period;
        EXPECT_EQ(get_minute(), r.minute) << r.timer << " in period " << r.period;
    }
}

TEST_F(panels, ClockShowsOneToThreeDigitsRightAligned) {
    img_time = cell_sheet(14, 1, 12, 20, cell_colour);  // cells 0..9 digits, 10..13 the piece
    match_status->length = 90000;                       // one game minute a second
    match_status->period = t_match_status::UNDEFINED;
    const uint32_t none = 0;
    struct row {
        int32_t minute;
        uint32_t hundreds, tens, units;
    };
    for (const row& r : {row{0, none, none, cell_colour(0, 0)}, row{9, none, none, cell_colour(9, 0)},
                         row{10, none, cell_colour(1, 0), cell_colour(0, 0)},
                         row{100, cell_colour(1, 0), cell_colour(0, 0), cell_colour(0, 0)},
                         row{120, cell_colour(1, 0), cell_colour(2, 0), cell_colour(0, 0)}}) {
        clear_to(0, 0, 0);
        match_status->timer = r.minute * 1000;
        draw_time();
        EXPECT_EQ(at(10, 22), r.hundreds) << r.minute;
        EXPECT_EQ(at(22 + 11, 41), r.tens) << r.minute;
        EXPECT_EQ(at(34, 22), r.units) << r.minute;
        EXPECT_EQ(at(46, 22), cell_colour(10, 0));  // the piece from source x 120, 48 wide
        EXPECT_EQ(at(93, 41), cell_colour(13, 0));
        EXPECT_EQ(at(94, 22), none);
    }
}

TEST_F(panels, ScorePanelGeometryAt800x600) {
    open(800, 600);
    img_score = cell_sheet(11, 1, 24, 38, cell_colour);
    light = 247;
    clear_to(0, 0, 255);
    plat::set_tint(light, light, light);
    draw_score();
    const uint32_t rule = 0xF7F7F7, shade = 0x001800, blue = 0x0000FF;
    // No emblems, empty lists: the panel line is at 600 - 16 - 14 = 570.
    EXPECT_EQ(at(9, 570), blue);
    EXPECT_EQ(at(10, 570), rule);
    EXPECT_EQ(at(387, 571), rule);
    EXPECT_EQ(at(388, 570), blue);
    EXPECT_EQ(at(412, 570), rule);
    EXPECT_EQ(at(789, 571), rule);
    EXPECT_EQ(at(790, 570), blue);
    EXPECT_EQ(at(12, 572), shade);
    EXPECT_EQ(at(389, 573), shade);
    EXPECT_EQ(at(390, 572), blue);
    EXPECT_EQ(at(414, 573), shade);
    EXPECT_EQ(at(791, 572), shade);
    EXPECT_EQ(at(11, 572), blue);
    // Goal cells with their top at 530: home 0 ending at c - 15, the separator, away 0 from c + 17,
    // all tinted by the light.
    auto dim = [](uint32_t c) {
        auto ch = [](uint32_t v) { return (v * 247 + 127) / 255; };
        return ch(c >> 16 & 255) << 16 | ch(c >> 8 & 255) << 8 | ch(c & 255);
    };
    EXPECT_EQ(at(361, 530), dim(cell_colour(0, 0)));
    EXPECT_EQ(at(384, 567), dim(cell_colour(0, 0)));
    EXPECT_EQ(at(360, 530), blue);
    EXPECT_EQ(at(361, 529), blue);
    EXPECT_EQ(at(391, 530), dim(cell_colour(10, 0)));
    EXPECT_EQ(at(414, 567), dim(cell_colour(10, 0)));
    for (int x : {385, 390, 415, 416}) EXPECT_EQ(at(x, 530), blue) << x;
    EXPECT_EQ(at(417, 530), dim(cell_colour(0, 0)));
    EXPECT_EQ(at(440, 530), dim(cell_colour(0, 0)));
    EXPECT_EQ(at(441, 530), blue);
}

TEST_F(panels, ScoreDigitsByGoalCount) {
    open(800, 600);
    img_score = cell_sheet(11, 1, 24, 38, cell_colour);
    const int c = 400, y = 530 + 10;
    struct row {
        int32_t home, away;
        std::vector<std::pair<int, int>> cells;  // (x, digit) expected
        std::vector<int> empty;                  // x where no digit stands
    };
    for (const row& r : {row{12, 7, {{c - 63, 1}, {c - 39, 2}, {c + 17, 7}}, {c + 41}},
                         row{3, 12, {{c - 39, 3}, {c + 17, 1}, {c + 41, 2}}, {c - 63}}}) {
        clear_to(0, 0, 0);
        plat::set_tint(255, 255, 255);
        stats[0]->goal = r.home;
        stats[1]->goal = r.away;
        draw_score();
        for (auto [x, d] : r.cells) EXPECT_EQ(at(x + 3, y), cell_colour(d, 0)) << r.home << "-" << r.away << " x " << x;
        for (int x : r.empty) EXPECT_EQ(at(x + 3, y), 0u) << r.home << "-" << r.away << " x " << x;
        EXPECT_EQ(at(c - 9 + 3, y), cell_colour(10, 0));
    }
}

TEST_F(panels, ScorePanelGrowsWithScorerLinesAndEmblems) {
    open(800, 600);
    struct row {
        std::u16string home_list;
        int emblem_h;
        int line;
    };
    for (const row& r :
         {row{u"A 1\r\nB 2\r\nC 3", 0, 600 - 16 - 42}, row{u"A 1", 50, 600 - 16 - 50}, row{u"", 0, 570}}) {
        clear_to(0, 0, 0);
        plat::set_tint(255, 255, 255);
        score[0] = r.home_list;
        score[1] = u"X 9";
        team[1]->clnf = r.emblem_h ? cell_sheet(1, 1, 30, r.emblem_h, [](int, int) { return 0x800000u; }) : nullptr;
        draw_score();
        EXPECT_EQ(at(20, r.line), 0xFFFFFFu) << r.line;
        EXPECT_EQ(at(20, r.line - 1), 0u) << r.line;
        if (r.emblem_h) {
            // The away emblem ends 10 px from the right edge, 8 px below the panel line.
            EXPECT_EQ(at(800 - 30 - 10, r.line + 8), 0x800000u);
            EXPECT_EQ(at(800 - 11, r.line + 8), 0x800000u);
        }
    }
}

TEST_F(panels, PossessionShares) {
    struct row {
        int32_t a, b, p;
    };
    for (const row& r : {row{1, 1, 50}, row{1, 2, 33}, row{2, 1, 66}, row{1, 199, 0}, row{199, 1, 99}}) {
        EXPECT_EQ(possession_percent(r.a, r.b), r.p) << r.a << " / " << r.b;
    }
}

TEST_F(panels, StatisticsBandsPerScreenSize) {
    struct row {
        int w, h;
        int left, right;     // first and one-past-last column of the row bands
        int top, bottom;     // rows of the first band
        int step, last_end;  // band step and one-past-last row of the ninth band
        int title_l, title_r, title_t, title_b;
    };
    for (const row& r : {row{1024, 768, 20, 1003, 146, 194, 69, 746, 256, 768, 44, 96},
                         row{800, 600, 15, 784, 113, 154, 54, 586, 200, 600, 33, 77},
                         row{640, 400, 12, 627, 73, 105, 36, 393, 160, 480, 19, 53}}) {
        SCOPED_TRACE(testing::Message() << r.w << "x" << r.h);
        open(r.w, r.h);
        clear_to(255, 255, 255);
        draw_statistics(255);
        const uint32_t white = 0xFFFFFF;
        const int x = r.w / 2 + 100;  // clear of the texts, which have no font here
        EXPECT_NE(at(r.left, r.top), white);
        EXPECT_EQ(at(r.left - 1, r.top), white);
        EXPECT_NE(at(r.right - 1, r.top), white);
        EXPECT_EQ(at(r.right, r.top), white);
        EXPECT_EQ(at(x, r.top - 1), white);
        EXPECT_NE(at(x, r.bottom - 1), white);
        EXPECT_EQ(at(x, r.bottom), white);
        EXPECT_NE(at(x, r.top + r.step), white);
        EXPECT_EQ(at(x, r.top + r.step - 1), white);
        EXPECT_NE(at(x, r.last_end - 1), white);
        EXPECT_EQ(at(x, r.last_end), white);
        EXPECT_NE(at(r.title_l, r.title_t), white);
        EXPECT_EQ(at(r.title_l - 1, r.title_t), white);
        EXPECT_NE(at(r.title_r - 1, r.title_b - 1), white);
        EXPECT_EQ(at(r.title_r, r.title_t), white);
        EXPECT_EQ(at(r.title_l, r.title_b), white);
        // Black at a quarter over white, and the drawing state left as the frame expects.
        EXPECT_EQ(at(x, r.top), 0xBFBFBFu);
        EXPECT_EQ(plat::blend(), plat::BLEND_MASK);
        EXPECT_EQ(plat::opacity(), 1.0f);
    }
}

TEST_F(panels, FrameOutlineIsRoundedAndSymmetric) {
    open(40, 30);
    clear_to(0, 0, 0);
    plat::set_tint(255, 255, 255);
    draw_frame(0, 0, 20, 14);
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (at(x, y) != 0) lit.insert({x, y});
    for (auto [x, y] : lit) {
        EXPECT_TRUE(x <= 21 && y <= 15) << x << "," << y;
        EXPECT_TRUE(lit.count({21 - x, y})) << "mirror of " << x << "," << y;
        EXPECT_TRUE(lit.count({x, 15 - y})) << "mirror of " << x << "," << y;
    }
    // The top outer line runs from 5 to 16 on row 0, the left outer line from 5 to 10 on column 0.
    for (int x = 0; x <= 21; ++x) EXPECT_EQ(lit.count({x, 0}), x >= 5 && x <= 16 ? 1u : 0u) << x;
    for (int y = 0; y <= 15; ++y) EXPECT_EQ(lit.count({0, y}), y >= 5 && y <= 10 ? 1u : 0u) << y;
    // Each corner: two 4-pixel strokes meeting at (2, 2) and one point inside them.
    for (auto q : {std::pair{2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 3}, {3, 1}, {1, 3}})
        EXPECT_TRUE(lit.count(q)) << q.first << "," << q.second;
    EXPECT_FALSE(lit.count({4, 4}));
    EXPECT_FALSE(lit.count({1, 2}));
    EXPECT_EQ(lit.size(), 120u);
}

}  // namespace
}  // namespace view_test

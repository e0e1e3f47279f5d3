// Drawing text in the two bitmap fonts, checked on the headless frame buffer.
#include <gtest/gtest.h>

#include "core/lib_main.h"
#include "platform/backend.h"
#include "platform/video.h"

namespace {

// Every glyph cell painted in a colour of its own; the pitch rows and columns that must never
// be drawn are red.
constexpr uint32_t never_drawn = 0xFFFF0000u;
uint32_t glyph_colour(int c) { return 0xFF000000u | static_cast<uint32_t>(c + 1); }

plat::image_ptr make_sheet(int w, int h, int glyph_w, int glyph_h, int pitch_x, int pitch_y) {
    auto img = plat::create_image(w, h, plat::IMG_MASKED);
    auto pm = plat::lock_image(img);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = (y / pitch_y) * 64 + x / pitch_x;
            const bool inside = x % pitch_x < glyph_w && y % pitch_y < glyph_h;
            pm->write(x, y, inside ? glyph_colour(c) : never_drawn);
        }
    plat::unlock_image(img);
    return img;
}

uint32_t px(int x, int y) { return plat::frame_pixel(x, y) & 0xFFFFFFu; }
uint32_t rgb_of(int c) { return glyph_colour(c) & 0xFFFFFFu; }

class FontDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        plat::init_headless();
        plat::open_surface(200, 120);
        plat::reset_draw_state();
        plat::cls();
        saved10 = ucode_10;
        saved14 = ucode_14;
        ucode_10.fill(0);
        ucode_14.fill(0);
        sheet10 = make_sheet(832, 272, 12, 16, 13, 17);
        sheet14 = make_sheet(1024, 368, 16, 22, 16, 23);
    }
    void TearDown() override {
        ucode_10 = saved10;
        ucode_14 = saved14;
        plat::shutdown();
    }
    std::array<int32_t, 1536> saved10{}, saved14{};
    plat::image_ptr sheet10, sheet14;
};

}  // namespace

TEST_F(FontDrawing, LinesOfTheSmallFontAreAlignedEachByItsOwnWidth) {
    ucode_10['A'] = 7;
    ucode_10['B'] = 5;
    ucode_10['C'] = 6;
    text10u(u"AB\r\nC", 100, 10, sheet10, -1);
    EXPECT_EQ(px(88, 10), rgb_of('A'));   // the first line ends at x: 100 - 12
    EXPECT_EQ(px(95, 10), rgb_of('B'));   // B drawn over the end of A
    EXPECT_EQ(px(106, 10), rgb_of('B'));  // glyphs are 12 wide
    EXPECT_EQ(px(107, 10), 0u);           // the 13th column of a cell is never drawn
    EXPECT_EQ(px(94, 24), rgb_of('C'));   // the next line 14 lower, ending at x: 100 - 6
    EXPECT_EQ(px(93, 30), 0u);
    EXPECT_EQ(px(88, 25), rgb_of('A'));  // the last row of A, beside C
    EXPECT_EQ(px(95, 25), rgb_of('C'));  // the later line covers the earlier
    EXPECT_EQ(px(88, 26), 0u);           // the 17th row of a cell is never drawn
    EXPECT_EQ(px(100, 10), rgb_of('B'));
}

TEST_F(FontDrawing, CentringTruncatesTowardZero) {
    ucode_10['A'] = 9;
    text10u(u"A", 100, 50, sheet10, 0);
    EXPECT_EQ(px(94, 50), 0u);
    EXPECT_EQ(px(95, 50), rgb_of('A'));  // 100 - 4.5 = 95.5, truncated
    plat::cls();
    text10u(u"A", 2, 50, sheet10, 0);  // 2 - 4.5 = -2.5 starts at -2
    EXPECT_EQ(px(0, 50), rgb_of('A'));
    EXPECT_EQ(px(9, 50), rgb_of('A'));
    EXPECT_EQ(px(10, 50), 0u);
}

TEST_F(FontDrawing, LineBreaksAtTheEdgesAndLoneControlCodes) {
    ucode_10['A'] = 7;
    ucode_10[10] = 3;
    text10u(u"\r\nA\r\n", 20, 10, sheet10, 1);
    EXPECT_EQ(px(20, 10), 0u);  // an empty first line
    EXPECT_EQ(px(20, 24), rgb_of('A'));
    EXPECT_EQ(px(20, 40), 0u);  // nothing below the last line
    plat::cls();
    text10u(u"\nA", 20, 60, sheet10, 1);  // a lone LF is a glyph with its advance
    EXPECT_EQ(px(20, 60), rgb_of(10));
    EXPECT_EQ(px(23, 60), rgb_of('A'));
}

TEST_F(FontDrawing, LargeFontDrawsOneLineWithLineEndsAsGlyphs) {
    ucode_14['A'] = 10;
    ucode_14[13] = 2;
    ucode_14[10] = 4;
    ucode_14['B'] = 10;
    text14u(u"A\r\nB", 150, 30, sheet14, -1);  // aligned by the part before the pair: 10
    EXPECT_EQ(px(140, 30), rgb_of('A'));
    EXPECT_EQ(px(150, 30), rgb_of(13));
    EXPECT_EQ(px(152, 30), rgb_of(10));
    EXPECT_EQ(px(156, 30), rgb_of('B'));
    EXPECT_EQ(px(171, 30), rgb_of('B'));
    EXPECT_EQ(px(172, 30), 0u);
    EXPECT_EQ(px(140, 51), rgb_of('A'));  // glyphs are 22 high
    EXPECT_EQ(px(140, 52), 0u);           // the 23rd row of a cell is never drawn
}

TEST_F(FontDrawing, CodesBeyondTheSheetDrawNothing) {
    ucode_10['A'] = 7;
    ucode_10['Z'] = 7;
    text10u(std::u16string(u"A") + char16_t(1030) + char16_t(65535) + u"A", 20, 10, sheet10, 1);
    EXPECT_EQ(px(20, 10), rgb_of('A'));
    EXPECT_EQ(px(27, 10), rgb_of('A'));  // the codes between took no room
    EXPECT_EQ(px(34, 10), rgb_of('A'));
    EXPECT_EQ(px(39, 10), 0u);

    // A sheet smaller than the layout: cells outside it are skipped, their advance still counts.
    auto small = make_sheet(100, 40, 12, 16, 13, 17);
    plat::cls();
    text10u(u"ZA", 20, 60, small, 1);  // Z lies at column 26, past the sheet's edge
    EXPECT_EQ(px(20, 60), 0u);
    EXPECT_EQ(px(27, 60), rgb_of('A'));
    text10u(u"A", 20, 90, nullptr, 1);  // no sheet: nothing drawn, no crash
    EXPECT_EQ(px(20, 90), 0u);
}

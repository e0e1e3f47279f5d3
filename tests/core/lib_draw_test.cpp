// Drawing helpers: colours scaled by brightness, the bevel, images drawn only when they reach
// the display, built-in-font text and the memory read-out.
#include "core/lib_draw.h"

#include <gtest/gtest.h>

#include "core/lib_image.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/video.h"

namespace {

class draw_test : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless_options opt;
        // The clock starts at 600 ms so the first sweep_color check falls at a fixed phase.
        opt.start_ms = 600;
        plat::init_headless(opt);
        plat::open_surface(1024, 768);
    }
    void TearDown() override { plat::shutdown(); }
    // Drops the alpha byte so only the colour is compared.
    static uint32_t rgb_at(int x, int y) { return plat::frame_pixel(x, y) & 0xFFFFFFu; }
};

}  // namespace

// Each channel becomes channel*brightness/255, truncated: 0xC8 is 200, and 200*247/255 is about
// 193.7, giving 193.
TEST_F(draw_test, SetColorScalesEachChannelByBrightnessTruncating) {
    struct {
        int32_t colour, brightness, r, g, b;
    } cases[] = {{0x102030, 255, 16, 32, 48},
                 {0xFFFFFF, 0, 0, 0, 0},
                 {0xC8C8C8, 247, 193, 193, 193},
                 {0xFFFFFF, 247, 247, 247, 247}};
    for (const auto& c : cases) {
        set_color(c.colour, c.brightness);
        int r, g, b;
        plat::get_tint(r, g, b);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
    }
    // Alpha lands in the top byte, so 255 sets the sign bit and the int32 goes negative; alpha 0
    // clears that byte.
    EXPECT_EQ(static_cast<uint32_t>(set_alpha(0x345678, 255)), 0xFF345678u);
    EXPECT_LT(set_alpha(0x345678, 255), 0);
    EXPECT_EQ(set_alpha(static_cast<int32_t>(0xAB345678u), 0), 0x345678);
}

TEST_F(draw_test, BorderLightsTopAndLeftDarkensBottomAndRightAndLeavesTheInside) {
    // The box covers x 10..109 and y 20..49 with a bevel two pixels thick. In each ring the light
    // top row and left column own the top-right and bottom-left corners, and everything from
    // (12,22) inward is left untouched.
    draw_border(10, 20, 100, 30, 0xFF0000, 0x0000FF, 255);
    const uint32_t L = 0xFF0000, D = 0x0000FF, none = 0;
    struct {
        int x, y;
        uint32_t want;
    } px[] = {{10, 20, L},  {109, 20, L},   {10, 49, L},    {11, 21, L},     {108, 21, L},   {11, 48, L},
              {109, 21, D}, {109, 49, D},   {11, 49, D},    {108, 49, D},    {108, 22, D},   {12, 48, D},
              {108, 47, D}, {12, 22, none}, {60, 35, none}, {110, 20, none}, {10, 50, none}, {9, 20, none}};
    for (const auto& p : px) EXPECT_EQ(rgb_at(p.x, p.y), p.want) << p.x << "," << p.y;
    int r, g, b;
    plat::get_tint(r, g, b);
    // Drawing leaves the tint at white scaled by the brightness passed in, 255 per channel here.
    EXPECT_EQ(r + g + b, 3 * 255);  // left at white scaled by the brightness
}

TEST_F(draw_test, ImagesAreDrawnOnlyWhenTheyReachIntoTheDisplay) {
    auto img = plat::create_image(32, 32, 0);
    for (auto& p : img->frame->pixels) p = 0xFF00FF00u;
    struct {
        int x, y;
        bool drawn;
    } cases[] = {{1023, 0, true}, {-31, 0, true}, {1024, 0, false}, {-32, 0, false},
                 {0, 767, true},  {0, -31, true}, {0, 768, false},  {0, -32, false}};
    for (const auto& c : cases) {
        plat::cls();
        draw_image(img, c.x, c.y);
        // The sampled point is the display pixel nearest the image's corner; at x -31 only the
        // image's last column lands on column 0, and at 1024 nothing does.
        int sx = std::clamp(c.x, 0, 1023), sy = std::clamp(c.y, 0, 767);
        EXPECT_EQ(rgb_at(sx, sy) == 0x00FF00u, c.drawn) << c.x << "," << c.y;
    }
    draw_image(nullptr, 0, 0);  // nothing, no failure
    plat::cls();
    // A source rectangle starting at the last display column still draws that one column.
    draw_sub_image_rect(img, 1023, 5, 4, 4, 0, 0, 4, 4);
    EXPECT_EQ(rgb_at(1023, 5), 0x00FF00u);
}

TEST_F(draw_test, FadeRectKeepsItsOwnColourAndLeavesMaskedBlending) {
    // At opacity 1.0 the 10x10 rectangle covers pixels 0..9 exactly; afterwards the tint stays at
    // its colour while the blend mode and opacity return to mask and 1.
    fade_rect(0, 0, 10, 10, 1.0f, 0x123456);
    EXPECT_EQ(rgb_at(9, 9), 0x123456u);
    EXPECT_EQ(rgb_at(10, 10), 0u);
    int r, g, b;
    plat::get_tint(r, g, b);
    EXPECT_EQ(rgb(r, g, b), 0x123456);
    EXPECT_EQ(plat::blend(), plat::BLEND_MASK);
    EXPECT_EQ(plat::opacity(), 1.0f);
}

TEST_F(draw_test, DrawTextAlignsOnItsPoint) {
    const std::u16string text = u"ELEVEN CHRS";  // 11 characters, 88 pixels
    auto first_lit_column = []() {
        for (int x = 0; x < 1024; ++x)
            for (int y = 100; y < 116; ++y)
                if (plat::frame_pixel(x, y) & 0xFFFFFFu) return x;
        return -1;
    };
    plat::draw_text(text, 512, 100);
    // Measured from the unaligned call so glyph padding cancels out of the aligned expectations.
    int offset = first_lit_column() - 512;  // blank columns at the left of the first glyph
    // 88 pixels wide: align 0 centres at 512-44=468, -1 ends at the point (512-88=424), and 1
    // starts at 512.
    for (auto [align, start] : {std::pair{0, 468}, {-1, 424}, {1, 512}}) {
        plat::cls();
        Draw_Text(text, 512, 100, align);
        EXPECT_EQ(first_lit_column(), start + offset) << align;
    }
    plat::cls();
    // Alignment 2 draws nothing.
    Draw_Text(text, 512, 100, 2);
    EXPECT_EQ(first_lit_column(), -1);
}

TEST_F(draw_test, SweepColorSwingsWithTheClock) {
    // The clock started at 600 ms.
    EXPECT_EQ(sweep_color(0x000000, 0xFFFFFF), 0xCCCCCC);
    plat::headless::advance_ms(300);
    // 300 ms later each channel of the mix has gone from 0xCC to 0x33; equal ends give that colour
    // whatever the clock shows.
    EXPECT_EQ(sweep_color(0x000000, 0xFFFFFF), 0x333333);
    EXPECT_EQ(sweep_color(0x123456, 0x123456), 0x123456);
}

TEST(Megabytes, ShowsDecimalUnitsWithTheReadOutsRounding) {
    struct {
        double bytes;
        const char* text;
    } cases[] = {{2000000, "1.9 MB"},        {12345678, "12.3 MB"},         {1000001, "1.0 MB"},
                 {10000000, "9.9 MB"},       {1000000, "1000 kB"},          {1001, "1 kB"},
                 {999999, "999 kB"},         {512, "512.00000000000000 B"}, {1000, "1000.0000000000000 B"},
                 {0, "0.0000000000000000 B"}};
    // MB appears only above 1000000 bytes and kB only above 1000; at or below 1000 the byte count
    // is printed with long decimals.
    for (const auto& c : cases) EXPECT_EQ(megabytes(c.bytes), c.text) << c.bytes;
}

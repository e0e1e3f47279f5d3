// Pixel tests of the software renderer on the headless frame buffer: blend modes, tint,
// the line end-point rule, clipping, scaling, text and the surface's life.
#include "platform/video.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "platform/backend.h"
#include "platform/indexed.h"
#include "platform/pixel_spans.h"

namespace {

// The opaque form of the clear colour that SetUp passes to set_cls_color; changed() compares every
// pixel against it, so the two must be kept in step.
constexpr uint32_t bg = 0xFF204060;  // (32, 64, 96)

class VideoTest : public ::testing::Test {
protected:
    // Every fixture test starts on a 64 by 48 headless surface cleared to bg; tests that need
    // another size reopen the surface after this.
    void SetUp() override {
        // StartsInTheDocumentedState shows that a fresh headless start has no surface open, so
        // open_surface must follow init_headless before anything is drawn.
        plat::init_headless();
        plat::open_surface(64, 48);
        plat::set_cls_color(32, 64, 96);
        plat::cls();
    }
    void TearDown() override { plat::shutdown(); }

    // Every pixel that differs from the background.
    static std::set<std::pair<int, int>> changed() {
        // Reads the size back from the surface, so this also works after a test reopens it at
        // another size; a pixel drawn in exactly the background colour does not count as changed.
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < plat::surface_height(); ++y)
            for (int x = 0; x < plat::surface_width(); ++x)
                if (plat::frame_pixel(x, y) != bg) out.insert({x, y});
        return out;
    }
    // Both corners are included: box(10, 20, 109, 20) is the 100 pixels of one row, 10 through
    // 109.
    static std::set<std::pair<int, int>> box(int x0, int y0, int x1, int y1) {  // inclusive
        std::set<std::pair<int, int>> out;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) out.insert({x, y});
        return out;
    }
    // A 1 by 1 plain image whose only pixel is written straight into its frame, alpha included.
    static plat::image_ptr one_pixel(uint32_t argb) {
        auto img = plat::create_image(1, 1, plat::IMG_PLAIN);
        img->frame->pixels[0] = argb;
        return img;
    }
};

TEST_F(VideoTest, StartsInTheDocumentedState) {
    // Calling init_headless again inside the fixture must throw away the surface and draw state
    // that SetUp made, which the checks below rely on.
    plat::init_headless();
    int r, g, b;
    plat::get_tint(r, g, b);
    // Compares the sum of the three tint channels with 3 * 255.
    EXPECT_EQ(r + g + b, 3 * 255);
    EXPECT_EQ(plat::opacity(), 1.f);
    EXPECT_EQ(plat::blend(), plat::BLEND_MASK);
    EXPECT_EQ(plat::origin_x(), 0.f);
    EXPECT_FALSE(plat::surface_open());
    plat::open_surface(4, 4);
    // A newly opened surface is opaque black even before the first cls.
    EXPECT_EQ(plat::frame_pixel(3, 3), 0xFF000000u);
    // The clear colour set in SetUp is gone after the second init_headless, so cls gives black
    // here.
    plat::cls();  // clear colour black
    EXPECT_EQ(plat::frame_pixel(0, 0), 0xFF000000u);
}

TEST_F(VideoTest, BlendModesOnPrimitivesAndImages) {
    struct {
        const char* name;
        int mode;
        float opacity;
        // For a rectangle the source is the tint itself at full alpha, so at opacity 0.5 the mask
        // sees exactly 0.5 and draws, while 0.49 falls short.
        uint32_t src;   // 0: a filled rectangle in the tint; else a one-pixel image of this value
        uint32_t want;  // the pixel afterwards (bg when nothing is drawn)
    } cases[] = {
        {"mask rect", plat::BLEND_MASK, 1, 0, 0xFFC86432},
        {"mask rect at half opacity", plat::BLEND_MASK, 0.5f, 0, 0xFFC86432},
        {"mask rect below half", plat::BLEND_MASK, 0.49f, 0, bg},
        {"mask image alpha 128", plat::BLEND_MASK, 1, 0x80FFFFFF, 0xFFC86432},
        {"mask image alpha 127", plat::BLEND_MASK, 1, 0x7FFFFFFF, bg},
        {"mask image, alpha x opacity below half", plat::BLEND_MASK, 0.6f, 0xC0FFFFFF, bg},
        {"solid image ignores alpha", plat::BLEND_SOLID, 0.2f, 0x00FFFFFF, 0xFFC86432},
        {"alpha rect", plat::BLEND_ALPHA, 0.5f, 0, 0xFF745249},
        {"alpha image", plat::BLEND_ALPHA, 1, 0x80FFFFFF, 0xFF745249},
        {"alpha image transparent", plat::BLEND_ALPHA, 1, 0x00FFFFFF, bg},
        {"alpha opaque", plat::BLEND_ALPHA, 1, 0, 0xFFC86432},
        {"light rect", plat::BLEND_LIGHT, 0.5f, 0, 0xFF847279},
        {"light at full opacity", plat::BLEND_LIGHT, 1, 0, 0xFFE8A492},
        {"shade rect", plat::BLEND_SHADE, 1, 0, 0xFF191913},
    };
    // Each case clears and sets its own tint, blend and opacity, so nothing from the case before
    // carries over.
    for (auto& c : cases) {
        plat::cls();
        plat::set_tint(200, 100, 50);
        plat::set_blend(c.mode);
        plat::set_opacity(c.opacity);
        if (c.src == 0)
            plat::draw_rect(5, 5, 1, 1);
        else
            plat::draw_image(*one_pixel(c.src), 5, 5);
        // Both the target pixel and the count of changed pixels are checked, so a draw that spills
        // onto a neighbour fails as well.
        EXPECT_EQ(plat::frame_pixel(5, 5), c.want) << c.name;
        EXPECT_EQ(changed().size(), c.want == bg ? 0u : 1u) << c.name;
    }
    // Light saturates at 255: (32 + 200) + 200, (64 + 100) + 100, (96 + 50) + 50.
    plat::cls();
    // The tint is still (200, 100, 50) from the loop, since cls leaves the draw state as it is;
    // two light rectangles at full opacity add the tint twice.
    plat::set_blend(plat::BLEND_LIGHT);
    plat::set_opacity(1);
    plat::draw_rect(5, 5, 1, 1);
    plat::draw_rect(5, 5, 1, 1);
    EXPECT_EQ(plat::frame_pixel(5, 5), 0xFFFFFFC4u);
}

TEST_F(VideoTest, TintModulatesImagesAndIsTheColourOfText) {
    auto img = one_pixel(0xFF64C8FF);  // (100, 200, 255)
    plat::set_tint(128, 64, 255);
    plat::draw_image(*img, 1, 1);
    // Blue keeps 255, because 255 * 255 divided by 255 with rounding is 255.
    EXPECT_EQ(plat::frame_pixel(1, 1), 0xFF3232FFu);  // (100*128+127)/255 = 50, (200*64+127)/255 = 50
    plat::set_tint(255, 255, 255);
    plat::draw_image(*img, 2, 1);
    EXPECT_EQ(plat::frame_pixel(2, 1), 0xFF64C8FFu);

    // Text takes the tint left by the last call, like the game's panels expect.
    plat::set_tint(10, 20, 30);
    // Text goes at x 20 and beyond, well clear of the image pixels at x 1 and 2, so the loop below
    // sees only glyph pixels.
    plat::draw_text(std::string_view("H"), 20, 20);
    std::set<uint32_t> colours;
    for (auto [x, y] : changed())
        if (x >= 20) colours.insert(plat::frame_pixel(x, y));
    // Exactly one colour is expected: every glyph pixel is the tint itself, with no blending at
    // its edges.
    EXPECT_EQ(colours, (std::set<uint32_t>{0xFF0A141E}));
}

// The pixel rules worked out one pixel at a time, for comparing runs of any length with.
uint32_t rule_pixel(int mode, float opacity, uint32_t tint, uint32_t src, uint32_t dst) {
    // Pulls one 8-bit channel out of a packed ARGB value.
    const auto ch = [](uint32_t v, int shift) { return (v >> shift) & 255; };
    // Divides by 255 rounding to the nearest: 25600 gives 100, 6400 gives 25.
    const auto div = [](uint32_t v) { return (v + 127) / 255; };
    // The effective coverage, source alpha as a fraction times the opacity; for example alpha 0xC0
    // at opacity 0.6 gives 192 / 255 * 0.6, about 0.45.
    const float eff = float(src >> 24) / 255.f * opacity;
    // The same coverage rounded to 0..255: opacity 0.5 on an opaque source gives lround(127.5) =
    // 128.
    const uint32_t a = uint32_t(std::clamp(std::lround(eff * 255.f), 0l, 255l));
    // The result is always opaque, whatever the source alpha.
    uint32_t out = 0xFF000000u;
    for (int shift : {16, 8, 0}) {
        // m is the source channel times the tint channel: 100 * 128 rounds to 50. d is the pixel
        // already there.
        const uint32_t m = div(ch(src, shift) * ch(tint, shift)), d = ch(dst, shift);
        uint32_t v = d;
        switch (mode) {
            case plat::BLEND_MASK:
                // The mask tests eff against one half, not the rounded a, so alpha 128 (0.502)
                // draws and 127 (0.498) does not.
                v = eff >= 0.5f ? m : d;
                break;
            case plat::BLEND_SOLID:
                // Solid takes the tinted source and ignores both alpha and opacity.
                v = m;
                break;
            case plat::BLEND_ALPHA:
                // A weighted mix: red 200 over 32 with a = 128 gives (25600 + 4064 + 127) / 255 =
                // 116, which is 0x74 in the table above.
                v = div(m * a + d * (255 - a));
                break;
            case plat::BLEND_LIGHT:
                // Adds the scaled source and clips at 255: 32 + 200 + 200 would be 432, so it
                // stops at 255.
                v = std::min<uint32_t>(255, d + div(m * a));
                break;
            default:
                // Shade, and any mode not named above, multiplies the two channels and ignores
                // alpha and opacity: 200 * 32 gives 25.
                v = div(m * d);
                break;
        }
        out |= v << shift;
    }
    return out;
}

// Runs a pixel check with the loops of eight pixels (where the processor has them) and again with
// those of four: both must give the same pixels.
template <class F>
void with_each_span_width(F check) {
#if TOVU_AVX2
    // wide_spans hands back a reference to the renderer's own switch, so writing to it changes
    // which loop later draws use.
    bool& wide = plat::detail::wide_spans();
    // The old setting is kept so later tests draw with whatever the renderer had chosen.
    const bool was = wide;
    for (bool eight : {true, false}) {
        // On a processor without the eight-pixel loops, only the four-pixel pass runs.
        if (eight && !plat::detail::wide_spans_available()) continue;
        SCOPED_TRACE(eight ? "eight pixels at a time" : "four pixels at a time");
        wide = eight;
        check();
    }
    wide = was;
#else
    // Built without TOVU_AVX2 there is only one loop width, so the check runs once.
    check();
#endif
}

// An opaque background that differs at every pixel, so that any pixel drawn wrongly shows.
plat::image_ptr speckled_background(int w, int h) {
    auto under = plat::create_image(w, h, plat::IMG_PLAIN);
    // Each index is multiplied by a constant and shifted right by 8, which leaves the top byte
    // free for the opaque alpha set by the OR.
    for (int i = 0; i < w * h; ++i) under->frame->pixels[size_t(i)] = 0xFF000000u | (uint32_t(i) * 2654435761u >> 8);
    return under;
}

TEST_F(VideoTest, RunsOfEveryLengthFollowThePixelRules) {
    // Images and filled rectangles in every blend mode, runs of 1 to 11 pixels (groups of eight
    // and four, and what is left, among them a group with nothing to draw), over a background
    // that differs at every pixel.
    constexpr int w = 24, h = 12;
    // 24 by 12 leaves one row for each run length, 1 to 11 at y = n % 12, with room for the run
    // that starts at x = n and ends before 2n.
    plat::open_surface(w, h);
    auto under = speckled_background(w, h);
    auto over = plat::create_image(20, 1, plat::IMG_MASKED);
    // The alphas sit on both sides of the mask's one-half threshold (127, 128), at the ends (0, 1,
    // 254, 255) and in between, with a stretch of zeros.
    const uint32_t alphas[] = {255, 0, 127, 128, 0, 0, 0, 0, 200, 255, 255, 1, 64, 255, 254, 255, 0, 255, 90, 255};
    // The low 24 bits vary from column to column, so a pixel read from the wrong source column
    // shows up.
    for (int x = 0; x < 20; ++x) over->frame->pixels[size_t(x)] = alphas[x] << 24 | (uint32_t(x) * 0x9E3779B9u >> 8);
    // White leaves the source as it is; the others include channels of 0 and 255 and one just
    // below full.
    const uint32_t tints[] = {0xFFFFFF, 0xF7F7F7, 0x00FF80, 0x1020FF};
    with_each_span_width([&] {
        for (int mode : {plat::BLEND_MASK, plat::BLEND_SOLID, plat::BLEND_ALPHA, plat::BLEND_LIGHT, plat::BLEND_SHADE})
            for (float opacity : {1.f, 0.7f, 0.3f})
                for (uint32_t tint : tints)
                    for (bool fill : {false, true}) {
                        SCOPED_TRACE(testing::Message() << "mode " << mode << " opacity " << opacity << " tint "
                                                        << std::hex << tint << (fill ? " fill" : " image"));
                        // Each combination starts from the reset state and repaints the whole
                        // background in solid mode; the expected d values are read from under
                        // unchanged, which holds only if that state draws the picture untinted.
                        plat::reset_draw_state();
                        plat::set_blend(plat::BLEND_SOLID);
                        plat::draw_image(*under, 0, 0);
                        plat::set_blend(mode);
                        plat::set_opacity(opacity);
                        plat::set_tint(int(tint >> 16), int(tint >> 8 & 255), int(tint & 255));
                        for (int n = 1; n <= 11; ++n) {
                            // A fill is drawn from x = n with width n; an image run uses the same
                            // target and takes n source columns starting at n % 5, so run 11 reads
                            // columns 1 to 11 of the 20.
                            if (fill)
                                plat::draw_rect(float(n), float(n % h), float(n), 1);
                            else
                                plat::draw_image_rect(*over, float(n), float(n % h), float(n), 1, float(n % 5), 0,
                                                      float(n), 1);
                        }
                        for (int n = 1; n <= 11; ++n)
                            for (int x = 0; x < w; ++x) {
                                const int y = n % h;
                                const uint32_t d = under->frame->pixels[size_t(y) * w + x];
                                uint32_t want = d;
                                // Only the columns the run covers change; every other pixel of the
                                // row must still be the background.
                                if (x >= n && x < 2 * n) {
                                    const uint32_t src =
                                        fill ? 0xFF000000u | tint : over->frame->pixels[size_t(n % 5 + x - n)];
                                    // A fill is modelled as an opaque pixel of the tint colour,
                                    // modulated by white so it is not tinted twice.
                                    want = rule_pixel(mode, opacity, fill ? 0xFFFFFF : tint, src, d);
                                }
                                // ASSERT ends the whole check at the first wrong pixel, which
                                // keeps the output short across the thousands of combinations.
                                ASSERT_EQ(plat::frame_pixel(x, y), want) << "run " << n << " x " << x;
                            }
                    }
    });
}

TEST_F(VideoTest, OpaquePicturesFollowThePixelRulesAndNoticeASeeThroughPixel) {
    // An opaque picture, whole and through a straight source rectangle, in every mode, opacity
    // and tint; then one of its pixels turns see-through (through lock and unlock) and the next
    // drawing must show what lies under it.
    constexpr int w = 20, h = 6;
    plat::open_surface(w, h);
    auto under = speckled_background(w, h);
    // Every pixel of this picture is opaque at first.
    auto pic = plat::create_image(13, 3, plat::IMG_MASKED);
    for (int i = 0; i < 13 * 3; ++i) pic->frame->pixels[size_t(i)] = 0xFF000000u | (uint32_t(i) * 0x9E3779B9u >> 8);
    const auto check = [&](int mode, float opacity, uint32_t tint, bool rect) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << " opacity " << opacity << " tint " << std::hex << tint
                                        << (rect ? " rect" : " whole"));
        // Repainted from a fresh state each time, so every combination is checked against the
        // plain background.
        plat::reset_draw_state();
        plat::set_blend(plat::BLEND_SOLID);
        plat::draw_image(*under, 0, 0);
        plat::set_blend(mode);
        plat::set_opacity(opacity);
        plat::set_tint(int(tint >> 16), int(tint >> 8 & 255), int(tint & 255));
        if (rect)
            plat::draw_image_rect(*pic, 3, 2, 10, 3, 2, 0, 10, 3);  // columns 2..11 at x 3..12
        else
            plat::draw_image(*pic, 3, 2);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t d = under->frame->pixels[size_t(y) * w + x];
                // Maps a screen pixel back to the picture: drawn whole, x 3 is column 0; through
                // the rectangle, x 3 is column 2.
                const int sx = rect ? x - 3 + 2 : x - 3, sy = y - 2;
                // Rows 2 to 4 are covered either way; the columns run from 3 to 12 through the
                // rectangle (ten wide) and from 3 to 15 whole (thirteen wide).
                const bool inside = y >= 2 && y < 5 && x >= 3 && x < (rect ? 13 : 16);
                const uint32_t want =
                    inside ? rule_pixel(mode, opacity, tint, pic->frame->pixels[size_t(sy) * 13 + sx], d) : d;
                ASSERT_EQ(plat::frame_pixel(x, y), want) << "x " << x << " y " << y;
            }
    };
    // The first pass runs on the all-opaque picture. The second runs after one pixel has been made
    // fully see-through, and must give what rule_pixel gives for it, which in the alpha and light
    // modes is the pixel underneath.
    for (bool see_through : {false, true}) {
        if (see_through) {
            // Row 1, column 5 of the picture, which lands at x 8, y 3 drawn whole and at x 6, y 3
            // through the rectangle.
            plat::lock_image(pic)->pixels[size_t(1 * 13 + 5)] = 0x00123456u;
            plat::unlock_image(pic);
        }
        with_each_span_width([&] {
            for (int mode :
                 {plat::BLEND_MASK, plat::BLEND_SOLID, plat::BLEND_ALPHA, plat::BLEND_LIGHT, plat::BLEND_SHADE})
                for (float opacity : {1.f, 0.7f, 0.3f})
                    for (uint32_t tint : {0xFFFFFFu, 0xF0FFFFu})
                        for (bool rect : {false, true}) check(mode, opacity, tint, rect);
        });
    }
}

TEST_F(VideoTest, APictureKeptOneByteAPixelDrawsAndReadsAsBefore) {
    // A picture of a few colours, opaque, see-through and half see-through, drawn whole, through
    // a straight, a stretched and a shrunk source rectangle, in every mode, opacity and tint:
    // kept one byte a pixel, it must leave the very frame the 32-bit picture leaves.
    constexpr int w = 40, h = 24;
    plat::open_surface(w, h);
    auto under = speckled_background(w, h);
    // Opaque, fully see-through, half see-through and quarter-alpha colours, so every mode's
    // handling of alpha is exercised.
    const uint32_t colours[] = {0xFF10E020, 0x00123456, 0x80FF0000, 0xFF0000FF, 0xFFFFFFFF, 0x40202020};
    auto make = [&] {
        auto pic = plat::create_image(23, 9, plat::IMG_MASKED);
        // i * 7 / 5 % 6 spreads the six colours over the picture in an uneven pattern rather than
        // in plain stripes.
        for (int i = 0; i < 23 * 9; ++i) pic->frame->pixels[size_t(i)] = colours[size_t(i * 7 / 5 % 6)];
        return pic;
    };
    auto plain = make(), kept = make();
    // Only kept is converted; plain keeps its 32-bit pixels as the reference every frame is
    // compared with.
    plat::keep_indexed(kept);
    ASSERT_TRUE(plat::is_indexed(*kept->frame));
    // Once kept one byte a pixel, the 32-bit pixel array is left empty.
    EXPECT_TRUE(kept->frame->pixels.empty());
    EXPECT_EQ(kept->width(), 23);
    // The reads also reach one pixel past every edge, where the two forms must agree as well.
    for (int y = -1; y <= 9; ++y)
        for (int x = -1; x <= 23; ++x) ASSERT_EQ(kept->frame->read(x, y), plain->frame->read(x, y)) << x << " " << y;
    // Draws one picture four ways: whole at a negative x and a half-pixel y, a 10 by 4 rectangle
    // one to one, 15 by 9 stretched to 30 by 11, and all 23 by 9 shrunk to 7 by 5; then copies out
    // the whole frame.
    auto frame = [&](const plat::image_ptr& pic, int mode, float opacity, uint32_t tint) {
        plat::reset_draw_state();
        plat::set_blend(plat::BLEND_SOLID);
        plat::draw_image(*under, 0, 0);
        plat::set_blend(mode);
        plat::set_opacity(opacity);
        plat::set_tint(int(tint >> 16), int(tint >> 8 & 255), int(tint & 255));
        plat::draw_image(*pic, -3, 1.5f);
        plat::draw_image_rect(*pic, 20, 2, 10, 4, 5, 3, 10, 4);
        plat::draw_image_rect(*pic, 2.4f, 12, 30, 11, 1, 0, 15, 9);
        plat::draw_image_rect(*pic, 31, 13, 7, 5, 0, 0, 23, 9);
        return std::vector<uint32_t>(plat::frame_buffer(), plat::frame_buffer() + w * h);
    };
    for (int mode : {plat::BLEND_MASK, plat::BLEND_SOLID, plat::BLEND_ALPHA, plat::BLEND_LIGHT, plat::BLEND_SHADE})
        for (float opacity : {1.f, 0.6f})
            for (uint32_t tint : {0xFFFFFFu, 0xF7F7F7u}) {
                SCOPED_TRACE(testing::Message()
                             << "mode " << mode << " opacity " << opacity << " tint " << std::hex << tint);
                // The indexed picture is drawn first and the plain one second; each call repaints
                // the background, so neither frame depends on the other.
                ASSERT_EQ(frame(kept, mode, opacity, tint), frame(plain, mode, opacity, tint));
            }

    // A picture of a few opaque colours only (a pitch tile): every colour it uses is drawn, and
    // rows of any length, whole or cut by the surface's edge, come out as the 32-bit picture's.
    auto make_opaque = [] {
        auto pic = plat::create_image(29, 7, plat::IMG_MASKED);
        // Three opaque colours only, in rows of 29 so a row is not a whole multiple of the usual
        // groups of pixels.
        for (int i = 0; i < 29 * 7; ++i)
            pic->frame->pixels[size_t(i)] = i % 11 < 4 ? 0xFF10E020u : (i % 3 ? 0xFF0000FFu : 0xFFF0F0F0u);
        return pic;
    };
    auto opaque_plain = make_opaque(), opaque_kept = make_opaque();
    plat::keep_indexed(opaque_kept);
    ASSERT_TRUE(plat::is_indexed(*opaque_kept->frame));
    // Only the mask and solid modes at full opacity are compared for the opaque tile.
    for (int mode : {plat::BLEND_MASK, plat::BLEND_SOLID})
        for (uint32_t tint : {0xFFFFFFu, 0xF7F7F7u}) {
            SCOPED_TRACE(testing::Message() << "opaque, mode " << mode << " tint " << std::hex << tint);
            ASSERT_EQ(frame(opaque_kept, mode, 1.f, tint), frame(opaque_plain, mode, 1.f, tint));
        }

    // Locking it, or writing a pixel, brings back its 32-bit pixels.
    EXPECT_EQ(plat::lock_image(kept)->pixels, plain->frame->pixels);
    // Unlocking does not turn the picture back to one byte a pixel; keep_indexed has to be called
    // again.
    plat::unlock_image(kept);
    EXPECT_FALSE(plat::is_indexed(*kept->frame));
    plat::keep_indexed(kept);
    // Writing a single pixel of an indexed picture must also bring back its 32-bit array, which
    // then matches the plain picture written the same way.
    kept->frame->write(2, 1, 0xFF010203);
    plain->frame->write(2, 1, 0xFF010203);
    EXPECT_EQ(kept->frame->pixels, plain->frame->pixels);

    // A picture of more than 256 colours stays as it is.
    auto many = speckled_background(17, 16);
    const std::vector<uint32_t> before = many->frame->pixels;
    plat::keep_indexed(many);
    EXPECT_FALSE(plat::is_indexed(*many->frame));
    EXPECT_EQ(many->frame->pixels, before);
}

TEST_F(VideoTest, ButtonBevelSetsExactlyTheListedPixels) {
    // A surface of its own, 200 by 100, so the 100 by 30 bevel at (10, 20) fits well inside.
    plat::init_headless();
    plat::open_surface(200, 100);
    plat::set_cls_color(32, 64, 96);
    plat::cls();
    const int x = 10, y = 20, w = 100, h = 30;
    // The light lines, then the dark ones, each drawn to one pixel beyond its last.
    plat::set_tint(255, 255, 255);
    // Each line leaves out its end point: from x 10 to 110 it sets 10 to 109, the box listed
    // below.
    plat::draw_line(x, y, x + w, y);
    plat::draw_line(x + 1, y + 1, x + w - 1, y + 1);
    plat::draw_line(x, y + 1, x, y + h);
    plat::draw_line(x + 1, y + 2, x + 1, y + h - 1);
    plat::set_tint(0, 0, 0);
    plat::draw_line(x + w - 2, y + 2, x + w - 2, y + h - 1);
    // The right dark line runs from y 21 to 49, so it owns the bottom-right corner, while the top
    // light line stops at x 109 on row 20.
    plat::draw_line(x + w - 1, y + 1, x + w - 1, y + h);
    plat::draw_line(x + 2, y + h - 2, x + w - 2, y + h - 2);
    plat::draw_line(x + 1, y + h - 1, x + w - 1, y + h - 1);

    auto light = box(10, 20, 109, 20);
    for (auto& p : box(11, 21, 108, 21)) light.insert(p);
    for (auto& p : box(10, 21, 10, 49)) light.insert(p);
    for (auto& p : box(11, 22, 11, 48)) light.insert(p);
    auto dark = box(108, 22, 108, 48);
    for (auto& p : box(109, 21, 109, 49)) dark.insert(p);
    for (auto& p : box(12, 48, 107, 48)) dark.insert(p);
    for (auto& p : box(11, 49, 108, 49)) dark.insert(p);

    std::set<std::pair<int, int>> lit, dim;
    // Sorts every changed pixel by colour: white into lit, anything else into dim.
    for (auto p : changed()) (plat::frame_pixel(p.first, p.second) == 0xFFFFFFFF ? lit : dim).insert(p);
    EXPECT_EQ(lit, light);
    EXPECT_EQ(dim, dark);
    EXPECT_EQ(plat::frame_pixel(109, 20), 0xFFFFFFFFu);  // top-right corner light
    EXPECT_EQ(plat::frame_pixel(10, 49), 0xFFFFFFFFu);   // bottom-left corner light
    EXPECT_EQ(plat::frame_pixel(109, 49), 0xFF000000u);  // bottom-right corner dark
}

// The table shows that the second point is left out whatever the direction, and that a line from a
// point to itself draws nothing.
TEST_F(VideoTest, LinesNeverDrawTheirEndPoint) {
    struct {
        int x1, y1, x2, y2;
        std::set<std::pair<int, int>> want;
    } cases[] = {
        {5, 5, 5, 5, {}},
        {5, 5, 8, 5, {{5, 5}, {6, 5}, {7, 5}}},
        {8, 5, 5, 5, {{8, 5}, {7, 5}, {6, 5}}},
        {5, 8, 5, 5, {{5, 8}, {5, 7}, {5, 6}}},
        {2, 2, 6, 6, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {6, 2, 2, 4, {{6, 2}, {5, 3}, {4, 3}, {3, 4}}},
        {1, 1, 2, 5, {{1, 1}, {1, 2}, {2, 3}, {2, 4}}},
    };
    // The expected pixels put a half-way point on the larger coordinate: from (6, 2) to (2, 4), x
    // 5 falls at y 2.5 and is drawn at 3.
    for (auto& c : cases) {
        plat::cls();
        plat::draw_line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(changed(), c.want) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST_F(VideoTest, EveryPrimitiveClipsAtTheSurfaceEdge) {
    // An opaque white picture, so every pixel it covers stands out from the background.
    auto img = plat::create_image(32, 32, plat::IMG_PLAIN);
    std::fill(img->frame->pixels.begin(), img->frame->pixels.end(), 0xFFFFFFFF);
    struct {
        const char* name;
        void (*draw)(const plat::image&);
        std::set<std::pair<int, int>> want;
    } cases[] = {
        {"rect over the top-left corner", [](const plat::image&) { plat::draw_rect(-3, -2, 5, 4); }, box(0, 0, 1, 1)},
        {"rect over the bottom-right corner", [](const plat::image&) { plat::draw_rect(62, 46, 10, 10); },
         box(62, 46, 63, 47)},
        {"image one column in at the right", [](const plat::image& i) { plat::draw_image(i, 63, 0); },
         box(63, 0, 63, 31)},
        {"image one column in at the left", [](const plat::image& i) { plat::draw_image(i, -31, 20); },
         box(0, 20, 0, 47)},
        {"image just outside", [](const plat::image& i) { plat::draw_image(i, 64, 0); }, {}},
        {"image above", [](const plat::image& i) { plat::draw_image(i, 0, -32); }, {}},
        {"scaled image at the bottom", [](const plat::image& i) { plat::draw_image_rect(i, 10, 46, 4, 8, 0, 0, 4, 8); },
         box(10, 46, 13, 47)},
        {"line across the surface", [](const plat::image&) { plat::draw_line(-100, 3, 100, 3); }, box(0, 3, 63, 3)},
        {"steep line leaving the bottom", [](const plat::image&) { plat::draw_line(70, 40, 70, 90); }, {}},
        {"diagonal from far away", [](const plat::image&) { plat::draw_line(-1000, -1000, 2, 2); }, {{0, 0}, {1, 1}}},
        {"oval over the left edge",
         [](const plat::image&) { plat::draw_oval(-2, 10, 4, 4); },
         {{0, 10}, {0, 11}, {1, 11}, {0, 12}, {1, 12}, {0, 13}}},
        {"image stretched beyond any size",
         [](const plat::image& i) { plat::draw_image_rect(i, -5, 40, 1e30f, 1, 0, 0, 32, 32); }, box(0, 40, 63, 40)},
        {"text at the right edge", [](const plat::image&) { plat::draw_text(std::string_view("MM"), 60, 50); }, {}},
        {"huge and invalid coordinates",
         [](const plat::image& i) {
             // Very large, NaN and infinite coordinates must draw nothing at all and come back
             // without harm.
             plat::draw_rect(-1e30f, -1e30f, 2e30f, 1);
             plat::draw_line(std::nanf(""), 0, 1e30f, 1e30f);
             plat::draw_oval(1e30f, 0, 5, 5);
             plat::draw_image(i, std::nanf(""), 0);
             plat::plot(std::numeric_limits<float>::infinity(), 0);
         },
         {}},
    };
    // Tint white for each case, so rectangles, lines, ovals and the white image all show.
    for (auto& c : cases) {
        plat::cls();
        plat::set_tint(255, 255, 255);
        c.draw(*img);
        EXPECT_EQ(changed(), c.want) << c.name;
    }
    // Text reaching over the right edge draws the part that is inside.
    plat::cls();
    // At y 0 the text is inside vertically; it starts four columns from the right edge, so part of
    // the first letter shows.
    plat::draw_text(std::string_view("MM"), 60, 0);
    for (auto [x, y] : changed()) EXPECT_GE(x, 60);
    EXPECT_FALSE(changed().empty());
}

TEST_F(VideoTest, OriginAndFractionalPositionsUseThePixelCentre) {
    plat::set_origin(10, 5);
    // The origin is added to every drawing position, so a rectangle at (0, 0) lands at (10, 5).
    plat::draw_rect(0, 0, 2, 2);
    EXPECT_EQ(changed(), box(10, 5, 11, 6));
    plat::cls();  // ignores the origin
    EXPECT_TRUE(changed().empty());
    plat::set_origin(0.25f, 0);
    // The origin of 0.25 is added before the pixel is chosen.
    plat::plot(10.25f, 3);  // 10.5 lies on the centre of pixel 10
    plat::plot(20.3f, 3);   // 20.55 lies past it
    EXPECT_EQ(changed(), (std::set<std::pair<int, int>>{{10, 3}, {21, 3}}));
}

TEST_F(VideoTest, ScaledDrawingIsNearestNeighbourByPixelCentre) {
    auto img = plat::create_image(4, 2, plat::IMG_PLAIN);
    // The blue byte numbers the pixels 1 to 8, row by row, so row() can read the source pixel
    // behind each column.
    img->frame->pixels = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004,
                          0xFF000005, 0xFF000006, 0xFF000007, 0xFF000008};
    auto row = [](int y, int x0, int n) {
        std::vector<uint32_t> out;
        for (int x = x0; x < x0 + n; ++x) out.push_back(plat::frame_pixel(x, y) & 0xFF);
        return out;
    };
    // Doubled: each source pixel covers two columns and two rows.
    plat::draw_image_rect(*img, 0, 0, 8, 4, 0, 0, 4, 2);
    EXPECT_EQ(row(0, 0, 8), (std::vector<uint32_t>{1, 1, 2, 2, 3, 3, 4, 4}));
    EXPECT_EQ(row(1, 0, 8), row(0, 0, 8));
    EXPECT_EQ(row(3, 0, 8), (std::vector<uint32_t>{5, 5, 6, 6, 7, 7, 8, 8}));
    // Halved: columns at the centres 0.5 * 2 = 1 and 1.5 * 2 = 3, row 0.5 * 2 = 1.
    plat::draw_image_rect(*img, 20, 0, 2, 1, 0, 0, 4, 2);
    EXPECT_EQ(row(0, 20, 2), (std::vector<uint32_t>{6, 8}));
    // A sub-rectangle one to one.
    plat::draw_image_rect(*img, 30, 0, 2, 1, 1, 1, 2, 1);
    EXPECT_EQ(row(0, 30, 2), (std::vector<uint32_t>{6, 7}));
    // Three source pixels into seven columns.
    plat::draw_image_rect(*img, 40, 0, 7, 1, 0, 0, 3, 1);
    EXPECT_EQ(row(0, 40, 7), (std::vector<uint32_t>{1, 1, 2, 2, 2, 3, 3}));
    // A source rectangle reaching outside the image draws only what lies inside it.
    plat::cls();
    // Source columns 2 to 7 and rows 1 to 3 of a 4 by 2 picture, one to one: only columns 2 and 3
    // of row 1 exist, so two pixels show.
    plat::draw_image_rect(*img, 0, 10, 6, 3, 2, 1, 6, 3);
    EXPECT_EQ(changed(), box(0, 10, 1, 10));
    EXPECT_EQ(row(10, 0, 2), (std::vector<uint32_t>{7, 8}));
}

TEST_F(VideoTest, OvalIsFilledAndInscribed) {
    // The box spans x 10 to 19 and y 10 to 15; mirroring is therefore x to 29 - x and y to 25 - y.
    plat::draw_oval(10, 10, 10, 6);
    const auto px = changed();
    EXPECT_TRUE(px.count({15, 13}));   // centre
    EXPECT_TRUE(px.count({10, 13}));   // left end of the middle row
    EXPECT_TRUE(px.count({19, 12}));   // right end
    EXPECT_FALSE(px.count({10, 10}));  // corners stay untouched
    EXPECT_FALSE(px.count({19, 15}));
    for (auto [x, y] : px) {
        EXPECT_GE(x, 10);
        EXPECT_LE(x, 19);
        EXPECT_GE(y, 10);
        EXPECT_LE(y, 15);
        EXPECT_TRUE(px.count({29 - x, y}));  // symmetric left to right
        EXPECT_TRUE(px.count({x, 25 - y}));  // and top to bottom
    }
}

TEST_F(VideoTest, TextUsesEightBySixteenCells) {
    // 11 characters at 8 columns each give 88.
    EXPECT_EQ(plat::text_width(std::u16string_view(u"HELLO WORLD")), 88);
    EXPECT_EQ(plat::text_width(std::string_view("")), 0);
    plat::draw_text(std::u16string_view(u"A\u00c9 \u0416"), 4, 8);  // a code above 255 advances blank
    const auto px = changed();
    ASSERT_FALSE(px.empty());
    for (auto [x, y] : px) {
        EXPECT_GE(x, 4);
        EXPECT_LT(x, 20);  // "A" and "É" only: the blank and the Cyrillic letter draw nothing
        EXPECT_GE(y, 8);
        EXPECT_LT(y, 24);
    }
    bool first = false, second = false;
    // Both cells, x 4 to 11 and x 12 to 19, must have pixels of their own.
    for (auto [x, y] : px) (x < 12 ? first : second) = true;
    EXPECT_TRUE(first && second);
}

TEST_F(VideoTest, FrameBufferPersistsAndPresentsAreCounted) {
    // A new headless start begins counting presents at zero.
    EXPECT_EQ(plat::present_count(), 0);
    plat::set_tint(1, 2, 3);
    plat::draw_rect(0, 0, 1, 1);
    plat::present();
    plat::present();
    EXPECT_EQ(plat::present_count(), 2);
    EXPECT_EQ(plat::frame_pixel(0, 0), 0xFF010203u);  // nothing clears between frames
    // A pixel outside the surface reads as 0.
    EXPECT_EQ(plat::frame_pixel(-1, 0), 0u);
    EXPECT_EQ(plat::frame_pixel(64, 0), 0u);

    // The process id keeps the file name apart between test runs that share the temporary
    // directory.
    const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_tovu_frame_test.png";
    ASSERT_TRUE(plat::save_frame_png(path));
    auto back = plat::load_image(path, plat::IMG_PLAIN);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 64);
    EXPECT_EQ(back->frame->read(0, 0), 0xFF010203u);
    // The pixel next to the drawn one is still the clear colour from SetUp after the round trip
    // through the file.
    EXPECT_EQ(back->frame->read(1, 0), bg);
}

// No fixture here: the test starts and shuts down the headless platform itself.
TEST(HeadlessVideo, ModeListIsConfigurable) {
    plat::headless_options opt;
    opt.modes = {{640, 480}, {1280, 1024}};
    plat::init_headless(opt);
    EXPECT_TRUE(plat::mode_exists(640, 480));
    EXPECT_TRUE(plat::mode_exists(640, 480, 32, 60));
    // The same size is rejected when asked for at 16 bits.
    EXPECT_FALSE(plat::mode_exists(640, 480, 16, 0));
    EXPECT_FALSE(plat::mode_exists(1024, 768));
    // A start without options brings back a built-in list that has 1024 by 768 and 1680 by 1050.
    plat::init_headless();
    EXPECT_TRUE(plat::mode_exists(1024, 768));
    EXPECT_TRUE(plat::mode_exists(1680, 1050, 0, 0));
    plat::shutdown();
}

}  // namespace

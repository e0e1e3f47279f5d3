// Drawing speed of the software renderer: one match-like frame at 1680x1050 and one menu frame
// at 1024x768, in milliseconds per frame. A frame lasts 25 ms; the match frame should take
// under 3 ms on one core.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "platform/video.h"

namespace {

// A picture of pseudo-random colours; masked pictures get a transparent border and holes.
plat::image_ptr make_picture(int w, int h, bool masked, uint32_t seed) {
    // Pixels are filled row by row from one 32-bit linear congruential generator, so a given seed
    // always yields the same picture and different seeds give unrelated ones.
    auto img = plat::create_image(w, h, masked ? plat::IMG_MASKED : plat::IMG_PLAIN);
    uint32_t s = seed;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
            s = s * 1664525u + 1013904223u;
            uint32_t a = 0xFF000000u;
            // Masked pictures are transparent in the four columns at each side, the top two rows,
            // and about one pixel in sixteen, where the generator's top four bits are zero.
            if (masked && (x < 4 || x >= w - 4 || y < 2 || (s >> 28) == 0)) a = 0;
            // The colour is the generator's top 24 bits, shifted down under the alpha byte.
            img->frame->pixels[size_t(y) * w + x] = a | (s >> 8);
        }
    }
    return img;
}

plat::image_ptr make_particle(int size) {
    auto img = plat::create_image(size, size, plat::IMG_PLAIN);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // dx and dy are twice the offset from the square's centre, so d < r means inside the
            // inscribed circle; alpha falls with squared distance. For size 12, pixel (5,5) gives
            // d = 2 and alpha 255*142/144 = 251, while corner (0,0) gives d = 242 >= 144 and alpha
            // 0.
            const int dx = 2 * x - size + 1, dy = 2 * y - size + 1;
            const int d = dx * dx + dy * dy, r = size * size;
            const uint32_t a = d >= r ? 0 : uint32_t(255 * (r - d) / r);
            img->frame->pixels[size_t(y) * size + x] = a << 24 | 0xE0E0FF;
        }
    return img;
}

void BM_MatchFrame(benchmark::State& state) {
    plat::init_headless();
    plat::open_surface(1680, 1050, 32, 60);
    auto pitch = make_picture(1700, 1800, false, 1);
    auto sheet = make_picture(32 * 10, 32 * 4, true, 2);  // a sprite sheet, 32x32 frames
    auto particle = make_particle(12);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        plat::reset_draw_state();
        // The pitch scrolls with the camera through the origin.
        plat::set_origin(-10.f - float(frame % 8), -300.f - float(frame % 5));
        plat::draw_image(*pitch, 0, 0);
        // Thirty sprites take cell (i % 10, i % 4) of the 10x4 sheet; the multiply-and-modulo
        // spreads them over the pitch.
        for (int i = 0; i < 30; ++i) {
            const float x = 100.f + float((i * 53) % 1500), y = 400.f + float((i * 97) % 900);
            plat::draw_image_rect(*sheet, x, y, 32, 32, float(32 * (i % 10)), float(32 * (i % 4)), 32, 32);
        }
        plat::set_origin(0, 0);
        // Particles are alpha-blended at 70% opacity and drift with the frame; wrapping at 1660
        // and 1030 keeps a 12-pixel particle inside the 1680x1050 surface.
        plat::set_blend(plat::BLEND_ALPHA);
        plat::set_opacity(0.7f);
        for (int i = 0; i < 40; ++i)
            plat::draw_image(*particle, float((i * 131 + frame) % 1660), float((i * 71 + 3 * frame) % 1030));
        plat::set_blend(plat::BLEND_MASK);
        plat::set_opacity(1);
        plat::set_tint(255, 255, 0);
        plat::draw_text(std::string_view("HOME 2 - 1 AWAY"), 20, 20);
        plat::draw_text(std::string_view("73:25"), 20, 40);
        plat::draw_text(std::string_view("GOAL! A. PLAYER"), 700, 500);
        plat::present();
        // Reading the first pixel after present keeps the frame's drawing from being optimised
        // away.
        benchmark::DoNotOptimize(plat::frame_buffer()[0]);
    }
    plat::shutdown();
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond);

void BM_MenuFrame(benchmark::State& state) {
    plat::init_headless();
    plat::open_surface(1024, 768);
    auto background = make_picture(1024, 768, false, 3);
    for (auto _ : state) {
        plat::reset_draw_state();
        plat::set_tint(247, 247, 247);  // the menus' brightness after a fade in
        plat::draw_image(*background, 0, 0);
        // Thirty buttons sit in three columns 310 pixels apart and ten rows 64 apart; the last, i
        // = 29, is at (682, 656) and ends at y = 696, inside the 768-pixel screen.
        for (int i = 0; i < 30; ++i) {
            const int x = 62 + (i % 3) * 310, y = 80 + (i / 3) * 64, w = 280, h = 40;
            plat::set_tint(40, 60, 150);
            plat::draw_rect(x, y, w, h);
            // Two light lines along the top and left, then two dark ones along the right and
            // bottom, give the raised bevel.
            plat::set_tint(200, 200, 247);  // the bevel, each line without its end point
            plat::draw_line(x, y, x + w, y);
            plat::draw_line(x + 1, y + 1, x + w - 1, y + 1);
            plat::draw_line(x, y + 1, x, y + h);
            plat::draw_line(x + 1, y + 2, x + 1, y + h - 1);
            plat::set_tint(10, 10, 60);
            plat::draw_line(x + w - 2, y + 2, x + w - 2, y + h - 1);
            plat::draw_line(x + w - 1, y + 1, x + w - 1, y + h);
            plat::draw_line(x + 2, y + h - 2, x + w - 2, y + h - 2);
            plat::draw_line(x + 1, y + h - 1, x + w - 1, y + h - 1);
            plat::set_tint(247, 247, 247);
            // The label string is built inside the timed loop, so its allocation counts toward the
            // menu frame.
            plat::draw_text(std::string_view("BUTTON " + std::to_string(i)), x + 16, y + 12);
        }
        plat::present();
        benchmark::DoNotOptimize(plat::frame_buffer()[0]);
    }
    plat::shutdown();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace

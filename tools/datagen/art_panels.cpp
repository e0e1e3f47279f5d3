// Match panel pictures: clock and score digits, shirt-number digits and the bench panels' headers.
// All are RGBA with a transparent background, so either mask colour leaves them intact.
#include <cmath>
#include <string>

#include "art_common.h"

namespace match_art {
namespace {

// Digits 0-9 on a 5 x 7 grid, and narrow 4 x 7 ones for the shirt numbers.
const char* const digit5[10] = {"01110100011001110101110011000101110", "00100011000010000100001000010001110",
                                "01110100010000100110010001000011111", "11110000010000101110000010000111110",
                                "00010001100101010010111110001000010", "11111100001111000001000011000101110",
                                "00110010001000011110100011000101110", "11111000010001000100010000100001000",
                                "01110100011000101110100011000101110", "01110100011000101111000010001001100"};
const char* const digit4[10] = {"0110100110011001100110010110", "0100110001000100010001001110",
                                "0110100100010010010010001111", "1110000100010110000100011110",
                                "0011010110011111000100010001", "1111100011100001000110010110",
                                "0110100010001110100110010110", "1111000100100010010001000100",
                                "0110100110010110100110010110", "0110100110010111000100010110"};

void glyph(rgba_picture& p, const char* bits, int gw, int x, int y, int sx, int sy, uint32_t c) {
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < gw; ++i)
            if (bits[j * gw + i] == '1') p.fill_rect(x + i * sx, y + j * sy, sx, sy, c);
}

void outline(rgba_picture& p, uint32_t argb) {
    rgba_picture c = p;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            if (c.get(x, y) >> 24) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (c.get(x + dx, y + dy) >> 24) p.set(x, y, argb);
        }
}

uint32_t op(uint32_t rgb) { return 0xFF000000u | rgb; }

rgba_picture clock_digits() {  // 12 x 20 digits at x = 12 d, and a 48 x 20 stopwatch at x = 120
    rgba_picture p(168, 20, 0);
    for (int d = 0; d < 10; ++d) glyph(p, digit5[d], 5, 12 * d + 1, 3, 2, 2, op(0xF8F8F0));
    // The minute mark right after the figures, then a stopwatch: a dial with its hand and crown.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 48; ++x) {
            const float dx = x + 0.5f - 19.0f, dy = y + 0.5f - 11.0f, r = std::sqrt(dx * dx + dy * dy);
            if (r <= 7.5f) p.set(120 + x, y, op(r > 6.0f ? 0xF8F8F0 : 0x2A3440));
        }
    p.fill_rect(120 + 18, 1, 3, 2, op(0xF8F8F0));
    for (int k = 0; k < 5; ++k) p.set(120 + 19, 11 - k, op(0xF84040));
    for (int k = 0; k < 4; ++k) p.set(120 + 19 + k, 11, op(0xF84040));
    // The minute mark after the figures.
    p.fill_rect(120 + 3, 3, 2, 5, op(0xF8F8F0));
    p.set(120 + 2, 8, op(0xF8F8F0));
    outline(p, op(0x101418));
    return p;
}

rgba_picture score_digits() {  // 24 x 38 digits at x = 24 d and the separator at x = 240
    rgba_picture p(264, 38, 0);
    for (int d = 0; d < 10; ++d) glyph(p, digit5[d], 5, 24 * d + 2, 5, 4, 4, op(0xF8F8F0));
    p.fill_rect(240 + 5, 17, 14, 4, op(0xF8F8F0));
    outline(p, op(0x101418));
    return p;
}

rgba_picture shirt_digits() {  // 8 x 10 at x = 8 k; "1" fits 4 px with its edge, the others 6
    rgba_picture p(80, 10, 0);
    for (int d = 0; d < 10; ++d) {
        if (d == 1) {
            for (int j = 0; j < 7; ++j) p.set(8 + 1, 1 + j, op(0xF8F8F0)), p.set(8 + 2, 1 + j, op(0xF8F8F0));
        } else {
            glyph(p, digit4[d], 4, 8 * d + 1, 1, 1, 1, op(0xF8F8F0));
        }
    }
    outline(p, op(0x101418));
    // Keep every glyph inside its drawn width: 4 px for "1", 6 px for the others.
    for (int d = 0; d < 10; ++d)
        for (int y = 0; y < 10; ++y)
            for (int x = (d == 1 ? 4 : 6); x < 8; ++x) p.set(8 * d + x, y, 0);
    return p;
}

rgba_picture tactics_headers() {  // (0,0): bench and formation panels; (82,0): the tactics panel
    rgba_picture p(164, 66, 0);
    // A small pitch board with a formation on it.
    p.fill_rect(6, 6, 70, 54, op(0x2A7A34));
    for (int x = 6; x < 76; ++x) p.set(x, 6, op(0xE8E8E8)), p.set(x, 59, op(0xE8E8E8)), p.set(x, 32, op(0xE8E8E8));
    for (int y = 6; y < 60; ++y) p.set(6, y, op(0xE8E8E8)), p.set(75, y, op(0xE8E8E8));
    const int dots[11][2] = {{41, 55}, {16, 46}, {32, 48}, {50, 48}, {66, 46}, {20, 34},
                             {35, 36}, {48, 36}, {62, 34}, {33, 20}, {50, 20}};
    for (auto& d : dots) p.fill_rect(d[0] - 2, d[1] - 2, 4, 4, op(0xF0D020));
    // A clipboard with moves drawn on it.
    p.fill_rect(88, 4, 70, 58, op(0xB08850));
    p.fill_rect(92, 10, 62, 48, op(0xF4F4EC));
    p.fill_rect(113, 2, 20, 6, op(0x909098));
    for (int k = 0; k < 5; ++k) {
        const int x = 100 + k * 11, y = 50 - k * 7;
        p.fill_rect(x, y, 3, 3, op(0xD02020));
        p.fill_rect(x + 4, y - 3, 3, 3, op(0x2040C0));
    }
    for (int k = 0; k < 22; ++k) p.set(102 + 2 * k, 46 - k, op(0x303030));
    outline(p, op(0x101418));
    return p;
}

bool put(const std::string& out, const std::string& rel, const rgba_picture& pic) {
    show(rel, pic);
    return write_file(out, rel, encode_rgba_png(pic));
}

}  // namespace

bool generate_panels(const std::string& out) {
    bool ok = put(out, "images/time.png", clock_digits());
    ok &= put(out, "images/score.png", score_digits());
    ok &= put(out, "images/number.png", shirt_digits());
    ok &= put(out, "images/tactics.png", tactics_headers());
    return ok;
}

}  // namespace match_art

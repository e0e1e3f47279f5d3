// Menu pictures: the formation board and its pieces, shirt-number digits, price stars, skill
// bars, control icons, the match presentation's light, pitch and weather icons, the cup
// scroll arrows, the slot marker and the tactics editor's board. Overlay pictures carry real
// alpha, with the RGB of transparent pixels set to the mask colour their screen uses.
#include <algorithm>
#include <cmath>

#include "gen.h"

namespace gen {

namespace {

// The formation board uses this line colour, while the tactics board passes its own.
constexpr uint32_t kLine = 0xFFF0F0F0;

// A pitch seen from above in a w x h rectangle, goals at top and bottom, mown stripes.
void draw_vertical_pitch(canvas& c, int x0, int y0, int w, int h, int margin, uint32_t light, uint32_t dark,
                         uint32_t line_colour) {
    int stripes = 12;
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++) {
            // s is the stripe index over 12 equal bands of the height; for example, h 320 and y 27
            // give 1, and odd stripes take the light colour.
            int s = (y - y0) * stripes / h;
            float n = fbm(float(x) / 9.0f, float(y) / 9.0f, 7, 3);
            uint32_t base = s % 2 ? light : dark;
            int r = int((base >> 16) & 255), g = int((base >> 8) & 255), b = int(base & 255);
            // The noise scales each channel by 0.92 + 0.12 n, and the result is capped at 255.
            float k = 0.92f + 0.12f * n;
            c.set(x, y, argb(255, std::min(255, int(r * k)), std::min(255, int(g * k)), std::min(255, int(b * k))));
        }
    // Markings in a 68 x 105 pitch scaled into the rectangle inside the margin.
    float L = float(x0 + margin), T = float(y0 + margin), W = float(w - 2 * margin), H = float(h - 2 * margin);
    // Markings are given in metres on a 68 x 105 pitch; on the 276 x 320 board with margin 12 that
    // comes to about 3.71 px per metre across and 2.82 px per metre down.
    float sx = W / 68.0f, sy = H / 105.0f;
    auto X = [&](float u) { return int(std::lround(L + u * sx)); };
    auto Y = [&](float v) { return int(std::lround(T + v * sy)); };
    auto box = [&](float u0, float v0, float u1, float v1) {
        // The + 1 makes the frame include both end coordinates, since each of them is rounded to
        // the nearest pixel.
        c.frame_rect(X(u0), Y(v0), X(u1) - X(u0) + 1, Y(v1) - Y(v0) + 1, line_colour);
    };
    box(0, 0, 68, 105);
    // The halfway line sits at 52.5 m, with a centre circle of radius 9.15 m, penalty areas 16.5 m
    // deep, goal areas 5.5 m deep and penalty spots 11 m from each goal line, which are the usual
    // pitch measures.
    c.fill_rect(X(0), Y(52.5f), X(68) - X(0) + 1, 1, line_colour);
    c.ring(L + 34 * sx, T + 52.5f * sy, 9.15f * sx, 1.0f, line_colour);
    c.fill_circle(L + 34 * sx, T + 52.5f * sy, 1.2f, line_colour);
    box(13.85f, 0, 54.15f, 16.5f), box(13.85f, 88.5f, 54.15f, 105);
    box(24.85f, 0, 43.15f, 5.5f), box(24.85f, 99.5f, 43.15f, 105);
    c.fill_circle(L + 34 * sx, T + 11 * sy, 1.1f, line_colour);
    c.fill_circle(L + 34 * sx, T + 94 * sy, 1.1f, line_colour);
    // Goals outside the goal lines.
    c.frame_rect(X(30.34f), Y(0) - 4, X(37.66f) - X(30.34f) + 1, 5, line_colour);
    // Both goals span 30.34 to 37.66 m and are 5 px deep: the top one rises from its goal line,
    // and this one hangs below its own.
    c.frame_rect(X(30.34f), Y(105), X(37.66f) - X(30.34f) + 1, 5, line_colour);
}

canvas make_board() {
    canvas c(276, 320, opaque(0x1A3A20));
    draw_vertical_pitch(c, 0, 0, 276, 320, 12, 0x2F7A3A, 0x2A6E34, kLine);
    c.frame_rect(0, 0, 276, 320, opaque(0x0E2412));
    return c;
}

// Pieces: round counters with a light face for the shirt number. Bottom team blue, top red.
canvas make_pieces() {
    // There are four 20 x 14 cells: the column picks the team, and row 0 takes a keeper rim while
    // row 1 takes an outfield rim; each counter is a partly transparent shadow offset by 0.6 px,
    // then the rim disc, then a face 1.6 px smaller in radius.
    canvas c(40, 28, argb(0, 0, 255, 0));
    const uint32_t teams[2] = {0x2456C8, 0xC83228};
    const uint32_t keepers[2] = {0x20A060, 0xE0A020};
    for (int col = 0; col < 2; col++)
        for (int row = 0; row < 2; row++) {
            float cx = float(col * 20) + 10.0f, cy = float(row * 14) + 7.0f;
            uint32_t rim = row == 0 ? keepers[col] : teams[col];
            c.fill_circle(cx + 0.6f, cy + 0.6f, 6.6f, argb(110, 0, 0, 0));
            c.fill_circle(cx, cy, 6.6f, opaque(rim));
            c.fill_circle(cx, cy, 5.0f, opaque(0xF2F2EA));
        }
    // Only fully transparent pixels get the mask RGB, while partly transparent shadow pixels keep
    // their own colour.
    for (auto& p : c.px)
        if ((p >> 24) == 0) p = argb(0, 0, 255, 0);
    return c;
}

// Digits 0-9 in 8 x 10 cells: dark ink 5 px wide ("1": 3 px) with a light edge right and below,
// so the drawn part is 6 px ("1": 4 px), left-aligned.
canvas make_numbers() {
    // Each digit has eight rows; the rows of "1" can be shorter than its width of 3, and index 2
    // of a two-character row is the terminating null, which fails the '#' test.
    static const char* glyphs[10][8] = {
        {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", "#...#", ".###."},
        {".#", "##", ".#", ".#", ".#", ".#", ".#", "###"},
        {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#....", "#####"},
        {".###.", "#...#", "....#", "..##.", "....#", "....#", "#...#", ".###."},
        {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", "...#."},
        {"#####", "#....", "####.", "....#", "....#", "....#", "#...#", ".###."},
        {".###.", "#....", "#....", "####.", "#...#", "#...#", "#...#", ".###."},
        {"#####", "....#", "...#.", "...#.", "..#..", "..#..", ".#...", ".#..."},
        {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."},
        {".###.", "#...#", "#...#", "#...#", ".####", "....#", "....#", ".###."},
    };
    // There are ten 8 px cells on a transparent background with a blue mask RGB; the ink goes on
    // rows 1..8, so the light edge can reach row 9.
    canvas c(80, 10, argb(0, 0, 0, 255));
    for (int d = 0; d < 10; d++) {
        int gw = d == 1 ? 3 : 5;
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < gw; x++) {
                if (glyphs[d][y][x] != '#') continue;
                c.set(8 * d + x, y + 1, opaque(0x141414));
            }
        // Light edge to the right and below the ink, inside the 6 (4) pixel width.
        for (int y = 9; y >= 1; y--)
            for (int x = gw; x >= 1; x--) {
                // A transparent pixel turns light when the pixel up and to the left is ink, so the
                // edge runs diagonally below and right of each stroke; for example, ink at cell
                // (4, 8) lights (5, 9). Only the exact ink colour counts, so light pixels never
                // seed more light.
                uint32_t here = c.get(8 * d + x, y);
                bool ink_nw = c.get(8 * d + x - 1, y - 1) == opaque(0x141414);
                if ((here >> 24) == 0 && ink_nw) c.set(8 * d + x, y, opaque(0xF0F0F0));
            }
    }
    return c;
}

void star_shape(canvas& c, float cx, float cy, float r, uint32_t col) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 10; i++) {
        // Ten points 36 degrees apart alternate between r and 0.45 r, and the star starts straight
        // up because x uses sin and y uses -cos.
        float a = float(i) * 3.14159265f / 5.0f;
        float rr = i % 2 ? r * 0.45f : r;
        pts.emplace_back(cx + rr * std::sin(a), cy - rr * std::cos(a));
    }
    c.fill_polygon(pts, col);
}

// Price stars: row k shows k gold stars in a 64 x 16 cell (k = 0..9); transparent elsewhere.
canvas make_stars() {
    // The picture has ten 16 px rows, and row 0 stays empty; stars sit 7 px apart from x 3.6, so
    // the last centre in row 9 is at 59.6, and each star gets a slightly larger dark shadow offset
    // by (0.5, 0.7) that is drawn first.
    canvas c(64, 160, argb(0, 0, 0, 0xCC));
    for (int k = 1; k <= 9; k++)
        for (int i = 0; i < k; i++) {
            float cx = 3.6f + float(i) * 7.0f, cy = float(k * 16) + 8.0f;
            star_shape(c, cx + 0.5f, cy + 0.7f, 3.8f, argb(150, 0, 0, 0));
            star_shape(c, cx, cy, 3.6f, opaque(0xF4C430));
        }
    for (auto& p : c.px)
        if ((p >> 24) == 0) p = argb(0, 0, 0, 0xCC);
    return c;
}

// Skill bars: column = level 0..7 as filled segments, row 1 adds a star for a star skill.
canvas make_skill() {
    canvas c(256, 26, argb(0, 0x80, 0x80, 0x80));
    for (int row = 0; row < 2; row++)
        for (int lvl = 0; lvl < 8; lvl++) {
            int x0 = lvl * 32, y0 = row * 13;
            for (int s = 0; s < 7; s++) {
                // There are seven 2 px segments on a 3 px pitch; the first lvl are lit, with
                // segments 0-2, 3-4 and 5-6 in three colours and the rest dark. For example, level
                // 4 lights segments 0-3, with segment 3 in the middle colour.
                uint32_t col = s < lvl ? (s < 3 ? 0xE04A30 : s < 5 ? 0xE8B020 : 0x40C050) : 0x3A3A3A;
                c.fill_rect(x0 + 1 + s * 3, y0 + 3, 2, 7, opaque(col));
            }
            // The star at x0 + 27 clears the segments, which end at x0 + 21.
            if (row == 1) star_shape(c, float(x0) + 27.0f, float(y0) + 6.5f, 4.6f, opaque(0xF4C430));
        }
    for (auto& p : c.px)
        if ((p >> 24) == 0) p = argb(0, 0x80, 0x80, 0x80);
    return c;
}

canvas make_controls() {
    canvas c(72, 36, argb(0, 0, 0, 0));
    // Keyboard: a slab with rows of keys.
    c.fill_rect(3, 10, 30, 16, opaque(0x2A2E36));
    c.frame_rect(3, 10, 30, 16, opaque(0xC8CCD4));
    // The keys are three rows of six 3 x 3 keys on a 4 px pitch, with the middle row shifted 1 px.
    for (int r = 0; r < 3; r++)
        for (int k = 0; k < 6; k++) c.fill_rect(6 + k * 4 + (r == 1 ? 1 : 0), 13 + r * 4, 3, 3, opaque(0xE6E8EC));
    c.fill_rect(10, 22, 14, 2, opaque(0xE6E8EC));
    // Joystick: base, stick and red knob.
    c.fill_rect(44, 24, 24, 7, opaque(0x2A2E36));
    c.frame_rect(44, 24, 24, 7, opaque(0xC8CCD4));
    c.fill_rect(55, 11, 3, 13, opaque(0xB0B4BC));
    // The knob gets a small lighter disc up and to the left of its centre, and the yellow disc at
    // (48.5, 27.5) sits on the base.
    c.fill_circle(56.5f, 9.5f, 4.5f, opaque(0xD83030));
    c.fill_circle(55.3f, 8.3f, 1.4f, opaque(0xF8A0A0));
    c.fill_circle(48.5f, 27.5f, 1.6f, opaque(0xF0C020));
    return c;
}

canvas make_block() {
    canvas c(14, 14, argb(0, 0, 0, 0));
    c.fill_rect(1, 1, 12, 12, opaque(0xF0C020));
    // A dark outer frame and a lighter inner frame 2 px in are drawn over a 12 x 12 fill.
    c.frame_rect(0, 0, 14, 14, opaque(0x202020));
    c.frame_rect(2, 2, 10, 10, opaque(0xFFF0A0));
    return c;
}

// ---- 47 x 46 icons of the match presentation ----

void sun(canvas& c, float cx, float cy, float r) {
    // There are eight rays 45 degrees apart, each running from r + 2 to r + 6 out, with their end
    // points truncated to whole pixels.
    for (int i = 0; i < 8; i++) {
        float a = float(i) * 3.14159265f / 4.0f;
        c.line(int(cx + std::cos(a) * (r + 2)), int(cy + std::sin(a) * (r + 2)), int(cx + std::cos(a) * (r + 6)),
               int(cy + std::sin(a) * (r + 6)), opaque(0xFFD040));
    }
    c.fill_circle(cx, cy, r, opaque(0xFFD040));
}

void moon(canvas& c, float cx, float cy, float r, uint32_t sky) {
    c.fill_circle(cx, cy, r, opaque(0xF0F0D8));
    // The crescent is whatever is left uncovered by a slightly smaller disc, offset up and to the
    // right and painted in sky.
    c.fill_circle(cx + r * 0.55f, cy - r * 0.3f, r * 0.9f, opaque(sky));
}

void cloud(canvas& c, float cx, float cy, float s, uint32_t col) {
    c.fill_circle(cx - 6 * s, cy + 1 * s, 5 * s, col);
    c.fill_circle(cx, cy - 3 * s, 7 * s, col);
    c.fill_circle(cx + 7 * s, cy + 1 * s, 5 * s, col);
    // Three circles form the top and a rectangle forms the flat base, and s scales every size.
    c.fill_rect(int(cx - 6 * s), int(cy + 1 * s), int(13 * s), int(5 * s), col);
}

void question(canvas& c, int x, int y) {
    // A 6 x 8 pattern of 3 x 3 blocks makes an 18 x 24 mark; callers place it at x + 14, y 11,
    // which centres it in a 47 x 46 cell.
    static const char* q[] = {".####.", "##..##", "....##", "...##.", "..##..", "..##..", "......", "..##.."};
    for (int j = 0; j < 8; j++)
        for (int i = 0; i < 6; i++)
            if (q[j][i] == '#') c.fill_rect(x + i * 3, y + j * 3, 3, 3, opaque(0xFFFFFF));
}

// Cells of 47 x 46 sit side by side, and cell i starts at x = 47 i.
canvas icon_strip(int cells) { return canvas(47 * cells, 46, opaque(0x000000)); }

void icon_frame(canvas& c, int cell, uint32_t top, uint32_t bottom) {
    // This fills the whole cell with a vertical gradient, with t going from 0 on row 0 to 1 on row
    // 45, so it has to run before anything else is drawn in the cell.
    for (int y = 0; y < 46; y++) {
        float t = float(y) / 45.0f;
        auto ch = [&](int s) { return int(float((top >> s) & 255) * (1 - t) + float((bottom >> s) & 255) * t); };
        for (int x = 0; x < 47; x++) c.set(cell * 47 + x, y, argb(255, ch(16), ch(8), ch(0)));
    }
}

canvas make_light() {
    canvas c = icon_strip(3);
    icon_frame(c, 0, 0x3C8CE0, 0x9CD0F8);
    sun(c, 23.5f, 23, 8);
    icon_frame(c, 1, 0x050A24, 0x1A2850);
    moon(c, 47 + 23.5f, 23, 11, 0x101838);
    for (int i = 0; i < 6; i++) c.set(47 + int(noise01(i, 1, 5) * 46), int(noise01(i, 2, 5) * 44), opaque(0xFFFFFF));
    icon_frame(c, 2, 0x3A3A48, 0x202028);
    question(c, 2 * 47 + 14, 11);
    return c;
}

canvas make_pitches() {
    // FROZEN, MUDDY, WET, SOFT, NORMAL, DRY, HARD, SNOWED, WHITE, RANDOM
    const uint32_t light[] = {0x9CC8C8, 0x6E6030, 0x2E7A50, 0x3E9A3E, 0x3A9A3A, 0x8EA040, 0x9C9A50, 0xE8F0F4, 0xFFFFFF};
    const uint32_t dark[] = {0x86B4B8, 0x5A4E28, 0x266A44, 0x348834, 0x318631, 0x7C8C38, 0x888646, 0xD4DEE4, 0xECECEC};
    // Nine ground colours follow the order of the list above, and the tenth cell holds the
    // question mark for RANDOM.
    canvas c = icon_strip(10);
    for (int t = 0; t < 9; t++) {
        for (int y = 0; y < 46; y++)
            for (int x = 0; x < 47; x++) {
                // The stripes are 8 px tall, and each channel is shifted by int(n * 10) - 5 and
                // clamped to 0..255.
                uint32_t base = (y / 8) % 2 ? light[t] : dark[t];
                float n = noise01(x, y, uint32_t(t + 40));
                int k = int(n * 10) - 5;
                int r = std::clamp(int((base >> 16) & 255) + k, 0, 255),
                    g = std::clamp(int((base >> 8) & 255) + k, 0, 255), b = std::clamp(int(base & 255) + k, 0, 255);
                c.set(t * 47 + x, y, argb(255, r, g, b));
            }
        // The last two ground cells (t 7 and 8) take a blue line instead of the light one; every
        // cell gets a halfway line on rows 22-23 and a centre circle.
        uint32_t line = t >= 7 ? opaque(0x5070A0) : opaque(0xF0F0F0);
        c.fill_rect(t * 47, 22, 47, 2, line);
        c.ring(float(t * 47) + 23.5f, 23, 9, 2, line);
        if (t == 0)  // ice cracks
            for (int i = 0; i < 3; i++) c.line(t * 47 + 5 + i * 14, 4, t * 47 + 12 + i * 12, 40, opaque(0xE8FFFF));
        if (t == 1)  // mud patches
            for (int i = 0; i < 4; i++)
                c.fill_circle(float(t * 47) + 8 + float(i) * 10, 10.0f + float(i % 2) * 24, 4, opaque(0x3E3218));
        if (t == 2)  // puddles
            for (int i = 0; i < 3; i++)
                c.fill_circle(float(t * 47) + 10 + float(i) * 13, 12.0f + float(i % 2) * 22, 3.5f, opaque(0x6AA0C8));
    }
    icon_frame(c, 9, 0x3A3A48, 0x202028);
    question(c, 9 * 47 + 14, 11);
    return c;
}

canvas make_weather() {
    // CLEAR, CLOUDY, LIGHT WIND, STRONG WIND, LIGHT RAIN, STRONG RAIN, LIGHT SNOW, STRONG SNOW,
    // THIN FOG, THICK FOG, RANDOM
    canvas c = icon_strip(11);
    const uint32_t sky = 0x3C8CE0, sky2 = 0x9CD0F8, grey = 0x58606C, grey2 = 0x8C94A0;
    icon_frame(c, 0, sky, sky2);
    sun(c, 23.5f, 23, 8);
    icon_frame(c, 1, grey, grey2);
    cloud(c, 47 + 23.5f, 22, 1.4f, opaque(0xE8ECF0));
    for (int w = 0; w < 2; w++) {
        int cell = 2 + w;
        icon_frame(c, cell, sky, sky2);
        int lines = w == 0 ? 2 : 4;
        for (int i = 0; i < lines; i++) {
            // The lines spread over 22 px from y 16: two lines sit at 16 and 27, and four sit at
            // 16, 21, 26 and 31 because 22 / 4 rounds down to 5. Lengths alternate between 20 and
            // 28, with 6 more for strong wind, and each line ends in a curl.
            int y = 12 + i * (22 / lines) + 4;
            int len = 20 + (i % 2) * 8 + w * 6;
            c.fill_rect(cell * 47 + 6, y, len, 2, opaque(0xFFFFFF));
            c.ring(float(cell * 47 + 6 + len), float(y) - 2.5f, 3.0f, 1.6f, opaque(0xFFFFFF));
        }
    }
    for (int r = 0; r < 2; r++) {
        int cell = 4 + r;
        icon_frame(c, cell, grey, grey2);
        cloud(c, float(cell * 47) + 23.5f, 14, 1.2f, opaque(0xD8DCE4));
        int drops = r == 0 ? 5 : 11;
        for (int i = 0; i < drops; i++) {
            // The 5 or 11 drops fall below the cloud, each slanting 2 px left over 5 px down, and
            // each cell uses its own seed.
            int x = cell * 47 + 6 + int(noise01(i, 3, uint32_t(50 + r)) * 34);
            int y = 25 + int(noise01(i, 4, uint32_t(50 + r)) * 14);
            c.line(x, y, x - 2, y + 5, opaque(0x70B8FF));
        }
    }
    for (int s = 0; s < 2; s++) {
        int cell = 6 + s;
        icon_frame(c, cell, grey, grey2);
        cloud(c, float(cell * 47) + 23.5f, 14, 1.2f, opaque(0xE8ECF0));
        int flakes = s == 0 ? 5 : 12;
        for (int i = 0; i < flakes; i++) {
            float x = float(cell * 47 + 6) + noise01(i, 5, uint32_t(60 + s)) * 34;
            float y = 26 + noise01(i, 6, uint32_t(60 + s)) * 15;
            c.fill_circle(x, y, 1.6f, opaque(0xFFFFFF));
        }
    }
    for (int f = 0; f < 2; f++) {
        int cell = 8 + f;
        icon_frame(c, cell, sky, sky2);
        sun(c, float(cell * 47) + 23.5f, 16, 6);
        for (int y = 0; y < 46; y++)
            for (int x = 0; x < 47; x++) {
                float n = fbm(float(x) / 10.0f, float(y) / 10.0f, uint32_t(70 + f), 3);
                // The fog is blended over the sky and the sun with a strength of 0.45 or 0.8 times
                // 0.6 + 0.4 n, so thick fog hides more.
                c.blend(cell * 47 + x, y, opaque(0xD8DCE0), (f == 0 ? 0.45f : 0.8f) * (0.6f + 0.4f * n));
            }
    }
    icon_frame(c, 10, 0x3A3A48, 0x202028);
    question(c, 10 * 47 + 14, 11);
    return c;
}

canvas make_scroll() {
    canvas c(32, 32, argb(0, 0, 0, 0));
    // There are two 16 x 32 buttons: the left one with an upward arrow and the right one with a
    // downward arrow.
    for (int i = 0; i < 2; i++) {
        c.fill_rect(i * 16 + 1, 1, 14, 30, opaque(0x303848));
        c.frame_rect(i * 16 + 1, 1, 14, 30, opaque(0xA0A8B8));
        float cx = float(i * 16) + 8.0f;
        if (i == 0)
            c.fill_polygon({{cx, 9}, {cx + 5, 19}, {cx - 5, 19}}, opaque(0xF0F0F0));
        else
            c.fill_polygon({{cx - 5, 13}, {cx + 5, 13}, {cx, 23}}, opaque(0xF0F0F0));
    }
    return c;
}

// The tactics editor's board: a pitch with the own goal at the bottom and faint guides where
// the ball squares and player squares stand (image (0,0) is screen (40,110)).
canvas make_tactics_board() {
    canvas c(396, 576, opaque(0x1E4A26));
    draw_vertical_pitch(c, 0, 0, 396, 576, 14, 0x2C6E35, 0x27632F, opaque(0xE8ECE8));
    // Ball zones: 5 x 7 squares; a faint grid between them.
    const int ball_x[] = {64, 145, 226, 307, 388}, ball_y[] = {155, 233, 312, 391, 469, 548, 627};
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 7; j++) {
            // Converting from screen to image subtracts (40, 110) and then adds half of a 24 x 14
            // piece; for example, ball square (64, 155) gives a dot at (36, 52).
            int x = ball_x[i] - 40 + 12, y = ball_y[j] - 110 + 7;  // centre of a 24 x 14 piece
            c.fill_circle(float(x), float(y), 2.0f, argb(90, 255, 255, 255));
        }
    for (int i = 0; i < 15; i++) {
        // Fifteen faint dotted guides run every 26 px, at image x 16 to 380, with one dot every 4
        // rows at 6 percent white.
        int x = 44 + 26 * i - 40 + 12;
        for (int y = 20; y < 556; y += 4) c.blend(x, y, argb(255, 255, 255, 255), 0.06f);
    }
    c.frame_rect(0, 0, 396, 576, opaque(0x0E2412));
    return c;
}

}  // namespace

void gen_pictures(context& ctx) {
    ctx.write_png("images/board.png", make_board());
    ctx.write_png("images/pieces.png", make_pieces());
    ctx.write_png("images/number.png", make_numbers());
    ctx.write_png("images/stars.png", make_stars());
    ctx.write_png("images/skill.png", make_skill());
    ctx.write_png("images/controls.png", make_controls());
    ctx.write_png("images/block.png", make_block());
    ctx.write_png("images/light.png", make_light());
    ctx.write_png("images/pitches.png", make_pitches());
    ctx.write_png("images/weather.png", make_weather());
    ctx.write_png("images/scroll.png", make_scroll());
    ctx.write_png("images/tactics_board.png", make_tactics_board());
}

}  // namespace gen

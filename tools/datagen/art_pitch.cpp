// The pitch picture (16 indexed tiles of 512 px) and its 27 palette files. Every tile shares one
// index meaning (the roles below); the palettes give each pitch type and light its colours.
#include <cmath>
#include <cstdio>
#include <string>

#include "art_common.h"

namespace match_art {
namespace {

// Colour roles: a pixel of a tile is one of these indexes in every tile and every palette.
enum role : uint8_t {
    GRASS_LIGHT = 0,
    GRASS_LIGHT_2,
    GRASS_DARK,
    GRASS_DARK_2,
    LINE,
    LINE_EDGE_LIGHT,  // a line's soft edge on a light stripe
    LINE_EDGE_DARK,   // ... and on a dark stripe
    WORN,             // worn grass in the goalmouths and at the centre spot
    TRACK,            // the strip between the grass and the walls
    TRACK_2,
    BOARD_1,  // the advertising boards on the walls
    BOARD_2,
    BOARD_3,
    BOARD_TEXT,
    WALL_TOP,
    STEP_LIGHT,  // the stands' concrete steps
    STEP_DARK,
    STEP_EDGE,
    SEAT_1,  // empty seats
    SEAT_2,
    BENCH_ROOF,
    BENCH_ROOF_EDGE,
    BENCH_SEAT,
    BENCH_FLOOR,
    ROLE_COUNT
};

// Picture pixel of pitch coordinate 0,0 and the fixed geometry, in pitch pixels.
constexpr int CX = 846, CY = 918;
constexpr int TOUCH_X = 510, GOAL_Y = 640;
constexpr int WALL_X0 = -565, WALL_X1 = 572, WALL_Y0 = -700, WALL_Y1 = 698;
constexpr int PEN_X = 286, PEN_Y = 466;
constexpr int AREA_X = 150, AREA_Y = 582;  // the goal area; the goal-kick spots (+-126, +-582) lie on its front
constexpr float SPOT_Y = 524.0f;           // penalty spots
constexpr float CIRCLE_RX = 130.0f, CIRCLE_RY = 96.0f;  // the 9.15 m circle, foreshortened along y
constexpr int STRIPE = 64;                              // mown stripes along the pitch, pitch pixels

// Distance in pixels from (x, y) to the ellipse of radii rx, ry around (ex, ey).
float ellipse_distance(float x, float y, float ex, float ey, float rx, float ry) {
    const float dx = x - ex, dy = y - ey;
    const float e = std::sqrt(dx * dx / (rx * rx) + dy * dy / (ry * ry));
    if (e < 1e-4f) return rx;
    const float gx = dx / (rx * rx) / e, gy = dy / (ry * ry) / e;
    return std::fabs(e - 1.0f) / std::sqrt(gx * gx + gy * gy);
}

// 0 off the markings, 2 on a line, 1 on a line's soft edge; x, y at the pixel centre in pitch pixels.
int marking(float x, float y) {
    float d = 1e9f;
    auto seg_v = [&](float lx, float y0, float y1) {  // vertical segment
        if (y >= y0 - 1.0f && y <= y1 + 1.0f) d = std::min(d, std::fabs(x - lx));
    };
    auto seg_h = [&](float ly, float x0, float x1) {
        if (x >= x0 - 1.0f && x <= x1 + 1.0f) d = std::min(d, std::fabs(y - ly));
    };
    // Touchlines, goal lines, halfway line.
    seg_v(-TOUCH_X, -GOAL_Y, GOAL_Y);
    seg_v(TOUCH_X, -GOAL_Y, GOAL_Y);
    seg_h(-GOAL_Y, -TOUCH_X, TOUCH_X);
    seg_h(GOAL_Y, -TOUCH_X, TOUCH_X);
    seg_h(0, -TOUCH_X, TOUCH_X);
    for (int s = -1; s <= 1; s += 2) {
        const float gy = float(s * GOAL_Y);
        // Penalty area and goal area.
        seg_v(-PEN_X, std::min(gy, float(s * PEN_Y)), std::max(gy, float(s * PEN_Y)));
        seg_v(PEN_X, std::min(gy, float(s * PEN_Y)), std::max(gy, float(s * PEN_Y)));
        seg_h(float(s * PEN_Y), -PEN_X, PEN_X);
        seg_v(-AREA_X, std::min(gy, float(s * AREA_Y)), std::max(gy, float(s * AREA_Y)));
        seg_v(AREA_X, std::min(gy, float(s * AREA_Y)), std::max(gy, float(s * AREA_Y)));
        seg_h(float(s * AREA_Y), -AREA_X, AREA_X);
        // The arc outside the penalty area.
        if (s * y < PEN_Y - 1.0f) d = std::min(d, ellipse_distance(x, y, 0, s * SPOT_Y, CIRCLE_RX, CIRCLE_RY));
        // Penalty spot.
        const float sd = std::hypot(x, y - s * SPOT_Y) - 1.6f;
        d = std::min(d, std::max(sd, 0.0f));
        // Corner arcs.
        for (int t = -1; t <= 1; t += 2) {
            const float cx = float(t * TOUCH_X);
            if (t * x <= TOUCH_X && s * y <= GOAL_Y) {
                const float r = std::hypot((x - cx) / 1.0f, (y - gy) / 0.74f);
                if (r < 22.0f) d = std::min(d, std::fabs(r - 16.0f) * 0.85f);
            }
        }
    }
    // Centre circle and spot.
    d = std::min(d, ellipse_distance(x, y, 0, 0, CIRCLE_RX, CIRCLE_RY));
    d = std::min(d, std::max(std::hypot(x, y) - 2.2f, 0.0f));
    if (d <= 1.0f) return 2;  // three pixels across, centred on the coordinate
    if (d <= 1.6f) return 1;
    return 0;
}

uint8_t grass(int px, int py) {
    const int y = py - CY;
    const bool light = ((y + 2 * GOAL_Y + 10 * STRIPE) / STRIPE) % 2 == 0;
    const bool alt = noise01(px, py, 17) < 0.22f;
    const float x = float(px - CX);
    // Worn grass in front of each goal and around the centre spot.
    const float wear = std::max({1.0f - std::hypot(x / 60.0f, (std::fabs(float(y)) - 612.0f) / 24.0f),
                                 1.0f - std::hypot(x / 26.0f, float(y) / 18.0f), 0.0f});
    if (wear > 0.0f && noise01(px, py, 29) < wear * 0.8f) return WORN;
    if (light) return alt ? GRASS_LIGHT_2 : GRASS_LIGHT;
    return alt ? GRASS_DARK_2 : GRASS_DARK;
}

uint8_t stands(int px, int py) {
    // Steps run parallel to the nearest wall; a seat every few pixels along each step.
    const int x = px - CX, y = py - CY;
    const int dx = std::max(WALL_X0 - 8 - x, x - WALL_X1 - 8);
    const int dy = std::max(WALL_Y0 - 8 - y, y - WALL_Y1 - 8);
    const int depth = std::max(dx, dy);
    const int along = dx > dy ? py : px;
    const int step = depth % 12;
    if (step == 0) return STEP_EDGE;
    if (step < 4) return STEP_LIGHT;
    if (step < 9) return (along / 4) % 2 ? SEAT_1 : SEAT_2;
    return STEP_DARK;
}

uint8_t pitch_pixel(int px, int py) {
    const int x = px - CX, y = py - CY;
    // Stands outside the walls, boards on the walls, a track inside them, then grass.
    if (x < WALL_X0 - 8 || x > WALL_X1 + 8 || y < WALL_Y0 - 8 || y > WALL_Y1 + 8) return stands(px, py);
    if (x < WALL_X0 || x > WALL_X1 || y < WALL_Y0 || y > WALL_Y1) {
        const bool vertical = x < WALL_X0 || x > WALL_X1;
        const int inner = vertical ? std::min(std::abs(x - WALL_X0), std::abs(x - WALL_X1))
                                   : std::min(std::abs(y - WALL_Y0), std::abs(y - WALL_Y1));
        if (inner >= 7) return WALL_TOP;
        const int along = vertical ? y : x;
        const int board = ((along + 2000) / 96) % 3;
        const int in = (along + 2000) % 96;
        if (in > 20 && in < 76 && inner >= 2 && inner <= 5 && ((in / 3) % 3 != 0)) return BOARD_TEXT;
        return board == 0 ? BOARD_1 : board == 1 ? BOARD_2 : BOARD_3;
    }
    // The benches beside the -x touchline, centred on x -546 (picture column 300).
    for (int top : {-180, 56}) {
        if (y >= top && y < top + 100 && x >= -562 && x <= -530) {
            if (x < -556) return (y - top) % 10 == 0 ? BENCH_ROOF_EDGE : BENCH_ROOF;
            if (x > -538) return BENCH_FLOOR;
            return BENCH_SEAT;
        }
    }
    const bool on_track = x < -TOUCH_X - 30 || x > TOUCH_X + 30 || y < -GOAL_Y - 40 || y > GOAL_Y + 40;
    if (on_track && (x < -TOUCH_X - 40 || x > TOUCH_X + 40 || y < -GOAL_Y - 52 || y > GOAL_Y + 52))
        return noise01(px, py, 41) < 0.3f ? TRACK_2 : TRACK;
    const int m = marking(float(x), float(y));
    const uint8_t g = grass(px, py);
    if (m == 2) return LINE;
    if (m == 1) return (g == GRASS_LIGHT || g == GRASS_LIGHT_2 || g == WORN) ? LINE_EDGE_LIGHT : LINE_EDGE_DARK;
    return g;
}

struct rgb {
    float r, g, b;
};

rgb mix(rgb a, rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Grass colours per pitch type: light stripe, dark stripe, line colour, worn ground.
struct pitch_look {
    const char* word;
    rgb light, dark, line, worn;
};
const pitch_look looks[9] = {
    {"frozen", {150, 176, 182}, {134, 160, 170}, {246, 250, 252}, {170, 180, 186}},
    {"muddy", {112, 108, 54}, {98, 92, 46}, {236, 232, 220}, {110, 84, 52}},
    {"wet", {38, 138, 58}, {28, 118, 48}, {244, 246, 244}, {70, 104, 52}},
    {"soft", {56, 148, 56}, {44, 130, 46}, {244, 246, 244}, {92, 118, 60}},
    {"normal", {74, 152, 62}, {60, 134, 52}, {246, 246, 246}, {116, 130, 70}},
    {"dry", {112, 154, 70}, {98, 138, 60}, {246, 246, 240}, {150, 140, 90}},
    {"hard", {150, 146, 80}, {134, 130, 70}, {248, 248, 240}, {170, 150, 100}},
    {"snowed", {226, 232, 238}, {212, 220, 230}, {70, 100, 180}, {200, 206, 214}},
    {"white", {240, 242, 246}, {230, 233, 240}, {200, 50, 40}, {220, 224, 230}},
};

std::string palette_text(const pitch_look& look, int light) {
    rgb c[ROLE_COUNT];
    c[GRASS_LIGHT] = look.light;
    c[GRASS_LIGHT_2] = mix(look.light, look.dark, 0.35f);
    c[GRASS_DARK] = look.dark;
    c[GRASS_DARK_2] = mix(look.dark, look.light, 0.3f);
    c[LINE] = look.line;
    c[LINE_EDGE_LIGHT] = mix(look.line, look.light, 0.55f);
    c[LINE_EDGE_DARK] = mix(look.line, look.dark, 0.55f);
    c[WORN] = look.worn;
    c[TRACK] = {150, 80, 60};
    c[TRACK_2] = {138, 72, 54};
    c[BOARD_1] = {40, 70, 170};
    c[BOARD_2] = {200, 40, 40};
    c[BOARD_3] = {230, 190, 30};
    c[BOARD_TEXT] = {250, 250, 250};
    c[WALL_TOP] = {60, 60, 66};
    c[STEP_LIGHT] = {150, 150, 150};
    c[STEP_DARK] = {110, 110, 114};
    c[STEP_EDGE] = {80, 80, 84};
    c[SEAT_1] = {60, 90, 150};
    c[SEAT_2] = {52, 78, 134};
    c[BENCH_ROOF] = {180, 190, 200};
    c[BENCH_ROOF_EDGE] = {120, 130, 140};
    c[BENCH_SEAT] = {40, 40, 44};
    c[BENCH_FLOOR] = {90, 90, 90};
    std::string s = "JASC-PAL\r\n0100\r\n256\r\n";
    for (int i = 0; i < 256; ++i) {
        rgb v = i < ROLE_COUNT ? c[i] : rgb{128, 128, 128};
        if (light == 1) {  // cloud: a little darker and greyer
            const float grey = (v.r + v.g + v.b) / 3.0f;
            v = mix(v, {grey, grey, grey}, 0.3f);
            v = {v.r * 0.86f, v.g * 0.86f, v.b * 0.86f};
        } else if (light == 2) {  // floodlights: darker and bluer
            v = {v.r * 0.62f, v.g * 0.66f, v.b * 0.74f + 14.0f};
        }
        int r = std::clamp(int(std::lround(v.r)), 0, 255), g = std::clamp(int(std::lround(v.g)), 0, 255),
            b = std::clamp(int(std::lround(v.b)), 0, 255);
        if (r == 0 && g == 247 && b == 0) b = 1;  // that colour is the tiles' mask
        s += std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + "\r\n";
    }
    return s;
}

}  // namespace

uint32_t pitch_palette_colour(int pitch_type, int light, int index) {
    // Used by the tests' preview: parses nothing, recomputes the same text.
    const std::string s = palette_text(looks[pitch_type], light);
    size_t pos = 0;
    for (int line = 0; line < 3 + index; ++line) pos = s.find('\n', pos) + 1;
    int r = 0, g = 0, b = 0;
    std::sscanf(s.c_str() + pos, "%d %d %d", &r, &g, &b);
    return uint32_t(r << 16 | g << 8 | b);
}

bool generate_pitch(const std::string& out) {
    bool ok = true;
    indexed_picture tile(512, 512);
    tile.palette.resize(ROLE_COUNT);
    for (int i = 0; i < ROLE_COUNT; ++i) tile.palette[i] = pitch_palette_colour(4, 0, i);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            for (int y = 0; y < 512; ++y)
                for (int x = 0; x < 512; ++x) tile.set(x, y, pitch_pixel(512 * c + x, 512 * r + y));
            ok &= write_file(out, "images/stadium/generic_" + std::to_string(c) + std::to_string(r) + ".png",
                             encode_indexed_png(tile));
        }
    const char* suffix[3] = {"_sunny.pal", "_cloudy.pal", "_night.pal"};
    for (const pitch_look& look : looks)
        for (int l = 0; l < 3; ++l)
            ok &= write_text_file(out, std::string("images/stadium/palettes/") + look.word + suffix[l],
                                  palette_text(look, l));
    return ok;
}

}  // namespace match_art

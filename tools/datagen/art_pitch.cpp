// The pitch picture (16 indexed tiles of 512 px) and its 27 palette files. Every tile shares one
// index meaning (the roles below); the palettes give each pitch type and light its colours.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art_common.h"
#include "gen.h"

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
    GRASS_LIGHT_3,  // a third shade of each mowing band, for the grain of the grass
    GRASS_DARK_3,
    WORN_2,       // the darker heart of the worn goalmouths (mud on a muddy pitch)
    PATCH_LIGHT,  // blotches over the pitch: dry or bare ground, frost, snow drifts; on each band
    PATCH_DARK,
    PATH_LIGHT,  // trodden trails: tracks in the snow, scuffed lines elsewhere; on each band
    PATH_DARK,
    BOARD_TEXT_DARK,  // sponsor names on a light board
    BOARD_EDGE,
    BENCH_SEAT_2,  // seat backs and the roof's shadow over the dugout seats
    BENCH_WALL,    // the dugouts' end walls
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
constexpr int BOARD_FACE = 12;                          // the boards behind the goals show their face, 12 px high
constexpr int BOARD_SIDE = 8;                           // the boards along the touchlines show their top

// Smooth noise 0..1 on a lattice of CELL pixels (bilinear, smoothstepped).
float smooth_noise(float x, float y, float cell, uint32_t seed) {
    const float fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const float tx = fx - float(ix), ty = fy - float(iy);
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = noise01(ix, iy, seed), b = noise01(ix + 1, iy, seed);
    const float c = noise01(ix, iy + 1, seed), d = noise01(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}
float clumps(float x, float y, float cell, uint32_t seed) {
    return 0.55f * smooth_noise(x, y, cell, seed) + 0.3f * smooth_noise(x, y, cell / 2.3f, seed + 1) +
           0.15f * smooth_noise(x, y, cell / 5.1f, seed + 2);
}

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
    const float x = float(px - CX), fy = float(y);
    // Worn ground in front of each goal and round the centre spot, darkest at its heart.
    const float wear = std::max({1.0f - std::hypot(x / 64.0f, (std::fabs(fy) - 610.0f) / 28.0f),
                                 1.0f - std::hypot(x / 28.0f, fy / 20.0f), 0.0f});
    const float grain = noise01(px, py, 29);
    if (wear > 0.0f && grain < wear * 0.85f) return (wear > 0.45f && noise01(px, py, 31) < wear) ? WORN_2 : WORN;
    // Trails worn along the pitch where play runs most: down the middle and the channels.
    for (int k = 0; k < 3; ++k) {
        const float cx = float(k - 1) * 190.0f + 26.0f * std::sin(fy / 97.0f + float(k) * 2.1f);
        const float half = 1.4f + 1.2f * smooth_noise(x, fy, 23.0f, 70 + uint32_t(k));
        if (std::fabs(x - cx) < half && std::fabs(fy) < 600.0f && noise01(px, py, 71) < 0.8f)
            return light ? PATH_LIGHT : PATH_DARK;
    }
    // Blotches: bare, dry or frosted ground, or drifts of snow, with a dithered edge.
    const float blot = clumps(x, fy, 70.0f, 53);
    if (blot > 0.64f + 0.05f * grain) return light ? PATCH_LIGHT : PATCH_DARK;
    // The grass's own grain: three shades in each band, in small clumps streaked along the
    // mowing, with a fine dither over them.
    const float g = 0.6f * clumps(x * 1.6f, fy * 0.7f, 6.0f, 41) + 0.4f * grain;
    if (g < 0.33f) return light ? GRASS_LIGHT_2 : GRASS_DARK_2;
    if (g > 0.67f) return light ? GRASS_LIGHT_3 : GRASS_DARK_3;
    return light ? GRASS_LIGHT : GRASS_DARK;
}

uint8_t stands(int px, int py) {
    // Steps run parallel to the nearest wall; a seat every few pixels along each step.
    const int x = px - CX, y = py - CY;
    const int dx = std::max(WALL_X0 - 8 - x, x - WALL_X1 - 8);
    const int dy = std::max(WALL_Y0 - BOARD_FACE - y, y - WALL_Y1 - BOARD_FACE);
    const int depth = std::max(dx, dy);
    const int along = dx > dy ? py : px;
    const int step = depth % 12;
    if (step == 0) return STEP_EDGE;
    if (step < 4) return STEP_LIGHT;
    if (step < 9) return (along / 4) % 2 ? SEAT_1 : SEAT_2;
    return STEP_DARK;
}

// The dugouts beside the -x touchline, x -562 to -530, each 100 px long: a roof over the back,
// a row of seats where the coach (x -546) and the substitutes sit, and a step in front.
uint8_t dugout(int x, int y, int top) {
    const int along = y - top;
    if (along < 3 || along >= 97) return x < -538 ? BENCH_WALL : BENCH_FLOOR;
    if (x < -553) return (x == -554 || along % 9 == 0) ? BENCH_ROOF_EDGE : BENCH_ROOF;
    if (x < -541) {
        if ((along - 3) % 8 == 7) return BENCH_FLOOR;  // the gap between two seats
        if (x < -550) return BENCH_SEAT_2;             // seat backs in the roof's shadow
        return x < -543 ? BENCH_SEAT : BENCH_SEAT_2;
    }
    return x == -531 ? BENCH_ROOF_EDGE : BENCH_FLOOR;
}

// Sponsor names on the boards behind the goals, in the game's own font.
const char* const sponsors[] = {"KORRO COLA", "PELTANO BANK", "VUDOMAX", "MIRAKU TYRES", "ZOBAKI",
                                "TERAVU AIR", "QUIMBARO",     "SOLENTI", "NADRO TV",     "HAVELKA"};
constexpr int BOARD_LEN = 150;  // pitch pixels of one board along the wall

// Ink of the sponsor names over the whole picture: 0 none, 1 text.
const std::vector<uint8_t>& board_text() {
    static const std::vector<uint8_t> ink = [] {
        std::vector<uint8_t> m(size_t(2048) * 2048, 0);
        gen::font_renderer font("DejaVuSansCondensed-Bold.ttf", 12);  // the 10-pixel font of the match
        if (!font.ok()) return m;
        for (int wall = 0; wall < 2; ++wall) {
            const int row0 = wall == 0 ? CY + WALL_Y0 - BOARD_FACE : CY + WALL_Y1 + 1;
            for (int b = 0; CX + WALL_X0 + b * BOARD_LEN < CX + WALL_X1; ++b) {
                const std::string name = sponsors[size_t(b * 3 + wall * 5) % std::size(sponsors)];
                std::vector<gen::glyph_bitmap> gl;
                int w = 0, top = 1 << 20, bottom = -(1 << 20);
                for (char c : name) {
                    gl.push_back(font.glyph(uint32_t(uint8_t(c)), true));
                    w += gl.back().advance;
                    if (gl.back().h)
                        top = std::min(top, -gl.back().top), bottom = std::max(bottom, gl.back().h - gl.back().top);
                }
                const int x0 = CX + WALL_X0 + b * BOARD_LEN + (BOARD_LEN - w) / 2;
                const int base = row0 + (BOARD_FACE - (bottom - top)) / 2 - top;
                int pen = x0;
                for (const gen::glyph_bitmap& g : gl) {
                    for (int j = 0; j < g.h; ++j)
                        for (int i = 0; i < g.w; ++i) {
                            const int px = pen + g.left + i, py = base - g.top + j;
                            if (g.cover[size_t(j) * g.w + i] > 127 && px >= 0 && py >= 0 && px < 2048 && py < 2048)
                                m[size_t(py) * 2048 + px] = 1;
                        }
                    pen += g.advance;
                }
            }
        }
        return m;
    }();
    return ink;
}

uint8_t boards(int px, int py) {
    const int x = px - CX, y = py - CY;
    const bool ends = y < WALL_Y0 || y > WALL_Y1;  // behind the goals: the boards' faces
    if (ends) {
        const int inner = y < WALL_Y0 ? WALL_Y0 - 1 - y : y - WALL_Y1 - 1;  // 0 at the pitch side
        const int along = x - WALL_X0;
        const int board = ((along % (3 * BOARD_LEN)) + 3 * BOARD_LEN) % (3 * BOARD_LEN) / BOARD_LEN;
        if (inner == 0 || inner == BOARD_FACE - 1 || ((along % BOARD_LEN) + BOARD_LEN) % BOARD_LEN == 0)
            return BOARD_EDGE;
        if (board_text()[size_t(py) * 2048 + px]) return board == 2 ? BOARD_TEXT_DARK : BOARD_TEXT;
        return board == 0 ? BOARD_1 : board == 1 ? BOARD_2 : BOARD_3;
    }
    // Along the touchlines the boards' tops: coloured panels with a light band.
    const int inner = std::min(std::abs(x - WALL_X0), std::abs(x - WALL_X1));
    if (inner >= 7) return WALL_TOP;
    const int along = y + 2000;
    const int board = (along / 96) % 3;
    const int in = along % 96;
    if (in == 0) return BOARD_EDGE;
    if (in > 20 && in < 76 && inner >= 2 && inner <= 5 && ((in / 3) % 3 != 0)) return BOARD_TEXT;
    return board == 0 ? BOARD_1 : board == 1 ? BOARD_2 : BOARD_3;
}

uint8_t pitch_pixel(int px, int py) {
    const int x = px - CX, y = py - CY;
    // Stands outside the walls, boards on the walls, a track inside them, then grass.
    if (x < WALL_X0 - BOARD_SIDE || x > WALL_X1 + BOARD_SIDE || y < WALL_Y0 - BOARD_FACE || y > WALL_Y1 + BOARD_FACE)
        return stands(px, py);
    if (x < WALL_X0 || x > WALL_X1 || y < WALL_Y0 || y > WALL_Y1) return boards(px, py);
    for (int top : {-180, 56})
        if (y >= top && y < top + 100 && x >= -562 && x <= -530) return dugout(x, y, top);
    const bool on_track = x < -TOUCH_X - 30 || x > TOUCH_X + 30 || y < -GOAL_Y - 40 || y > GOAL_Y + 40;
    if (on_track && (x < -TOUCH_X - 40 || x > TOUCH_X + 40 || y < -GOAL_Y - 52 || y > GOAL_Y + 52))
        return noise01(px, py, 41) < 0.3f ? TRACK_2 : TRACK;
    const int m = marking(float(x), float(y));
    const uint8_t g = grass(px, py);
    if (m == 2) return LINE;
    if (m == 1) {
        const bool light = g == GRASS_LIGHT || g == GRASS_LIGHT_2 || g == GRASS_LIGHT_3 || g == PATCH_LIGHT ||
                           g == PATH_LIGHT || g == WORN || g == WORN_2;
        return light ? LINE_EDGE_LIGHT : LINE_EDGE_DARK;
    }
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
    rgb worn_2;       // the heart of the goalmouths
    rgb patch;        // the blotches' colour ...
    float patch_mix;  // ... and how far they turn the grass to it
    rgb path;         // the trails' colour ...
    float path_mix;   // ... likewise
};
const pitch_look looks[9] = {
    {"frozen",
     {150, 176, 182},
     {134, 160, 170},
     {246, 250, 252},
     {170, 180, 186},
     {186, 196, 202},
     {214, 226, 232},
     0.55f,
     {118, 140, 140},
     0.45f},
    {"muddy",
     {112, 108, 54},
     {98, 92, 46},
     {236, 232, 220},
     {104, 78, 48},
     {78, 56, 34},
     {96, 76, 44},
     0.55f,
     {92, 72, 42},
     0.5f},
    {"wet",
     {38, 138, 58},
     {28, 118, 48},
     {244, 246, 244},
     {70, 104, 52},
     {60, 86, 48},
     {34, 104, 72},
     0.45f,
     {54, 100, 52},
     0.3f},
    {"soft",
     {56, 148, 56},
     {44, 130, 46},
     {244, 246, 244},
     {92, 118, 60},
     {86, 100, 56},
     {40, 122, 44},
     0.35f,
     {80, 124, 58},
     0.25f},
    {"normal",
     {74, 152, 62},
     {60, 134, 52},
     {246, 246, 246},
     {116, 130, 70},
     {112, 112, 66},
     {104, 150, 62},
     0.3f,
     {108, 138, 66},
     0.2f},
    {"dry",
     {112, 154, 70},
     {98, 138, 60},
     {246, 246, 240},
     {150, 140, 90},
     {160, 142, 96},
     {176, 164, 96},
     0.6f,
     {156, 148, 92},
     0.35f},
    {"hard",
     {150, 146, 80},
     {134, 130, 70},
     {248, 248, 240},
     {170, 150, 100},
     {156, 128, 88},
     {184, 152, 104},
     0.6f,
     {172, 144, 98},
     0.4f},
    {"snowed",
     {226, 232, 238},
     {212, 220, 230},
     {70, 100, 180},
     {200, 206, 214},
     {150, 160, 150},
     {248, 251, 255},
     0.85f,
     {152, 166, 154},
     0.7f},
    {"white",
     {240, 242, 246},
     {230, 233, 240},
     {200, 50, 40},
     {220, 224, 230},
     {196, 202, 210},
     {253, 253, 255},
     0.85f,
     {204, 208, 218},
     0.6f},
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
    c[WORN_2] = look.worn_2;
    c[GRASS_LIGHT_3] = mix(look.light, {255, 255, 255}, 0.07f);
    c[GRASS_DARK_3] = mix(look.dark, {0, 0, 0}, 0.08f);
    c[PATCH_LIGHT] = mix(look.light, look.patch, look.patch_mix);
    c[PATCH_DARK] = mix(look.dark, look.patch, look.patch_mix);
    c[PATH_LIGHT] = mix(look.light, look.path, look.path_mix);
    c[PATH_DARK] = mix(look.dark, look.path, look.path_mix);
    c[BOARD_TEXT_DARK] = {30, 30, 40};
    c[BOARD_EDGE] = {24, 24, 30};
    c[BENCH_SEAT_2] = {26, 26, 30};
    c[BENCH_WALL] = {150, 170, 186};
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
    c[BENCH_SEAT] = {44, 60, 110};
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

// Stadium objects and match images: goals, corner flags, coach, jumpers, crowd tiles and their
// layout, ball, replay mark, replay speed, wind vane and weather. Masked pictures are RGBA with a
// transparent background, so they show the same whatever mask colour is in force when loaded.
#include <cmath>
#include <string>
#include <vector>

#include "art_common.h"
#include "art_figure.h"

namespace match_art {
namespace {

constexpr uint32_t CLEAR = 0x0000F700u;  // alpha 0 (the pitch mask colour underneath)
constexpr float PI = 3.14159265f;

uint32_t op(uint32_t rgb) { return 0xFF000000u | rgb; }

void disc(rgba_picture& p, float cx, float cy, float r, uint32_t argb) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) p.set(x, y, argb);
        }
}

void thick_line(rgba_picture& p, float x0, float y0, float x1, float y1, float r, uint32_t argb) {
    const float vx = x1 - x0, vy = y1 - y0, l2 = vx * vx + vy * vy;
    for (int y = int(std::min(y0, y1) - r - 1); y <= int(std::max(y0, y1) + r + 1); ++y)
        for (int x = int(std::min(x0, x1) - r - 1); x <= int(std::max(x0, x1) + r + 1); ++x) {
            const float qx = x + 0.5f, qy = y + 0.5f;
            float t = l2 > 0 ? ((qx - x0) * vx + (qy - y0) * vy) / l2 : 0;
            t = std::clamp(t, 0.0f, 1.0f);
            const float dx = qx - x0 - t * vx, dy = qy - y0 - t * vy;
            if (dx * dx + dy * dy <= r * r) p.set(x, y, argb);
        }
}

void polygon(rgba_picture& p, const std::vector<std::pair<float, float>>& pts, uint32_t argb) {
    float y0 = 1e9f, y1 = -1e9f;
    for (auto& q : pts) y0 = std::min(y0, q.second), y1 = std::max(y1, q.second);
    for (int y = int(std::floor(y0)); y <= int(std::ceil(y1)); ++y) {
        const float sy = y + 0.5f;
        std::vector<float> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            auto a = pts[i], b = pts[(i + 1) % pts.size()];
            if ((a.second <= sy) != (b.second <= sy))
                xs.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5f)); x <= int(std::floor(xs[i + 1] - 0.5f)); ++x) p.set(x, y, argb);
    }
}

// A one-pixel dark edge round every opaque pixel (drawn into transparent ones).
void outline(rgba_picture& p, uint32_t argb, int x0 = 0, int y0 = 0, int w = -1, int h = -1) {
    if (w < 0) w = p.w, h = p.h;
    rgba_picture c = p;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            if (c.get(x, y) >> 24) continue;
            bool edge = false;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int u = x + dx, v = y + dy;
                if (u >= x0 && v >= y0 && u < x0 + w && v < y0 + h && (c.get(u, v) >> 24)) edge = true;
            }
            if (edge) p.set(x, y, argb);
        }
}

// --- Goals -------------------------------------------------------------------------------------
// The goal is 142 px wide between the posts (x +-71), 33 px high, and its net reaches 12 px behind
// the goal line where its back is 20 px high. Screen y is y - z.
constexpr uint32_t POST = 0xFFF4F4F4u, POST_SHADE = 0xFFB8B8C0u, NET = 0xFFD8D8DCu, NET_DARK = 0xFF9A9AA2u;

void mesh_point(rgba_picture& p, int x, int y, int ox, int oy, uint32_t c) {
    if (((x + ox) % 3 == 0) || ((y + oy) % 3 == 0)) p.set(x, y, c);
}

rgba_picture goal_top_front() {  // at (-72, -690): posts, crossbar and side nets of the upper goal
    rgba_picture p(145, 52, CLEAR);
    // Side nets: between the post (x +-71, y -640) and the back (x +-68, y -652).
    for (int side = -1; side <= 1; side += 2)
        for (int y = 0; y < 52; ++y)
            for (int x = 0; x < 145; ++x) {
                const float px = float(x) - 72.0f, sy = float(y) - 690.0f;
                const float ax = std::fabs(px);
                if (px * side < 0 || ax < 68.0f || ax > 71.0f) continue;
                // Between the back (screen -672..-652) and the post (-673..-640), interpolated.
                const float t = (ax - 68.0f) / 3.0f;
                const float top = -672.0f + t * (-673.0f + 672.0f), bottom = -652.0f + t * (-640.0f + 652.0f);
                if (sy >= top && sy <= bottom) mesh_point(p, x, y, 0, 1, NET_DARK);
            }
    // Roof net between the crossbar and the back's top bar.
    for (int x = 4; x < 141; ++x) p.set(x, 18, NET);
    // Posts (x -71 and 71 are columns 1 and 143) and the crossbar at row 17.
    for (int y = 17; y <= 50; ++y)
        for (int dx = -1; dx <= 1; ++dx) {
            p.set(1 + dx, y, dx < 1 ? POST : POST_SHADE);
            p.set(143 + dx, y, dx < 1 ? POST : POST_SHADE);
        }
    for (int x = 0; x <= 144; ++x) {
        p.set(x, 16, POST);
        p.set(x, 17, POST);
        p.set(x, 18, POST_SHADE);
    }
    outline(p, op(0x303038));
    return p;
}

rgba_picture goal_top_back() {  // at (-68, -672): the back net of the upper goal
    rgba_picture p(137, 20, CLEAR);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 137; ++x) mesh_point(p, x, y, 0, 0, NET);
    for (int x = 0; x < 137; ++x) p.set(x, 0, NET_DARK), p.set(x, 19, NET_DARK);
    for (int y = 0; y < 20; ++y) p.set(0, y, NET_DARK), p.set(136, y, NET_DARK);
    return p;
}

rgba_picture goal_bottom() {  // at (-72, 604): the lower goal, drawn over every sprite
    rgba_picture p(146, 70, 0);
    // Posts from the crossbar (row 3) down to the goal line (row 36), crossbar row 3.
    for (int y = 2; y <= 36; ++y)
        for (int dx = -1; dx <= 1; ++dx) {
            p.set(1 + dx, y, dx < 1 ? POST : POST_SHADE);
            p.set(143 + dx, y, dx < 1 ? POST : POST_SHADE);
        }
    for (int x = 0; x <= 144; ++x) p.set(x, 2, POST), p.set(x, 3, POST), p.set(x, 4, POST_SHADE);
    outline(p, op(0x303038));
    // The nets come after the frame's outline and only where it left the picture clear: their
    // holes stay see-through, so a goalkeeper on his line and a ball in the net show behind them.
    rgba_picture net(146, 70, 0);
    // Roof net from the crossbar (screen 607) to the back's top bar (y 652, z 20: screen 632).
    for (int y = 4; y <= 28; ++y)
        for (int x = 3; x <= 141; ++x) mesh_point(net, x, y, 1, 1, NET);
    // Back net, y 652 from z 20 to 0: screen rows 632..652, picture rows 28..48.
    for (int y = 28; y <= 48; ++y)
        for (int x = 4; x <= 140; ++x) mesh_point(net, x, y, 1, 1, NET_DARK);
    for (int x = 4; x <= 140; ++x) net.set(x, 28, NET), net.set(x, 48, NET_DARK);
    // Side nets from the posts back to the back corners.
    for (int y = 3; y <= 48; ++y)
        for (int x : {2, 3, 141, 142}) mesh_point(net, x, y, 1, 1, NET_DARK);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (!(p.get(x, y) >> 24) && (net.get(x, y) >> 24)) p.set(x, y, net.get(x, y));
    return p;
}

rgba_picture jumper() {  // a marker pole, its foot at row 40, 42 px tall
    rgba_picture p(4, 42, 0);
    for (int y = 0; y <= 40; ++y) {
        const uint32_t c = (y / 5) % 2 ? op(0xF0D020) : op(0x202020);
        p.set(0, y, op(0x303030));
        p.set(1, y, c);
        p.set(2, y, c);
        p.set(3, y, op(0x303030));
    }
    return p;
}

rgba_picture flagpost() {  // 17 cells of 36 x 30; the pole's foot at (18, 28)
    rgba_picture p(612, 30, 0);
    for (int cell = 0; cell < 17; ++cell) {
        const int ox = 36 * cell;
        const float top = 10.0f;  // pole top, cell row; the flag keeps clear of the cell's edges
        if (cell == 0) {          // still: the flag hangs down the pole
            polygon(p,
                    {{ox + 19.0f, top}, {ox + 23.0f, top + 2.0f}, {ox + 22.0f, top + 10.0f}, {ox + 19.0f, top + 9.0f}},
                    op(0xF03020));
        } else {
            const int d = (cell - 1) / 2, phase = (cell - 1) % 2;
            const float a = float(d) * 45.0f * PI / 180.0f;
            const float dx = std::cos(a) * 10.0f, dy = std::sin(a) * 10.0f * 0.6f;
            const float wave = phase ? 1.5f : -1.5f;
            const float mx = ox + 18.0f + dx * 0.5f, my = top + dy * 0.5f + wave;
            polygon(p,
                    {{ox + 18.0f, top},
                     {mx, my},
                     {ox + 18.0f + dx, top + dy},
                     {ox + 18.0f + dx, top + dy + 5.0f},
                     {mx, my + 5.0f},
                     {ox + 18.0f, top + 6.0f}},
                    op(0xF03020));
            // A yellow stripe along the flag's lower half.
            polygon(p,
                    {{ox + 18.0f, top + 3.0f},
                     {mx, my + 3.0f},
                     {ox + 18.0f + dx, top + dy + 3.0f},
                     {ox + 18.0f + dx, top + dy + 5.0f},
                     {mx, my + 5.0f},
                     {ox + 18.0f, top + 6.0f}},
                    op(0xF8D818));
        }
        for (int y = int(top) - 1; y <= 28; ++y) p.set(ox + 18, y, op(0xF0F0F0)), p.set(ox + 17, y, op(0xA0A0A0));
    }
    outline(p, op(0x282828));
    for (int x = 0; x < p.w; ++x) p.set(x, 29, 0);  // the pole stands on the grass: no edge under its foot
    return p;
}

// --- Coach -------------------------------------------------------------------------------------
uint32_t coach_colour(const cell_pixel& c) {
    const int s4 = c.shade, s3 = std::min<int>(c.shade, 2);
    const uint32_t skin[3] = {0xE8B088, 0xC89068, 0x986848};  // not the skin templates: the coach is not reskinned
    switch (c.mat) {
        case M_SHIRT:
        case M_SLEEVE:
            return op(SHIRT1[s4]);
        case M_SHORTS:
            return op(SHORTS[s4]);
        case M_SOCK:
            return op(SHORTS[std::min(3, s4 + 1)]);
        case M_SKIN:
            return c.region == R_LEGS ? op(SHORTS[s4]) : op(skin[s3]);
        case M_BOOT:
            return op(0x2A2A2E);
        case M_CAP:
            return op(c.shade <= 1 ? 0x4A3A2A : 0x32261A);
        case M_OUTLINE:
            return op(OUTLINE);
        default:
            return 0;
    }
}

rgba_picture coach() {  // six 29 x 29 cells, ground point (13, 25), facing the pitch (+x)
    rgba_picture p(174, 29, 0);
    for (int cell = 0; cell < 6; ++cell) {
        pose q = standing();
        q.head_cover = 1;
        int facing = 0;
        auto both = [&](v3 e, v3 h) {
            q.elbow[1] = e, q.hand[1] = h;
            q.elbow[0] = {e.x, -e.y, e.z}, q.hand[0] = {h.x, -h.y, h.z};
        };
        switch (cell) {
            case 0:  // seated on the bench; the shift moves the free legs too, so they are raised by it
                q.shift = {0, 0, -5.0f};
                q.world_shift = {0, -2.0f, 0};  // back on the bench, so the feet keep inside the cell
                q.legs_free = true;
                q.knee[0] = {3.5f, -1.5f, 10.6f}, q.foot[0] = {3.6f, -1.2f, 5.6f};
                q.knee[1] = {3.5f, 1.5f, 10.6f}, q.foot[1] = {3.6f, 1.2f, 5.6f};
                both({1.6f, 3.6f, 7.8f}, {3.6f, 2.6f, 5.4f});
                break;
            case 1:  // shouting orders, one arm out
                q.elbow[1] = {3.0f, 4.0f, 15.0f}, q.hand[1] = {6.5f, 4.0f, 16.0f};
                break;
            case 2:
                q.elbow[1] = {2.4f, 4.2f, 17.0f}, q.hand[1] = {4.8f, 4.4f, 19.6f};
                q.elbow[0] = {2.6f, -4.0f, 15.0f}, q.hand[0] = {5.8f, -3.6f, 15.6f};
                break;
            case 3:  // calling a substitute over, turned to the bench
                facing = 4;
                q.elbow[1] = {0.6f, 4.0f, 16.2f}, q.hand[1] = {0.8f, 3.0f, 18.4f};
                break;
            case 4:  // clapping the substitution
                both({2.0f, 3.6f, 13.4f}, {4.2f, 0.7f, 15.2f});
                break;
            default:
                both({2.0f, 4.2f, 14.0f}, {3.2f, 2.6f, 16.4f});
                break;
        }
        const cell_render cr = render_pose(q, facing, 29, 29, 13, 25);
        for (int y = 0; y < 29; ++y)
            for (int x = 0; x < 29; ++x) {
                const uint32_t c = coach_colour(cr.at(x, y));
                if (c) p.set(29 * cell + x, y, c);
            }
    }
    return p;
}

// --- Crowd -------------------------------------------------------------------------------------
// A supporter seen from above: shoulders in a shirt colour and a head; scarves and flags in the
// kit's shirt colours so the crowd wears the home team's first kit.
void supporter(rgba_picture& p, float x, float y, uint32_t shirt_lo, uint32_t shirt_hi, uint32_t hair, bool arms_up,
               uint32_t skin) {
    polygon(p, {{x - 3.5f, y + 1.0f}, {x + 3.5f, y + 1.0f}, {x + 3.0f, y + 6.0f}, {x - 3.0f, y + 6.0f}}, op(shirt_lo));
    polygon(p, {{x - 3.0f, y + 1.0f}, {x + 1.0f, y + 1.0f}, {x + 0.0f, y + 4.0f}, {x - 2.5f, y + 4.0f}}, op(shirt_hi));
    if (arms_up) {
        thick_line(p, x - 3.0f, y + 2.0f, x - 4.5f, y - 4.0f, 0.7f, op(skin));
        thick_line(p, x + 3.0f, y + 2.0f, x + 4.5f, y - 4.0f, 0.7f, op(skin));
    }
    disc(p, x, y, 2.2f, op(skin));
    disc(p, x - 0.4f, y - 0.6f, 1.8f, op(hair));
}

rgba_picture crowd_tile(int type) {
    rgba_picture p(64, 32, 0);
    const uint32_t hairs[4] = {0x2A2018, 0x5A4028, 0x8A6A38, 0x1A1A1A};
    const uint32_t skins[3] = {0xE0A880, 0xA87048, 0x6A4428};
    const uint32_t neutral[4] = {0x5060A0, 0x808890, 0xD0D0C8, 0x406050};
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 7; ++i, ++n) {
            const uint32_t h = hash32(uint32_t(type * 131 + n));
            const float x = 5.0f + i * 9.0f + float(row % 2) * 4.0f + float(h % 3) - 1.0f;
            const float y = 5.0f + row * 10.0f + float((h >> 4) % 2);
            if (x > 60.0f) continue;
            uint32_t lo, hi;
            if (type == 4 && (h >> 8) % 3 == 0) {  // neutral supporters
                lo = neutral[(h >> 12) % 4];
                hi = lo;
            } else {
                const bool second = type == 1 ? (i + row) % 2 == 1 : ((h >> 10) % 4 == 0);
                lo = second ? SHIRT2[1] : SHIRT1[1];
                hi = second ? SHIRT2[0] : SHIRT1[0];
            }
            supporter(p, x, y, lo, hi, hairs[(h >> 14) % 4], type == 2 && (h >> 16) % 2 == 0, skins[(h >> 18) % 3]);
        }
    if (type == 1) {  // scarves held up: stripes of the two shirt colours
        for (int x = 4; x < 60; ++x)
            p.set(x, 14, op(((x / 3) % 2) ? SHIRT1[0] : SHIRT2[0])),
                p.set(x, 15, op(((x / 3) % 2) ? SHIRT1[2] : SHIRT2[2]));
    }
    if (type == 3) {  // a banner in the shirt colours
        p.fill_rect(6, 10, 52, 10, op(SHIRT1[0]));
        p.fill_rect(6, 13, 52, 4, op(SHIRT2[0]));
        p.fill_rect(6, 19, 52, 1, op(SHIRT1[3]));
    }
    if (type == 2) {  // a waving flag
        polygon(p, {{30, 2}, {44, 4}, {42, 12}, {30, 10}}, op(SHIRT1[0]));
        polygon(p, {{30, 6}, {43, 8}, {42, 12}, {30, 10}}, op(SHIRT2[0]));
        thick_line(p, 30, 2, 30, 16, 0.6f, op(0x7A5A30));
    }
    return p;
}

// Crowd members: back rows first (smaller picture y drawn first), ranks 0 (always) to 10.
std::string crowd_layout() {
    struct member {
        int x, y, type, rank;
    };
    std::vector<member> list;
    auto add = [&](int x, int y, uint32_t seed) {
        const uint32_t h = hash32(seed);
        const int type = int(h % 5);
        int rank = int((h >> 8) % 11);
        if ((h >> 16) % 6 == 0) rank = 0;
        list.push_back({x, y, type, rank});
    };
    // Stands: x < 273 or x >= 1426, y < 206 or y >= 1629 in picture pixels, tiles of 64 x 32.
    uint32_t seed = 1;
    // The stands begin beyond the boards: 12 px behind each goal line's wall, 8 px beside the others.
    for (int y = 2; y + 32 <= 206; y += 26)
        for (int x = 4; x + 64 <= 1696; x += 56) add(x, y, seed++);
    for (int y = 1630; y + 32 <= 1798; y += 26)
        for (int x = 4; x + 64 <= 1696; x += 56) add(x, y, seed++);
    for (int y = 210; y < 1624; y += 26) {
        for (int x = 273 - 64 - 2; x >= 0; x -= 56) add(x, y, seed++);
        for (int x = 1428; x + 64 <= 1698; x += 56) add(x, y, seed++);
    }
    std::stable_sort(list.begin(), list.end(), [](const member& a, const member& b) { return a.y < b.y; });
    auto field = [](const std::string& s) { return std::string(6 - std::min<size_t>(6, s.size()), ' ') + s; };
    std::string out = "     x     y  tile  rank\r\n";
    for (const member& m : list)
        out += field(std::to_string(m.x)) + field(std::to_string(m.y)) + field(std::string(1, char('a' + m.type))) +
               field(std::to_string(m.rank)) + "\r\n";
    return out;
}

// --- Ball ----------------------------------------------------------------------------------------
rgba_picture ball(bool snow) {
    rgba_picture p(40, 8, CLEAR);
    const uint32_t base = snow ? 0xFFF06010u : 0xFFF4F4F4u, patch = snow ? 0xFF802000u : 0xFF2A2A2Au,
                   shade = snow ? 0xFFC04808u : 0xFFB8B8C0u;
    for (int f = 0; f < 4; ++f) {
        const float cx = 8.0f * f + 3.5f, cy = 3.5f;  // the ground point (3, 6) is under the ball
        for (int y = 0; y < 8; ++y)
            for (int x = 8 * f; x < 8 * f + 8; ++x) {
                const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                const float d2 = dx * dx + dy * dy;
                if (d2 > 2.95f * 2.95f) continue;  // six pixels across: a clear pixel round the cell
                uint32_t c = base;
                if (dx + dy > 2.5f) c = shade;
                // Patches turn with the roll phase.
                const float a = std::atan2(dy, dx) + float(f) * PI / 2.0f;
                const float r = std::sqrt(d2);
                if ((r < 1.1f && f % 2 == 0) || (r > 1.4f && r < 2.4f && std::fmod(a + 4 * PI, 2 * PI / 3) < 0.8f))
                    c = patch;
                if (d2 > 2.3f * 2.3f) c = snow ? 0xFF501800u : 0xFF404048u;
                p.set(x, y, c);
            }
    }
    // Shadow cell at x 32: exact 0x005200 (light part) and 0x001800 (core), ground point (1, 3).
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const float dx = (x + 0.5f - 3.0f) * 1.15f, dy = (y + 0.5f - 3.5f) * 1.3f;
            const float d2 = dx * dx + dy * dy;
            if (d2 <= 1.3f * 1.3f)
                p.set(32 + x, y, 0xFF001800u);
            else if (d2 <= 2.8f * 2.8f)
                p.set(32 + x, y, 0xFF005200u);
        }
    return p;
}

// --- Replay, replay speed, wind and weather ------------------------------------------------------
// 5 x 7 capitals and digits for the small marks.
const char* glyph(char c) {
    switch (c) {
        case 'R':
            return "11110100011000111110101001001010001";
        case 'E':
            return "11111100001000011110100001000011111";
        case 'P':
            return "11110100011000111110100001000010000";
        case 'L':
            return "10000100001000010000100001000011111";
        case 'A':
            return "01110100011000111111100011000110001";
        case 'Y':
            return "10001100010101000100001000010000100";
        default:
            return "00000000000000000000000000000000000";
    }
}
void text5x7(rgba_picture& p, int x, int y, const std::string& s, int scale, uint32_t c) {
    for (char ch : s) {
        const char* g = glyph(ch);
        for (int j = 0; j < 7; ++j)
            for (int i = 0; i < 5; ++i)
                if (g[j * 5 + i] == '1') p.fill_rect(x + i * scale, y + j * scale, scale, scale, c);
        x += 6 * scale;
    }
}

rgba_picture replay_mark() {  // 32 frames of 40 x 46: a turning reel with "R" and a blinking dot
    rgba_picture p(640, 92, CLEAR);
    for (int f = 0; f < 32; ++f) {
        const int ox = 40 * (f % 16), oy = 46 * (f / 16);
        const float cx = ox + 20.0f, cy = oy + 19.0f;
        disc(p, cx, cy, 15.5f, op(0xE8E8E8));
        disc(p, cx, cy, 13.5f, op(0x202830));
        for (int k = 0; k < 6; ++k) {  // the reel's holes turn a little every frame
            const float a = (float(k) * 60.0f + float(f) * 3.75f) * PI / 180.0f;
            disc(p, cx + 9.0f * std::cos(a), cy + 9.0f * std::sin(a), 2.4f, op(0x607080));
        }
        text5x7(p, int(cx) - 5, int(cy) - 7, "R", 2, op(0xF8F8F8));
        if ((f / 8) % 2 == 0) disc(p, ox + 34.0f, oy + 5.0f, 3.0f, op(0xF02020));
        for (int i = 0; i < 30; ++i) p.set(ox + 5 + i, oy + 39, op(0xE8E8E8));  // a tape line under the reel
    }
    outline(p, op(0x101010));
    return p;
}

rgba_picture replay_speed() {  // 3 x 3 cells of 29: a stick pushed left/centre/right, up/centre/down
    rgba_picture p(87, 87, 0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const float cx = 29.0f * c + 14.5f, cy = 29.0f * r + 14.5f;
            disc(p, cx, cy, 12.0f, op(0x303840));
            disc(p, cx, cy, 10.5f, op(0x505a66));
            const float kx = cx + float(c - 1) * 6.0f, ky = cy + float(r - 1) * 6.0f;
            thick_line(p, cx, cy, kx, ky, 1.6f, op(0x202020));
            disc(p, kx, ky, 4.5f, op(r == 1 && c == 1 ? 0xD0D0D0 : 0xF0C020));
            disc(p, kx - 1.2f, ky - 1.2f, 1.6f, op(0xFFFFFF));
        }
    return p;
}

rgba_picture wind_vane() {  // columns: direction 0-7 (45 degrees each); rows: speed 1, 2
    rgba_picture p(240, 60, CLEAR);
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 8; ++d) {
            const float cx = 30.0f * d + 15.0f, cy = 30.0f * s + 15.0f;
            // A round dial with a light rim: in the screen's corner a bare arrow would read as the
            // mouse pointer. The dial keeps within 12 px of the cell's centre, the outline inside.
            disc(p, cx, cy, 12.0f, op(0xC8CCD0));
            disc(p, cx, cy, 10.8f, op(0x1C2A34));
            for (int k = 0; k < 4; ++k) {  // the four quarters marked on the rim
                const float a = float(k) * PI / 2, kx = std::cos(a), ky = std::sin(a);
                thick_line(p, cx + kx * 8.6f, cy + ky * 8.6f, cx + kx * 10.4f, cy + ky * 10.4f, 0.5f, op(0x8894A0));
            }
            const float a = float(d) * 45.0f * PI / 180.0f, ux = std::cos(a), uy = std::sin(a);
            const float len = 8.0f, w = s ? 1.3f : 0.9f;
            const uint32_t col = s ? op(0xF8A020) : op(0xF0F0F0);
            thick_line(p, cx - ux * len, cy - uy * len, cx + ux * (len - 3), cy + uy * (len - 3), w, col);
            const float tx = cx + ux * len, ty = cy + uy * len;
            polygon(p,
                    {{tx, ty},
                     {tx - ux * 5 - uy * 3.5f, ty - uy * 5 + ux * 3.5f},
                     {tx - ux * 5 + uy * 3.5f, ty - uy * 5 - ux * 3.5f}},
                    col);
            // Feathers at the tail: one for a breeze, two for a strong wind.
            for (int k = 0; k <= s; ++k) {
                const float fx = cx - ux * (len - 2 - 3 * k), fy = cy - uy * (len - 2 - 3 * k);
                thick_line(p, fx, fy, fx - ux * 2.5f - uy * 2.5f, fy - uy * 2.5f + ux * 2.5f, 0.7f, col);
                thick_line(p, fx, fy, fx - ux * 2.5f + uy * 2.5f, fy - uy * 2.5f - ux * 2.5f, 0.7f, col);
            }
        }
    outline(p, op(0x181818));
    return p;
}

rgba_picture rain() {  // cells 0-2 a falling drop, cell 3 its splash
    rgba_picture p(120, 30, CLEAR);
    for (int c = 0; c < 3; ++c) {
        const float x = 30.0f * c + 16.0f - 2.0f * c, y = 3.0f + 7.0f * c;
        thick_line(p, x, y, x - 2.0f, y + 10.0f, 0.6f, op(0xC8D8F0));
    }
    for (int k = 0; k < 5; ++k) {
        const float a = (200.0f + k * 35.0f) * PI / 180.0f;
        thick_line(p, 105.0f, 22.0f, 105.0f + 6.0f * std::cos(a), 22.0f + 4.0f * std::sin(a), 0.5f, op(0xD8E4F8));
    }
    return p;
}

rgba_picture snow() {  // flake sizes 0-2 in 3 x 3 cells
    rgba_picture p(9, 3, CLEAR);
    p.set(1, 1, op(0xFFFFFF));
    p.set(4, 1, op(0xFFFFFF)), p.set(3, 1, op(0xE8F0FF)), p.set(5, 1, op(0xE8F0FF)), p.set(4, 0, op(0xE8F0FF)),
        p.set(4, 2, op(0xE8F0FF));
    for (int y = 0; y < 3; ++y)
        for (int x = 6; x < 9; ++x) p.set(x, y, (x == 7 || y == 1) ? op(0xFFFFFF) : op(0xE0E8F8));
    return p;
}

rgba_picture fog() {  // 256 x 256, tiles seamlessly: periodic value noise, opaque
    rgba_picture p(256, 256, 0);
    auto lattice = [](int x, int y, int period, uint32_t seed) {
        return noise01((x % period + period) % period, (y % period + period) % period, seed);
    };
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            float v = 0, amp = 0.5f;
            for (int o = 0; o < 4; ++o) {
                const int cell = 64 >> o, period = 256 / cell;
                const float fx = float(x) / cell, fy = float(y) / cell;
                const int ix = int(fx), iy = int(fy);
                const float tx = fx - ix, ty = fy - iy;
                const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
                const float a = lattice(ix, iy, period, 7 + o), b = lattice(ix + 1, iy, period, 7 + o);
                const float c = lattice(ix, iy + 1, period, 7 + o), d = lattice(ix + 1, iy + 1, period, 7 + o);
                v += amp * ((a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy);
                amp *= 0.5f;
            }
            const int g = std::clamp(int(190 + v * 60), 0, 255);
            p.set(x, y, 0xFF000000u | uint32_t(g) << 16 | uint32_t(g) << 8 | uint32_t(std::min(255, g + 6)));
        }
    return p;
}

bool put(const std::string& out, const std::string& rel, const rgba_picture& pic, bool listed = true) {
    if (listed) show(rel, pic);
    return write_file(out, rel, encode_rgba_png(pic));
}

}  // namespace

bool generate_stadium_art(const std::string& out) {
    bool ok = true;
    ok &= put(out, "images/goal-top-a.png", goal_top_front());
    ok &= put(out, "images/goal-top-b.png", goal_top_back());
    ok &= put(out, "images/goal-btm.png", goal_bottom());
    ok &= put(out, "images/jumper.png", jumper());
    ok &= put(out, "images/flagpost.png", flagpost());
    ok &= put(out, "images/coach.png", coach());
    for (int t = 0; t < 5; ++t)
        ok &= put(out, std::string("images/stadium/tile_") + char('a' + t) + ".png", crowd_tile(t));
    ok &= write_text_file(out, "images/stadium/crowd.txt", crowd_layout());
    ok &= put(out, "images/ball.png", ball(false));
    ok &= put(out, "images/ballsnow.png", ball(true));
    ok &= put(out, "images/replay.png", replay_mark());
    ok &= put(out, "images/rspeed.png", replay_speed());
    ok &= put(out, "images/wind.png", wind_vane());
    ok &= put(out, "images/rain.png", rain());
    ok &= put(out, "images/snow.png", snow());
    ok &= put(out, "images/fog.png", fog(), false);
    return ok;
}

}  // namespace match_art

// The 21 kit pictures (shirt, shorts and socks seen from the front), drawn in the template
// shades that the game replaces with a team's kit colours.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "world_art.h"

namespace world {

namespace {

// The picture is 120 x 150, and region_at hard-codes its coordinates for this size, with the kit's
// centre line at x = 60.
constexpr int KIT_W = 120;
constexpr int KIT_H = 150;
constexpr uint32_t OUTLINE = 0xFF161616;

enum region { NONE, BODY, SLEEVE_L, SLEEVE_R, COLLAR, SHORTS, SOCK_L, SOCK_R };

// Inside the triangle (a, b, c), either winding.
bool in_tri(double px, double py, double ax, double ay, double bx, double by, double cx, double cy) {
    // The sign of this cross product tells which side of the line through the two points p lies
    // on; p counts as inside unless the signs disagree, so a point on an edge (a zero) is inside.
    auto side = [&](double x1, double y1, double x2, double y2) {
        return (px - x2) * (y1 - y2) - (x1 - x2) * (py - y2);
    };
    double d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// The quad q0..q3 is split along the diagonal from q0 to q2 into two triangles, which covers it
// whenever that diagonal lies inside it.
bool in_quad(double px, double py, const double q[8]) {
    return in_tri(px, py, q[0], q[1], q[2], q[3], q[4], q[5]) || in_tri(px, py, q[0], q[1], q[4], q[5], q[6], q[7]);
}

// Tests use the pixel centre and run in priority order, so a pixel that is inside both the torso
// and a sleeve quad counts as torso.
region region_at(int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    const double dx = std::abs(px - 60);
    // Neck opening and collar ring.
    const double neck = std::hypot(px - 60, (py - 9) * 1.1);
    // The shoulder line is y = 12 within 11 px of the centre and drops 0.22 px for each px further
    // out; for example, dx = 27 gives 15.52.
    const double shoulder = 12 + std::max(0.0, dx - 11) * 0.22;
    if (py >= shoulder && py < 84 && dx < 28 + (py < 30 ? (30 - py) * 0.05 : 0)) {
        // The neck ellipse is centred at (60, 9) with y stretched by 1.1: inside 9 is the open
        // neck, and from there up to 12.5 is the collar ring.
        if (neck < 9) return NONE;
        if (neck < 12.5) return COLLAR;
        return BODY;
    }
    static const double left[8] = {33, 15, 12, 33, 22, 48, 36, 39};
    static const double right[8] = {87, 15, 108, 33, 98, 48, 84, 39};
    if (in_quad(px, py, left)) return SLEEVE_L;
    if (in_quad(px, py, right)) return SLEEVE_R;
    if (py >= 88 && py < 120) {
        // The shorts flare 0.18 px per row, reaching a half-width of about 31.7 on the last row;
        // below y 106 a strip 5 px wide at the centre is cut out between the legs.
        const double half = 26 + (py - 88) * 0.18;
        if (dx < half && !(py > 106 && dx < 2.5)) return SHORTS;
    }
    if (py >= 124 && py < 147) {
        if (px >= 38 && px < 54) return SOCK_L;
        if (px >= 66 && px < 82) return SOCK_R;
    }
    return NONE;
}

// Shade 0..3 from the light falling from the upper left, with a few folds.
int shade_at(double u, double v, int base) {
    // The left strip steps the shade down, and the right strip and the bottom step it up, before
    // the clamp; for example, base 3 at u 0.88, v 0.95 gives 5, which ends as 3.
    int s = base;
    if (u < 0.22) --s;
    if (u > 0.8) ++s;
    if (v > 0.9) ++s;
    return std::clamp(s, 0, 3);
}

}  // namespace

// Every pixel is classified first so that the outline test can read its neighbours; each kit pixel
// then becomes either the outline or KIT_TEMPLATE[part][shade], and the background stays fully
// transparent.
canvas draw_kit_picture(int style) {
    canvas c(KIT_W, KIT_H, 0x00000000);
    std::vector<region> reg(KIT_W * KIT_H);
    for (int y = 0; y < KIT_H; ++y)
        for (int x = 0; x < KIT_W; ++x) reg[y * KIT_W + x] = region_at(x, y);
    // Anything outside the canvas reads as NONE, so parts touching the border get outlined and no
    // index leaves the grid.
    auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= KIT_W || y >= KIT_H) ? NONE : reg[y * KIT_W + x]; };

    for (int y = 0; y < KIT_H; ++y)
        for (int x = 0; x < KIT_W; ++x) {
            region r = at(x, y);
            if (r == NONE) continue;
            // Outline where the part meets the background or another part.
            bool edge = false;
            for (int d = 0; d < 4 && !edge; ++d) {
                static const int ox[4] = {1, -1, 0, 0}, oy[4] = {0, 0, 1, -1};
                region n = at(x + ox[d], y + oy[d]);
                // The outline is drawn against the background and where a sleeve meets the body;
                // the two sleeves meeting, or the collar, shorts or socks meeting another part,
                // draw no line.
                if (n == NONE ||
                    ((r == SLEEVE_L || r == SLEEVE_R) != (n == SLEEVE_L || n == SLEEVE_R) && (n == BODY || r == BODY)))
                    edge = true;
            }
            if (edge) {
                c.set(x, y, OUTLINE);
                continue;
            }
            int part = 0, shade = 1;
            switch (r) {
                case BODY: {
                    // u and v map the torso box x 32..88, y 12..84 onto 0..1.
                    double u = (x - 32) / 56.0, v = (y - 12) / 72.0;
                    part = style_part(style, u, v);
                    // A fold under each arm and the hem darker.
                    int base = 1;
                    if (std::abs(u - 0.12) < 0.03 && v > 0.35) base = 2;
                    // Each fold band is about 3.4 px wide; after shade_at, the left fold ends at
                    // shade 1 above the hem band and the right fold at 3.
                    if (std::abs(u - 0.88) < 0.03 && v > 0.35) base = 3;
                    shade = shade_at(u, v, base);
                    break;
                }
                case SLEEVE_L:
                case SLEEVE_R: {
                    // How far along the sleeve, 0 at the shoulder, 1 at the cuff.
                    double along = r == SLEEVE_L ? (34 - x) / 20.0 : (x - 86) / 20.0;
                    // Each unit of along is 20 px of x out from the shoulder, plus (y - 30) / 80
                    // because the sleeves slope down; for example, the left sleeve at x 14, y 46
                    // gives 1.2, which is clamped to 1.
                    along = std::clamp(along + (y - 30) / 80.0, 0.0, 1.0);
                    part = 0;
                    // Later lines override earlier ones, and style 5 overrides all of them: its
                    // left sleeve is part 0 with a part-1 cuff, and its right sleeve is the
                    // reverse.
                    if (style == 1) part = 1;                                 // coloured sleeves
                    if (style == 8 && along > 0.35 && along < 0.6) part = 1;  // arm bands
                    if (along > 0.82) part = (style == 1) ? 0 : 1;            // cuffs
                    if (style == 5) part = r == SLEEVE_L ? (along > 0.82 ? 1 : 0) : (along > 0.82 ? 0 : 1);
                    // The left sleeve uses shade 1 near the shoulder and 0 past halfway; the right
                    // uses 2, then 3.
                    shade = r == SLEEVE_L ? (along > 0.5 ? 0 : 1) : (along > 0.5 ? 3 : 2);
                    break;
                }
                case COLLAR:
                    part = 1;
                    shade = x < 60 ? 0 : 1;
                    if (style == 5 && x >= 60) part = 0;
                    break;
                case SHORTS: {
                    part = 2;
                    double u = (x - 28) / 64.0;
                    shade = shade_at(u, (y - 88) / 32.0, 1);
                    if (y < 92) shade = 2;  // waistband
                    // Only x = 60 passes this test, which gives a one-pixel seam below y 96.
                    if (std::abs(x - 60) < 1 && y > 96) shade = 3;
                    break;
                }
                case SOCK_L:
                case SOCK_R: {
                    part = 3;
                    int sx = r == SOCK_L ? x - 38 : x - 66;
                    // sx runs 0..15 across the sock: columns 0-4 take shade 0, 5-10 shade 1 and
                    // 11-15 shade 2.
                    shade = sx < 5 ? 0 : (sx < 11 ? 1 : 2);
                    if (y >= 130 && y < 133) shade = 3;  // turnover
                    break;
                }
                default:
                    break;
            }
            c.set(x, y, opaque(KIT_TEMPLATE[part][shade]));
        }
    return c;
}

}  // namespace world

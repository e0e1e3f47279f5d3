// Standard emblems (a shield in the kit's pattern, recoloured by the game with a team's home kit),
// and a few clubs' own emblems.
#include <algorithm>
#include <cmath>

#include "world_emblems.h"

namespace world {

namespace {

constexpr int EMB_W = 40;
constexpr int EMB_H = 48;
// Transparent, with the mask colour of the emblem loads as its colour.
constexpr uint32_t EMB_BACK = 0x00FF3399;
constexpr uint32_t DARK = 0xFF141414;

// The shield: straight sides, then curving in to a point at the bottom.
bool in_shield(double px, double py) {
    if (py < 2 || py > EMB_H - 2) return false;
    double dx = std::abs(px - EMB_W / 2.0);
    if (py < 26) return dx < EMB_W / 2.0 - 2;
    double t = (py - 26) / (EMB_H - 2 - 26.0);  // 0..1 down the curved part
    return dx < (EMB_W / 2.0 - 2) * std::sqrt(std::max(0.0, 1 - t * t));
}

bool shield_px(int x, int y) { return in_shield(x + 0.5, y + 0.5); }

// Depth of a pixel inside the shield: 0 on its edge, 1 one pixel in, ...
int depth(int x, int y) {
    for (int d = 0; d < 4; ++d) {
        for (int oy = -d; oy <= d; ++oy)
            for (int ox = -d; ox <= d; ++ox)
                if (!shield_px(x + ox, y + oy)) return d;
    }
    return 4;
}

// A white ball with dark patches, r pixels in radius.
void draw_ball(canvas& c, int cx, int cy, int r) {
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            double d = std::hypot(x + 0.5 - cx - 0.5, y + 0.5 - cy - 0.5);
            if (d > r + 0.2) continue;
            uint32_t col = d > r - 0.9 ? DARK : 0xFFF4F4F4;
            int rx = x - cx, ry = y - cy;
            if ((std::abs(rx) <= 1 && std::abs(ry) <= 1 && !(std::abs(rx) == 1 && std::abs(ry) == 1)) ||
                (std::abs(rx) == r - 2 && std::abs(ry) <= 1) || (ry == -(r - 2) && std::abs(rx) <= 1))
                col = 0xFF2A2A2A;
            if (col == 0xFFF4F4F4 && rx + ry > r / 2) col = 0xFFC8C8C8;  // shade on the lower right
            c.set(x, y, col);
        }
}

}  // namespace

canvas draw_std_emblem(int style) {
    canvas c(EMB_W, EMB_H, EMB_BACK);
    for (int y = 0; y < EMB_H; ++y)
        for (int x = 0; x < EMB_W; ++x) {
            if (!shield_px(x, y)) continue;
            int d = depth(x, y);
            if (d == 0) {
                c.set(x, y, DARK);
                continue;
            }
            if (d <= 2) {  // rim in the shorts colour, lit from the upper left
                c.set(x, y, opaque(KIT_TEMPLATE[2][x < EMB_W / 2 ? (d == 1 ? 1 : 0) : (d == 1 ? 3 : 2)]));
                continue;
            }
            if (d == 3) {  // thin inner line in the socks colour
                c.set(x, y, opaque(KIT_TEMPLATE[3][1]));
                continue;
            }
            double u = (x - 4) / (EMB_W - 8.0), v = (y - 4) / (EMB_H - 8.0);
            int part = style_part(style, u, v);
            if (style == 1 && v < 0.3) part = 1;              // a chief for coloured sleeves
            if (style == 8 && u > 0.1 && u < 0.24) part = 1;  // a pale for the armband
            if (style == 0 && v < 0.18) part = 1;             // plain: a band of the second colour
            int shade = u < 0.3 ? 0 : (u > 0.75 ? 2 : 1);
            if (v > 0.85) shade = std::min(3, shade + 1);
            c.set(x, y, opaque(KIT_TEMPLATE[part][shade]));
        }
    draw_ball(c, EMB_W / 2, 27, 6);
    return c;
}

canvas draw_club_emblem(const club_emblem& e) {
    canvas c(EMB_W, EMB_H, EMB_BACK);
    const uint32_t c1 = opaque(KIT_COLOR[e.colour1][1]), c1l = opaque(KIT_COLOR[e.colour1][0]);
    const uint32_t c2 = opaque(KIT_COLOR[e.colour2][0]), c2d = opaque(KIT_COLOR[e.colour2][2]);
    for (int y = 0; y < EMB_H; ++y)
        for (int x = 0; x < EMB_W; ++x) {
            double px = x + 0.5, py = y + 0.5;
            bool inside = false;
            int d = 0;
            if (e.shape == 0) {  // shield
                inside = shield_px(x, y);
                if (inside) d = depth(x, y);
            } else {  // roundel
                double r = std::hypot(px - EMB_W / 2.0, py - EMB_H / 2.0);
                inside = r < 19;
                d = static_cast<int>(19 - r);
            }
            if (!inside) continue;
            uint32_t col;
            if (d == 0)
                col = DARK;
            else if (d <= 2)
                col = c2;
            else if (d == 3)
                col = DARK;
            else {
                double u = (x - 4) / 32.0, v = (y - 4) / 40.0;
                int part = style_part(e.pattern, u, v);
                col = part ? c2d : (u < 0.3 ? c1l : c1);
            }
            c.set(x, y, col);
        }
    // Initials on a dark plate across the middle.
    int tw = text_width(e.initials, 11, true);
    int px0 = (EMB_W - tw) / 2;
    for (int y = 19; y < 31; ++y)
        for (int x = std::max(5, px0 - 2); x < std::min(EMB_W - 5, px0 + tw + 2); ++x)
            if (c.get(x, y) >> 24) c.set(x, y, DARK);
    draw_text(c, px0, 29, e.initials, 11, 0xF4F4F4, true);
    return c;
}

}  // namespace world

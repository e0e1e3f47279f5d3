// The eleven menu backgrounds images/backgrounds/*.jpg, 1024x768. Procedural pictures, one
// look per family of screens, kept dark so white text and translucent boxes read well.
#include <algorithm>
#include <cmath>

#include "gen.h"

namespace gen {

namespace {

// Every picture and the canvas it finishes into share this fixed size, and at() does no bounds
// check, so code that writes through at() must stay inside 0..W-1 and 0..H-1.
constexpr int W = 1024, H = 768;

// Channels are floats on the 0..255 scale. They may go past 255 while drawing, because glow adds
// light, and they are clamped only in finish.
struct rgbf {
    float r, g, b;
};
// Linear interpolation per channel, with no clamping of t: t=0 gives a and t=1 gives b. For
// example, mixing 0 and 200 at t=0.25 gives 50.
rgbf mix(rgbf a, rgbf b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// Splits 0xRRGGBB into three channels and ignores any bits above the low 24.
rgbf hex(uint32_t c) { return {float((c >> 16) & 255), float((c >> 8) & 255), float(c & 255)}; }

// A float picture, turned into a canvas at the end with grain and a vignette.
struct picture {
    // Row-major storage of W*H pixels, all starting at zero (black).
    std::vector<rgbf> p = std::vector<rgbf>(size_t(W) * H);
    rgbf& at(int x, int y) { return p[size_t(y) * W + x]; }
    // Alpha-blends toward c with a clamped to 0..1. Coordinates off the picture are dropped
    // silently.
    void add(int x, int y, rgbf c, float a) {
        if (x < 0 || y < 0 || x >= W || y >= H) return;
        rgbf& d = at(x, y);
        d = mix(d, c, std::clamp(a, 0.0f, 1.0f));
    }
    // Adds light instead of blending, scaled by the falloff (1-d)^2*strength, so overlapping glows
    // sum and channels can exceed 255. At half the radius, k is 0.25*strength.
    void glow(float cx, float cy, float radius, rgbf c, float strength) {
        // Visits only the bounding square clipped to the image, so a centre above the top edge
        // (such as cy=-60) still lights the rows that are visible.
        for (int y = std::max(0, int(cy - radius)); y < std::min(H, int(cy + radius)); y++)
            for (int x = std::max(0, int(cx - radius)); x < std::min(W, int(cx + radius)); x++) {
                float d = std::hypot(float(x) - cx, float(y) - cy) / radius;
                if (d >= 1) continue;
                float k = (1 - d) * (1 - d) * strength;
                rgbf& q = at(x, y);
                q.r += c.r * k, q.g += c.g * k, q.b += c.b * k;
            }
    }
    // Straight line of given thickness with soft edges.
    void stroke(float x0, float y0, float x1, float y1, float t, rgbf c, float a) {
        // The box is padded by the full thickness, not half of it, so pixels on the soft edge are
        // still visited.
        float minx = std::min(x0, x1) - t, maxx = std::max(x0, x1) + t;
        float miny = std::min(y0, y1) - t, maxy = std::max(y0, y1) + t;
        float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
        for (int y = std::max(0, int(miny)); y <= std::min(H - 1, int(maxy)); y++)
            for (int x = std::max(0, int(minx)); x <= std::min(W - 1, int(maxx)); x++) {
                // Measured from the pixel centre, which is offset by 0.5, relative to the start
                // point.
                float px = float(x) + 0.5f - x0, py = float(y) + 0.5f - y0;
                // Projects the pixel onto the segment and clamps to 0..1, which gives round end
                // caps. A zero-length segment uses u=0 and is drawn as a dot, with no division by
                // zero.
                float u = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
                float d = std::hypot(px - u * dx, py - u * dy);
                // Coverage ramps over one pixel: it is full within t/2-0.5 of the centre line and
                // zero beyond t/2+0.5. With t=3, d=1 gives 1, d=1.5 gives 0.5, and d=2 gives 0.
                float cov = std::clamp(t * 0.5f - d + 0.5f, 0.0f, 1.0f);
                if (cov > 0) add(x, y, c, a * cov);
            }
    }
    // Arc of a circle from angle `from` to `to` (degrees, 0 along +x, clockwise on screen),
    // coverage computed once per pixel so the line keeps one even strength.
    void circle(float cx, float cy, float r, float t, rgbf c, float a, float from = 0, float to = 360) {
        for (int y = std::max(0, int(cy - r - t)); y <= std::min(H - 1, int(cy + r + t)); y++)
            for (int x = std::max(0, int(cx - r - t)); x <= std::min(W - 1, int(cx + r + t)); x++) {
                float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
                // Distance from the ideal circle of radius r, so coverage forms a band of width t
                // centred on the rim.
                float d = std::fabs(std::hypot(dx, dy) - r);
                float cov = std::clamp(t * 0.5f - d + 0.5f, 0.0f, 1.0f);
                if (cov <= 0) continue;
                // A full 360-degree span skips the atan2 angle test entirely.
                if (to - from < 360) {
                    // Screen y grows downward, so this angle grows clockwise. The raw value lies
                    // in -180..180 before it is shifted into [from, from+360).
                    float ang = std::atan2(dy, dx) * 180.0f / 3.14159265f;
                    while (ang < from) ang += 360;
                    while (ang >= from + 360) ang -= 360;
                    // An example with from=37 and to=143: a pixel straight above the centre has an
                    // angle of -90, which becomes 270 and is rejected.
                    if (ang > to) continue;
                }
                add(x, y, c, a * cov);
            }
    }
    // Produces an opaque 8-bit canvas. Each channel is scaled by the vignette factor, shifted by
    // grain, then clamped to 0..255 and truncated, not rounded.
    canvas finish(uint32_t seed, float vignette = 0.55f, float grain = 5.0f) {
        canvas c(W, H);
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                // nx and ny run from -1 to 1, measured from the image centre.
                float nx = (float(x) - W / 2.0f) / (W / 2.0f), ny = (float(y) - H / 2.0f) / (H / 2.0f);
                // With the squared distance halved and clamped, the corners (where nx²+ny² is 2)
                // reach the full darkening, 1-vignette. The midpoints of the edges get
                // 1-vignette/2. With the default of 0.55, the corners keep 45%.
                float v = 1.0f - vignette * std::clamp((nx * nx + ny * ny) * 0.5f, 0.0f, 1.0f);
                // The same offset, in -grain/2..grain/2, is added to all three channels, so the
                // grain is colourless. The same seed always gives the same grain.
                float g = (noise01(x, y, seed) - 0.5f) * grain;
                rgbf q = at(x, y);
                auto ch = [&](float f) { return int(std::clamp(f * v + g, 0.0f, 255.0f)); };
                c.px[size_t(y) * W + x] = argb(255, ch(q.r), ch(q.g), ch(q.b));
            }
        return c;
    }
};

// Each row has one colour: row 0 is exactly top and row H-1 is exactly bottom.
void vertical_gradient(picture& p, rgbf top, rgbf bottom) {
    for (int y = 0; y < H; y++) {
        rgbf c = mix(top, bottom, float(y) / float(H - 1));
        for (int x = 0; x < W; x++) p.at(x, y) = c;
    }
}

// Grass seen from above, mown in stripes along x (horizontal = false: along y).
void grass(picture& p, rgbf light, rgbf dark, int stripe, bool horizontal, uint32_t seed) {
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            // Stripe index: odd stripes take light and even stripes take dark. With horizontal
            // set, the index follows y.
            int s = (horizontal ? y : x) / stripe;
            // Large-scale noise in 0..1 darkens the grass by up to 25%.
            float n = fbm(float(x) / 60.0f, float(y) / 60.0f, seed, 3);
            rgbf c = mix(s % 2 ? light : dark, hex(0x000000), 0.25f * n);
            p.at(x, y) = c;
        }
}

// Pitch markings of a 105 x 68 pitch placed in a rectangle (vertical: goals at top and bottom).
void pitch_lines(picture& p, float x, float y, float w, float h, bool vertical, rgbf c, float a, float t) {
    // Both axes use one scale, s pixels per pitch unit, so the width is 68*s whatever the other
    // side of the rectangle is. In bg_friendly, s=900/105≈8.57, which gives 583 pixels across.
    float L = vertical ? h : w;  // along the length
    float s = L / 105.0f;
    // Maps pitch coordinates to pixels and swaps the axes for a vertical pitch.
    auto P = [&](float along, float across) -> std::pair<float, float> {
        // along 0..105, across 0..68
        return vertical ? std::pair<float, float>{x + across * s, y + along * s}
                        : std::pair<float, float>{x + along * s, y + across * s};
    };
    auto seg = [&](float a0, float c0, float a1, float c1) {
        auto [x0, y0] = P(a0, c0);
        auto [x1, y1] = P(a1, c1);
        p.stroke(x0, y0, x1, y1, t, c, a);
    };
    // The four touchlines and goal lines, then the halfway line.
    seg(0, 0, 105, 0), seg(0, 68, 105, 68), seg(0, 0, 0, 68), seg(105, 0, 105, 68);
    seg(52.5f, 0, 52.5f, 68);
    auto [cx, cy] = P(52.5f, 34);
    p.circle(cx, cy, 9.15f * s, t, c, a);
    for (int end = 0; end < 2; end++) {
        // d points into the pitch from goal line g: +1 at along 0 and -1 at along 105. This lets
        // one set of offsets mirror to the far end.
        float d = end == 0 ? 1.0f : -1.0f, g = end == 0 ? 0.0f : 105.0f;
        // The larger box spans 13.85..54.15 across, centred on 34, and reaches 16.5 units deep.
        seg(g, 13.85f, g + d * 16.5f, 13.85f), seg(g + d * 16.5f, 13.85f, g + d * 16.5f, 54.15f);
        seg(g + d * 16.5f, 54.15f, g, 54.15f);
        // The smaller box spans 24.85..43.15 across and reaches 5.5 units deep.
        seg(g, 24.85f, g + d * 5.5f, 24.85f), seg(g + d * 5.5f, 24.85f, g + d * 5.5f, 43.15f);
        seg(g + d * 5.5f, 43.15f, g, 43.15f);
        // The spot sits 11 units out on the centre line and is drawn as a tiny ring of radius
        // 0.48*s.
        auto [sx, sy] = P(g + d * 11.0f, 34);
        p.circle(sx, sy, 1.2f * s * 0.4f, t, c, a);
        // The arc outside the penalty area.
        float base = vertical ? (end == 0 ? 90.0f : 270.0f) : (end == 0 ? 0.0f : 180.0f);
        // Only ±53 degrees around that direction are drawn.
        p.circle(sx, sy, 9.15f * s, t, c, a, base - 53, base + 53);
    }
}

void diagonal_stripes(picture& p, rgbf a, rgbf b, float period, float angle_deg, uint32_t seed) {
    float ca = std::cos(angle_deg * 3.14159265f / 180.0f), sa = std::sin(angle_deg * 3.14159265f / 180.0f);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            // u counts periods along the direction angle_deg, so the stripes run perpendicular to
            // it.
            float u = (float(x) * ca + float(y) * sa) / period;
            float f = u - std::floor(u);
            // edge is 0 where |f-0.5| is at most 0.22 and ramps to 1 by about 0.303. So colour a
            // fills the middle 44% of each period, b fills about 39% around the period boundaries,
            // and ramps lie between.
            float edge = std::clamp((std::fabs(f - 0.5f) - 0.22f) * 12.0f, 0.0f, 1.0f);
            rgbf c = mix(a, b, edge);
            float n = fbm(float(x) / 90.0f, float(y) / 90.0f, seed, 3);
            // Noise darkens the stripes by up to 30%.
            p.at(x, y) = mix(c, hex(0), 0.3f * n);
        }
}

// A stand of spectators: tiers of small heads in muted colours, lit unevenly, under the roof's
// shadow; low contrast so text over it stays readable.
void crowd(picture& p, int top, int bottom, uint32_t seed, float bright) {
    for (int y = top; y < bottom; y++)
        for (int x = 0; x < W; x++) {
            // Heads sit on a grid of 5x6-pixel cells. Each cell's noise value decides whether it
            // has a head, and cells at or below 0.18 stay empty.
            int cx = x / 5, cy = (y - top) / 6;
            float n = noise01(cx, cy, seed);
            // Offset inside the cell. The head is a disc of radius about 2.12 around the point (2,
            // 2.5).
            float lx = float(x % 5) - 2.0f, ly = float((y - top) % 6) - 2.5f;
            bool head = lx * lx + ly * ly < 4.5f && n > 0.18f;
            // Runs from 0 at top toward 1 at the bottom. When bottom is at most top the loop never
            // runs, so this never divides by zero.
            float depth = float(y - top) / float(bottom - top);
            rgbf base = mix(hex(0x07090F), hex(0x151926), depth);
            // Every 36 rows, which is six rows of heads, the first two rows are lightened.
            if ((y - top) % 36 < 2) base = mix(base, hex(0x2A3040), 0.6f);  // the edge of each tier
            // Broad light patches, with lit kept between 0.35 and 1.
            float lit = 0.35f + 0.65f * fbm(float(x) / 160.0f, float(y) / 90.0f, seed + 7, 3);
            if (head) {
                uint32_t palette[] = {0x9A4A44, 0xB8B8B8, 0x40608E, 0xA89048, 0x4A7A52, 0x7A5A5A, 0xA08870};
                // Each cell's colour comes from a hash of the cell and the seed, so the same seed
                // always gives the same crowd.
                rgbf c = hex(palette[hash32(uint32_t(cx * 7919 + cy * 104729) ^ seed) % 7]);
                // The head is blended over the stand by bright*lit*(0.6..1). With bright below 1,
                // a head never fully covers the base.
                p.at(x, y) = mix(base, c, bright * lit * (0.6f + 0.4f * noise01(cx, cy, seed + 1)));
            } else {
                p.at(x, y) = base;
            }
        }
}

canvas bg_main() {
    picture p;
    vertical_gradient(p, hex(0x05081A), hex(0x0E1A3A));
    // The stands overwrite the gradient in rows 250..469.
    crowd(p, 250, 470, 11, 0.5f);
    // Pitch in perspective below the stands.
    for (int y = 470; y < H; y++) {
        // depth runs from 0 at the horizon to almost 1 at the bottom row.
        float depth = float(y - 470) / float(H - 470);
        // z falls from about 6.67 at the horizon to about 0.87 at the bottom.
        float z = 1.0f / (0.15f + depth);
        // The stripe flips each time z*1.6 crosses an integer, from about 10.7 down to 1.4. That
        // gives roughly nine bands, thin near the horizon and wide near the viewer.
        int stripe = int(z * 1.6f) % 2;
        rgbf g = stripe ? hex(0x1E5A2A) : hex(0x17491F);
        // Darkening of 35% at the horizon fades to none at the bottom.
        for (int x = 0; x < W; x++) p.at(x, y) = mix(g, hex(0x000000), 0.35f * (1 - depth));
    }
    p.stroke(0, 472, W, 472, 3, hex(0xDDDDDD), 0.5f);
    // Floodlights.
    for (int i = 0; i < 4; i++) {
        // Four light towers at x = 90, 371, 652 and 933.
        float x = 90.0f + float(i) * 281.0f;
        p.glow(x, 110, 260, hex(0x6A7AA0), 0.55f);
        p.glow(x, 110, 40, hex(0xFFFFF0), 1.2f);
        // A 3x4 grid of bulbs, 16 pixels apart across and 14 down, laid over each tower's halo and
        // core.
        for (int k = 0; k < 3; k++)
            for (int j = 0; j < 4; j++) p.glow(x - 24 + float(j) * 16, 96 + float(k) * 14, 7, hex(0xFFFFFF), 1.5f);
    }
    return p.finish(101, 0.6f);
}

canvas bg_friendly() {
    picture p;
    grass(p, hex(0x2C6B34), hex(0x24592B), 64, false, 21);
    // The rectangle is 900 wide, so s≈8.57 and the pitch fills most of the screen.
    pitch_lines(p, 62, 92, 900, 583, false, hex(0xFFFFFF), 0.35f, 3);
    // The darkening comes after the markings, so the lines are dimmed along with the grass.
    for (auto& q : p.p) q = mix(q, hex(0x03120A), 0.45f);
    return p.finish(102, 0.65f);
}

canvas bg_game_options() {
    picture p;
    diagonal_stripes(p, hex(0x0F2A33), hex(0x133842), 90, 30, 31);
    p.glow(820, 140, 500, hex(0x1F6F7A), 0.35f);
    return p.finish(103);
}

canvas bg_match_options() {
    picture p;
    diagonal_stripes(p, hex(0x1E1433), hex(0x271B42), 120, -25, 41);
    p.glow(200, 650, 520, hex(0x5A3A8A), 0.3f);
    return p.finish(104);
}

canvas bg_control() {
    picture p;
    vertical_gradient(p, hex(0x0C1320), hex(0x152238));
    // A grid like graph paper, brighter at the crossings.
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            // Every major line also falls on the fine grid, so major is tested first to take
            // precedence.
            bool fine = x % 16 == 0 || y % 16 == 0, major = x % 64 == 0 || y % 64 == 0;
            if (major)
                p.add(x, y, hex(0x3A5C8C), 0.45f);
            else if (fine)
                p.add(x, y, hex(0x2A4060), 0.25f);
        }
    p.glow(512, 384, 600, hex(0x203858), 0.35f);
    return p.finish(105);
}

canvas bg_edit() {
    picture p;
    // A chalk board: dark slate with smudges and a few chalked arrows.
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            // Five octaves give finer smudges than the three used elsewhere.
            float n = fbm(float(x) / 140.0f, float(y) / 140.0f, 51, 5);
            p.at(x, y) = mix(hex(0x1C2A24), hex(0x2C3C34), n);
        }
    rgbf chalk = hex(0xD8DCD0);
    // Two chalk rings joined by a stroke, an arrow whose two head strokes meet at (760,260), then
    // three crosses.
    p.circle(180, 560, 28, 3, chalk, 0.25f);
    p.circle(330, 470, 28, 3, chalk, 0.25f);
    p.stroke(205, 540, 300, 485, 3, chalk, 0.22f);
    p.stroke(860, 180, 760, 260, 3, chalk, 0.22f);
    p.stroke(760, 260, 780, 236, 3, chalk, 0.22f);
    p.stroke(760, 260, 790, 262, 3, chalk, 0.22f);
    for (int i = 0; i < 3; i++) {
        float x = 640.0f + float(i) * 70.0f, y = 560.0f - float(i) * 30.0f;
        p.stroke(x - 14, y - 14, x + 14, y + 14, 3, chalk, 0.22f);
        p.stroke(x - 14, y + 14, x + 14, y - 14, 3, chalk, 0.22f);
    }
    return p.finish(106, 0.5f, 7.0f);
}

canvas bg_competition() {
    picture p;
    vertical_gradient(p, hex(0x4A1220), hex(0x1C060C));
    // Rays from a golden glow behind the title.
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            // Angle from a point 200 pixels above the top centre.
            float a = std::atan2(float(y) + 200.0f, float(x) - 512.0f);
            // cos(24a) gives 24 peaks per full turn, so the rays fan downward from that point.
            float ray = 0.5f + 0.5f * std::cos(a * 24.0f);
            // The ray strength fades to nothing at the bottom row.
            p.add(x, y, hex(0x7A2A2A), 0.45f * ray * (1.0f - float(y) / float(H)));
        }
    p.glow(512, -60, 560, hex(0x9A7A30), 0.55f);
    // A laurel of faint gold rings low on the screen.
    for (int i = 0; i < 3; i++) p.circle(512, 1010, 330.0f + float(i) * 26.0f, 2.0f, hex(0xB08A3A), 0.12f, 180, 360);
    return p.finish(107, 0.55f);
}

canvas bg_match_presentation() {
    picture p;
    grass(p, hex(0x215428), hex(0x1B4722), 48, true, 62);
    // The top 120 rows replace the grass with a dark gradient, and the crowd covers the next 300.
    for (int y = 0; y < 120; y++)
        for (int x = 0; x < W; x++) p.at(x, y) = mix(hex(0x03050E), hex(0x0A1020), float(y) / 120.0f);
    crowd(p, 120, 420, 61, 0.45f);
    // The grass below the stands is darkened by 35%.
    for (int y = 420; y < H; y++)
        for (int x = 0; x < W; x++) p.at(x, y) = mix(p.at(x, y), hex(0), 0.35f);
    p.stroke(0, 421, W, 421, 4, hex(0xE0E0E0), 0.45f);
    p.glow(150, 60, 300, hex(0x8090B0), 0.45f);
    p.glow(874, 60, 300, hex(0x8090B0), 0.45f);
    return p.finish(108, 0.6f);
}

canvas bg_edit_players() {
    picture p;
    vertical_gradient(p, hex(0x0A1630), hex(0x06101F));
    // Half a pitch seen from above, faint, on the right.
    pitch_lines(p, 520, 24, 470, 720, true, hex(0x4A78C0), 0.3f, 3);
    p.glow(300, 300, 500, hex(0x1A3260), 0.3f);
    return p.finish(109);
}

canvas bg_set_team() {
    picture p;
    grass(p, hex(0x1F4F3A), hex(0x1A4432), 60, true, 71);
    // The same scale as bg_edit_players, with x=279 so the pitch is centred on x≈512.
    pitch_lines(p, 279, 24, 466, 720, true, hex(0xFFFFFF), 0.25f, 3);
    for (auto& q : p.p) q = mix(q, hex(0x020A06), 0.55f);
    return p.finish(110, 0.6f);
}

canvas bg_edit_team() {
    picture p;
    // Shirt fabric: a fine weave in broad bands with pinstripes, and the collar at the top.
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            // A diagonal weave with a period of 4 pixels.
            float weave = ((x + y) % 4 < 2) ? 1.0f : 0.0f;
            float band = (x / 128) % 2 ? 1.0f : 0.0f;
            rgbf c = mix(hex(0x13223A), hex(0x172A48), band);
            // A two-pixel pinstripe at each band boundary, every 128 pixels.
            if (x % 128 == 0 || x % 128 == 1) c = mix(c, hex(0x3A5A8A), 0.5f);
            c = mix(c, hex(0x0A1220), 0.22f * weave);
            float n = fbm(float(x) / 200.0f, float(y) / 200.0f, 81, 3);
            p.at(x, y) = mix(c, hex(0), 0.3f * n);
        }
    // A V-shaped collar: two thick strokes that start above the top edge and meet at (512,120).
    p.stroke(380, -10, 512, 120, 10, hex(0xC8D0DC), 0.18f);
    p.stroke(644, -10, 512, 120, 10, hex(0xC8D0DC), 0.18f);
    p.glow(512, 300, 480, hex(0x203A60), 0.25f);
    return p.finish(111);
}

}  // namespace

void gen_backgrounds(context& ctx) {
    // Pairs each output file name with its maker. The makers run in list order, each only when its
    // file is written.
    struct entry {
        const char* name;
        canvas (*make)();
    };
    const entry list[] = {
        {"menu_main.jpg", bg_main},
        {"menu_friendly.jpg", bg_friendly},
        {"menu_game_options.jpg", bg_game_options},
        {"menu_match_options.jpg", bg_match_options},
        {"menu_control.jpg", bg_control},
        {"menu_edit.jpg", bg_edit},
        {"menu_competition.jpg", bg_competition},
        {"menu_match_presentation.jpg", bg_match_presentation},
        {"menu_edit_players.jpg", bg_edit_players},
        {"menu_set_team.jpg", bg_set_team},
        {"menu_edit_team.jpg", bg_edit_team},
    };
    for (const entry& e : list) ctx.write_jpeg(std::string("images/backgrounds/") + e.name, e.make(), 88);
}

}  // namespace gen

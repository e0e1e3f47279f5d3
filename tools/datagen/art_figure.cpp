// Rendering of the articulated figure: capsules for limbs and torso, a ball for the head, drawn
// nearest-first per pixel with a little shading from the upper left and a dark outline.
#include "art_figure.h"

#include <algorithm>
#include <cmath>

namespace match_art {
namespace {

// Degrees to radians; facing steps are 45 degrees each.
constexpr float DEG = 3.14159265f / 180.0f;

// A capsule from a to b with radius r, tagged with a material and a body region; when a equals b
// it is a ball.
struct prim {
    v3 a, b;  // pitch frame, relative to the ground point
    float r;
    uint8_t mat, region;
    // b always moves by the screen shift, a only with shift_a. The neck therefore stretches to the
    // nudged head, while the head ball moves whole.
    float sdx = 0, sdy = 0;  // screen shift of end b (the head's shift), and of a when whole
    bool shift_a = false;
};

struct frame {
    float ct, st;  // facing
    const pose* p;
    // The pitch rotates in the x-z plane and the roll in the y-z plane, both about the pivot. The
    // pose's shift is added before the facing turn, and world_shift after it.
    v3 place(v3 q) const {
        // Lean about the pivot: forward, then to the right.
        v3 d = q - p->pivot;
        const float cp = std::cos(p->pitch * DEG), sp = std::sin(p->pitch * DEG);
        v3 e{d.x * cp + d.z * sp, d.y, -d.x * sp + d.z * cp};
        const float cr = std::cos(p->roll * DEG), sr = std::sin(p->roll * DEG);
        v3 g{e.x, e.y * cr + e.z * sr, -e.y * sr + e.z * cr};
        g = g + p->pivot + p->shift;
        return turn(g);
    }
    // Turns about the vertical axis by the facing. At facing 2 (90 degrees), forward (1,0,0)
    // becomes (0,1,0).
    v3 turn(v3 g) const { return v3{g.x * ct - g.y * st, g.x * st + g.y * ct, g.z} + p->world_shift; }
    // A joint given after the lean: only the shift and the turn apply.
    v3 place_free(v3 q) const { return turn(q + p->shift); }
    // Placing q and the origin and subtracting cancels pivot, shift and world_shift, leaving a
    // direction that only leans and turns.
    v3 dir(v3 q) const { return place(q) - place(v3{}); }
};

v3 lerp(v3 a, v3 b, float t) { return a + (b - a) * t; }

std::vector<prim> build(const pose& p, int facing, v3* head_up, v3* head_face) {
    frame fr{std::cos(facing * 45.0f * DEG), std::sin(facing * 45.0f * DEG), &p};
    std::vector<prim> out;
    // cap takes pose-frame points and leans them; cap_w takes points already placed.
    auto cap = [&](v3 a, v3 b, float r, uint8_t m, uint8_t reg) {
        out.push_back({fr.place(a), fr.place(b), r, m, reg});
    };
    auto cap_w = [&](v3 a, v3 b, float r, uint8_t m, uint8_t reg) { out.push_back({a, b, r, m, reg}); };
    // With legs_free or arms_free the joints skip the lean, so a leaning body can keep its feet or
    // hands where the pose puts them.
    auto leg = [&](v3 q) { return p.legs_free ? fr.place_free(q) : fr.place(q); };
    auto arm = [&](v3 q) { return p.arms_free ? fr.place_free(q) : fr.place(q); };
    const v3 sh[2] = {p.neck + v3{0, -2.9f, -0.9f}, p.neck + v3{0, 2.9f, -0.9f}};
    const v3 hip[2] = {p.pelvis + v3{0, -1.6f, 0}, p.pelvis + v3{0, 1.6f, 0}};
    // Torso and shorts.
    cap(p.pelvis + v3{0, 0, 1.0f}, p.neck + v3{0, 0, -1.4f}, 2.8f, M_SHIRT, R_BODY);
    cap(sh[0], sh[1], 1.5f, M_SHIRT, R_BODY);
    cap(hip[0], hip[1], 2.2f, M_SHORTS, R_BODY);
    for (int i = 0; i < 2; ++i) {
        const v3 h = fr.place(hip[i]), k = leg(p.knee[i]), f = leg(p.foot[i]);
        const v3 mid = lerp(h, k, 0.5f);
        cap_w(h, mid, 1.5f, M_SHORTS, R_LEGS);
        cap_w(mid, k, 1.2f, M_SKIN, R_LEGS);
        // The sock stops a tenth of the way back from the foot toward the knee, leaving the foot
        // end to the boot.
        cap_w(k, lerp(f, k, 0.1f), 1.15f, M_SOCK, R_LEGS);
        // The boot points the way the player faces, along the ground or the shin.
        const v3 toe = f + (p.legs_free ? fr.turn(v3{1.8f, 0, -0.2f}) - fr.turn(v3{}) : fr.dir({1.8f, 0, -0.2f}));
        cap_w(f, toe, 1.0f, M_BOOT, R_LEGS);
        const v3 e = arm(p.elbow[i]), hd = arm(p.hand[i]);
        cap_w(fr.place(sh[i]), e, 1.1f, M_SLEEVE, R_ARMS);
        // A keeper's forearm stays sleeve-coloured and gets a larger glove ball; an outfield
        // player has bare forearms and hands.
        cap_w(e, hd, 0.95f, p.keeper ? M_SLEEVE : M_SKIN, R_ARMS);
        if (p.keeper)
            cap_w(hd, hd, 1.45f, M_GLOVE, R_HANDS);
        else
            cap_w(hd, hd, 1.05f, M_SKIN, R_HANDS);
    }
    // Neck and head; the head may be nudged on the screen to meet its hair.
    prim neck{fr.place(p.neck + v3{0, 0, -0.8f}), fr.place(p.head), 1.1f, M_SKIN, R_HEAD, p.head_dx, p.head_dy};
    out.push_back(neck);
    const uint8_t hm = p.head_cover == 1 ? M_CAP : p.head_cover == 2 ? M_HEADSHIRT : M_SKIN;
    prim head{fr.place(p.head), fr.place(p.head), 2.6f, hm, R_HEAD, p.head_dx, p.head_dy, true};
    out.push_back(head);
    if (head_up) {
        *head_up = fr.dir(p.head - p.neck);
        // Normalised so callers get a unit vector for the head's tilt.
        const float n = std::sqrt(head_up->x * head_up->x + head_up->y * head_up->y + head_up->z * head_up->z);
        *head_up = *head_up * (1.0f / n);
    }
    if (head_face) *head_face = fr.dir({1, 0, 0});
    return out;
}

}  // namespace

pose standing() {
    pose p;
    for (int i = 0; i < 2; ++i) {
        // Side 0 is on negative y and side 1 on positive y, mirroring each joint across the body's
        // centre plane.
        const float s = i == 0 ? -1.0f : 1.0f;
        p.elbow[i] = {0.2f, s * 3.5f, 12.4f};
        p.hand[i] = {0.8f, s * 3.4f, 8.6f};
        p.knee[i] = {0.4f, s * 1.7f, 5.4f};
        p.foot[i] = {0, s * 1.8f, 0.6f};
    }
    return p;
}

// The midpoint of both hands, placed exactly as build places them, so anything held there meets
// the drawn hands.
v3 hands_position(const pose& p, int facing) {
    frame fr{std::cos(facing * 45.0f * DEG), std::sin(facing * 45.0f * DEG), &p};
    const v3 a = p.arms_free ? fr.place_free(p.hand[0]) : fr.place(p.hand[0]);
    const v3 b = p.arms_free ? fr.place_free(p.hand[1]) : fr.place(p.hand[1]);
    return (a + b) * 0.5f;
}

cell_render render_pose(const pose& p, int facing, int w, int h, int gx, int gy) {
    cell_render cr;
    cr.w = w;
    cr.h = h;
    cr.px.assign(size_t(w) * h, {});
    const std::vector<prim> prims = build(p, facing, &cr.head_up, &cr.head_face);
    std::vector<float> depth(size_t(w) * h, -1e9f);
    for (const prim& pr : prims) {
        // Screen x is pitch x; screen y is pitch y minus height, so raised points move up the
        // cell. gx and gy put the ground point inside the cell.
        const float ax = pr.a.x + gx + (pr.shift_a ? pr.sdx : 0), ay = pr.a.y - pr.a.z + gy + (pr.shift_a ? pr.sdy : 0);
        const float bx = pr.b.x + gx + pr.sdx, by = pr.b.y - pr.b.z + gy + pr.sdy;
        // Depth grows with y and height. A pixel keeps the capsule with the larger depth, i.e. the
        // nearest one.
        const float da = pr.a.y + pr.a.z, db = pr.b.y + pr.b.z;
        const float vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
        // The bounding box is padded by the radius plus one and clamped to the cell, so parts
        // outside the cell are cut off.
        const int x0 = std::max(0, int(std::floor(std::min(ax, bx) - pr.r - 1)));
        const int x1 = std::min(w - 1, int(std::ceil(std::max(ax, bx) + pr.r + 1)));
        const int y0 = std::max(0, int(std::floor(std::min(ay, by) - pr.r - 1)));
        const int y1 = std::min(h - 1, int(std::ceil(std::max(ay, by) + pr.r + 1)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float qx = x + 0.5f, qy = y + 0.5f;
                // Projects the pixel centre onto the segment. For a ball (a equals b, len2 near
                // zero) t is 0, and the test becomes distance to a point.
                float t = len2 > 1e-6f ? ((qx - ax) * vx + (qy - ay) * vy) / len2 : 0.0f;
                t = std::clamp(t, 0.0f, 1.0f);
                const float cx = ax + t * vx, cy = ay + t * vy;
                const float dx = qx - cx, dy = qy - cy, d2 = dx * dx + dy * dy;
                if (d2 > pr.r * pr.r) continue;
                // The sqrt term bulges the capsule toward the viewer at its axis, so crossing
                // parts overlap as rounded shapes, not flat bands.
                const float dep = da + t * (db - da) + 0.7f * std::sqrt(pr.r * pr.r - d2);
                const size_t k = size_t(y) * w + x;
                if (dep <= depth[k]) continue;
                depth[k] = dep;
                cell_pixel& c = cr.px[k];
                c.mat = pr.mat;
                c.region = pr.region;
                const float nx = dx / pr.r, ny = dy / pr.r;
                // Light from the upper left: at the disc's top edge (nx 0, ny -1) lit is 0.8,
                // giving shade 0, and at the bottom edge it is -0.8, giving shade 3.
                const float lit = -0.6f * nx - 0.8f * ny;
                c.shade = lit > 0.4f ? 0 : lit > -0.25f ? 1 : lit > -0.7f ? 2 : 3;
                // u runs across the capsule from -1 to 1, and v along it from a to b, for later
                // texturing.
                c.u = nx;
                c.v = t;
            }
        // Only the head prim sets shift_a with region R_HEAD, so this records the head's shifted
        // screen centre.
        if (pr.shift_a && pr.region == R_HEAD) {
            cr.head_x = ax;
            cr.head_y = ay;
        }
    }
    // One-pixel outline around the figure (never pure black: black is the sheets' mask).
    std::vector<cell_pixel> copy = cr.px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (copy[size_t(y) * w + x].mat != M_NONE) continue;
            bool edge = false;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int u = x + dx, v = y + dy;
                if (u >= 0 && v >= 0 && u < w && v < h && copy[size_t(v) * w + u].mat != M_NONE &&
                    copy[size_t(v) * w + u].mat != M_OUTLINE)
                    edge = true;
            }
            if (edge) {
                cr.px[size_t(y) * w + x].mat = M_OUTLINE;
                cr.px[size_t(y) * w + x].region = R_NONE;
            }
        }
    return cr;
}

// The shadow falls on the ground by shearing each point by its height. With sx 0.5, a point 10
// high lands 5 pixels along x from its foot.
std::vector<uint8_t> render_shadow(const pose& p, int facing, int w, int h, int gx, int gy, float sx, float sy) {
    std::vector<uint8_t> out(size_t(w) * h, 0);
    for (const prim& pr : build(p, facing, nullptr, nullptr)) {
        const float ax = pr.a.x + pr.a.z * sx + gx, ay = pr.a.y + pr.a.z * sy + gy;
        const float bx = pr.b.x + pr.b.z * sx + gx, by = pr.b.y + pr.b.z * sy + gy;
        const float vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
        // The shadow capsules are slightly thinner than the body's. Only coverage matters, so
        // neither depth nor shade is kept.
        const float r = pr.r * 0.9f;
        const int x0 = std::max(0, int(std::floor(std::min(ax, bx) - r - 1)));
        const int x1 = std::min(w - 1, int(std::ceil(std::max(ax, bx) + r + 1)));
        const int y0 = std::max(0, int(std::floor(std::min(ay, by) - r - 1)));
        const int y1 = std::min(h - 1, int(std::ceil(std::max(ay, by) + r + 1)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float qx = x + 0.5f, qy = y + 0.5f;
                float t = len2 > 1e-6f ? ((qx - ax) * vx + (qy - ay) * vy) / len2 : 0.0f;
                t = std::clamp(t, 0.0f, 1.0f);
                const float dx = qx - (ax + t * vx), dy = qy - (ay + t * vy);
                if (dx * dx + dy * dy <= r * r) out[size_t(y) * w + x] = 1;
            }
    }
    return out;
}

}  // namespace match_art

// Player art from one pose table: the 21 outfield sheets, the keeper sheet and its contact mask,
// the 42 hair sheets placed by the hair table, and the 8 shadow sheets.
#include "art_players.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "art_common.h"
#include "art_figure.h"

namespace match_art {
namespace {

const char* const style_words[21] = {
    "plain",         "col_sleeves", "vertical",     "horizontal", "check",         "vert_halves", "strip",
    "spice",         "armband",     "large_strips", "diagonal",   "band",          "line",        "two_stripes",
    "double_stripe", "big_check",   "big_v",        "cross",      "diagonal_half", "vert_strip",  "side_lines"};

const int hair_codes[42] = {101, 102, 201, 301, 302, 303, 401, 402, 403, 501, 502, 503, 504, 505,
                            506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 601, 602, 603,
                            604, 605, 606, 701, 702, 703, 801, 802, 803, 804, 805, 806, 807, 808};

// The hair table's fixed entries: (hair column, hair row, x, y) per facing 0-7.
const int fixed_row0[8][2] = {{15, 3}, {16, 3}, {14, 4}, {13, 3}, {11, 3}, {12, 1}, {12, 2}, {15, 1}};
const int fixed_row4[8][2] = {{8, 11}, {10, 9}, {14, 7}, {19, 10}, {20, 13}, {16, 14}, {13, 19}, {10, 16}};
const int fixed_row7[8][2] = {{20, 14}, {17, 22}, {15, 23}, {11, 22}, {7, 15}, {7, 9}, {13, 7}, {20, 11}};
const int fixed_row14[4][2] = {{14, 4}, {14, 7}, {14, 7}, {13, 10}};

void both(pose& p, v3 elbow, v3 hand) {
    p.elbow[1] = elbow;
    p.hand[1] = hand;
    p.elbow[0] = {elbow.x, -elbow.y, elbow.z};
    p.hand[0] = {hand.x, -hand.y, hand.z};
}
void both_legs(pose& p, v3 knee, v3 foot) {
    p.knee[1] = knee;
    p.foot[1] = foot;
    p.knee[0] = {knee.x, -knee.y, knee.z};
    p.foot[0] = {foot.x, -foot.y, foot.z};
}
pose mirror(pose p) {
    std::swap(p.elbow[0], p.elbow[1]);
    std::swap(p.hand[0], p.hand[1]);
    std::swap(p.knee[0], p.knee[1]);
    std::swap(p.foot[0], p.foot[1]);
    for (auto* a : {&p.elbow, &p.hand, &p.knee, &p.foot})
        for (v3& j : *a) j.y = -j.y;
    p.roll = -p.roll;
    p.shift.y = -p.shift.y;
    return p;
}

// A joint given after the lean (legs_free, arms_free) is moved by the pose's shift too: this gives
// the value that lands it at Q in the player's frame, so feet and hands stay on the grass.
v3 on_ground(const pose& p, v3 q) { return q - p.shift; }

pose run_stride() {  // left leg forward, right arm forward
    pose p = standing();
    p.pitch = 9;
    p.knee[0] = {2.6f, -1.7f, 5.6f};
    p.foot[0] = {3.4f, -1.6f, 0.8f};
    p.knee[1] = {0.0f, 1.7f, 5.0f};
    p.foot[1] = {-3.4f, 1.6f, 2.8f};
    p.elbow[1] = {2.0f, 3.4f, 12.8f};
    p.hand[1] = {3.6f, 2.8f, 10.6f};
    p.elbow[0] = {-2.0f, -3.4f, 12.8f};
    p.hand[0] = {-3.2f, -3.1f, 10.0f};
    return p;
}

// Outfield poses by row and column (the column matters only where a row holds several poses).
pose outfield_pose(int row, int col) {
    pose p = standing();
    switch (row) {
        case 0:
            return run_stride();
        case 1:
            return p;
        case 2:
            return mirror(run_stride());
        case 3:  // shot: the right leg swings through, arms out for balance
            p.pitch = -8;
            p.knee[1] = {3.0f, 1.5f, 7.0f};
            p.foot[1] = {5.6f, 1.3f, 4.4f};
            p.knee[0] = {0.6f, -1.7f, 5.4f};
            p.foot[0] = {0.2f, -1.8f, 0.6f};
            both(p, {0.4f, 5.4f, 13.4f}, {0.6f, 7.8f, 11.8f});
            return p;
        case 4:  // sliding tackle, leaning back on one hand
            p.pivot = p.pelvis;
            p.pitch = -62;
            p.shift = {1.0f, 0, -6.0f};
            p.legs_free = p.arms_free = true;
            p.knee[1] = on_ground(p, {3.0f, 1.6f, 2.8f});
            p.foot[1] = on_ground(p, {5.5f, 1.4f, 0.9f});
            p.knee[0] = on_ground(p, {3.2f, -1.8f, 4.2f});
            p.foot[0] = on_ground(p, {1.2f, -1.8f, 0.6f});
            p.elbow[0] = on_ground(p, {-4.6f, -3.8f, 3.6f});
            p.hand[0] = on_ground(p, {-5.8f, -3.8f, 0.8f});
            p.elbow[1] = on_ground(p, {-1.2f, 4.6f, 6.4f});
            p.hand[1] = on_ground(p, {1.2f, 5.0f, 5.8f});
            return p;
        case 5:  // standing header: arms up for the jump, knees bent back
            p.pitch = -6;
            both(p, {0.6f, 4.6f, 15.4f}, {1.2f, 4.8f, 18.4f});
            both_legs(p, {1.4f, 1.7f, 5.8f}, {-1.4f, 1.7f, 2.6f});
            return p;
        case 6:  // pass with the inside of the right foot
            p.knee[1] = {2.2f, 1.2f, 5.8f};
            p.foot[1] = {4.0f, 0.2f, 2.2f};
            both(p, {0.2f, 4.8f, 13.0f}, {0.6f, 6.4f, 10.2f});
            p.pitch = 4;
            return p;
        case 7:  // diving header: flat, head first, about a head's height over the grass
            p.pivot = p.pelvis;
            p.pitch = 80;
            p.shift = {-4.0f, 0, -3.0f};
            p.legs_free = p.arms_free = true;
            both_legs(p, on_ground(p, {-10.0f, 1.6f, 6.0f}), on_ground(p, {-12.0f, 1.6f, 9.5f}));  // heels kicked up
            both(p, {2.4f, 3.8f, 6.2f}, {5.0f, 3.0f, 4.4f});
            return p;
        case 8:  // throw-in: the ball held behind the head
            p.pitch = -3;
            both(p, {-0.2f, 3.8f, 19.0f}, {-0.8f, 1.6f, 21.0f});
            p.knee[0] = {1.6f, -1.7f, 5.4f};
            p.foot[0] = {2.2f, -1.8f, 0.6f};
            p.knee[1] = {-1.2f, 1.7f, 5.4f};
            p.foot[1] = {-2.2f, 1.8f, 0.6f};
            return p;
        case 9:  // throw-in: the ball released over the head
            p.pitch = 3;
            both(p, {1.2f, 3.6f, 18.6f}, {2.0f, 1.6f, 20.6f});
            p.knee[0] = {1.6f, -1.7f, 5.4f};
            p.foot[0] = {2.2f, -1.8f, 0.6f};
            p.knee[1] = {-1.2f, 1.7f, 5.4f};
            p.foot[1] = {-2.2f, 1.8f, 0.6f};
            return p;
        case 10:  // taking the ball on the chest, arms spread
            p.pitch = -10;
            both(p, {0.0f, 5.2f, 13.6f}, {0.6f, 6.8f, 10.6f});
            p.knee[1] = {1.8f, 1.6f, 6.4f};
            p.foot[1] = {1.6f, 1.6f, 2.4f};
            return p;
        case 11:  // celebration: both arms up
            both(p, {0.3f, 4.0f, 18.8f}, {0.5f, 3.8f, 21.4f});
            if (col == 2) p.head_cover = 2;  // shirt pulled over the head
            return p;
        case 12:  // celebration: arms out like wings
            p = run_stride();
            p.roll = 10;
            both(p, {0.0f, 5.8f, 15.2f}, {-0.4f, 7.8f, 14.6f});
            if (col == 2) p.head_cover = 2;
            return p;
        case 13:  // celebration: jump with a fist in the air
            p.shift = {0, 0, 1.2f};
            p.elbow[1] = {0.6f, 3.8f, 18.6f};
            p.hand[1] = {0.8f, 3.4f, 21.2f};
            p.elbow[0] = {0.8f, -4.2f, 13.2f};
            p.hand[0] = {2.4f, -3.0f, 14.4f};
            p.knee[0] = {3.0f, -1.7f, 8.2f};
            p.foot[0] = {1.2f, -1.7f, 4.0f};
            p.knee[1] = {0.4f, 1.7f, 5.0f};
            p.foot[1] = {-0.6f, 1.7f, 0.8f};
            if (col == 2) p.head_cover = 2;
            return p;
        case 14:
            if (col == 0) {  // line-up: hands behind the back
                both(p, {-1.6f, 3.7f, 13.2f}, {-2.6f, 1.6f, 10.6f});
            } else if (col == 1 || col == 2) {  // line-up: arms round the team-mates, a slight bow
                p.pitch = 8;
                both(p, {0.0f, 6.0f, 15.8f}, {0.0f, 9.0f, 15.6f});
            } else if (col == 3) {  // own goal: head bowed, hands on the hips
                p.pitch = 14;
                both(p, {-0.6f, 5.2f, 13.6f}, {0.0f, 3.8f, 11.0f});
                both_legs(p, {1.2f, 1.8f, 5.2f}, {0.0f, 1.9f, 0.6f});
            } else {  // despair: hands clasped on top of the head, which they hide (no hair here)
                p.pitch = 6;
                both(p, {0.6f, 5.0f, 18.0f}, {0.4f, 1.2f, 21.2f});
            }
            return p;
        case 15:
            if (col == 0) {  // clapping
                both(p, {1.6f, 3.8f, 13.6f}, {4.0f, 0.7f, 15.4f});
            } else if (col == 1) {  // waving
                p.elbow[1] = {0.4f, 5.0f, 18.0f};
                p.hand[1] = {0.6f, 5.2f, 21.2f};
            } else if (col == 2 || col == 3) {  // hands on the hips; column 3 the own goal's bowed head
                both(p, {-0.6f, 5.2f, 13.6f}, {0.0f, 3.8f, 11.0f});
                if (col == 3) p.pitch = 14;
            } else {  // kneeling
                p.shift = {0, 0, -4.0f};
                p.legs_free = true;
                both_legs(p, on_ground(p, {1.2f, 1.8f, 1.2f}), on_ground(p, {-3.6f, 1.8f, 0.6f}));
                both(p, {0.6f, 3.8f, 8.6f}, {1.0f, 3.4f, 4.8f});
            }
            return p;
        case 16:  // fallen on the front
        case 19:  // ... and on the back
            p.pivot = {0, 0, 0};
            p.pitch = row == 16 ? 88 : -88;
            p.shift = {row == 16 ? -10.0f : 10.0f, 0, 2.4f};
            p.legs_free = p.arms_free = false;
            return p;
        case 17:  // sitting, holding a knee
            p.shift = {0, 0, -7.5f};
            p.legs_free = true;
            both_legs(p, on_ground(p, {3.0f, 1.8f, 4.0f}), on_ground(p, {6.0f, 1.8f, 0.8f}));
            both(p, {1.6f, 3.8f, 6.0f}, {3.0f, 2.2f, 3.4f});
            return p;
        default:  // 18: kneeling on one knee
            p.shift = {0, 0, -3.0f};
            p.legs_free = true;
            p.knee[0] = on_ground(p, {3.0f, -1.8f, 4.6f});
            p.foot[0] = on_ground(p, {3.0f, -1.8f, 0.6f});
            p.knee[1] = on_ground(p, {0.2f, 1.8f, 0.9f});
            p.foot[1] = on_ground(p, {-4.2f, 1.8f, 0.6f});
            return p;
    }
}

// Ink of a pose rendered round the ground point (15, 25) of a 32 x 32 cell, as a box in that cell's
// pixels; drawn into a larger canvas so nothing is cut before it is measured.
struct ink_box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
};
ink_box pose_ink(const pose& p, int facing, int size, int gx, int gy) {
    constexpr int pad = 16;
    const cell_render cr = render_pose(p, facing, size + 2 * pad, size + 2 * pad, gx + pad, gy + pad);
    ink_box b;
    for (int y = 0; y < cr.h; ++y)
        for (int x = 0; x < cr.w; ++x)
            if (cr.at(x, y).mat != M_NONE) {
                b.x0 = std::min(b.x0, x - pad), b.x1 = std::max(b.x1, x - pad);
                b.y0 = std::min(b.y0, y - pad), b.y1 = std::max(b.y1, y - pad);
            }
    return b;
}
bool inside_margin(const ink_box& b, int size) {
    return b.x0 >= 1 && b.y0 >= 1 && b.x1 <= size - 2 && b.y1 <= size - 2;
}

// The whole numbers of pixels a pose with ink from LO to HI may move along one axis of a 32 x 32
// cell and keep clear of its edges: two pixels when it can, to spare room for the head's nudge.
std::pair<int, int> room(int lo, int hi) {
    if (hi - lo <= 27) return {2 - lo, 29 - hi};
    return {1 - lo, 30 - hi};
}
// The move within ROOM nearest to the wanted interval [want_lo, want_hi] (nearest to 0 within it).
int settle(std::pair<int, int> r, float want_lo, float want_hi) {
    int best = std::clamp(0, r.first, r.second);
    float best_cost = 1e9f;
    for (int t = r.first; t <= r.second; ++t) {
        const float miss = t < want_lo ? want_lo - float(t) : t > want_hi ? float(t) - want_hi : 0.0f;
        const float cost = miss * 100.0f + float(std::abs(t));
        if (cost < best_cost) best = t, best_cost = cost;
    }
    return best;
}

// The keeper's facing for the save rows: cases 0 and 1 belong to the keeper of the -y goal, who
// faces +y (down the screen); cases 2 and 3 to the keeper of the +y goal, facing -y.
int keeper_case_facing(int cs) { return cs < 2 ? 2 : 6; }
int keeper_case_dir(int cs) { return cs % 2 == 0 ? 1 : -1; }  // +x or -x

// A dive leaning ROLL degrees toward the case's side, moved so the hands meet at (offx, offz).
pose dive(int cs, float roll, float offx, float offz, bool tuck = false) {
    pose p = standing();
    p.keeper = true;
    p.pivot = p.pelvis;
    const int facing = keeper_case_facing(cs);
    // Facing +y the keeper's left is +x; facing -y his right is.
    p.roll = (facing == 2 ? -1.0f : 1.0f) * float(keeper_case_dir(cs)) * roll;
    both(p, {0.4f, 2.6f, 20.2f}, {0.9f, 1.2f, 23.8f});
    if (tuck) both(p, {2.0f, 3.6f, 14.6f}, {3.6f, 1.2f, 17.0f});
    p.knee[0] = {0.6f, -1.7f, 5.4f};
    p.foot[0] = {0.0f, -1.9f, 0.6f};
    p.knee[1] = {1.6f, 2.2f, 6.4f};
    p.foot[1] = {0.4f, 2.6f, 2.0f};
    const v3 h = hands_position(p, facing);
    p.world_shift = {offx - h.x, -h.y, offz - h.z};
    return p;
}

struct keeper_cell {
    pose p;
    int facing;
    int hc = -1, hr = -1;  // hair cell, -1 without hair
};

keeper_cell keeper_pose(int row, int col) {
    keeper_cell k;
    if (row < 8) {
        k.p = outfield_pose(row, col);
        k.p.keeper = true;
        k.facing = col;
        return k;
    }
    const int cs = col % 4;
    k.facing = keeper_case_facing(cs);
    const bool second = col >= 4;
    // Ball offsets of the save tables for this row, per case (the hands are drawn there).
    struct target {
        float roll, offx, offz;
        bool tuck;
    };
    auto t4 = [&](float a, float b, float c, float d) { return cs == 0 ? a : cs == 1 ? b : cs == 2 ? c : d; };
    target t{0, 0, 0, false};
    switch (row) {
        case 8:
            t = second ? target{30, t4(16, -13, 16, -12), 18, false} : target{12, t4(10, -8, 13, -9), 14, true};
            break;
        case 9:
            t = second ? target{50, t4(16, -13, 16, -12), 18, false} : target{40, t4(10, -8, 13, -9), 24, false};
            break;
        case 10:
            t = second ? target{78, t4(16, -13, 16, -12), 18, false} : target{62, t4(10, -8, 13, -9), 24, false};
            break;
        case 11:
            t = second ? target{84, t4(16, -13, 18, -14), 15, false} : target{80, t4(8, -5, 10, -8), 10, true};
            break;
        case 12:
            t = second ? target{90, t4(13, -10, 17, -13), 2, false} : target{90, t4(8, -5, 15, -11), 2, true};
            break;
        case 13:
            t = second ? target{90, t4(12, -9, 17, -13), 2, true} : target{28, t4(13, -11, 10, -10), 26, false};
            break;
        case 14:
            t = second ? target{90, t4(16, -15, 14, -10), 2, false} : target{70, t4(13, -11, 10, -10), 26, false};
            break;
        case 15:
            t = second ? target{90, t4(16, -15, 14, -10), 2, false} : target{82, t4(14, -12, 10, -10), 20, false};
            break;
        default:
            break;
    }
    if (row >= 8 && row <= 15) {
        // The lying poses hold their hands 2 px over the grass, so the body stays on it.
        k.p = dive(cs, t.roll, t.offx, t.offz, t.tuck);
        k.hc = cs;
        k.hr = t.roll <= 45 ? 5 : t.roll <= 75 ? 6 : 7;
        return k;
    }
    pose p = standing();
    p.keeper = true;
    if (row == 16) {
        if (col <= 1) {  // landed from the high catch, the ball at the chest
            k.facing = col == 0 ? 2 : 6;
            both(p, {1.8f, 3.8f, 13.0f}, {3.4f, 1.0f, 15.0f});
            k.hc = k.facing;
            k.hr = 0;
        } else {  // column 2 the walk-out; the others stand
            k.facing = col == 2 ? 2 : col;
            k.hc = k.facing;
            k.hr = 1;
        }
    } else if (row == 17 || row == 18) {  // high catch: up in the air, arms stretched
        k.facing = col % 2 == 0 ? 2 : 6;
        both(p, {0.6f, 2.8f, 23.0f}, {1.2f, 1.2f, 26.6f});
        if (row == 18) both(p, {0.8f, 3.2f, 22.0f}, {1.4f, 1.6f, 25.6f});
        both_legs(p, {1.2f, 1.7f, 5.6f}, {-0.8f, 1.8f, 1.8f});
        const v3 h = hands_position(p, k.facing);
        p.world_shift = {(col % 2 == 0 ? 2.0f : 0.0f) - h.x, -h.y, 30.0f - h.z};
        k.hc = 4 + (col % 2);
        k.hr = 7;
    } else {  // row 19: lying face down
        k.facing = col;
        p = outfield_pose(16, col);
        p.keeper = true;
        k.hc = col;
        k.hr = 4;
    }
    k.p = p;
    return k;
}

// Shirt patterns: true where shirt 2 shows. u across the chest -1..1, v from the waist up 0..1.
bool shirt_pattern(int style, float u, float v, int x, int y) {
    switch (style) {
        case 2:
            return int(std::floor((u + 1.0f) * 2.0f)) % 2 == 1;  // vertical stripes
        case 3:
            return int(std::floor(v * 4.0f)) % 2 == 1;  // hoops
        case 4:
            return (int(std::floor((u + 1.0f) * 2.0f)) + int(std::floor(v * 3.0f))) % 2 == 1;
        case 5:
            return u > 0.0f;  // halves
        case 6:
            return std::fabs(u) < 0.32f;  // one central stripe
        case 7:
            return (x + 2 * y) % 4 == 0;  // speckles
        case 9:
            return int(std::floor((u + 1.0f) * 1.5f)) % 2 == 1;  // wide stripes
        case 10:
            return std::fabs(u - (v * 2.0f - 1.0f)) < 0.4f;  // sash
        case 11:
            return v > 0.55f && v < 0.82f;  // chest band
        case 12:
            return std::fabs(v - 0.62f) < 0.09f;  // a thin line
        case 13:
            return std::fabs(std::fabs(u) - 0.5f) < 0.17f;  // two stripes
        case 14:
            return std::fabs(v - 0.42f) < 0.08f || std::fabs(v - 0.7f) < 0.08f;
        case 15:
            return (u > 0.0f) != (v > 0.5f);  // quarters
        case 16:
            return std::fabs(v - (0.35f + 0.6f * std::fabs(u))) < 0.17f;  // V
        case 17:
            return std::fabs(u) < 0.22f || std::fabs(v - 0.6f) < 0.12f;  // cross
        case 18:
            return u + (v * 2.0f - 1.0f) > 0.0f;  // diagonal half
        case 19:
            return u > 0.35f && u < 0.8f;  // a strip at one side
        case 20:
            return std::fabs(u) > 0.72f;  // side lines
        default:
            return false;
    }
}
bool sleeve_pattern(int style, float v) {
    switch (style) {
        case 1:
            return true;  // coloured sleeves
        case 8:
            return v > 0.5f && v < 0.85f;  // armbands
        case 20:
            return true;  // side lines run down the sleeves
        case 3:
            return v > 0.5f;  // hoops continue
        default:
            return false;
    }
}

// Palette of the outfield and keeper sheets.
enum pal : uint8_t {
    P_BG = 0,
    P_SHIRT1 = 1,
    P_SHIRT2 = 5,
    P_SHORTS = 9,
    P_SOCKS = 13,
    P_SKIN = 17,
    P_OUTLINE = 20,
    P_BOOT = 21,
    P_BOOT_HI,
    P_GLOVE,
    P_GLOVE_D,
    P_CAP,
    P_CAP_D,
    P_COUNT
};
std::vector<uint32_t> sheet_palette() {
    std::vector<uint32_t> p(P_COUNT);
    p[P_BG] = 0x000000;
    for (int i = 0; i < 4; ++i) {
        p[P_SHIRT1 + i] = SHIRT1[i];
        p[P_SHIRT2 + i] = SHIRT2[i];
        p[P_SHORTS + i] = SHORTS[i];
        p[P_SOCKS + i] = SOCKS[i];
    }
    for (int i = 0; i < 3; ++i) p[P_SKIN + i] = SKIN[i];
    p[P_OUTLINE] = OUTLINE;
    p[P_BOOT] = 0x26262A;
    p[P_BOOT_HI] = 0x5A5A62;
    p[P_GLOVE] = 0xECECE0;
    p[P_GLOVE_D] = 0xB0B0A4;
    p[P_CAP] = 0x3A2C1C;
    p[P_CAP_D] = 0x281E14;
    return p;
}

uint8_t paint(const cell_pixel& c, int style, bool keeper, int x, int y) {
    const int s4 = c.shade, s3 = std::min<int>(c.shade, 2);
    switch (c.mat) {
        case M_SHIRT:
            if (keeper) return uint8_t(P_SHIRT2 + s4);
            return uint8_t((shirt_pattern(style, c.u, c.v, x, y) ? P_SHIRT2 : P_SHIRT1) + s4);
        case M_SLEEVE:
            if (keeper) return uint8_t(P_SHIRT1 + s4);
            return uint8_t((sleeve_pattern(style, c.v) ? P_SHIRT2 : P_SHIRT1) + s4);
        case M_HEADSHIRT:
            return uint8_t(P_SHIRT1 + s4);
        case M_SKIN:
            return uint8_t(P_SKIN + s3);
        case M_SHORTS:
            return uint8_t(P_SHORTS + s4);
        case M_SOCK:
            return uint8_t(P_SOCKS + s4);
        case M_BOOT:
            return c.shade == 0 ? P_BOOT_HI : P_BOOT;
        case M_GLOVE:
            return c.shade <= 1 ? P_GLOVE : P_GLOVE_D;
        case M_CAP:
            return c.shade <= 1 ? P_CAP : P_CAP_D;
        case M_OUTLINE:
            return P_OUTLINE;
        default:
            return P_BG;
    }
}

// The hair: head centre Q in its 20 x 20 cell and the head's directions, per hair cell.
struct hair_cell {
    bool set = false;
    float qx = 10, qy = 10;
    v3 up{0, 0, 1}, face{1, 0, 0};
};

struct hair_style {
    float top = -0.2f;      // hair where the head's up part exceeds this
    float face = 0.3f;      // ... and its face part stays below this
    float radius = 3.1f;    // outer radius, pixels (the head is 2.6)
    float back = 0;         // long hair down the back, pixels
    int texture = 0;        // 0 smooth, 1 curls, 2 spikes, 3 stubble
    bool bald_top = false;  // hair only round the sides and back
    bool mohawk = false;
    bool tail = false;  // a ponytail
    float fringe = 0;   // hair over the forehead
    float reach = 1;    // share of the hanging hair and ponytail drawn (shortened to keep inside a cell)
};

hair_style style_of(int code) {
    hair_style s;
    const int group = code / 100, n = code % 100;
    switch (group) {
        case 1:
            s.top = n == 1 ? -0.15f : -0.05f;
            s.radius = n == 1 ? 3.0f : 3.2f;
            break;
        case 2:
            s.texture = 3;
            s.radius = 2.9f;
            break;
        case 3:
            s.top = -0.35f;
            s.radius = 3.3f;
            s.fringe = 0.15f * float(n);
            s.back = float(n - 1);
            break;
        case 4:
            s.top = -0.4f;
            s.radius = 3.3f;
            s.back = 4.0f + 1.5f * float(n);
            s.fringe = 0.2f;
            break;
        case 5:
            s.top = -0.3f + 0.04f * float(n % 5);
            s.radius = 3.0f + 0.12f * float(n % 4);
            s.texture = n % 3 == 0 ? 1 : n % 3 == 1 ? 0 : 2;
            s.mohawk = n == 7 || n == 14;
            s.fringe = (n % 4 == 1) ? 0.35f : 0.0f;
            s.back = (n % 5 == 4) ? 2.0f : 0.0f;
            break;
        case 6:
            s.top = -0.3f;
            s.radius = 3.6f + 0.35f * float(n);
            s.texture = 1;
            break;
        case 7:
            s.top = -0.3f;
            s.radius = 3.2f;
            s.tail = true;
            s.back = n == 3 ? 3.0f : 0.0f;
            break;
        default:
            s.bald_top = n % 2 == 1;
            s.top = n % 2 == 1 ? -0.45f : 0.05f * float(n);
            s.radius = 2.95f;
            s.texture = n > 6 ? 3 : 0;
            break;
    }
    return s;
}

v3 norm(v3 a) {
    const float n = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return n > 1e-6f ? a * (1.0f / n) : a;
}
float dot(v3 a, v3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
v3 cross(v3 a, v3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Shade 0..2 of a hair pixel, or -1 where the cell stays empty.
int hair_pixel(const hair_style& s, const hair_cell& h, float dx, float dy, int code, int px, int py) {
    const v3 X{1, 0, 0}, Y{0, 0.7071f, -0.7071f}, V{0, 0.7071f, 0.7071f};
    const v3 light = norm({-0.5f, -0.3f, 0.8f});
    const v3 side = norm(cross(h.up, h.face));
    const float head_r = 2.6f;
    const float noise = noise01(px, py, uint32_t(code));
    float r = s.radius;
    if (s.texture == 2) r += 0.6f * std::sin(std::atan2(dy, dx) * 7.0f + float(code));
    if (s.texture == 1) r += 0.5f * (noise - 0.5f);
    const float d2 = dx * dx + dy * dy;
    int shade = -1;
    if (d2 <= r * r) {
        const float nx = dx / r, ny = dy / r, nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
        const v3 n = X * nx + Y * ny + V * nz;
        const float a = dot(n, h.up), b = dot(n, h.face);
        bool on = a > s.top && b < 0.3f + (a > 0.35f ? s.fringe : 0.0f);
        if (b < -0.15f && a > -0.8f) on = true;  // back of the head down to the nape
        if (s.bald_top && a > 0.5f) on = false;
        if (s.mohawk) on = a > -0.1f && std::fabs(dot(n, side)) < 0.38f;
        // Inside the head's own outline the face stays bare.
        if (d2 <= head_r * head_r && b > 0.3f + (a > 0.35f ? s.fringe : 0.0f) && a < 0.8f) on = false;
        if (s.texture == 3 && noise < 0.3f) on = false;
        if (on) {
            const float lit = dot(n, light) + (s.texture == 1 ? (noise - 0.5f) * 0.5f : 0.0f);
            shade = lit > 0.45f ? 0 : lit > 0.0f ? 1 : 2;
        }
    }
    // Long hair falls behind the head; a ponytail sticks out at the back.
    auto strand = [&](v3 from, v3 to, float rad) {
        const float ax = from.x, ay = from.y - from.z, bx = to.x, by = to.y - to.z;
        const float vx = bx - ax, vy = by - ay, l2 = vx * vx + vy * vy;
        float t = l2 > 1e-6f ? ((dx - ax) * vx + (dy - ay) * vy) / l2 : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        const float ex = dx - ax - t * vx, ey = dy - ay - t * vy;
        return ex * ex + ey * ey <= rad * rad;
    };
    // Hair hanging behind the head shows only when the back of the head is seen, and hangs
    // shorter as the head leans over.
    const v3 view{0, 0.7071f, 0.7071f};
    const float hang = std::clamp(h.up.z, 0.0f, 1.0f);
    if (shade < 0 && s.back > 0 && dot(h.face, view) < 0.25f && hang > 0.3f) {
        const v3 from = h.face * -1.4f, to = from + h.up * -((2.0f + s.back * hang) * s.reach);
        if (strand(from, to, 2.3f) && !(d2 <= head_r * head_r)) shade = 2 - int(noise > 0.6f);
    }
    if (shade < 0 && s.tail && dot(h.face, view) < 0.5f) {
        const v3 from = h.face * -2.6f + h.up * 0.8f, to = from + (h.face * -2.4f + h.up * -2.2f) * s.reach;
        if (strand(from, to, 1.2f)) shade = 1 + int(noise > 0.5f);
    }
    if (code == 201 && shade == 2) shade = 1;  // the shaved cut has two shades, both recoloured
    return shade;
}

// Where each save phase holds the ball: the cell columns for the four cases, the row, the ball's
// offsets across for the four cases and its height. A ball held at (offx, offz) lies on cell
// pixel (24 + offx, 34 - offz); the mask catches there even where one drawn pose serves several
// saves whose hands differ (the dive start in row 8).
struct save_hands {
    int col[4], row, offx[4], offz;
};
const save_hands keeper_save_hands[] = {
    // The low dives: the near one shares its first two phases with the wide one.
    {{0, 1, 2, 3}, 8, {13, -10, 17, -13}, 0},
    {{4, 5, 6, 7}, 12, {13, -10, 17, -13}, 0},
    {{4, 5, 6, 7}, 14, {16, -15, 14, -10}, 0},
    {{4, 5, 6, 7}, 13, {12, -9, 17, -13}, 0},
    // Upper middle height.
    {{0, 1, 2, 3}, 8, {10, -8, 13, -9}, 24},
    {{0, 1, 2, 3}, 9, {10, -8, 13, -9}, 24},
    {{0, 1, 2, 3}, 10, {10, -8, 13, -9}, 24},
    {{0, 1, 2, 3}, 11, {8, -5, 10, -8}, 10},
    {{0, 1, 2, 3}, 12, {8, -5, 15, -11}, 0},
    // Lower middle height.
    {{4, 5, 6, 7}, 8, {16, -13, 16, -12}, 18},
    {{4, 5, 6, 7}, 9, {16, -13, 16, -12}, 18},
    {{4, 5, 6, 7}, 10, {16, -13, 16, -12}, 18},
    {{4, 5, 6, 7}, 11, {16, -13, 18, -14}, 15},
    {{4, 5, 6, 7}, 12, {13, -10, 17, -13}, 0},
    // High.
    {{0, 1, 2, 3}, 13, {13, -11, 10, -10}, 26},
    {{0, 1, 2, 3}, 14, {13, -11, 10, -10}, 26},
    {{0, 1, 2, 3}, 15, {14, -12, 10, -10}, 20},
    // The high catch: column 0 for the keeper of the goal at negative y, 1 for the other.
    {{0, 0, 1, 1}, 8, {2, 0, 0, 0}, 30},
    {{0, 0, 1, 1}, 17, {2, 0, 0, 0}, 30},
    {{0, 0, 1, 1}, 18, {2, 0, 0, 0}, 30},
    {{0, 0, 1, 1}, 16, {2, 0, 0, 0}, 15},
};

// True when cell pixel (x, y) of cell (c, r) lies within the ball's radius of a save's hold point.
bool at_save_hands(int c, int r, int x, int y) {
    for (const save_hands& h : keeper_save_hands)
        for (int cs = 0; cs < 4; ++cs) {
            if (h.row != r || h.col[cs] != c) continue;
            const int dx = x - (24 + h.offx[cs]), dy = y - (34 - h.offz);
            if (dx * dx + dy * dy <= 20) return true;
        }
    return false;
}

}  // namespace

const char* const* style_word_list() { return style_words; }
const int* hair_code_list() { return hair_codes; }

player_art build_player_art() {
    player_art art;
    hair_cell hair[8][10];
    // Fixed entries of the hair table: -1 where free.
    int fixed[16][20][2];
    for (auto& c : fixed)
        for (auto& r : c) r[0] = r[1] = -1;
    for (int c = 0; c < 8; ++c) {
        for (int r : {0, 1, 2}) {
            fixed[c][r][0] = fixed_row0[c][0];
            fixed[c][r][1] = fixed_row0[c][1];
        }
        fixed[c][4][0] = fixed_row4[c][0];
        fixed[c][4][1] = fixed_row4[c][1];
        fixed[c][7][0] = fixed_row7[c][0];
        fixed[c][7][1] = fixed_row7[c][1];
    }
    for (int c = 0; c < 4; ++c) {
        fixed[c][14][0] = fixed_row14[c][0];
        fixed[c][14][1] = fixed_row14[c][1];
    }

    struct cell_job {
        int col, row;  // table column 0-15 (8+ the keeper), sprite row
        pose p;
        int facing;
        int hc, hr;
    };
    std::vector<cell_job> jobs;
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 8; ++c) {
            cell_job j{c, r, outfield_pose(r, c), c, c, 1};
            if (r <= 2)
                j.hr = r;
            else if (r == 4)
                j.hr = 3;
            else if (r == 7)
                j.hr = 4;
            else if (r == 8 || r == 9)
                j.hr = r;
            else if (r == 14 || r == 15) {
                if (c < 4) {
                    j.hc = (r == 15 && c == 3) ? 6 : 2;
                    j.facing = j.hc;
                } else if (r == 14) {
                    j.hc = -1;  // the hands hide the head
                }
            } else if (r == 16) {
                j.hr = 4;  // face down, the head turned like the diving header's
            } else if (r == 19) {
                j.hr = 3;  // on the back, the head tipped back like the slide's
            } else if (r >= 11 && r <= 13 && c == 2) {
                j.hc = -1;
            }
            jobs.push_back(j);
            keeper_cell k = keeper_pose(r, c);
            cell_job kj{c + 8, r, k.p, k.facing, k.hc, k.hr};
            if (r < 8) {
                kj.hc = j.hc;
                kj.hr = j.hr;
                kj.facing = j.facing;
                kj.p = j.p;
                kj.p.keeper = true;
            }
            jobs.push_back(kj);
        }
    // Order: fixed entries first, so they set their hair cells' head places.
    std::stable_sort(jobs.begin(), jobs.end(), [&](const cell_job& a, const cell_job& b) {
        const bool fa = a.col < 8 && fixed[a.col][a.row][0] >= 0, fb = b.col < 8 && fixed[b.col][b.row][0] >= 0;
        return fa && !fb;
    });

    art.outfield_cells.assign(8 * 20, {});
    art.keeper_cells.assign(8 * 20, {});
    art.outfield_poses.assign(8 * 20, {});
    art.keeper_poses.assign(8 * 20, {});
    art.hair_map.assign(1280, 0);
    v3 moved[20][8];  // how far each outfield pose was moved to sit in its cell
    for (cell_job& j : jobs) {
        const bool keeper = j.col >= 8;
        const int size = keeper ? 50 : 32, gx = keeper ? 24 : 15, gy = keeper ? 34 : 25;
        const int box = keeper ? 0 : 9;  // the cell's corner inside the 50 x 50 hair box
        if (!keeper) {
            // Move the body clear of the cell's edges and, where the table fixes the hair, so its
            // head meets the hair cell (whose head centre may lie 6 to 14 px into the cell).
            const ink_box b = pose_ink(j.p, j.facing, 32, 15, 25);
            float lx = -1e9f, hx = 1e9f, ly = -1e9f, hy = 1e9f;
            if (j.hc >= 0 && fixed[j.col][j.row][0] >= 0) {
                const cell_render cr0 = render_pose(j.p, j.facing, 32, 32, 15, 25);
                const hair_cell& h = hair[j.hc][j.hr];
                const float ox = float(fixed[j.col][j.row][0]), oy = float(fixed[j.col][j.row][1]);
                const float qx0 = h.set ? h.qx : 6.0f, qx1 = h.set ? h.qx : 14.0f;
                const float qy0 = h.set ? h.qy : 6.0f, qy1 = h.set ? h.qy : 13.0f;
                lx = ox + qx0 - 9 - cr0.head_x - 0.5f, hx = ox + qx1 - 9 - cr0.head_x + 0.5f;
                ly = oy + qy0 - 9 - cr0.head_y - 0.5f, hy = oy + qy1 - 9 - cr0.head_y + 0.5f;
            }
            const int tx = settle(room(b.x0, b.x1), lx, hx), ty = settle(room(b.y0, b.y1), ly, hy);
            j.p.world_shift.x += float(tx);
            j.p.world_shift.y += float(ty);  // along the pitch: heights and shadows stay as they were
            moved[j.row][j.col] = j.p.world_shift;
        } else if (j.row < 8) {
            j.p.world_shift = moved[j.row][j.col - 8];
        }
        cell_render cr = render_pose(j.p, j.facing, size, size, gx, gy);
        int* entry = &art.hair_map[size_t((j.row * 16 + j.col) * 4)];
        if (j.hc >= 0) {
            hair_cell& h = hair[j.hc][j.hr];
            const float hx = cr.head_x + box, hy = cr.head_y + box;  // head centre in the box
            const int fc = keeper && j.row < 8 ? j.col - 8 : j.col;
            const bool is_fixed = fc < 8 && fixed[fc][j.row][0] >= 0;
            float ox, oy;
            if (is_fixed) {
                ox = float(fixed[fc][j.row][0]);
                oy = float(fixed[fc][j.row][1]);
                if (!h.set) {
                    h.set = true;
                    h.qx = std::clamp(hx - ox, 6.0f, 14.0f);
                    h.qy = std::clamp(hy - oy, 6.0f, 13.0f);
                    h.up = cr.head_up;
                    h.face = cr.head_face;
                }
            } else {
                if (!h.set) {
                    h.set = true;
                    h.up = cr.head_up;
                    h.face = cr.head_face;
                }
                ox = std::round(hx - h.qx);
                oy = std::round(hy - h.qy);
                if (ox == 0 && oy == 0) oy = 1;  // (0, 0) would mean no hair
            }
            // Nudge the drawn head onto the hair's place.
            j.p.head_dx += ox + h.qx - hx;
            j.p.head_dy += oy + h.qy - hy;
            if (std::fabs(j.p.head_dx) > 0.01f || std::fabs(j.p.head_dy) > 0.01f)
                cr = render_pose(j.p, j.facing, size, size, gx, gy);
            entry[0] = j.hc;
            entry[1] = j.hr;
            entry[2] = int(ox);
            entry[3] = int(oy);
        }
        if (const ink_box b = pose_ink(j.p, j.facing, size, gx, gy); !inside_margin(b, size))
            art.misfits.push_back(std::string(keeper ? "keeper" : "outfield") + " row " + std::to_string(j.row) +
                                  " column " + std::to_string(j.col % 8) + " (ink " + std::to_string(b.x0) + "-" +
                                  std::to_string(b.x1) + ", " + std::to_string(b.y0) + "-" + std::to_string(b.y1) +
                                  ")");
        const size_t k = size_t(j.row * 8 + (j.col % 8));
        if (keeper) {
            art.keeper_cells[k] = cr;
            art.keeper_poses[k] = {j.p, j.facing};
        } else {
            art.outfield_cells[k] = cr;
            art.outfield_poses[k] = {j.p, j.facing};
        }
    }
    // Hair cells no pose uses still get a plausible head, upright in their column's facing.
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 10; ++r)
            if (!hair[c][r].set) {
                const float a = float(c) * 45.0f * 3.14159265f / 180.0f;
                hair[c][r].face = {std::cos(a), std::sin(a), 0};
            }
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 10; ++r) art.hair_q[c][r] = {hair[c][r].qx, hair[c][r].qy, 0};
    // Hair sheets.
    for (int code : hair_codes) {
        indexed_picture pic(168, 210, 0);
        pic.palette = {0x000000, HAIR[0], HAIR[1], HAIR[2]};
        if (code == 201) pic.palette.pop_back();  // the shaved cut recolours only its first two shades
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 10; ++r) {
                // Long hair hangs as far as its cell leaves room for, keeping a clear pixel round it.
                hair_style s = style_of(code);
                int cell[20][20];
                for (s.reach = 1.0f; s.reach > -0.05f; s.reach -= 0.1f) {
                    bool clear = true;
                    for (int y = 0; y < 20; ++y)
                        for (int x = 0; x < 20; ++x) {
                            cell[y][x] = hair_pixel(s, hair[c][r], x + 0.5f - hair[c][r].qx, y + 0.5f - hair[c][r].qy,
                                                    code, x + 21 * c, y + 21 * r);
                            if (cell[y][x] >= 0 && (x == 0 || y == 0 || x == 19 || y == 19)) clear = false;
                        }
                    if (clear) break;
                }
                if (s.reach < 0.0f)
                    art.misfits.push_back("hair " + std::to_string(code) + " cell " + std::to_string(c) + "," +
                                          std::to_string(r));
                for (int y = 0; y < 20; ++y)
                    for (int x = 0; x < 20; ++x)
                        if (cell[y][x] >= 0) pic.set(21 * c + x, 21 * r + y, uint8_t(1 + cell[y][x]));
            }
        art.hair_sheets.push_back(pic);
    }
    return art;
}

indexed_picture outfield_sheet(const player_art& art, int style) {
    indexed_picture pic(256, 640, P_BG);
    pic.palette = sheet_palette();
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 8; ++c) {
            const cell_render& cr = art.outfield_cells[size_t(r * 8 + c)];
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    pic.set(32 * c + x, 32 * r + y, paint(cr.at(x, y), style, false, 32 * c + x, 32 * r + y));
        }
    return pic;
}

indexed_picture keeper_sheet(const player_art& art) {
    indexed_picture pic(400, 1000, P_BG);
    pic.palette = sheet_palette();
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 8; ++c) {
            const cell_render& cr = art.keeper_cells[size_t(r * 8 + c)];
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 50; ++x) pic.set(50 * c + x, 50 * r + y, paint(cr.at(x, y), 0, true, x, y));
        }
    return pic;
}

bool generate_player_art(const std::string& out) {
    bool ok = true;
    const player_art art = build_player_art();
    // A pose that reaches its cell's edge would be cut where the game draws it.
    for (const std::string& m : art.misfits)
        std::fprintf(stderr, "tovu_datagen: the pose of %s leaves its cell\n", m.c_str());
    if (!art.misfits.empty()) return false;
    for (int s = 0; s < 21; ++s) {
        const indexed_picture sheet = outfield_sheet(art, s);
        if (s == 4) show("images/player/check.png", sheet, 0x000000);
        ok &= write_file(out, std::string("images/player/") + style_words[s] + ".png", encode_indexed_png(sheet));
    }
    const indexed_picture keeper = keeper_sheet(art);
    show("images/player/keeper.png", keeper, 0x000000);
    ok &= write_file(out, "images/player/keeper.png", encode_indexed_png(keeper));
    show("images/player/hair/401.png", art.hair_sheets[6], 0x000000);
    for (int i = 0; i < 42; ++i)
        ok &= write_file(out, "images/player/hair/" + std::to_string(hair_codes[i]) + ".png",
                         encode_indexed_png(art.hair_sheets[size_t(i)]));

    // The keeper's contact mask: catch on his hands, arms and body and where the saves hold the
    // ball, parry on his head and the rim of the figure, deflect on the legs; grown by the ball's
    // radius, then widened by his reach (below).
    rgba_picture cd(400, 1000, 0xFF000000u);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 8; ++c) {
            const cell_render& cr = art.keeper_cells[size_t(r * 8 + c)];
            std::vector<uint8_t> silhouette(50 * 50, 0);
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 50; ++x) silhouette[size_t(y * 50 + x)] = cr.at(x, y).region != 0 || cr.at(x, y).mat == M_OUTLINE;
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 50; ++x) {
                    int best = 0;  // 3 catch, 2 parry, 1 deflect
                    for (int dy = -3; dy <= 3; ++dy)
                        for (int dx = -3; dx <= 3; ++dx) {
                            if (dx * dx + dy * dy > 10) continue;
                            const int u = x + dx, v = y + dy;
                            if (u < 0 || v < 0 || u >= 50 || v >= 50) continue;
                            const uint8_t reg = cr.at(u, v).region;
                            int val = 0;
                            if (reg == R_HANDS || reg == R_ARMS || reg == R_BODY)
                                val = 3;
                            else if (reg == R_HEAD)
                                val = 2;
                            else if (reg == R_LEGS)
                                val = 1;
                            else if (cr.at(u, v).mat == M_OUTLINE)
                                val = 2;
                            best = std::max(best, val);
                        }
                    if (at_save_hands(c, r, x, y)) best = 3;
                    // Standing or running, he reaches across his body and up to the crossbar:
                    // a ball straight at him is held, one a little wide pushed back out.
                    if (r <= 2 || r == 16) {
                        const int ax = std::abs(x - 24);
                        if (y >= 3 && y <= 37) best = std::max(best, ax <= 14 ? 3 : ax <= 20 ? 2 : 0);
                    }
                    // In a save his arms and legs sweep the space under his body.
                    if (r >= 8 && r <= 15 && best == 0)
                        for (int up = 1; up <= 10 && best == 0; ++up)
                            if (y - up >= 0 && silhouette[size_t((y - up) * 50 + x)]) best = 3;
                    const uint32_t col = best == 3 ? 0xC00000 : best == 2 ? 0xC0C000 : best == 1 ? 0x0000C0 : 0;
                    cd.set(50 * c + x, 50 * r + y, 0xFF000000u | col);
                }
        }
    show("images/keeper_cd.png", cd);
    ok &= write_file(out, "images/keeper_cd.png", encode_rgba_png(cd));

    // Shadows: one sheet per floodlight, leaning 0.65 px across and 0.46 px along per pixel of height.
    const float lean[4][2] = {{0.65f, 0.46f}, {-0.65f, 0.46f}, {-0.65f, -0.46f}, {0.65f, -0.46f}};
    for (int k = 0; k < 4; ++k)
        for (int keeper = 0; keeper < 2; ++keeper) {
            indexed_picture pic(400, 1000, 0);
            pic.palette = {PITCH_MASK, SHADOW};
            for (int r = 0; r < 20; ++r)
                for (int c = 0; c < 8; ++c) {
                    const auto& pp =
                        keeper ? art.keeper_poses[size_t(r * 8 + c)] : art.outfield_poses[size_t(r * 8 + c)];
                    // A shadow thrown far by a pose high in the air is shortened until it keeps a
                    // clear pixel inside its cell, rather than being cut straight at the edge.
                    constexpr int pad = 30, big = 50 + 2 * pad;
                    std::vector<uint8_t> sh;
                    for (float scale = 1.0f; scale > 0.3f; scale -= 0.05f) {
                        sh = render_shadow(pp.p, pp.facing, big, big, 24 + pad, 34 + pad, scale * lean[k][0],
                                           scale * lean[k][1]);
                        bool clear = true;
                        for (int y = 0; y < big && clear; ++y)
                            for (int x = 0; x < big; ++x)
                                if (sh[size_t(y) * big + x] &&
                                    (x < pad + 1 || y < pad + 1 || x > pad + 48 || y > pad + 48)) {
                                    clear = false;
                                    break;
                                }
                        if (clear) break;
                    }
                    for (int y = 0; y < 50; ++y)
                        for (int x = 0; x < 50; ++x)
                            if (sh[size_t(y + pad) * big + x + pad]) pic.set(50 * c + x, 50 * r + y, 1);
                }
            ok &= write_file(
                out,
                std::string("images/player/shadows/") + (keeper ? "keeper_" : "player_") + std::to_string(k) + ".png",
                encode_indexed_png(pic));
        }

    // A developer's aid: the hair table as the game's source text.
    if (const char* dump = std::getenv("TOVU_HAIR_MAP_OUT")) {
        std::string s;
        for (int r = 0; r < 20; ++r) {
            s += "    // row " + std::to_string(r) + "\n   ";
            for (int c = 0; c < 16; ++c) {
                const int* e = &art.hair_map[size_t((r * 16 + c) * 4)];
                s += " " + std::to_string(e[0]) + ", " + std::to_string(e[1]) + ", " + std::to_string(e[2]) + ", " +
                     std::to_string(e[3]) + ",";
                if (c == 7) s += "\n   ";
            }
            s += "\n";
        }
        write_text_file(".", dump, s);
    }
    return ok;
}

}  // namespace match_art

// The 42 menu faces, one per hair cut: 16 x 18 pixels, skin and hair in the template shades the
// game replaces with a player's skin and hair colour, on a transparent background.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "world_art.h"

namespace world {

namespace {

constexpr int FACE_W = 16;
constexpr int FACE_H = 18;
constexpr uint32_t BACK = 0x00000000;
constexpr uint32_t OUTLINE = 0xFF2A1C14;
constexpr uint32_t EYE = 0xFF1E1E2A;
constexpr uint32_t EYE_WHITE = 0xFFEEEEEA;

struct hair_style {
    bool none = false;  // bald: brows only
    int fringe = 5;     // hair covers the head down to this row in the middle
    int sides = 9;      // and down to this row at the temples
    int volume = 0;     // rows of hair above the skull
    int parting = -1;   // column of a parting line, -1 none
    int long_to = 0;    // long hair falls beside the face down to this row
    int texture = 0;    // 0 smooth, 1 curly, 2 wavy, 3 strands
    bool receding = false;
    bool mohawk = false;
    bool ponytail = false;
    bool bun = false;
    bool spikes = false;
    bool shaved = false;  // two shades only: the game leaves the third as drawn
    int beard = 0;        // 0 none, 1 moustache, 2 full beard, 3 goatee, 4 stubble
};

hair_style style_of(int code) {
    hair_style s;
    switch (code) {
        case 101:
            s.none = true;
            break;
        case 102:
            s.receding = true;
            s.fringe = 4;
            s.sides = 10;
            break;
        case 201:
            s.shaved = true;
            s.fringe = 6;
            s.sides = 9;
            break;
        case 301:
            s.fringe = 5;
            s.sides = 9;
            break;
        case 302:
            s.fringe = 6;
            s.sides = 9;
            s.parting = 5;
            break;
        case 303:
            s.fringe = 5;
            s.sides = 8;
            s.spikes = true;
            break;
        case 401:
            s.fringe = 5;
            s.sides = 10;
            s.volume = 1;
            s.texture = 1;
            break;
        case 402:
            s.fringe = 5;
            s.sides = 12;
            s.volume = 3;
            s.texture = 1;
            break;
        case 403:
            s.fringe = 6;
            s.sides = 10;
            s.volume = 2;
            s.texture = 1;
            break;
        case 601:
            s.fringe = 6;
            s.sides = 10;
            s.long_to = 15;
            break;
        case 602:
            s.fringe = 5;
            s.sides = 10;
            s.long_to = 16;
            s.parting = 6;
            break;
        case 603:
            s.fringe = 7;
            s.sides = 11;
            s.long_to = 17;
            break;
        case 604:
            s.fringe = 6;
            s.sides = 10;
            s.long_to = 15;
            s.texture = 2;
            break;
        case 605:
            s.fringe = 5;
            s.sides = 10;
            s.long_to = 17;
            s.texture = 2;
            s.parting = 8;
            break;
        case 606:
            s.fringe = 6;
            s.sides = 11;
            s.long_to = 16;
            s.volume = 1;
            s.texture = 1;
            break;
        case 701:
            s.fringe = 6;
            s.sides = 9;
            s.ponytail = true;
            break;
        case 702:
            s.fringe = 5;
            s.sides = 9;
            s.bun = true;
            break;
        case 703:
            s.fringe = 6;
            s.sides = 10;
            s.long_to = 16;
            s.texture = 3;
            s.volume = 1;
            break;
        case 801:
            s.fringe = 5;
            s.sides = 9;
            s.beard = 1;
            break;
        case 802:
            s.fringe = 6;
            s.sides = 10;
            s.beard = 2;
            break;
        case 803:
            s.none = true;
            s.beard = 2;
            break;
        case 804:
            s.fringe = 6;
            s.sides = 10;
            s.long_to = 15;
            s.beard = 2;
            break;
        case 805:
            s.fringe = 5;
            s.sides = 11;
            s.volume = 2;
            s.texture = 1;
            s.beard = 2;
            break;
        case 806:
            s.fringe = 5;
            s.sides = 9;
            s.beard = 3;
            break;
        case 807:
            s.receding = true;
            s.fringe = 4;
            s.sides = 10;
            s.beard = 1;
            break;
        case 808:
            s.fringe = 5;
            s.sides = 9;
            s.spikes = true;
            s.beard = 4;
            break;
        default:
            if (code >= 501 && code <= 516) {
                int i = code - 501;
                s.fringe = 5 + i % 3;
                s.sides = 9 + ((i / 3) % 2) * 2;
                s.volume = (i / 6) % 2;
                static const int partings[4] = {-1, 5, 10, 8};
                s.parting = partings[i % 4];
                if (i >= 12) s.texture = 2;
                if (code == 514) s.mohawk = true;
                if (code == 515) s.volume = 2, s.texture = 0;
            }
    }
    return s;
}

bool in_head(int x, int y) {
    double dx = (x + 0.5 - 8) / 5.3, dy = (y + 0.5 - 9.8) / 6.6;
    return dx * dx + dy * dy <= 1.0;
}

bool in_ear(int x, int y) { return (x == 2 || x == 13) && (y == 9 || y == 10); }
bool in_neck(int x, int y) { return y >= 15 && x >= 6 && x <= 9; }

// Long hair outside the skull: a rounded crown, then a lock down each side of the face that
// narrows to uneven ends at long_to, leaving the neck and the chin bare.
bool long_hair(const hair_style& s, int x, int y) {
    const double cx = x + 0.5 - 8.0, cy = y + 0.5;
    const double rx = 7.0 + s.volume * 0.4;
    if (cy <= 9.5) {  // the crown: an ellipse round the top of the head
        const double dy = (cy - 9.5) / (9.0 + s.volume * 0.6);
        return (cx / rx) * (cx / rx) + dy * dy <= 1.0;
    }
    if (y > s.long_to) return false;
    const double t = (cy - 9.5) / std::max(1.0, s.long_to + 1.0 - 9.5);  // 0 at the temples, 1 at the ends
    const double outer = rx - 1.4 * t * t, inner = y >= 13 ? 3.5 : 4.6;
    const double ax = std::fabs(cx);
    if (ax < inner || ax > outer) return false;
    // Strands end unevenly; the outermost ones a row higher, so the ends look rounded.
    const int end = s.long_to - ((x * 5 + y / 4) % 3 == 0 ? 1 : 0) - (ax > outer - 1.0 ? 1 : 0);
    return y <= end;
}

// Hair shade 0..2 at a pixel, -1 where there is no hair.
int hair_at(const hair_style& s, int x, int y) {
    if (s.none) return -1;
    const bool head = in_head(x, y);
    bool hair = false;
    if (head) {
        int limit = (x <= 4 || x >= 11) ? s.sides : s.fringe;
        hair = y <= limit;
        if (s.receding && x > 4 && x < 11) hair = false;
        if (s.mohawk) hair = y <= limit && (x == 7 || x == 8 || y > 6);
        if (s.mohawk && (x <= 4 || x >= 11)) hair = false;
    }
    // Volume above and beside the skull.
    if (!head && s.volume > 0 && !s.receding) {
        double dx = (x + 0.5 - 8) / (5.3 + s.volume * 0.7), dy = (y + 0.5 - 9.8) / (6.6 + s.volume * 0.9);
        if (dx * dx + dy * dy <= 1.0 && y <= s.sides) hair = true;
    }
    if (s.mohawk && !head && (x == 7 || x == 8) && y >= 1) hair = true;
    if (s.spikes && !head && y == 2 && (x % 2 == 1) && x > 4 && x < 12) hair = true;
    if (s.long_to > 0 && !head && long_hair(s, x, y)) hair = true;
    if (s.long_to > 0 && in_ear(x, y)) hair = true;
    if (s.ponytail && !head && x >= 13 && x <= 14 && y >= 6 && y <= 13) hair = true;
    if (s.bun && ((x - 8) * (x - 8) + (y - 1) * (y - 1) <= 3)) hair = true;
    if (!hair) return -1;

    int shade = 1;
    if (x <= 5 && y <= 6) shade = 0;
    if (x >= 11 || y >= s.sides + 2) shade = 2;
    if (s.parting >= 0 && x == s.parting && y <= s.fringe) shade = 2;
    if (s.parting >= 0 && x == s.parting - 1 && y <= s.fringe) shade = 0;
    if (s.texture == 1 && (x + y) % 3 == 0) shade = shade == 2 ? 1 : 2;
    if (s.texture == 2 && (y + (x / 2)) % 4 == 0) shade = 2;
    if (s.texture == 3) shade = (x % 2 == 0) ? 2 : (y <= 6 ? 0 : 1);
    // Long locks: strands in the middle shade with a darker one every third column, darkest at
    // the outer edge and the ends.
    if (s.long_to > 0 && !in_head(x, y) && y > 9 && s.texture != 3) {
        shade = (x % 3 == 1) ? 2 : 1;
        if (x <= 1 || x >= 14 || y >= s.long_to - 1) shade = 2;
        if (s.texture == 2 && (y + x) % 4 == 0) shade = 0;
    }
    if (s.shaved) shade = ((x * 7 + y * 3) % 5 == 0) ? 1 : (x >= 11 ? 1 : 0);
    return shade;
}

// Facial hair shade, -1 where there is none.
int beard_at(const hair_style& s, int x, int y) {
    if (!in_head(x, y)) return -1;
    switch (s.beard) {
        case 1:
            return (y == 13 && x >= 6 && x <= 10) ? 1 : -1;
        case 2:
            if (y == 13 && x >= 6 && x <= 10) return 1;
            if (y >= 14 && !(y == 14 && x >= 7 && x <= 9)) return y >= 16 ? 2 : 1;
            if ((x <= 4 || x >= 11) && y >= 11) return 2;
            return -1;
        case 3:
            return (x >= 7 && x <= 9 && y >= 15) || (y == 13 && x >= 6 && x <= 10) ? 1 : -1;
        case 4:
            return (y >= 14 && (x + y) % 2 == 0 && !(y == 14 && x >= 7 && x <= 9)) ? 2 : -1;
        default:
            return -1;
    }
}

}  // namespace

canvas draw_face(int hair_code) {
    const hair_style s = style_of(hair_code);
    canvas c(FACE_W, FACE_H, BACK);
    auto skin = [](int k) { return opaque(SKIN_TEMPLATE[k]); };
    auto hair = [&](int k) { return opaque(HAIR_TEMPLATE[s.shaved ? std::min(k, 1) : k]); };

    // Skin first: head, ears and neck, lit from the upper left.
    for (int y = 0; y < FACE_H; ++y)
        for (int x = 0; x < FACE_W; ++x) {
            if (in_head(x, y) || in_ear(x, y) || in_neck(x, y)) {
                int k = (x >= 11 || y >= 15) ? 1 : 0;
                if (in_neck(x, y) && !in_head(x, y)) k = y == 15 ? 2 : 1;
                if (in_ear(x, y)) k = 1;
                c.set(x, y, skin(k));
            }
        }
    // Features.
    c.set(5, 10, EYE_WHITE);
    c.set(6, 10, EYE);
    c.set(10, 10, EYE);
    c.set(11, 10, EYE_WHITE);
    c.set(8, 12, skin(2));
    c.set(7, 14, skin(2));
    c.set(8, 14, skin(2));
    c.set(9, 14, skin(2));
    // Brows, unless hair covers them.
    for (int x : {5, 6, 10, 11}) c.set(x, 8, hair(s.shaved ? 1 : 2));
    // Hair and facial hair.
    for (int y = 0; y < FACE_H; ++y)
        for (int x = 0; x < FACE_W; ++x) {
            int h = hair_at(s, x, y);
            if (h < 0) h = beard_at(s, x, y);
            if (h >= 0) c.set(x, y, hair(h));
        }
    // Outline round everything drawn; the top-left corner always stays background.
    canvas out = c;
    for (int y = 0; y < FACE_H; ++y)
        for (int x = 0; x < FACE_W; ++x) {
            if (c.get(x, y) >> 24) continue;
            bool near = false;
            for (int d = 0; d < 4; ++d) {
                static const int ox[4] = {1, -1, 0, 0}, oy[4] = {0, 0, 1, -1};
                if (c.get(x + ox[d], y + oy[d]) >> 24) near = true;
            }
            if (near && !(x == 0 && y == 0)) out.set(x, y, OUTLINE);
        }
    // The neck runs off the bottom edge: no outline below it.
    return out;
}

}  // namespace world

// The twelve preset tactics files (370 bytes each) in tactics/preset/, and the empty folder for
// the user's own tactics. Each formation's board places become targets for all 35 ball zones:
// the block slides across toward the ball's side and up or down the pitch with it. Targets of
// mirrored places in mirrored zones mirror each other, so the editor's FLIP reads well.
#include <cmath>
#include <cstdlib>

#include "gen.h"

namespace gen {

namespace {

int round_away(float v) { return v < 0 ? -int(std::lround(-v)) : int(std::lround(v)); }

struct place {
    int col;   // -2..2, positive toward the team's left (positive x)
    int line;  // 0..8 from the own goal line
};

}  // namespace

// Grid column 0..14 and row 0..15 of a place while the ball is in zone (zx, zy); zx -2..2
// with the same sign convention as the column, zy -3 (own end) .. 3.
void tactics_target(int col, int line, int zx, int zy, int& cx, int& ry) {
    float dx = 2.7f * float(col) + 1.4f * float(zx);
    cx = std::clamp(7 + round_away(dx), 0, 14);
    // With the ball in the centre the lines stand 80 px apart, from the back line 280 px short of
    // halfway to the forwards 280 px beyond it, on the other side's back line and out of shooting
    // range. The block moves up and back with the ball; going forward the forwards
    // lead the way into the other area, coming back nobody is pushed onto his own goal line.
    float base = 3.3f + 0.9f * float(line);
    float follow = zy > 0 ? 1.3f + 0.1f * float(line) : 1.3f;
    ry = std::clamp(int(std::lround(base + follow * float(zy))), 1, 14);
}

std::vector<uint8_t> make_tactics_file(const std::string& name, const std::vector<std::pair<int, int>>& places,
                                       int based_on) {
    std::vector<uint8_t> f(370, 0);
    for (size_t i = 0; i < name.size() && i < 9; i++) f[i] = uint8_t(name[i]);
    for (int s = 1; s <= 10; s++)
        for (int z = 0; z < 35; z++) {
            int zx = z % 5 - 2, zy = z / 5 - 3, cx, ry;
            tactics_target(places[size_t(s - 1)].first, places[size_t(s - 1)].second, zx, zy, cx, ry);
            f[size_t(9 + 35 * (s - 1) + z)] = uint8_t(16 * cx + ry);
        }
    // Mirror places (c, k) and (-c, k) form pairs, numbered in slot order.
    int next_id = 0;
    for (int s = 1; s <= 10; s++) f[size_t(358 + s)] = 255;
    for (int s = 1; s <= 10; s++) {
        auto [c, k] = places[size_t(s - 1)];
        if (c == 0 || f[size_t(358 + s)] != 255) continue;
        for (int t = s + 1; t <= 10; t++) {
            auto [c2, k2] = places[size_t(t - 1)];
            if (c2 == -c && k2 == k && f[size_t(358 + t)] == 255 && next_id <= 4) {
                f[size_t(358 + s)] = uint8_t(next_id);
                f[size_t(358 + t)] = uint8_t(next_id);
                next_id++;
                break;
            }
        }
    }
    f[369] = uint8_t(based_on);
    return f;
}

// For the contact sheet: every preset's places while the ball is in the centre zone (white)
// and in the opponents' left corner (yellow), on a small pitch with the own goal at the bottom.
canvas tactics_review(const std::vector<std::vector<uint8_t>>& files) {
    const int cw = 15 * 6 + 8, ch = 16 * 8 + 8;
    canvas c(int(files.size()) * (cw + 4), ch, opaque(0x202226));
    for (size_t f = 0; f < files.size(); f++) {
        int x0 = int(f) * (cw + 4);
        c.fill_rect(x0, 0, cw, ch, opaque(0x2A6E34));
        c.frame_rect(x0 + 2, 2, cw - 4, ch - 4, opaque(0xE0E0E0));
        c.fill_rect(x0 + 2, ch / 2, cw - 4, 1, opaque(0xE0E0E0));
        for (int zone : {17, 34}) {
            uint32_t col = zone == 17 ? opaque(0xFFFFFF) : opaque(0xF0D020);
            for (int s = 1; s <= 10; s++) {
                uint8_t v = files[f][size_t(9 + 35 * (s - 1) + zone)];
                // The board shows grid column cx from the right (column 14 at the left edge).
                float px = float(x0 + 4) + float(14 - (v >> 4)) * 6.0f + 3.0f;
                float py = float(4) + float(15 - (v & 15)) * 8.0f + 4.0f;
                c.fill_circle(px, py, 2.4f, col);
            }
        }
        c.fill_circle(float(x0 + cw / 2), float(ch - 6), 2.4f, opaque(0x40C0FF));
    }
    return c;
}

void gen_tactics(context& ctx) {
    std::vector<std::vector<uint8_t>> made;
    auto rows = read_table(ctx.tables / "tactics.txt");
    if (rows.size() != 12) ctx.error("tactics.txt must list 12 formations");
    int based_on = 0;
    for (auto& row : rows) {
        if (row.size() != 12) {
            ctx.error("tactics.txt: a formation needs a file, a name and 10 places");
            continue;
        }
        std::vector<std::pair<int, int>> places;
        for (int s = 0; s < 10; s++) {
            const std::string& p = row[size_t(2 + s)];
            size_t slash = p.find('/');
            places.emplace_back(std::atoi(p.substr(0, slash).c_str()), std::atoi(p.substr(slash + 1).c_str()));
        }
        made.push_back(make_tactics_file(row[1], places, based_on));
        ctx.write_bytes("tactics/preset/" + row[0] + ".TAC", made.back());
        based_on++;
    }
    ctx.keep("preset tactics T442 .. TDEFEND: ball in the centre (white) and near the left corner flag (yellow)",
             tactics_review(made));
}

}  // namespace gen

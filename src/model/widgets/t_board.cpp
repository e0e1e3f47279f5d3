// The formation board.
#include "model/widgets/t_board.h"

#include "core/common.h"
#include "core/lib_image.h"
#include "core/lib_main.h"
#include "model/data_board_tactics.h"
#include "model/t_player.h"
#include "model/t_tactics.h"
#include "model/t_team.h"
#include "platform/video.h"

// w and h take the size of the board picture, and every column and row position below is measured
// from them.
t_board::t_board() {
    image = load_image("images", "board.png", 0, 0);
    img_pieces = load_image("images", "pieces.png", 1, 0x00FF00);
    img_num = load_image("images", "number.png", 9, 0x0000FF);
    w = image->width();
    h = image->height();
}

void t_board::set_compare_tactics(int32_t on) { compare_tactics = on; }

void t_board::set_view_opponent(int32_t on) { view_opponent = on; }

void t_board::set_teams(std::shared_ptr<t_team> a, std::shared_ptr<t_team> b) {
    team_a = std::move(a);
    team_b = std::move(b);
}

namespace {
// The formation row of board_tactics for a team; a damaged slot or formation falls back to 0.
int32_t formation_of(const t_team& t) {
    // The tactics slot is checked before tactics_array is indexed, and the formation is checked
    // against the 18 rows assumed for board_tactics.
    if (t.tactics < 0 || t.tactics >= 18 || !tactics_array[t.tactics]) return 0;
    int32_t f = tactics_array[t.tactics]->based_on;
    return f >= 0 && f < 18 ? f : 0;
}
}  // namespace

void t_board::render() {
    if (visible == 0) return;
    if (image) plat::draw_image(*image, x, y);
    // Names of one team are shown unless compare mode is on while the own side is viewed; only
    // then are the pieces of both teams drawn.
    if (compare_tactics == 0 || view_opponent != 0)
        draw_names();
    else
        draw_pieces();
}

void t_board::draw_names() {
    // Viewing the opponent shows team_b's names, counted down from the top edge, instead of
    // team_a's.
    const std::shared_ptr<t_team>& t = view_opponent != 0 ? team_b : team_a;
    if (!t) return;
    int32_t f = formation_of(*t);
    double half = 0.5 * w;
    // A team with fewer than eleven players shows the ones it has.
    for (int32_t j = 0; j < 11 && j < static_cast<int32_t>(t->players.size()); ++j) {
        const auto& pl = t->players[j];
        if (!pl) continue;
        // Column code c of starter j: 2 and -2 anchor 10 pixels in from the left or right edge, 1
        // and -1 seven pixels either side of the centre, 0 the centre; a is the alignment passed
        // to text10u, and any other code skips the player.
        int32_t c = board_tactics[f][j][0], r = board_tactics[f][j][1];
        int32_t ax = x, a = 0;
        switch (c) {
            case 2:
                ax = x + 10, a = 1;
                break;
            case 1:
                ax = static_cast<int32_t>(x + half - 7), a = -1;
                break;
            case 0:
                ax = static_cast<int32_t>(x + half), a = 0;
                break;
            case -1:
                ax = static_cast<int32_t>(x + half + 7), a = 1;
                break;
            case -2:
                ax = x + w - 10, a = -1;
                break;
            default:
                continue;
        }
        // The own team's rows climb from the bottom edge and the opponent's descend from the top,
        // 28 pixels per row: row 2 gives y + h - 88 at home.
        int32_t ty = view_opponent == 0 ? y + h - 32 - 28 * r : y + 14 + 28 * r;
        std::u16string s = pl->surname.empty() ? pl->name : pl->surname;
        // A 12-character name becomes its first 8 characters plus ".", 9 in all.
        if (s.size() > 10) s = s.substr(0, 8) + u".";
        text10u(s, ax, ty, img_ucode10, a);
    }
}

void t_board::draw_pieces() {
    double half = 0.5 * w;
    for (int32_t i = 0; i < 2; ++i) {
        const std::shared_ptr<t_team>& t = i == 0 ? team_a : team_b;
        if (!t) continue;
        int32_t f = formation_of(*t);
        for (int32_t j = 0; j < 11 && j < static_cast<int32_t>(t->players.size()); ++j) {
            const auto& pl = t->players[j];
            if (!pl) continue;
            int32_t c = board_tactics[f][j][0], r = board_tactics[f][j][1];
            int32_t px = x;
            switch (c) {
                case 2:
                    px = x + 26;
                    break;
                case 1:
                    px = static_cast<int32_t>(x + half - 56);
                    break;
                case 0:
                    px = static_cast<int32_t>(x + half - 8);
                    break;
                case -1:
                    px = static_cast<int32_t>(x + half + 36);
                    break;
                case -2:
                    px = x + w - 46;
                    break;
                default:
                    continue;
            }
            // team_a's pieces stand at the bottom and team_b's at the top.
            int32_t py = i == 0 ? y + h - 28 - 28 * r : y + 14 + 28 * r;
            // The 20 by 14 source cell takes column 20 * i for the team and row 14 for outfield
            // players, row 0 for slot 0.
            if (img_pieces) plat::draw_image_rect(*img_pieces, px, py, 20, 14, 20 * i, j == 0 ? 0 : 14, 20, 14);
            draw_number(pl->nr, px, py);
        }
    }
}

void t_board::draw_number(int32_t n, int32_t px, int32_t py) {
    if (!img_num) return;
    auto digit = [this, py](int32_t d, int32_t left) {
        plat::draw_image_rect(*img_num, left, py + 2, 8, 10, 8 * d, 0, 8, 10);
    };
    // Shirt numbers from a damaged file are kept to their last two digits.
    int32_t u = ((n % 10) + 10) % 10;
    // Both digits fall in 0..9 for any n: 123 gives t = 2 and u = 3.
    int32_t t = (((n - u) / 10) % 10 + 10) % 10;
    if (t > 0) {
        // A 1 is 4 pixels wide and other digits 6; two digits with a 2-pixel gap are centred on px
        // + 10, so 12 draws its tens at px + 4 and its units at px + 10.
        int32_t wu = u == 1 ? 4 : 6, wt = t == 1 ? 4 : 6;
        int32_t l = px + 10 - (wu + 2 + wt) / 2;
        digit(t, l);
        digit(u, l + wt + 2);
    } else {
        digit(u, px + 7);
    }
}

// The clock, score and statistics panels of the match and the panel outline.
#include "match/view/match_panels.h"

#include <algorithm>
#include <string>

#include "core/common.h"
#include "core/lib_draw.h"
#include "core/lib_language.h"
#include "core/lib_main.h"
#include "match/match_world.h"
#include "model/t_team.h"
#include "platform/text.h"
#include "platform/video.h"

namespace {

// Lines of the panels include both end points; every one of them is level or upright.
void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int32_t x = std::min(x1, x2), y = std::min(y1, y2);
    plat::draw_rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(std::max(x1, x2) - x + 1),
                    static_cast<float>(std::max(y1, y2) - y + 1));
}

void point(int32_t x, int32_t y) { plat::draw_rect(static_cast<float>(x), static_cast<float>(y), 1, 1); }

void grey(int32_t level) { plat::set_tint(level, level, level); }

// One cell of the top row of a panel picture, drawn at its own size.
void cell(const plat::image_ptr& img, int32_t x, int32_t y, int32_t sx, int32_t w, int32_t h) {
    draw_sub_image_rect(img, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h),
                        static_cast<float>(sx), 0, static_cast<float>(w), static_cast<float>(h));
}

// Int(f x w) with f held in single precision, as the panel's proportions always were: single
// 0.02 lies just below 0.02, so 0.02 of 800 gives 15.
int32_t part(float f, int32_t w) { return static_cast<int32_t>(static_cast<double>(f) * w); }

std::u16string number(int32_t v) { return plat::latin1_to_u16(std::to_string(v)); }

}  // namespace

int32_t get_minute() {
    if (!match_status || match_status->length <= 0) return 0;
    const auto m = static_cast<int32_t>(static_cast<int64_t>(match_status->timer) * 90 / match_status->length);
    switch (match_status->period) {
        case t_match_status::FIRST_HALF:
            return std::min(m, 45);
        case t_match_status::SECOND_HALF:
            return std::min(m, 90);
        case t_match_status::FIRST_EXTRA_TIME:
            return std::min(m, 105);
        case t_match_status::SECOND_EXTRA_TIME:
            return std::min(m, 120);
        default:
            return m;
    }
}

void draw_time() {
    // Digits are 12 x 20 cells at x = 12 d; the stopwatch piece is 48 x 20 at x = 120.
    const int32_t m = get_minute();
    cell(img_time, 46, 22, 120, 48, 20);
    cell(img_time, 34, 22, 12 * (m % 10), 12, 20);
    const int32_t t = m / 10;
    if (t > 0) cell(img_time, 22, 22, 12 * (t % 10), 12, 20);
    if ((t / 10) % 10 > 0) cell(img_time, 10, 22, 12 * ((t / 10) % 10), 12, 20);
}

void draw_score() {
    const int32_t W = screen_w, H = screen_h, c = W / 2;
    const t_team* home = team[0].get();
    const t_team* away = team[1].get();
    const int32_t n = std::max(rows_counter(score[0]), rows_counter(score[1]));
    const int32_t h0 = home && home->clnf ? home->clnf->height() : 0;
    const int32_t h1 = away && away->clnf ? away->clnf->height() : 0;
    const int32_t w1 = away && away->clnf ? away->clnf->width() : 0;
    const int32_t y0 = H - 16 - std::max({h0, h1, 14 * n});

    // Emblems: a club's shadow 2 px right and down in the colour in force, the emblem in white.
    if (home && home->clnf) {
        if (home->national == 0) draw_image(home->clnf_sh, 12, y0 + 10);
        grey(light);
        draw_image(home->clnf, 10, y0 + 8);
    }
    if (away && away->clnf) {
        if (away->national == 0) draw_image(away->clnf_sh, W - w1 - 8, y0 + 10);
        grey(light);
        draw_image(away->clnf, W - w1 - 10, y0 + 8);
    }
    if (home) text14u(home->name, 10, y0 - 22, img_ucode14g, 1);
    if (away) text14u(away->name, W - 8, y0 - 22, img_ucode14g, -1);

    // The rule under the names, split at the centre, and its dark green shadow.
    grey(light);
    for (int32_t k = 0; k < 2; ++k) {
        line(10, y0 + k, c - 13, y0 + k);
        line(c + 12, y0 + k, W - 11, y0 + k);
    }
    plat::set_tint(0, light / 10, 0);
    for (int32_t k = 2; k < 4; ++k) {
        line(12, y0 + k, c - 11, y0 + k);
        line(c + 14, y0 + k, W - 9, y0 + k);
    }

    // Goals: 24 x 38 digits at x = 24 d, the separator at x = 240; home right-aligned toward the
    // centre, away left-aligned from it.
    grey(light);
    const int32_t top = y0 - 40;
    const int32_t g0 = stats[0] ? stats[0]->goal : 0;
    const int32_t g1 = stats[1] ? stats[1]->goal : 0;
    cell(img_score, c - 39, top, 24 * (g0 % 10), 24, 38);
    if ((g0 / 10) % 10 != 0) cell(img_score, c - 63, top, 24 * ((g0 / 10) % 10), 24, 38);
    cell(img_score, c - 9, top, 240, 24, 38);
    if ((g1 / 10) % 10 != 0) {
        cell(img_score, c + 17, top, 24 * ((g1 / 10) % 10), 24, 38);
        cell(img_score, c + 41, top, 24 * (g1 % 10), 24, 38);
    } else {
        cell(img_score, c + 17, top, 24 * (g1 % 10), 24, 38);
    }

    text10u(score[0], c - 12, y0 + 4, img_ucode10g, -1);
    text10u(score[1], c + 14, y0 + 4, img_ucode10g, 1);
}

int32_t possession_percent(int32_t poss0, int32_t poss1) {
    // Both counts start at 1, so the sum is never 0 in a match; a zero sum shows an even share.
    const int64_t sum = static_cast<int64_t>(poss0) + poss1;
    if (sum <= 0) return 50;
    return static_cast<int32_t>(static_cast<int64_t>(poss0) * 100 / sum);
}

void draw_statistics(int32_t level) {
    const int32_t W = screen_w, H = screen_h;
    fade_rect(part(0.25f, W), H / 15 - 7, part(0.75f, W), H / 15 + H / 20 + 7, 0.25f, 0);
    for (int32_t k = 0; k < 9; ++k) {
        const int32_t y = H / 5 + k * (H / 11);
        fade_rect(part(0.02f, W), y - 7, part(0.98f, W), y + H / 22 + 7, 0.25f, 0);
    }
    grey(level);
    const int32_t mid = part(0.5f, W), left = part(0.2f, W), right = part(0.8f, W);
    text14u(gettext(u"MATCH STATS"), mid, H / 15 + H / 44 - 9, img_ucode14g, 0);

    const t_stats none;
    const t_stats& s0 = stats[0] ? *stats[0] : none;
    const t_stats& s1 = stats[1] ? *stats[1] : none;
    const int32_t p = possession_percent(s0.poss, s1.poss);
    struct row {
        std::u16string left, label, right;
    };
    const row rows[9] = {
        {team[0] ? team[0]->name : u"", u"", team[1] ? team[1]->name : u""},
        {number(s0.goal), gettext(u"GOALS"), number(s1.goal)},
        {number(p), gettext(u"POSSESSION"), number(100 - p)},
        {number(s0.shot), gettext(u"GOAL ATTEMPTS"), number(s1.shot)},
        {number(s0.cent), gettext(u"ON TARGET"), number(s1.cent)},
        {number(s0.corn), gettext(u"CORNERS WON"), number(s1.corn)},
        {number(s0.foul), gettext(u"FOULS CONCEDED"), number(s1.foul)},
        {number(s0.yell), gettext(u"BOOKINGS"), number(s1.yell)},
        {number(s0.reds), gettext(u"SENDINGS OFF"), number(s1.reds)},
    };
    for (int32_t r = 0; r < 9; ++r) {
        const int32_t y = H / 5 + H / 44 - 10 + r * (H / 11);
        text14u(rows[r].left, left, y, img_ucode14g, 0);
        text14u(rows[r].label, mid, y, img_ucode14g, 0);
        text14u(rows[r].right, right, y, img_ucode14g, 0);
    }
}

int32_t draw_frame(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t R = x + w, B = y + h;
    line(x + 5, y, R - 4, y);
    line(x + 3, y + 1, R - 2, y + 1);
    line(x + 2, y + 2, x + 5, y + 2);
    line(x + 2, y + 2, x + 2, y + 5);
    point(x + 3, y + 3);
    line(R - 4, y + 2, R - 1, y + 2);
    line(R - 1, y + 2, R - 1, y + 5);
    point(R - 2, y + 3);
    line(x, y + 5, x, B - 4);
    line(x + 1, y + 3, x + 1, B - 2);
    line(R, y + 3, R, B - 2);
    line(R + 1, y + 5, R + 1, B - 4);
    line(x + 2, B - 4, x + 2, B - 1);
    line(x + 2, B - 1, x + 5, B - 1);
    point(x + 3, B - 2);
    line(R - 1, B - 4, R - 1, B - 1);
    line(R - 4, B - 1, R - 1, B - 1);
    point(R - 2, B - 2);
    line(x + 3, B, R - 2, B);
    line(x + 5, B + 1, R - 4, B + 1);
    return 0;
}

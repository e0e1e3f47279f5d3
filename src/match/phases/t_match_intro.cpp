// Walk-out and team sheets.
#include "match/phases/t_match_intro.h"

#include "core/common.h"
#include "core/input.h"
#include "core/lib_draw.h"
#include "core/lib_language.h"
#include "core/lib_main.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "match/view/match_view.h"
#include "model/t_competition.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/video.h"

// Slots 1 to 11 are the starters and slots 12 onward the substitutes. Empty slots are skipped
// without shifting anyone else's place.
void place_walk_out(int32_t i) {
    for (int32_t j = 1; j <= 11; ++j) {
        const auto& pl = player[i][j];
        if (!pl) continue;
        pl->speed = pl->speed_running = 158.0f;
        pl->ac = 0.004f;
        pl->status = STATUS_PLAYING;
        // In file from x 494 (the goalkeeper) to 634, beyond the touchline at 510.
        pl->x = static_cast<float>(480 + 14 * j);
        // The team's side sign separates the two files: side 1 puts a team at y 30, side -1 at y
        // 10.
        pl->y = static_cast<float>(20 + 10 * team[i]->side);
        pl->z = 0.0f;
    }
    // With no match settings the bench counts as empty, so no substitute is placed. The loop also
    // stops at slot 32 whatever the bench size.
    const int32_t bench = match_settings ? match_settings->bench_size : 0;
    for (int32_t j = 12; j <= 11 + bench && j <= 32; ++j) {
        const auto& pl = player[i][j];
        if (!pl) continue;
        pl->speed = pl->speed_running = 158.0f;
        pl->ac = 0.004f;
        pl->status = STATUS_BENCH;
        pl->x = -546.0f;
        pl->z = 0.0f;
        // The upper bench (by the coach at y -166) or the lower one (y 70).
        pl->y = static_cast<float>(14 * (j - 11) + (1 - 2 * i == bench_side ? -166 : 70));
        // Each target is the seat itself, so a substitute has no distance left to cover.
        pl->tx = pl->x;
        pl->ty = pl->y;
    }
}

// Counter a counts places taken in the first line, b in the second. An empty slot still takes its
// place, so the players after it keep the spots they would have had.
void assign_walk_out_lines(int32_t i) {
    const int32_t side = team[i]->side;
    int32_t a = 0, b = 0;
    for (int32_t j = 1; j <= 11; ++j) {
        const auto& pl = player[i][j];
        // The coin is only tossed while the first line has room. Slot 1 always goes first, at a =
        // 0, and once the second line holds five, every remaining starter goes first.
        bool first = a < 6 && plat::rnd_int(0, 1) == 1;
        if (!first) first = b == 5 || j == 1;
        if (!pl) {
            (first ? a : b) += 1;
            continue;
        }
        if (first) {
            // First line: place a sits at x 330 + 15a and y (60 + 2a) * side - 20. With side 1 the
            // goalkeeper stands at (330, 40). The second line's first player, b 0, stands at (337,
            // 60).
            pl->tx = static_cast<float>(330 + 15 * a);
            pl->ty = static_cast<float>((60 + 2 * a) * side - 20);
            pl->flag = 0;
            ++a;
        } else {
            pl->tx = static_cast<float>(337 + 15 * b);
            pl->ty = static_cast<float>((60 + 2 * b) * side);
            pl->flag = 1;
            ++b;
        }
    }
}

t_match_intro::t_match_intro() {
    display_time = 0;
    display_wind_vane = 0;
    plat::flush_keys();
    light = 255;
    match_status->event = t_match_status::PRESENTATION;
    place_walk_out(0);
    place_walk_out(1);
    assign_walk_out_lines(0);
    assign_walk_out_lines(1);
}

void t_match_intro::update() {
    if (has_left()) return;
    read_function_keys();
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        // update_players returning 0 means nobody moved in this tick. dly counts such ticks across
        // the whole walk-out, not just consecutive ones, and the pose is set again on each of
        // them.
        if (update_players(0, 0) == 0) {
            ++dly;
            // Everybody in line: the line-up pose, the goalkeepers in their own.
            for (int32_t i = 0; i < 2; ++i) {
                for (int32_t j = 1; j <= 11; ++j) {
                    const auto& pl = player[i][j];
                    if (!pl) continue;
                    if (pl->pt == ROLE_G) {
                        pl->fmx = 2.0f;
                        pl->fmy = 16.0f;
                    } else {
                        // 397 is the x target of the second line's fifth place (337 + 15 * 4), so
                        // that player takes facing 2 instead of his line's flag.
                        pl->fmx = pl->tx == 397.0f ? 2.0f : static_cast<float>(pl->flag);
                        pl->fmy = 14.0f;
                    }
                }
            }
        }
        ++dly2;
        // The view stays where loading put it, then slides to the ball on the centre spot.
        record_tick({0, 0, 0, 1}, dly2 < 480 ? t_camera_move{0, 0, 0} : t_camera_move{1, 0, 0});
    }
    // The phase ends on fire 1 from either device, or once still ticks reach 9600, checked only
    // after the frame's ticks are done.
    if (fire1_input(p[0]->dev) || fire1_input(p[1]->dev) || dly >= INTRO_STILL_TICKS) {
        leave_to(MODE_STARTING_POSITIONS);
        return;
    }
    test_keys(KEYS_ESC_R);
}

void t_match_intro::render() {
    t_match_mode::render();
    draw_rosters();
}

// Example at 640 x 400: the shadow corner is (15, 22), the frame (13, 20), both 612 x 366. Right
// is 625, bottom 386, the title rule sits at y 65 and the first row at y 159.
t_roster_layout roster_layout(int32_t w, int32_t h) {
    t_roster_layout r;
    const auto l0 = static_cast<int32_t>(13 + 0.2 * (w - 640) + 2);
    const int32_t r0 = w - l0 + 2;
    const auto t0 = static_cast<int32_t>(20 + 0.2 * (h - 400) + 2);
    const int32_t b0 = h - t0 + 10;
    r.w = r0 - l0;
    r.h = b0 - t0;
    r.shadow_x = l0;
    r.shadow_y = t0;
    r.x = l0 - 2;
    r.y = t0 - 2;
    r.right = r0 - 2;
    r.bottom = b0 - 2;
    r.title_rule_y = static_cast<int32_t>(t0 + 0.12 * r.h + 2) - 2;
    r.names_rule_y = static_cast<int32_t>(t0 + 0.325 * r.h + 2) - 2;
    r.centre_x = static_cast<int32_t>(0.5 * w + 2) - 2;
    int32_t y = static_cast<int32_t>(r.y + 0.38 * r.h);
    // Each row adds 0.044 h and truncates, so at h 366 the rows step 16 px (159, 175, 191, …). The
    // truncation error builds up down the list.
    for (int32_t k = 0; k < 11; ++k) {
        r.row_y[k] = y;
        y = static_cast<int32_t>(y + 0.044 * r.h);
    }
    return r;
}

std::u16string roster_title() {
    // Menu status 1 counts as a friendly. Without a competition the title is empty.
    if (menu && menu->status == 1) return gettext(u"FRIENDLY");
    return competition ? competition->get_menu_title() : u"";
}

std::u16string roster_venue() {
    // Also empty when there is no home team.
    if (!team[0] || team[0]->stadium.empty() || team[0]->city.empty()) return u"";
    return team[0]->stadium + u", " + team[0]->city;
}

namespace {

// A horizontal rule two pixels thick: the line at y and again at y + 1.
void rule(double x1, double x2, int32_t y) {
    plat::draw_line(static_cast<float>(x1), static_cast<float>(y), static_cast<float>(x2), static_cast<float>(y));
    plat::draw_line(static_cast<float>(x1), static_cast<float>(y + 1), static_cast<float>(x2),
                    static_cast<float>(y + 1));
}

// The emblem is centred vertically on line. Only a club emblem (national 0) with a shadow image
// gets that shadow, 2 px down and right.
void emblem(const t_team& t, double x, double line) {
    if (!t.clnf) return;
    const double y = line - 0.5 * t.clnf->height();
    if (t.national == 0 && t.clnf_sh) draw_image(t.clnf_sh, static_cast<int32_t>(x + 2), static_cast<int32_t>(y + 2));
    draw_image(t.clnf, static_cast<int32_t>(x), static_cast<int32_t>(y));
}

}  // namespace

void draw_rosters() {
    if (!team[0] || !team[1]) return;
    const t_roster_layout r = roster_layout(screen_w, screen_h);
    const double L = r.x, R = r.right, T = r.y, w = r.w, h = r.h;
    // The darkened backdrop starts 2 px inside the shadow corner and ends at the frame's right and
    // bottom.
    fade_rect(r.shadow_x + 2, r.shadow_y + 2, r.right, r.bottom, 0.35f, 0x000000);
    // Putting 0.1 * light in the second byte gives a green value: light 255 makes 25.
    set_color(static_cast<int32_t>(0.1 * light) << 8, 255);  // a dark green shadow
    draw_frame(r.shadow_x, r.shadow_y, r.w, r.h);
    set_color(0xFFFFFF, light);
    draw_frame(r.x, r.y, r.w, r.h);
    rule(r.centre_x - 0.2 * w, r.centre_x + 0.2 * w, r.title_rule_y);
    rule(L + 0.05 * w, r.centre_x - 0.05 * w, r.names_rule_y);
    rule(r.centre_x + 0.05 * w, R - 0.05 * w, r.names_rule_y);

    const auto mid = static_cast<int32_t>(0.5 * screen_w);
    text14u(roster_title(), mid, static_cast<int32_t>(T + 0.044 * h), img_ucode14g, 0);
    const std::u16string venue = roster_venue();
    if (!venue.empty()) text10u(venue, mid, static_cast<int32_t>(T + 0.163 * h), img_ucode10g, 0);

    // Truncated to a whole pixel, though kept as a double for the emblem arithmetic.
    const double line = static_cast<int32_t>(T + 0.13 * h);
    emblem(*team[0], L + 0.044 * w - 2, line);
    // The away emblem is right-aligned, which needs its width, hence the check here before clnf is
    // read.
    if (team[1]->clnf) emblem(*team[1], R - 0.044 * w - team[1]->clnf->width() - 2, line);

    text14u(team[0]->name, static_cast<int32_t>(L + 0.24 * w), static_cast<int32_t>(T + 0.25 * h), img_ucode14g, 0);
    text14u(team[1]->name, static_cast<int32_t>(L + 0.72 * w), static_cast<int32_t>(T + 0.25 * h), img_ucode14g, 0);
    for (int32_t i = 0; i < 2; ++i) {
        for (int32_t k = 0; k < 11; ++k) {
            // Positions 0 to 10 map to the eleven layout rows. A position with no player leaves
            // its row blank.
            const auto pl = team[i]->player_at_position(k);
            if (!pl) continue;
            text10u(plat::latin1_to_u16(std::to_string(pl->nr)), static_cast<int32_t>(L + (0.1 + 0.48 * i) * w),
                    r.row_y[k], img_ucode10g, 0);
            // The surname when there is one, else the name.
            text10u(pl->surname.empty() ? pl->name : pl->surname, static_cast<int32_t>(L + (0.14 + 0.48 * i) * w),
                    r.row_y[k], img_ucode10g, 1);
        }
    }
    const std::u16string coach_label = gettext(u"COACH") + u":";
    text10u(coach_label, static_cast<int32_t>(L + 0.08 * w), static_cast<int32_t>(T + 0.875 * h), img_ucode10g, 1);
    text10u(coach_label, static_cast<int32_t>(L + 0.56 * w), static_cast<int32_t>(T + 0.875 * h), img_ucode10g, 1);
    text10u(team[0]->coach_name, static_cast<int32_t>(L + 0.24 * w), static_cast<int32_t>(T + 0.925 * h), img_ucode10g,
            0);
    text10u(team[1]->coach_name, static_cast<int32_t>(L + 0.72 * w), static_cast<int32_t>(T + 0.925 * h), img_ucode10g,
            0);
}

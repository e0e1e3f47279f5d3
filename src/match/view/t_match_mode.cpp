// The match screen base: construction, the replay and bench calls, the frame drawing and the way
// out of a match.
#include "match/view/t_match_mode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_draw.h"
#include "core/lib_image.h"
#include "core/lib_main.h"
#include "core/lib_misc.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_bench_status.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_wind.h"
#include "match/view/match_view.h"
#include "match/view/t_camera.h"
#include "model/t_competition.h"
#include "model/t_match_settings.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/video.h"

namespace {

// The pitch picture is 1700 x 1800; pitch point (0, 0), the centre spot, is its pixel (846, 918).
constexpr int32_t CX = 846;
constexpr int32_t CY = 918;

constexpr int32_t MODE_REPLAY_MATCH = 19;
constexpr int32_t MODE_PLAY_LEAGUE = 21;
constexpr int32_t MODE_PLAY_CUP = 29;

void mask_blend() {
    plat::set_blend(plat::BLEND_MASK);
    plat::set_opacity(1.0f);
}

const t_data* ring_entry(const std::vector<t_data>& data) {
    return frame >= 0 && static_cast<size_t>(frame) < data.size() ? &data[static_cast<size_t>(frame)] : nullptr;
}

// Match slots drawn with shadows: goalkeeper, starters and bench.
int32_t squad_slots() {
    const int32_t bench = match_settings ? match_settings->bench_size : 0;
    return std::clamp(11 + bench, 0, 32);
}

// A rising object's shadow moves 0.65 z across and 0.46 z along, away from each light: by day
// one shadow toward +x and +y, at night one toward each diagonal, one per floodlight.
struct shadow_offset {
    double sx, sy;  // signs of the 0.65 z and 0.46 z shifts
    double dx, dy;  // fixed shift of the ball's shadow cell at this light
};
constexpr shadow_offset LIGHTS[4] = {{1, 1, -1, -3}, {-1, 1, -5, -3}, {-1, -1, -5, -7}, {1, -1, -1, -7}};

void draw_shadows(bool night) {
    plat::set_blend(plat::BLEND_ALPHA);
    plat::set_opacity(night ? 0.3f : 0.75f);
    const int lights = night ? 4 : 1;
    if (ball) {
        if (const t_data* d = ring_entry(ball->data))
            for (int k = 0; k < lights; ++k) {
                const shadow_offset& o = LIGHTS[k];
                const double x = d->x + o.dx + o.sx * 0.65 * d->z, y = d->y + o.dy + o.sy * 0.46 * d->z;
                draw_sub_image_rect(ball->img, static_cast<float>(x), static_cast<float>(y), 8, 8, 32, 0, 8, 8);
            }
    }
    const int32_t slots = squad_slots();
    for (size_t side = 0; side < 2; ++side)
        for (int32_t j = 1; j <= slots; ++j) {
            const t_player* pl = player[side][static_cast<size_t>(j)].get();
            if (!pl) continue;
            const t_data* d = ring_entry(pl->data);
            if (!d) continue;
            const auto& sheets = pl->pt == 0 ? img_keeper_shadows : img_player_shadows;
            for (int k = 0; k < lights; ++k) {
                const t_shadow_sheet* sheet = sheets[static_cast<size_t>(k)].get();
                const t_shadow_cell* cell = sheet ? sheet->cell(d->fmx, d->fmy) : nullptr;
                if (!cell || !cell->img) continue;
                const shadow_offset& o = LIGHTS[k];
                const double x = d->x - 24 + o.sx * 0.65 * d->z, y = d->y - 34 + o.sy * 0.46 * d->z;
                // The whole 50 x 50 cell is drawn from its shadow's rectangle, moved to where it
                // lies in the cell: the rest of the cell, outside the picture, is left as it is.
                draw_sub_image_rect(cell->img, static_cast<float>(x), static_cast<float>(y), 50, 50,
                                    static_cast<float>(-cell->x), static_cast<float>(-cell->y), 50, 50);
            }
        }
    mask_blend();
}

// The part of a 30 x 30 cell of the rain picture that holds anything (alpha above 0), relative to
// the cell; empty when the cell is clear.
struct cell_box {
    int32_t x = 0, y = 0, w = 0, h = 0;
};

// The boxes of the four rain cells, worked out again only when the picture changes. A drop is
// drawn over its box alone: blended, a clear pixel leaves the screen as it was.
const std::array<cell_box, 4>& rain_boxes() {
    static const plat::pixmap* known = nullptr;
    static uint64_t known_stamp = 0;
    static std::array<cell_box, 4> boxes;
    const plat::pixmap* pm = img_rain ? img_rain->frame.get() : nullptr;
    if (!pm || (pm == known && pm->stamp == known_stamp)) return boxes;
    known = pm;
    known_stamp = pm->stamp;
    for (int32_t c = 0; c < 4; ++c) {
        int32_t x0 = 30, y0 = 30, x1 = 0, y1 = 0;
        for (int32_t y = 0; y < std::min(30, pm->height); ++y)
            for (int32_t x = 0; x < 30 && 30 * c + x < pm->width; ++x)
                if (pm->read(30 * c + x, y) >> 24 != 0) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x + 1);
                    y1 = std::max(y1, y + 1);
                }
        boxes[static_cast<size_t>(c)] = x0 < x1 ? cell_box{x0, y0, x1 - x0, y1 - y0} : cell_box{};
    }
    return boxes;
}

// Rain and snow are one 256 x 512 pattern of the pitch picture laid 8 x 5 times from (-256, -512);
// the particles come from frame_side_effects, drawn from the generator reseeded with 1.
void draw_rain() {
    plat::set_blend(plat::BLEND_ALPHA);
    plat::set_opacity(0.6f);
    const std::array<cell_box, 4>& boxes = rain_boxes();
    const int32_t drift_x = F2Int(static_cast<float>(frame) / 12.0f), drift_y = 4 * (frame / 12);
    for (const t_particle& q : weather_particles()) {
        const int32_t t = (q.phase + frame) % 512;
        if (t <= 153) continue;  // the first 30 % of its cycle a drop is not seen
        const int32_t c = t >= 461 ? 3 : (3 * t) / 512;
        const cell_box& b = boxes[static_cast<size_t>(c)];
        if (b.w == 0) continue;
        const int32_t px = ((q.rx + 256 - drift_x) % 256 + 256) % 256;
        const int32_t py = (q.ry + drift_y) % 512;
        for (int32_t col = 0; col <= mod_x; ++col)
            for (int32_t row = 0; row <= mod_y; ++row)
                draw_sub_image_rect(img_rain, static_cast<float>(px + mod_w * (col - 1) - CX + b.x),
                                    static_cast<float>(py + mod_h * (row - 1) - CY + b.y), static_cast<float>(b.w),
                                    static_cast<float>(b.h), static_cast<float>(30 * c + b.x), static_cast<float>(b.y),
                                    static_cast<float>(b.w), static_cast<float>(b.h));
    }
    mask_blend();
}

void draw_snow() {
    plat::set_blend(plat::BLEND_ALPHA);
    plat::set_opacity(0.7f);
    const auto& flakes = weather_particles();
    const int32_t fall = (2 * (frame / 12)) % 512;
    for (size_t i = 0; i < flakes.size(); ++i) {
        const t_particle& q = flakes[i];
        const int32_t size = static_cast<int32_t>((i + 1) % 3);
        // Each flake sways 30 px to either side once per 3072 ticks while it falls.
        const double sway = 30.0 * plat::sin_deg(q.phase + frame * 360.0 / 3072.0);
        const double across = std::fmod(q.rx + 256 + sway, 256.0);
        const int32_t y = (q.ry + fall) % 512;
        for (int32_t col = 0; col <= mod_x; ++col) {
            const auto x = static_cast<int32_t>(across + mod_w * (col - 1));
            for (int32_t row = 0; row <= mod_y; ++row)
                draw_sub_image_rect(img_snow, static_cast<float>(x - CX),
                                    static_cast<float>(y + mod_h * (row - 1) - CY), 3, 3, static_cast<float>(3 * size),
                                    0, 3, 3);
        }
    }
    mask_blend();
}

// The smallest multiple of step not below v.
int32_t ceil_multiple(int32_t v, int32_t step) {
    const int32_t q = v / step;
    return (q * step < v ? q + 1 : q) * step;
}

void draw_fog(int32_t intensity) {
    // Intensity 0 draws at opacity 0: nothing shows, so nothing is drawn.
    if (!img_fog || fog_w <= 0 || fog_h <= 0 || intensity <= 0) return;
    plat::set_blend(plat::BLEND_ALPHA);
    plat::set_opacity(0.25f * static_cast<float>(intensity));
    // Tiles sit on multiples of the tile size from the centre spot and drift 1 px right every
    // 12 ticks and 1 px down every 6; they always cover the screen.
    const int32_t x0 = ceil_multiple(vcamera_x[frame] - CX, fog_w) - 2 * fog_w;
    const int32_t y0 = ceil_multiple(vcamera_y[frame] - CY, fog_h) - 2 * fog_h;
    const int32_t dx = (frame / 12) % fog_w, dy = (2 * frame / 12) % fog_h;
    for (int32_t x = x0; x < x0 + screen_w + 2 * fog_w; x += fog_w)
        for (int32_t y = y0; y < y0 + screen_h + 2 * fog_h; y += fog_h) draw_image(img_fog, x + dx, y + dy);
    mask_blend();
}

// The player's shirt number and short name, as the overlay lines show him.
std::u16string name_line(const t_player& pl) {
    return plat::latin1_to_u16(std::to_string(pl.nr)) + u" " + pl.get_single_name();
}

void debug_line(const char* label, double v, int32_t y) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s%.9g", label, v);
    Draw_Text(std::string(buf), 100, y, 1);
}

void release_weather_image(int32_t effect) {
    switch (effect) {
        case 0:
            img_wind.reset();
            break;
        case 1:
            img_rain.reset();
            break;
        case 2:
            img_snow.reset();
            break;
        case 3:
            img_fog.reset();
            break;
        default:
            break;
    }
}

}  // namespace

t_match_mode::t_match_mode() : frame0(frame) {}

t_match_mode::~t_match_mode() = default;

void t_match_mode::render() {
    // The message as this frame shows it: the side effects below may clear it once it has run out.
    const std::u16string shown = message;
    frame_side_effects();

    plat::set_tint(light, light, light);
    mask_blend();
    plat::set_origin(static_cast<float>(CX - vcamera_x[frame]), static_cast<float>(CY - vcamera_y[frame]));

    for (int32_t c = 0; c < 4; ++c)
        for (int32_t r = 0; r < 4; ++r)
            draw_image(img_pitch[static_cast<size_t>(r)][static_cast<size_t>(c)], 512 * c - CX, 512 * r - CY);

    for (const t_crowd& m : crowd_list) {
        // A member naming no crowd tile has no picture: it is passed over.
        if (m.rank > crowd_limit || m.typ < 0 || m.typ > 4) continue;
        draw_image(img_crowd[static_cast<size_t>(m.typ)], m.x - CX, m.y - CY);
    }

    const bool night = match_settings && match_settings->time == 1;
    draw_shadows(night);

    // Depth order: smaller ground y first; stable, so equal keys keep last frame's order.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const std::shared_ptr<t_sprite>& a, const std::shared_ptr<t_sprite>& b) {
                         if (!a || !b) return !a && b;
                         return y_compare(*a, *b) < 0;
                     });
    for (const auto& s : sprites)
        if (s) s->draw(frame);

    draw_image(img_goal_btm, -72, 604);
    if (ball) {
        if (const t_data* d = ring_entry(ball->data)) {
            // Behind the bottom goal line the ball stays under the net until it is clear of it.
            const double behind = 1.5 * (d->y - 640);
            if (d->y > 640 && std::sqrt(behind * behind + static_cast<double>(d->z) * d->z) > 33) ball->draw(frame);
            // A pair of jumpers covers the ball only when it lies farther up than their feet.
            if (d->y < -684) {
                draw_image(img_jumper, -92, -724);
                draw_image(img_jumper, 92, -724);
            }
            if (d->y < 684) {
                draw_image(img_jumper, -92, 644);
                draw_image(img_jumper, 92, 644);
            }
        }
    }

    const int32_t effect = match_settings ? match_settings->weather_effect : 0;
    if (effect == 1) draw_rain();
    if (effect == 2) draw_snow();
    if (effect == 3) draw_fog(match_settings->weather_intensity);

    if (display_controlled_player != 0)
        for (size_t side = 0; side < 2; ++side)
            if (team[side] && team[side]->controlled) team[side]->controlled->draw_number();

    plat::set_origin(0, 0);
    plat::set_tint(light, light, light);
    mask_blend();

    if (debug != 0) {
        debug_line("player[HOME,1].tx: ", player[0][1] ? player[0][1]->tx : 0.0f, 52);
        debug_line("player[AWAY,1].tx: ", player[1][1] ? player[1][1]->tx : 0.0f, 64);
        debug_line("ball.v  ", ball ? ball->v : 0.0f, 76);
    }
    if (display_ball_owner != 0 && ball && ball->owner && ball->owner->team && ball->owner->team->controlled)
        text10u(name_line(*ball->owner->team->controlled), 10, 1, img_ucode10g, 1);
    // The scorer's line blinks with the ring: hidden for frame mod 160 up to 80, shown after.
    if (display_goal_scorer != 0 && frame % 160 > 80 && ball && ball->owner_last)
        text10u(name_line(*ball->owner_last), 10, 1, img_ucode10g, 1);
    if (display_time != 0) draw_time();
    // The vane: column = direction, row = speed - 1; always drawn, even when it would be off-screen.
    if (display_wind_vane != 0 && wind && wind->speed > 0 && img_wind)
        plat::draw_image_rect(*img_wind, static_cast<float>(screen_w - 50), 20, 30, 30,
                              static_cast<float>(30 * wind->dir), static_cast<float>(30 * (wind->speed - 1)), 30, 30);
    if (display_score != 0) draw_score();
    if (!shown.empty()) text10u(shown, screen_w / 2, 1, img_ucode10g, 0);
    if (display_statistics != 0 && camera && camera->at_rest() == 1) draw_statistics(light);
    mask_blend();
}

int32_t t_match_mode::replay() {
    game_action_queue->push(ACTION_FADE_OUT, 0);
    game_action_queue->push(ACTION_CALL, 65);
    game_action_queue->push(ACTION_FADE_IN, 0);
    return 0;
}

int32_t t_match_mode::bench(int32_t t) {
    if (bench_status) bench_status->team = t;
    game_action_queue->push(ACTION_CALL, 60);
    return 0;
}

int32_t t_match_mode::quit_match() {
    if (channel) {
        if (channel->crowd) plat::stop_channel(channel->crowd);
        if (channel->homegoal) plat::stop_channel(channel->homegoal);
    }

    // The match images go; the pitch and crowd tiles, the keeper shadows, the replay speed cells,
    // the bench art and the stadium objects' pictures stay until the next match loading.
    for (size_t s = 0; s < 2; ++s) {
        const int32_t size = team[s] ? std::clamp(team[s]->size, 0, 32) : 0;
        for (int32_t j = 1; j <= size; ++j)
            if (t_player* pl = player[s][static_cast<size_t>(j)].get()) {
                pl->img.reset();
                pl->hair.reset();
            }
        for (auto& img : img_player[s]) img.reset();
        for (auto& img : img_keeper[s]) img.reset();
    }
    img_goal_btm.reset();
    img_keeper_cd.reset();
    img_player_shadows[0].reset();
    const bool night = match_settings && match_settings->time == 1;
    if (night)
        for (size_t k = 1; k < 4; ++k) img_player_shadows[k].reset();
    img_replay.reset();
    release_weather_image(match_settings ? match_settings->weather_effect : -1);
    img_jumper.reset();
    img_time.reset();
    img_score.reset();
    img_number.reset();
    img_ucode10g.reset();
    img_ucode14g.reset();

    plat::close_surface();
    plat::open_surface(MENU_W, MENU_H, settings.full_screen != 0 ? 32 : 0, 60);
    plat::hide_pointer();
    img_ucode10 = load_image("images", "ucode_10.png", IMG_FLAG_MASKED, MASK_BLUE);
    img_ucode14 = load_image("images", "ucode_14.png", IMG_FLAG_MASKED, MASK_BLUE);
    img_arrow = load_image("images", "arrow.png", IMG_FLAG_MASKED, MASK_BLUE);

    // After a friendly the screen that offers it again; after a competition match its hub with
    // the result. Any other state has no screen to go back to but the main menu.
    int32_t next = MODE_MAIN_MENU;
    if (menu && menu->status == 1) {
        next = MODE_REPLAY_MATCH;
    } else if (menu && menu->status == 2) {
        menu->show_result = 1;
        if (competition && competition->typ == 0) next = MODE_PLAY_LEAGUE;
        if (competition && competition->typ == 1) next = MODE_PLAY_CUP;
    }
    game_action_queue->push(ACTION_SET_MODE, next);
    return 0;
}

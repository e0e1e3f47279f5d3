// The ball: flight, prediction, zones, owners, history ring and collisions.
#include "match/sim/t_ball.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/common.h"
#include "core/lib_draw.h"
#include "core/lib_misc.h"
#include "core/t_settings.h"
#include "match/match_world.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_sound.h"
#include "match/sim/t_wind.h"
#include "model/t_match_settings.h"
#include "model/t_player.h"
#include "platform/system.h"

namespace {

// Stadium shapes in pitch pixels; sx and sy below are the signs of the ball's half.
constexpr float WALL_LEFT = -565.0f;  // the walls stand 55 and 62 px beyond the touchlines,
constexpr float WALL_RIGHT = 572.0f;  // 60 and 58 px beyond the goal lines
constexpr float WALL_TOP = -700.0f;
constexpr float WALL_BOTTOM = 698.0f;
constexpr double GOAL_LINE = 640.0;
constexpr double POST_X = 71.0;  // centre of a post, 1 px behind the goal line
constexpr double POST_Y = 641.0;
constexpr double BAR_Z = 33.0;  // crossbar height
constexpr double FLAG_X = 510.0;
constexpr double JUMPER_X = 92.0;  // 21 px outside a post, 44 px behind the goal line
constexpr double JUMPER_Y = 684.0;

int32_t sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The game's distance helper on mixed float and double arguments.
double dist_d(double x1, double y1, double x2, double y2) {
    return dist(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
}

// Half a speed, worked in double like every product of a float field and a constant.
float half(float v) { return static_cast<float>(0.5 * v); }

// Direction after bouncing off a round obstacle: the movement c reflected about the normal n.
double reflect(double n, double c) { return std::fmod(2.0 * n - c + 180.0, 360.0); }

}  // namespace

t_ball::t_ball() : data(HISTORY_TICKS) {}

t_ball::~t_ball() = default;

int32_t t_ball::draw(int32_t i) {
    if (i < 0 || i >= HISTORY_TICKS) return 0;
    const t_data& d = data[i];
    draw_sub_image_rect(img, d.x - 3.0f, d.y - d.z - 6.0f, 8.0f, 8.0f, 8.0f * static_cast<float>(d.fmx), 0.0f, 8.0f,
                        8.0f);
    return 0;
}

int32_t t_ball::get_y(int32_t i) {
    if (i < 0 || i >= HISTORY_TICKS) return 0;
    return static_cast<int32_t>(data[i].y);
}

int32_t t_ball::set_position(int32_t px, int32_t py, int32_t pz) {
    x = static_cast<float>(px);
    y = static_cast<float>(py);
    z = static_cast<float>(pz);
    v = 0.0f;
    vz = 0.0f;
    s = 0.0f;
    return 0;
}

int32_t t_ball::update() {
    x0 = x;
    y0 = y;
    z0 = z;
    keeper_touched = false;
    side.x = sign(x);
    side.y = sign(y);
    update_physics();
    // At 250 px/s the ball turns a tenth of a cell a tick.
    f = static_cast<float>(fmod_small(static_cast<double>(f) + 4.0 + static_cast<double>(v) / 2500.0, 4.0));
    return 0;
}

int32_t t_ball::update_physics() {
    const double wind_speed = wind ? wind->speed : 0;
    const int32_t wind_dir = wind ? wind->dir : 0;
    const double friction = grass ? grass->friction : 0.0;
    const double bounce = grass ? grass->bounce : 0;
    direction_trig();
    if (wind_dir != wind_dir_) {
        wind_dir_ = wind_dir;
        wind_cos_ = plat::cos_deg(45.0 * wind_dir);
        wind_sin_ = plat::sin_deg(45.0 * wind_dir);
    }

    // 1. Move; spin adds a sideways part of 0.038 x s times the speed, at a + 90 degrees.
    const double ca = cos_a_, sa = sin_a_;
    const double step = static_cast<double>(v) / 480.0;
    x = static_cast<float>(x + step * (ca - 0.038 * s * sa));
    y = static_cast<float>(y + step * (sa + 0.038 * s * ca));
    // 2. Rolling friction, on the ground only (the height before this tick's vertical step).
    if (z < 1.0f) v = static_cast<float>(v - friction * std::sqrt(std::fabs(static_cast<double>(v) / 480.0)));
    // 3. Wind: a drift per tick that grows with height and is nothing on the grass.
    if (wind_speed != 0.0) {
        const double g = 0.025 * std::log10(static_cast<double>(z) + 1.0) * wind_speed;
        x = static_cast<float>(x + g * wind_cos_);
        y = static_cast<float>(y + g * wind_sin_);
    }
    // 4. A ball never rolls backward (a steep landing can leave v below 0 for one step).
    if (!(v >= 0.0f)) {
        v = 0.0f;
        s = 0.0f;
    }
    // 5, 6. Height, then gravity: 0.8125 px/s a tick is 390 px/s per second.
    z = static_cast<float>(z + static_cast<double>(vz) / 480.0);
    if (z > 0.0f) vz = static_cast<float>(vz - 0.8125);
    // 7. Landing.
    if (z < 0.0f && vz < 0.0f) {
        z = 0.0f;
        if (vz > -70.0f) {
            vz = 0.0f;
        } else {
            v = static_cast<float>(v + 0.35 * vz);
            vz = static_cast<float>(-0.01 * bounce * vz);
        }
        // 8. Every landing sounds, even one that stops the bounce (at volume 0), and restarts
        // the bounce channel.
        if (!predicting_ && settings.sound_enabled && sound && channel) {
            const double vol = match_settings ? match_settings->sound_vol : 0;
            const double volume = std::min(1.0, 2.0 * vz / 480.0 * 0.1 * vol);
            plat::set_channel_volume(channel->bounce, static_cast<float>(volume));
            plat::play_sound(sound->bounce, channel->bounce);
        }
    }
    return 0;
}

void t_ball::direction_trig() {
    if (std::memcmp(&trig_a_, &a, sizeof a) == 0) return;
    trig_a_ = a;
    cos_a_ = plat::cos_deg(a);
    sin_a_ = plat::sin_deg(a);
}

int32_t t_ball::update_prediction() {
    const float kx = x, ky = y, kz = z, kv = v, kvz = vz, ka = a, ks = s;
    predicting_ = true;
    for (t_vec3d& sample : prediction) {
        sample.x = F2Int(x);
        sample.y = F2Int(y);
        sample.z = F2Int(z);
        // This ball's own flight, called directly so that the steps are inlined.
        for (int32_t t = 0; t < 12; ++t) t_ball::update_physics();
    }
    predicting_ = false;
    x = kx;
    y = ky;
    z = kz;
    v = kv;
    vz = kvz;
    a = ka;
    s = ks;
    return 0;
}

int32_t t_ball::update_zone() {
    zone_x = std::clamp(F2Int(static_cast<float>(x / 206.0)), -2, 2);
    zone_y = std::clamp(F2Int(static_cast<float>(y / 184.0)), -3, 3);
    // The offset from the nearest zone centre line; beyond the outer zones it keeps measuring
    // from the nearest multiple of the zone size.
    mx = static_cast<float>(fmod_small(fmod_small(static_cast<double>(x), 206.0) / 206.0 + 1.5, 1.0) - 0.5);
    my = static_cast<float>(fmod_small(fmod_small(static_cast<double>(y), 184.0) / 184.0 + 1.5, 1.0) - 0.5);
    if (v > 0.0f) {
        direction_trig();
        zone_x_next = std::clamp(zone_x + F2Int(static_cast<float>(cos_a_)), -2, 2);
        zone_y_next = std::clamp(zone_y + F2Int(static_cast<float>(sin_a_)), -3, 3);
    }
    return 0;
}

int32_t t_ball::set_owner(const std::shared_ptr<t_player>& p) {
    owner = p;
    if (p) owner_last = p;
    return 0;
}

int32_t t_ball::save(int32_t i) {
    if (i < 0 || i >= HISTORY_TICKS) return 0;
    t_data& d = data[i];
    d.x = static_cast<float>(F2Int(x));
    d.y = static_cast<float>(F2Int(y));
    d.z = static_cast<float>(F2Int(z));
    d.fmx = static_cast<int32_t>(std::floor(f));
    return 0;
}

void t_ball::bounce_sound(double k) const {
    if (!settings.sound_enabled || !sound || !channel) return;
    if (plat::channel_playing(channel->bounce)) return;
    const double vol = match_settings ? match_settings->sound_vol : 0;
    plat::set_channel_volume(channel->bounce, static_cast<float>(k * vol));
    plat::play_sound(sound->bounce, channel->bounce);
}

int32_t t_ball::in_field_keep() {
    // A ball exactly on a wall counts as at the wall; in a corner it meets two walls.
    if (!(x > WALL_LEFT)) {
        x = WALL_LEFT;
        v = half(v);
        a = static_cast<float>(std::fmod(180.0 - a, 360.0));
        s = -s;
    }
    if (!(x < WALL_RIGHT)) {
        x = WALL_RIGHT;
        v = half(v);
        a = static_cast<float>(std::fmod(180.0 - a, 360.0));
        s = -s;
    }
    if (!(y > WALL_TOP)) {
        y = WALL_TOP;
        v = half(v);
        a = static_cast<float>(std::fmod(-static_cast<double>(a), 360.0));
        s = -s;
    }
    if (!(y < WALL_BOTTOM)) {
        y = WALL_BOTTOM;
        v = half(v);
        a = static_cast<float>(std::fmod(-static_cast<double>(a), 360.0));
        s = -s;
    }
    return 0;
}

int32_t t_ball::collision_goal() {
    const double sx = side.x, sy = side.y;
    // The direction of this tick's movement, needed only on a hit.
    auto movement = [this] { return plat::atan2_deg(static_cast<double>(y) - y0, static_cast<double>(x) - x0); };
    const double bar_y = GOAL_LINE * sy;

    // Frame corner, where the crossbar meets a post: the y movement reverses, height stays.
    if (sy * y < GOAL_LINE && dist_d(y0, z0, bar_y, BAR_Z) > 6.0 && dist_d(y, z, bar_y, BAR_Z) <= 6.0 &&
        (dist_d(x, y, -POST_X, POST_Y * sy) <= 6.0 || dist_d(x, y, POST_X, POST_Y * sy) <= 6.0)) {
        const double c = movement();
        v = half(v);
        a = static_cast<float>(std::fmod(360.0 - c, 360.0));
        s = 0.0f;
        x = x0;
        y = y0;
        bounce_sound(0.1);
        return 1;
    }

    // Crossbar: reflected in the y-z plane at half speed; the speed across the goal stays.
    if (dist_d(y0, z0, bar_y, BAR_Z) > 5.0 && dist_d(y, z, bar_y, BAR_Z) <= 5.0 && x > -73.0f && x < 73.0f) {
        const double c = movement();
        const double h = v * plat::cos_deg(c);
        double w = v * plat::sin_deg(c);
        const double d = plat::atan2_deg(z - BAR_Z, y - bar_y);
        const double p = std::sqrt(w * w + static_cast<double>(vz) * vz);
        if (p < 5.0) {
            // Barely moving, it is only the wind holding it against the bar: it stays in front of
            // the bar and drops (put back to its height every tick, it would hang there for ever).
            y = y0;
            return 0;
        }
        const double e = plat::atan2_deg(vz, w);
        const double r = 2.0 * d - e + 180.0;
        w = 0.5 * p * plat::cos_deg(r);
        vz = static_cast<float>(0.5 * p * plat::sin_deg(r));
        v = static_cast<float>(std::sqrt(h * h + w * w));
        a = static_cast<float>(plat::atan2_deg(w, h));
        s = 0.0f;
        y = y0;
        z = z0;
        bounce_sound(0.1);
        return 1;
    }

    // The post on the ball's side of the centre line.
    const double px = POST_X * sx, py = POST_Y * sy;
    if (dist_d(x0, y0, px, py) > 5.0 && dist_d(x, y, px, py) <= 5.0 && z <= 35.0f) {
        const double c = movement();
        const double n = plat::atan2_deg(y - py, x - px);
        v = half(v);
        a = static_cast<float>(reflect(n, c));
        s = 0.0f;
        x = x0;
        y = y0;
        bounce_sound(0.1);
        return 1;
    }
    return 0;
}

int32_t t_ball::collision_net() {
    const double sx = side.x, sy = side.y;
    if (!(sy * y > GOAL_LINE)) return 0;
    // Back and roof, a quarter ellipse 33 px high at the goal line reaching the ground 20.6 px
    // behind it: the net swallows the ball's speed instead of throwing it back.
    if (hypo(static_cast<float>(1.6 * (y - GOAL_LINE * sy)), z) >= 33.0f &&
        hypo(static_cast<float>(1.6 * (y0 - GOAL_LINE * sy)), z0) < 33.0f) {
        v = static_cast<float>(v / 10.0);
        vz = 0.0f;
        a = static_cast<float>(plat::atan2_deg(-plat::sin_deg(a) / 4.0, plat::cos_deg(a)));
        s = 0.0f;
    }
    // The side net on the ball's side, crossed outward.
    if (sx * x0 < POST_X && sx * x >= POST_X) {
        v = static_cast<float>(v / 10.0);
        vz = 0.0f;
        a = static_cast<float>(plat::atan2_deg(plat::sin_deg(a), -plat::cos_deg(a) / 4.0));
        s = 0.0f;
    }
    return 0;
}

int32_t t_ball::collision_net_out() {
    const double sx = side.x, sy = side.y;
    // Back and roof, a half disc of radius 33 round the foot of the goal line. The test is on
    // the previous point, so a ball staying inside is slowed again every tick.
    if (dist(y0, z0, static_cast<float>(GOAL_LINE * sy), 0.0f) <= 33.0f && x > -71.0f && x < 71.0f) {
        const double h = v * plat::cos_deg(a);
        double w = v * plat::sin_deg(a);
        const double n = plat::atan2_deg(z, y - GOAL_LINE * sy);
        const double p = std::sqrt(w * w + static_cast<double>(vz) * vz) / 10.0;
        w = p * plat::cos_deg(n);
        vz = static_cast<float>(p * plat::sin_deg(n));
        v = static_cast<float>(std::sqrt(h * h + w * w));
        a = static_cast<float>(plat::atan2_deg(w, h));
        s = -s;
    }
    // The side net, crossed inward.
    if (sx * x0 > POST_X && sx * x <= POST_X && z < 37.0f && is_in(static_cast<int32_t>(sy * y), 644, 666)) {
        // A steep landing may have left the speed below 0 until the next flight step.
        v = static_cast<float>(std::sqrt(std::max(0.0, static_cast<double>(v))));
        a = static_cast<float>(plat::atan2_deg(plat::sin_deg(a), -plat::cos_deg(a) / 4.0));
    }
    return 0;
}

int32_t t_ball::collision_flagposts() {
    const double sx = side.x, sy = side.y;
    if (sx == 0.0) return 0;
    const double fx = FLAG_X * sx, fy = GOAL_LINE * sy;
    // No test of where the ball came from: a ball lying against a flag is slowed every tick.
    if (dist_d(x, y, fx, fy) <= 5.0 && z <= 21.0f) {
        const double c = plat::atan2_deg(static_cast<double>(y) - y0, static_cast<double>(x) - x0);
        const double n = plat::atan2_deg(y - fy, x - fx);
        v = static_cast<float>(0.3 * v);
        a = static_cast<float>(reflect(n, c));
        s = 0.0f;
        x = x0;
        y = y0;
        bounce_sound(0.1 * 0.5);
    }
    return 0;
}

int32_t t_ball::collision_jumpers() {
    const double sx = side.x, sy = side.y;
    const double jx = JUMPER_X * sx, jy = JUMPER_Y * sy;
    if (dist_d(x, y, jx, jy) <= 5.0 && z <= 42.0f) {
        const double c = plat::atan2_deg(static_cast<double>(y) - y0, static_cast<double>(x) - x0);
        const double n = plat::atan2_deg(y - jy, x - jx);
        v = static_cast<float>(0.3 * v);
        a = static_cast<float>(reflect(n, c));
        s = 0.0f;
        x = x0;
        y = y0;
        bounce_sound(0.1 * 0.5);
    }
    return 0;
}

// Kicks: a side's input turned into passes, shots, lobs and clearances once a display frame, with
// the aftertouch that bends the ball's flight for a few frames after the kick began.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/common.h"
#include "core/input.h"
#include "core/lib_misc.h"
#include "core/t_settings.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_sound.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"

namespace {

// The kick constants are single-precision values; the arithmetic around them is done in double.
constexpr double SKILL_BAND1 = static_cast<double>(7.2f);  // 7.19999981
constexpr double PASS_PER_PX = static_cast<double>(0.002f);
constexpr double PASS_MAX = static_cast<double>(1.55f);
// The shooting position starts 1280/3 px from the goal line, 213.33 px from the centre line.
constexpr double SHOOTING_DEPTH = static_cast<double>(426.666656f);

// How the stick of this frame lies against the kick's direction: d = (fire_angle - angle + 360)
// remainder 360, one of 0, 45, ..., 315 for two stick directions.
enum class stick { forward, sideways, backward, other };

stick classify(int32_t d) {
    switch (d) {
        case 0:
        case 45:
        case 315:
            return stick::forward;
        case 90:
        case 270:
            return stick::sideways;
        case 135:
        case 180:
        case 225:
            return stick::backward;
        default:
            return stick::other;
    }
}

bool side_has_ball(const t_team* t) { return ball->owner && ball->owner->team == t; }

// The ball is past 213.33 px into the half the side attacks and the kick points within 45
// degrees of straight at that goal line.
bool shooting_position(const t_input& in, const t_team& t) {
    if (!(640.0 - std::fabs(static_cast<double>(ball->y)) < SHOOTING_DEPTH)) return false;
    if (ball->side.y != -t.side) return false;
    const int32_t g = std::abs((in.fire_angle - 180 - 90 * t.side) % 360);
    return g <= 45 || g >= 315;
}

void kick_sound(double factor) {
    if (!settings.sound_enabled || !sound || !channel) return;
    const double vol = match_settings ? match_settings->sound_vol : 0;
    plat::set_channel_volume(channel->kick, static_cast<float>(0.1 * vol * factor));
    plat::play_sound(sound->kick, channel->kick);
}

}  // namespace

void end_kick(t_input& in, t_team& t) {
    in.fired = -1;
    t.controlled = nullptr;
}

int32_t ball_passkick(int32_t side) {
    if (side < 0 || side > 1 || !ball || !p[side] || !team[side]) return 0;
    t_input& in = *p[side];
    t_team& t = *team[side];
    const bool pushed = in.x1 != 0 || in.y1 != 0;
    // The remainder of a truncating division, as the stick classes expect.
    const int32_t d = (in.fire_angle - in.angle + 360) % 360;
    const stick turn = pushed ? classify(d) : stick::other;
    const bool forward = turn == stick::forward;
    const bool lob = !pushed || turn == stick::sideways;
    const bool backward = turn == stick::backward;
    // The kicker's skills are those of the side's nearest player, at their level (a star adds
    // nothing to a kick).
    const double sh = t.nearest_1 ? (t.nearest_1->sh & 7) : 0;
    const double fi = t.nearest_1 ? (t.nearest_1->fi & 7) : 0;
    const double lift = 2.5 * in.fire_z;

    // 1. The held kick.
    if (in.fired == 1) {
        ball->a = static_cast<float>(in.fire_angle);
        // Fire let go: a pass along the ground, faster to a receiver further away and aimed at
        // a team-mate up to 22 degrees off the kick's line.
        if (in.fire11 == 0) {
            ball->v = 180.0f;
            const int32_t k = facing_player(side);
            if (k != 0 && player[side][k] && t.nearest_1) {
                const double gap = dist(t.nearest_1->x, t.nearest_1->y, player[side][k]->x, player[side][k]->y);
                ball->v = static_cast<float>(180.0 * std::min(1.0 + PASS_PER_PX * gap, PASS_MAX));
            }
            ball->vz = static_cast<float>(5.0 * in.fire_z);
            ball->a = static_cast<float>(in.fire_angle);
            const int32_t e = facing_player_angle(side);
            if (std::abs(e) < 23) ball->a = static_cast<float>(in.fire_angle + e);
            end_kick(in, t);
        }
        // The hold bands, by the frames fire had been held when this call began.
        const int32_t held = in.fire_time;
        if (held > 5 && held <= 8) {
            // Band 1 keeps charging: its speeds are given again in each frame of the band.
            if (forward) {
                if (shooting_position(in, t)) {
                    ball->v = static_cast<float>(270.0 + SKILL_BAND1 * sh);
                    ball->vz = static_cast<float>(170.0 - SKILL_BAND1 * fi);
                } else {
                    ball->v = 270.0f;
                    ball->vz = 170.0f;
                }
                ball->vz = static_cast<float>(ball->vz + lift);
            }
        } else if (held == 9 || held == 10) {
            if (forward) {
                if (shooting_position(in, t)) {
                    ball->v = static_cast<float>(270.0 + 7.5 * sh);
                    ball->vz = static_cast<float>(170.0 - 7.5 * fi);
                } else {
                    ball->v = 270.0f;
                    ball->vz = static_cast<float>(170.0 + lift);
                }
                end_kick(in, t);
            } else if (lob) {
                ball->v = 280.0f;
                ball->vz = static_cast<float>(225.0 + lift);
                end_kick(in, t);
            }
            // Pulled back: the kick charges on toward a clearance.
        } else if (held >= 11) {
            if (forward) {
                if (shooting_position(in, t)) {
                    ball->v = static_cast<float>(270.0 + 7.5 * sh);
                    ball->vz = static_cast<float>(170.0 - 5.0 * fi);
                } else {
                    ball->v = 270.0f;
                    ball->vz = static_cast<float>(170.0 + lift);
                }
            } else if (lob) {
                ball->v = 280.0f;
                ball->vz = static_cast<float>(225.0 + lift);
            } else if (backward) {
                ball->v = 320.0f;
                ball->vz = static_cast<float>(300.0 + lift);
            }
            ball->a = static_cast<float>(in.fire_angle);
            kick_sound(1.0);
            end_kick(in, t);
        }
    }

    // 2. Aftertouch: the stick turned off the kick's line spins the ball toward that side, at
    // most 1 a frame, until frame 14. A stage entered in a frame acts from the next one on.
    if (in.atouch >= 1) {
        in.atouch_time += 1;
        if (in.atouch == 3 && in.atouch_time > 8 && pushed) {
            if (d == 135) ball->s = static_cast<float>(ball->s - 1.0);
            if (d == 225) ball->s = static_cast<float>(ball->s + 1.0);
        }
        if (in.atouch == 2) {
            if (pushed && d >= 45 && d <= 90) ball->s = static_cast<float>(ball->s - 1.0);
            if (pushed && d >= 270 && d <= 315) ball->s = static_cast<float>(ball->s + 1.0);
            if (d >= 135 && d <= 225) in.atouch = 3;
        }
        if (in.atouch == 1 && pushed && (in.fire_angle - in.angle + 360) % 180 != 0) in.atouch = 2;
        if (in.atouch_time > 13) {
            in.atouch = 0;
            in.atouch_time = 0;
        }
    }

    // 3. A new kick: fire held with the ball low at the feet of one of the side's players and the
    // stick pushed. The ball's speed is not touched yet.
    if (in.fire11 != 0 && side_has_ball(&t) && ball->z < 5.0f && in.fired == 0 && pushed) {
        in.fire_angle = in.angle;
        in.fire_z = static_cast<int32_t>(ball->z);
        in.fired = 1;
        kick_sound(0.5);
        in.atouch = 1;
        in.atouch_time = 0;
        ball->s = 0.0f;
    }

    // 4. Charging counts up and the cooldown down; a side without the ball is idle.
    in.fire_time += in.fired;
    if (in.fire_time == 0) in.fired = 0;
    if (!side_has_ball(&t)) {
        // A shot that left the foot while still charging is a finished kick like any other: the
        // kicker is no longer steered (a goalkeeper would otherwise be run up the pitch after his
        // own clearance).
        if (in.fired == 1 && !ball->owner) t.controlled = nullptr;
        in.fired = 0;
        in.fire_time = 0;
    }
    return 0;
}

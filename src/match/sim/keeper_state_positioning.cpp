// Goalkeeper positioning, the danger count and the choice of a save.
#include "match/sim/keeper_state_positioning.h"

#include <algorithm>
#include <cmath>

#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/system.h"

namespace {

int32_t sign(double v) { return (v > 0.0) - (v < 0.0); }

// A prediction sample heading into the goal mouth: within 125 px of the centre, under 66 px high
// and just behind the goal line.
bool into_goal(const t_vec3d& s) {
    return std::abs(s.x) < 126 && std::abs(s.z) < 66 && std::abs(s.y) > 640 && std::abs(s.y) < 655;
}

}  // namespace

double keeper_reaction_delay(int32_t skill_keeper) { return (0.3 - 0.03 * skill_keeper) * 480.0; }

void KeeperStatePositioning::init(t_player* p) {
    set_player(p);
    name = u"state_positioning";
}

void KeeperStatePositioning::entry_actions() {
    timer = 0;
    danger_time = 0;
    if (player) player->speed = player->speed_running;
}

void KeeperStatePositioning::do_actions() {
    State::do_actions();
    if (!player) return;
    t_player& k = *player;
    if (timer % 100 == 0) update_target();

    const int32_t dx = F2Int(k.tx - k.x), dy = F2Int(k.ty - k.y);
    if (std::abs(dx) >= 1 || std::abs(dy) >= 1) {
        // 0.85 of his running speed when more than 4 px off, 0.25 for the last steps.
        k.v = static_cast<float>((hypo(static_cast<float>(dx), static_cast<float>(dy)) > 4.0f ? 0.85 : 0.25) *
                                 k.speed_running);
        k.a = static_cast<float>(fmod_small(plat::atan2_deg(dy, dx) + 360.0, 360.0));
    } else {
        k.v = 0.0f;
        // Settled for a while, he turns to the ball.
        if (timer > 240 && ball)
            k.a = static_cast<float>(
                plat::atan2_deg(static_cast<double>(ball->y) - k.y, static_cast<double>(ball->x) - k.x));
    }
    // Facing column 0..7 (0 along +x, 2 along +y); kept in range for any direction.
    const int32_t facing =
        F2Int(static_cast<float>(fmod_small(fmod_small(static_cast<double>(k.a), 360.0) + 360.0, 360.0) / 45.0)) % 8;
    k.fmx = static_cast<float>(facing);
    if (k.v > 0.0f)
        k.fmy = static_cast<float>(fmod_small(static_cast<double>(k.fmy) + 0.16 * k.v / 1000.0, 3.0));
    else
        k.fmy = 1.0f;
}

void KeeperStatePositioning::update_target() {
    if (!player || !player->team || !ball) return;
    t_player& k = *player;
    const t_ball& b = *ball;
    const int32_t s = player->team->side;

    // On the line, 8 px in front of it, as far across as the ball's angle on the goal asks.
    const double from_line = std::max(std::fabs(static_cast<double>(b.y) - 640.0 * sign(k.y)), 1.0);
    double tx = std::clamp(static_cast<double>(b.x) * 12.0 / from_line, -76.0, 76.0);
    double ty = 632.0 * s;

    const int32_t fd = k.frame_distance;
    const bool reachable = fd >= 0 && fd < PREDICTION_SAMPLES;
    const int32_t by = static_cast<int32_t>(b.y);                // truncated toward zero
    const float gx = 0.0f, gy = 640.0f * static_cast<float>(s);  // the goal centre
    // Penalty area, with the ball coming nearer the goal.
    if (std::fabs(b.x) < 286.0f && is_in(by, 466 * s, 640 * s) && dist(b.x, b.y, gx, gy) < dist(b.x0, b.y0, gx, gy)) {
        if (b.v <= 180.0f) {
            // A slow ball: he comes out halfway to it.
            tx = b.x / 2.0;
            ty = s * (640.0 - std::fabs(640.0 - std::fabs(static_cast<double>(b.y))) / 2.0);
        } else if (reachable) {
            tx = b.prediction[static_cast<size_t>(fd)].x;
        }
    }
    // Goal area: he goes for the first point of the ball's path he can reach.
    if (std::fabs(b.x) < 126.0f && is_in(by, 582 * s, 640 * s) && reachable) {
        tx = b.prediction[static_cast<size_t>(fd)].x;
        ty = b.prediction[static_cast<size_t>(fd)].y;
    }
    // Small moves are ignored, so he does not jitter after a slowly rolling ball.
    if (hypo(static_cast<float>(tx - k.tx), static_cast<float>(ty - k.ty)) > 5.0f) {
        k.tx = static_cast<float>(tx);
        k.ty = static_cast<float>(ty);
    }
}

State* KeeperStatePositioning::check_conditions() {
    if (!player || !ball) return nullptr;
    t_player& k = *player;
    const t_ball& b = *ball;

    // Danger: a free ball in his half, beyond 320 px from the halfway line, predicted into the
    // goal mouth. One tick without it starts the count again.
    bool danger = std::fabs(b.y) > 320.0f && std::fabs(b.y) < 640.0f && sign(b.y) == sign(k.y) && !b.owner;
    if (danger) danger = std::any_of(b.prediction.begin(), b.prediction.end(), into_goal);
    danger_time = danger ? danger_time + 1 : 0;
    if (!(danger_time > keeper_reaction_delay(k.skill_keeper))) return nullptr;

    // Where the ball crosses his line: the first sample less than 15 px behind him.
    const double ky = std::fabs(static_cast<double>(k.y));
    int32_t i = 0;
    for (; i < PREDICTION_SAMPLES; ++i) {
        const t_vec3d& s = b.prediction[static_cast<size_t>(i)];
        const double sy = std::abs(s.y);
        if (std::fabs(s.x - static_cast<double>(k.x)) < 126.0 && std::abs(s.z) < 66 && ky < sy && sy < ky + 15.0) break;
    }
    if (i == PREDICTION_SAMPLES) return nullptr;
    const t_vec3d& s = b.prediction[static_cast<size_t>(i)];
    const double dx = s.x - static_cast<double>(k.x), d = std::fabs(dx);
    const int32_t h = s.z, t = 12 * i;  // height in px, ticks from the prediction
    if (hypo(static_cast<float>(dx), static_cast<float>(h)) >= 88.0f) return nullptr;  // out of reach

    PlayerState* save = nullptr;
    bool sideways = true;  // every save but the high catch dives to the ball's side
    if (h >= 44) {
        // Over the bar: nothing to save.
    } else if (d < 8.0) {
        // Straight at him: only a high ball is caught up in the air; the rest meets his body.
        if (h > 30 && t < 288) {
            save = k.state_catching_high.get();
            sideways = false;
        }
    } else if (h < 7) {
        if (d <= 71.0) {
            if (t < 240) {
                save = k.state_diving_low_double.get();
                k.thrust_x = static_cast<float>((d - 8.0) / 63.0);
            }
        } else if (t > 120 && t < 336) {
            save = k.state_diving_low_single.get();
            k.thrust_x = static_cast<float>((d - 71.0) / 55.0);
        }
    } else if (h <= 20) {
        if (t > 120 && t < 336) {
            save = k.state_diving_middle_two.get();
            k.thrust_x = static_cast<float>((d - 8.0) / 63.0);
            k.thrust_z = static_cast<float>((h - 7) / 14.0);
        }
    } else if (d < 87.0 && t > 120 && t < 336) {
        if (h <= 26) {
            save = k.state_diving_middle_one.get();
            k.thrust_x = static_cast<float>((d - 8.0) / 79.0);
        } else {
            save = k.state_diving_high_one.get();
            k.thrust_x = static_cast<float>((d - 8.0) / 79.0);
            k.thrust_z = static_cast<float>(std::min((h - 27) / 8.0, 1.0));
        }
    }
    if (save && sideways) k.a = dx < 0.0 ? 180.0f : 0.0f;
    return save;
}

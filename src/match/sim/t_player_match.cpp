// The match operations of a player that belong to the simulation.
#include <cmath>

#include "core/common.h"
#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "model/t_player.h"

int32_t t_player::update_frame_distance() {
    // The first predicted ball position, i display frames ahead, that he could reach running.
    // Sample 0 never counts; 80 when none is in reach.
    frame_distance = PREDICTION_SAMPLES;
    if (!ball) return 0;
    for (int32_t i = 1; i < PREDICTION_SAMPLES; ++i) {
        const t_vec3d& s = ball->prediction[i];
        const double reach = static_cast<double>(speed_running) * i / 40.0;
        // The distance as dist() gives it: float differences, the root in double rounded to
        // float. Clearly out of reach or clearly within it the root is not needed.
        const double dx = static_cast<float>(static_cast<float>(s.x) - x);
        const double dy = static_cast<float>(static_cast<float>(s.y) - y);
        const double d2 = dx * dx + dy * dy;
        if (d2 > reach * reach * (1.0 + 1e-5)) continue;
        if (d2 < reach * reach * (1.0 - 1e-5) || static_cast<float>(std::sqrt(d2)) < reach) {
            frame_distance = i;
            break;
        }
    }
    return 0;
}

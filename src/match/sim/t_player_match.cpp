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
        if (dist(x, y, static_cast<float>(s.x), static_cast<float>(s.y)) <
            speed_running * static_cast<float>(i) / 40.0f) {
            frame_distance = i;
            break;
        }
    }
    return 0;
}

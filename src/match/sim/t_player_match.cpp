// The match operations of a player that belong to the simulation.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/common.h"
#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "model/t_player.h"

namespace {

// The longest way the predicted ball goes from one sample to the next, a little over; worked out
// once for each prediction and kept, with the samples it was worked out from, while the
// twenty-two players ask about the same one.
double longest_sample_step(const std::array<t_vec3d, PREDICTION_SAMPLES>& prediction) {
    static std::array<t_vec3d, PREDICTION_SAMPLES> seen{};
    static double longest = -1.0;
    if (longest < 0.0 || std::memcmp(seen.data(), prediction.data(), sizeof seen) != 0) {
        seen = prediction;
        int64_t most = 0;
        for (size_t i = 1; i < prediction.size(); ++i) {
            const int64_t dx = int64_t{prediction[i].x} - prediction[i - 1].x;
            const int64_t dy = int64_t{prediction[i].y} - prediction[i - 1].y;
            most = std::max(most, dx * dx + dy * dy);
        }
        longest = std::sqrt(static_cast<double>(most)) * (1.0 + 1e-9) + 1e-9;
    }
    return longest;
}

}  // namespace

int32_t t_player::update_frame_distance() {
    // The first predicted ball position, i display frames ahead, that he could reach running.
    // Sample 0 never counts; 80 when none is in reach.
    frame_distance = PREDICTION_SAMPLES;
    if (!ball) return 0;
    const double step = longest_sample_step(ball->prediction);
    const double gain = static_cast<double>(speed_running) / 40.0;  // his reach grows by this a sample
    for (int32_t i = 1; i < PREDICTION_SAMPLES; ++i) {
        const t_vec3d& s = ball->prediction[i];
        const double reach = static_cast<double>(speed_running) * i / 40.0;
        // The distance as dist() gives it: float differences, the root in double rounded to
        // float. Clearly out of reach or clearly within it the root is not needed.
        const double dx = static_cast<float>(static_cast<float>(s.x) - x);
        const double dy = static_cast<float>(static_cast<float>(s.y) - y);
        const double d2 = dx * dx + dy * dy;
        if (d2 > reach * reach * (1.0 + 1e-5)) {
            // Out of reach by a gap that each later sample closes by at most the ball's longest
            // step and his gain; the samples that cannot have closed it are passed over. The
            // margins hold more than the rounding of the distances and the test above allow.
            const double gap = std::sqrt(d2) * (1.0 - 1e-6) - reach * (1.0 + 1e-5) - 1e-6;
            const double q = gap / (step + gain * (1.0 + 1e-5) + 1e-9);
            if (q > 1.0) i += static_cast<int32_t>(std::min(std::ceil(q) - 1.0, 80.0));
            continue;
        }
        if (d2 < reach * reach * (1.0 - 1e-5) || static_cast<float>(std::sqrt(d2)) < reach) {
            frame_distance = i;
            break;
        }
    }
    return 0;
}

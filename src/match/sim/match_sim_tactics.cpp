// Zone tactics: the targets of the outfield players of both sides for the ball's zone, read from
// each side's tactics as seen from its own goal.
#include <algorithm>

#include "core/common.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "model/t_tactics.h"
#include "model/t_team.h"

namespace {

// Targets of slots 2..11 of side i from zone z of its tactics; a side defending the goal at
// positive y takes the points mirrored through the centre spot.
void set_targets(int32_t i, int32_t z) {
    const t_team* t = team[i].get();
    if (!t) return;
    const auto& tactics = tactics_array[std::clamp(t->tactics, 0, 17)];
    if (!tactics) return;
    const int32_t flip = -t->side;
    for (int32_t j = 2; j <= 11; ++j) {
        const auto& pl = player[i][j];
        if (!pl) continue;
        const t_vec2d& target = tactics->target[j - 1][z];
        pl->tx = static_cast<float>(target.x * flip);
        pl->ty = static_cast<float>(target.y * flip);
    }
}

}  // namespace

int32_t update_tactics(int32_t centre_only) {
    if (!ball || !team[0]) return 0;
    // Zone index 0..34 as seen from side 0's goal; 17 is the centre. No blend toward the next
    // zone: the targets are those of the zone the ball is in.
    const int32_t z0 =
        centre_only != 0 ? 17 : std::clamp(17 - team[0]->side * (ball->zone_x + 5 * ball->zone_y), 0, 34);
    set_targets(0, z0);
    set_targets(1, 34 - z0);
    return 0;
}

// The shared pieces of the restarts.
#include "match/phases/restart_take.h"

#include <cmath>

#include "core/common.h"
#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/system.h"

// Zero counts as +1.
int32_t spot_sign(int32_t s) { return s < 0 ? -1 : 1; }

// Both must be strictly below 5, e.g. v 4.9 with vz 5.0 gives 0.
int32_t ball_settled(float v, float vz) { return v < 5.0f && vz < 5.0f ? 1 : 0; }

void place_on_spot(int32_t spot_x, int32_t spot_y, int32_t sx, int32_t sy) {
    ball->set_position(spot_x * sx, spot_y * sy, 0);
    ball->side = {sx, sy};
}

// Adding 8 before % 8 wraps negative aims, e.g. -45 degrees gives -1 and then column 7, and 360
// gives column 0.
float aim_facing(int32_t angle) { return static_cast<float>((F2Int(static_cast<float>(angle / 45.0)) + 8) % 8); }

void ball_ahead_of(const t_player& pl, double a) {
    ball->x = static_cast<float>(pl.x + 4.0 * plat::cos_deg(a));
    ball->y = static_cast<float>(pl.y + 4.0 * plat::sin_deg(a));
}

std::shared_ptr<t_player> taker_on_pitch(int32_t s, const std::shared_ptr<t_player>& chosen, float x, float y) {
    if (chosen && chosen->status != STATUS_SUBSTITUTED) return chosen;
    std::shared_ptr<t_player> best;
    float best_d = 0.0f;
    // Only places 2 to 11 are searched, so place 1 is never chosen.
    for (int32_t j = 2; j <= 11; ++j) {
        const auto& pl = player[s][j];
        if (!pl || pl->status != STATUS_PLAYING) continue;
        const float d = dist(pl->x, pl->y, ball->x, ball->y);
        // A strict < keeps the earlier place on equal distances.
        if (!best || d < best_d) {
            best = pl;
            best_d = d;
        }
    }
    // With nobody playing, `chosen` comes back as given, which may be null or substituted.
    if (!best) return chosen;
    // Setting the target too keeps him on the spot instead of running back.
    best->x = best->tx = x;
    best->y = best->ty = y;
    if (team[s]) team[s]->nearest_1 = best;
    ball->set_owner(best);
    return best;
}

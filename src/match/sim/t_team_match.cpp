// The match operations of a team that belong to the simulation.
#include <algorithm>
#include <memory>

#include "core/common.h"
#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "model/t_team.h"

int32_t t_team::find_nearest() {
    nearest_1 = nullptr;
    nearest_2 = nullptr;
    if (!ball || players.size() < 3) return 0;
    auto d = [](const t_player& pl) { return dist(pl.x, pl.y, ball->x, ball->y); };
    // A candidate nearer than the second enters; ties keep the players already chosen.
    auto consider = [&](const std::shared_ptr<t_player>& pl) {
        const float dp = d(*pl);
        if (!(dp < d(*nearest_2))) return;
        if (dp < d(*nearest_1)) {
            nearest_2 = nearest_1;
            nearest_1 = pl;
        } else {
            nearest_2 = pl;
        }
    };
    // Seeded with list places 1 and 2, a tie going to place 2.
    if (d(*players[1]) < d(*players[2])) {
        nearest_1 = players[1];
        nearest_2 = players[2];
    } else {
        nearest_1 = players[2];
        nearest_2 = players[1];
    }
    const size_t last = std::min<size_t>(players.size(), 11);
    for (size_t k = 3; k < last; ++k) consider(players[k]);
    // The goalkeeper only while his own side touched the ball last.
    if (ball->owner_last && ball->owner_last->team == this) consider(players[0]);
    return 0;
}

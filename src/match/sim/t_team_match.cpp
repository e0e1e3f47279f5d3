// The match operations of a team that belong to the simulation.
#include <algorithm>
#include <memory>
#include <utility>

#include "core/common.h"
#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "model/t_team.h"

int32_t t_team::find_nearest() {
    nearest_1 = nullptr;
    nearest_2 = nullptr;
    if (!ball || players.size() < 3) return 0;
    // The candidates are the eleven on the pitch: list place k is match slot k + 1, which the bench
    // changes (a substitute comes on, two players exchange places) while the stored list stays.
    const bool in_match = (index == 0 || index == 1) && team[index].get() == this;
    auto at = [&](size_t k) -> const std::shared_ptr<t_player>& {
        if (in_match && k + 1 < player[index].size() && player[index][k + 1]) return player[index][k + 1];
        return players[k];
    };
    auto d = [&](size_t k) { return dist(at(k)->x, at(k)->y, ball->x, ball->y); };
    // List places of the nearest pair and their distances.
    size_t n1 = 1, n2 = 2;
    float d1 = d(1), d2 = d(2);
    // Seeded with list places 1 and 2, a tie going to place 2.
    if (!(d1 < d2)) {
        std::swap(n1, n2);
        std::swap(d1, d2);
    }
    // A candidate nearer than the second enters; ties keep the players already chosen.
    auto consider = [&](size_t k) {
        const float dk = d(k);
        if (!(dk < d2)) return;
        if (dk < d1) {
            n2 = n1;
            d2 = d1;
            n1 = k;
            d1 = dk;
        } else {
            n2 = k;
            d2 = dk;
        }
    };
    const size_t last = std::min<size_t>(players.size(), 11);
    for (size_t k = 3; k < last; ++k) consider(k);
    // The goalkeeper only while his own side touched the ball last.
    if (ball->owner_last && ball->owner_last->team == this) consider(0);
    nearest_1 = at(n1);
    nearest_2 = at(n2);
    return 0;
}

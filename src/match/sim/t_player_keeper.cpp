// The goalkeeper meeting the ball at his line, and a caught ball carried in his hands.
#include <cmath>

#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/sim/keeper_mask.h"
#include "match/sim/t_ball.h"
#include "model/t_player.h"
#include "platform/system.h"

int32_t t_player::keeper_collision() {
    if (!ball) return 0;
    t_ball& b = *ball;
    // A ball at his own feet or in his hands does not arrive at him.
    if (b.owner.get() == this) return 0;
    // Tested once, when the ball arrives within 2 px of his line from either side, or passes it.
    // Both move: the ball's step in this tick is measured against his latest step, so a keeper
    // who steps out to meet a shot cannot jump over it.
    // A keeper put in his place rather than stepping there (more than a step's 2 px) is measured
    // from where he stands.
    const double stepped_from = std::fabs(static_cast<double>(y) - y_step0) > 2.0 ? y : y_step0;
    const double before = static_cast<double>(b.y0) - stepped_from;
    const double after = static_cast<double>(b.y) - y;
    if (!(std::fabs(before) >= 2.0 && (std::fabs(after) < 2.0 || (before > 0.0) != (after > 0.0)))) return 0;

    // The mask cell of his sprite cell, and the ball's point in it: his feet are at (24, 34) and
    // the cell's rows count height above them.
    const int32_t column = F2Int(fmx) % 24;
    const int32_t row = static_cast<int32_t>(std::fabs(std::floor(static_cast<double>(fmy)))) % 24;
    const int32_t cx = F2Int(b.x - x) + 24;
    const int32_t cy = F2Int(static_cast<float>(static_cast<double>(b.y) - y - b.z + z)) + 34;
    const uint32_t colour = keeper_mask_colour(column, row, cx, cy);
    // One arrival, one contact: a second test in the same tick (his save state tests after the
    // open-play tick did) would turn a parried ball back toward the goal.
    if (colour == KEEPER_CATCH || colour == KEEPER_PARRY || colour == KEEPER_DEFLECT) {
        if (b.keeper_touched) return 0;
        b.keeper_touched = true;
    }
    const std::shared_ptr<t_player> self = weak_from_this().lock();

    if (colour == KEEPER_CATCH) {
        b.v = 0.0f;
        b.vz = 0.0f;
        b.set_owner(self);
        return 1;
    }
    if (colour == KEEPER_PARRY) {
        // A quarter of the speed, the course along the pitch turned back, the spin reversed.
        b.v = static_cast<float>(b.v / 4.0);
        b.a = static_cast<float>(std::fmod(-static_cast<double>(b.a), 360.0));
        b.s = -b.s;
        b.set_owner(self);
        b.set_owner(nullptr);
        return 0;
    }
    if (colour == KEEPER_DEFLECT) {
        // Off his body: the ball keeps 70 % of its speed along the pitch, across it half its old
        // across speed and a quarter of the along speed, plus his own movement across.
        const double th = plat::atan2_deg(static_cast<double>(b.y) - b.y0, static_cast<double>(b.x) - b.x0);
        const double vx = b.v * plat::cos_deg(th), vy = b.v * plat::sin_deg(th);
        const double sx = (vx > 0.0) - (vx < 0.0);
        const double across = sx * (0.5 * std::fabs(vx) + 0.25 * std::fabs(vy)) + v * plat::cos_deg(a);
        const double along = 0.7 * vy;
        b.v = static_cast<float>(std::sqrt(across * across + along * along));
        b.a = static_cast<float>(plat::atan2_deg(along, across));
        b.vz = static_cast<float>(1.5 * vz);
        b.set_owner(self);
        b.set_owner(nullptr);
        return 0;
    }
    return 0;
}

int32_t t_player::hold_ball(int32_t dx, int32_t dz) {
    if (!ball || ball->owner.get() != this) return 0;
    ball->x = static_cast<float>(x + static_cast<double>(dx));
    ball->y = y;
    ball->z = static_cast<float>(z + static_cast<double>(dz));
    ball->v = v;
    ball->vz = vz;
    return 0;
}

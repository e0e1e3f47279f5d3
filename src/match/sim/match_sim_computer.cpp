// The computer's input: a stick direction and fire button 1 for a side no human plays, chosen
// afresh every display frame from the state of the match. No random numbers, no memory.
#include <cmath>

#include "core/common.h"
#include "core/input.h"
#include "core/lib_misc.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "model/t_team.h"
#include "platform/system.h"

namespace {

int32_t sign(int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The stick of a direction in degrees: each component is +-1 when its cosine or sine is at least
// 0.5 in size, taken in single precision (cos 120 is -0.4999999999999998 in double, -0.5 in
// single), so straight directions cover 60 degrees and diagonals 30.
void stick_along(t_input& in, double theta) {
    in.x0 = F2Int(static_cast<float>(plat::cos_deg(theta)));
    in.y0 = F2Int(static_cast<float>(plat::sin_deg(theta)));
}

void write(t_input& in, int32_t x, int32_t y, int32_t fire) {
    in.x0 = x;
    in.y0 = y;
    in.fire10 = fire;
    in.fire20 = 0;
}

double bearing(const t_player& from, double x, double y) {
    return plat::atan2_deg(y - static_cast<double>(from.y), x - static_cast<double>(from.x));
}

}  // namespace

int32_t computer(int32_t side) {
    if (side < 0 || side > 1 || !p[side] || !team[side] || !ball) return 0;
    t_input& in = *p[side];
    const t_team& t = *team[side];
    const int32_t event = match_status ? match_status->event : t_match_status::IN_GAME;

    // Before anybody has been found nearest to the ball (a replay steered in the walk-out) the
    // stick stays centred and fire released.
    if (!t.nearest_1 || (event == t_match_status::THROW_IN && !t.nearest_2)) {
        write(in, 0, 0, 0);
        return 0;
    }
    const t_player& n1 = *t.nearest_1;

    switch (event) {
        case t_match_status::THROW_IN:
            // From the thrower toward the side's second-nearest player.
            stick_along(in, bearing(n1, t.nearest_2->x, t.nearest_2->y));
            in.fire10 = 1;
            in.fire20 = 0;
            return 0;
        case t_match_status::GOAL_KICK:
            write(in, 0, -t.side, 1);
            return 0;
        case t_match_status::CORNER:
            write(in, -ball->side.x, -ball->side.y, 1);
            return 0;
        case t_match_status::GOAL:
            write(in, ball->side.x, -ball->side.y, 0);
            return 0;
        case t_match_status::GOALIE:
            write(in, 0, -ball->side.y, 1);
            return 0;
        default:
            break;
    }

    const t_player* owner = ball->owner.get();
    if (owner && owner->team && owner->team->index == side) {
        // With the ball: run at the goal the side attacks, drifting toward the middle of the
        // pitch; shoot in the last 261 px before the goal line, kick the ball away from the
        // goalkeeper's feet, pass to a team-mate within 11 degrees of the carrier's facing.
        const int32_t x = -sign(F2Int(static_cast<float>(ball->x / 77.0)));
        const int32_t depth = static_cast<int32_t>(static_cast<float>(-t.side * static_cast<double>(ball->y)));
        const bool fire = is_in(depth, 379, 640) || (t.controlled && t.controlled == player[side][1]) ||
                          std::abs(facing_player_angle(side)) < 12;
        write(in, x, -t.side, fire ? 1 : 0);
    } else if (owner && owner->team && owner->team->index == 1 - side) {
        // The other side has it: chase, pressing fire for a player to steer when there is none.
        stick_along(in, bearing(n1, ball->x, ball->y));
        in.fire10 = t.controlled ? 0 : 1;
        in.fire20 = 0;
    } else if (!owner) {
        // A free ball is chased along the bearing cut toward zero to a multiple of 20 degrees,
        // the bearing kept in single precision.
        const float theta = static_cast<float>(bearing(n1, ball->x, ball->y));
        const float cut = static_cast<float>(theta - std::fmod(theta, 20.0f));
        stick_along(in, cut);
        in.fire10 = t.controlled ? 0 : 1;
        in.fire20 = 0;
    }
    // An owner of neither side leaves the input as it was.
    return 0;
}

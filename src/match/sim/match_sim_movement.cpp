// Player movement toward targets, the kick-off targets, possession and the players sent onto
// the ball's path: the simulation functions of a match that move the twenty-two players.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>

#include "core/common.h"
#include "core/fsm/statemachine.h"
#include "core/input.h"
#include "core/lib_misc.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/view/match_view.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"
#include "platform/system.h"

namespace {

// Kick-off targets for match slots 1..11, as x then y, for a side defending the goal at
// negative y: first the kick-off set (two players at the centre spot), then the set that keeps
// every player 131 px or more from the centre spot.
constexpr int32_t starting_positions[2][11][2] = {
    {{0, -630},
     {-240, -180},
     {-120, -320},
     {120, -320},
     {240, -180},
     {-378, 0},
     {-100, -140},
     {100, -140},
     {212, 0},
     {-58, 0},
     {10, -10}},
    {{0, -630},
     {-240, -370},
     {-120, -480},
     {120, -480},
     {240, -370},
     {-320, -150},
     {-60, -240},
     {60, -240},
     {320, -150},
     {-100, -86},
     {100, -86}},
};

// What a player's direction costs in trigonometry, remembered per match slot: players keep a
// direction, and the offset to a target, for many ticks, and the same argument always gives
// the same result, so the remembered values are exactly those computed afresh.
struct direction_memo {
    uint32_t a_bits = 0xFFFFFFFFu;       // no direction remembered (a NaN's bits)
    double c = 0.0, s = 0.0;             // cos and sin of that direction
    int32_t dx = INT32_MIN, dy = 0;      // the offset to the target last walked along
    float walk_a = 0.0f;                 // and the direction it gave
    uint32_t sector_bits = 0xFFFFFFFFu;  // the direction whose sprite column is remembered
    int32_t sector = 0;
};
std::array<std::array<direction_memo, 33>, 2> memo;

uint32_t bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// The last match slot that plays or sits on the bench; slots end at 32.
int32_t last_match_slot() {
    const int32_t bench = match_settings ? match_settings->bench_size : 0;
    return std::clamp(11 + bench, 11, 32);
}

bool has_ball(const t_team* t) { return t && ball && ball->owner && ball->owner->team == t; }

// Sends a player onto the ball's line of travel, to the foot of the perpendicular from him.
void intercept(t_player& pl) {
    const double d = dist(pl.x, pl.y, ball->x, ball->y);
    const double t = plat::atan2_deg(static_cast<double>(pl.y) - ball->y, static_cast<double>(pl.x) - ball->x);
    const double q = plat::cos_deg(ball->a - t) * d;  // negative behind the ball
    if (d * d - q * q > 1.0) {
        pl.tx = static_cast<float>(ball->x + plat::cos_deg(ball->a) * q);
        pl.ty = static_cast<float>(ball->y + plat::sin_deg(ball->a) * q);
    } else {
        pl.tx = ball->x;
        pl.ty = ball->y;
    }
}

// The signed angle, truncated to whole degrees, from a direction a at (fx, fy) to a player.
int32_t deviation(const t_player& pl, double fx, double fy, double a) {
    const double to = plat::atan2_deg(static_cast<double>(pl.y) - fy, static_cast<double>(pl.x) - fx);
    return static_cast<int32_t>(fmod_small(to - a + 540.0, 360.0) - 180.0);
}

// The cosine of every whole angle 0..180 degrees.
const std::array<double, 181>& whole_degree_cosines() {
    static const std::array<double, 181> table = [] {
        std::array<double, 181> t{};
        for (size_t b = 0; b < t.size(); ++b) t[b] = plat::cos_deg(static_cast<double>(b));
        return t;
    }();
    return table;
}

// True when a player lies clearly wider than b whole degrees off the direction (ca, sa) = (cos a,
// sin a) seen from (fx, fy): the cosine of his angle off it, from the dot product, falls short of
// the cosine of b by more than 1e-9, millions of times what either side can be off by rounding.
// His deviation from a, as deviation() works it out, is then b or more, and the slower exact
// angle is not needed to know that he does not beat b. A player standing on (fx, fy) never passes.
bool clearly_wider(const t_player& pl, double fx, double fy, double ca, double sa, int32_t b) {
    if (b < 0 || b > 180) return false;  // a direction far outside a turn: the exact angle decides
    const double dx = static_cast<double>(pl.x) - fx, dy = static_cast<double>(pl.y) - fy;
    const double len = std::sqrt(dx * dx + dy * dy);
    return dx * ca + dy * sa < (whole_degree_cosines()[static_cast<size_t>(b)] - 1e-9) * len;
}

// The cosine and sine of the ball's direction, kept while the direction stays.
struct ball_direction_memo {
    uint32_t a_bits = 0xFFFFFFFFu;
    double c = 0.0, s = 0.0;
} ball_direction;

}  // namespace

int32_t update_players(int32_t clamp_to_pitch, int32_t keeper_brain) {
    int32_t moving = 0;
    const int32_t last = last_match_slot();
    for (int32_t i = 0; i < 2; ++i) {
        const t_team* t = team[i].get();
        const t_input* in = p[i].get();
        for (int32_t j = 1; j <= last; ++j) {
            const auto& slot = player[i][j];
            if (!slot) continue;  // a squad smaller than the bench leaves the slot empty
            t_player& pl = *slot;
            const int32_t dx = F2Int(pl.tx - pl.x), dy = F2Int(pl.ty - pl.y);
            bool by_brain = false;
            if (t && t->controlled == slot) {
                // The side's input drives him; he never holds a positioning phase open.
                if (in && in->fired == 1) {
                    pl.v = std::max(0.0f, pl.v - pl.ac);
                    pl.a = static_cast<float>(in->fire_angle);
                } else if (in && (in->x1 != 0 || in->y1 != 0)) {
                    pl.v = ball && ball->owner == slot ? static_cast<float>(pl.speed * 0.95) : pl.speed;
                    pl.a = static_cast<float>(plat::atan2_deg(in->y1, in->x1));
                } else {
                    pl.v = 0.0f;
                }
            } else if (j == 1 && keeper_brain == 1) {
                if (pl.brain) pl.brain->think();
                // A slot-1 player whom no state moves (no state active, or standing in
                // state_stand_run like an outfield player put in goal) stands: a speed kept from
                // before would carry him on for ever and hold every positioning phase open.
                State* active = pl.brain ? pl.brain->active_state.get() : nullptr;
                static const std::u16string stand_run = u"state_stand_run";
                if (!active || active->check_name(stand_run)) pl.v = 0.0f;
                by_brain = true;
                if (pl.v > 0.0f) moving = 1;
            } else if (dx != 0 || dy != 0) {
                // Squared in 64 bits: a target far off the pitch must not overflow.
                const int64_t d2 = int64_t{dx} * dx + int64_t{dy} * dy;
                pl.v = d2 > 16 ? static_cast<float>(0.85 * pl.speed) : static_cast<float>(0.25 * pl.speed);
                direction_memo& m = memo[i][j];
                if (m.dx != dx || m.dy != dy) {
                    m.dx = dx;
                    m.dy = dy;
                    m.walk_a = static_cast<float>(fmod_small(plat::atan2_deg(dy, dx) + 360.0, 360.0));
                }
                pl.a = m.walk_a;
                moving = 1;
            } else {
                // Arrived: stands and faces the ball. A seated substitute shows the first column
                // whatever his direction, and nothing else reads it: it is not worked out for him.
                pl.v = 0.0f;
                if (ball && pl.status != STATUS_BENCH)
                    pl.a = static_cast<float>(
                        plat::atan2_deg(static_cast<double>(ball->y) - pl.y, static_cast<double>(ball->x) - pl.x));
            }

            // A standing player keeps his place (and the trigonometry is spared: a bench sits).
            pl.y_step0 = pl.y;
            if (pl.v != 0.0f) {
                direction_memo& m = memo[i][j];
                if (m.a_bits != bits(pl.a)) {
                    m.a_bits = bits(pl.a);
                    m.c = plat::cos_deg(pl.a);
                    m.s = plat::sin_deg(pl.a);
                }
                pl.x = static_cast<float>(pl.x + m.c * pl.v / 480.0);
                pl.y = static_cast<float>(pl.y + m.s * pl.v / 480.0);
            }
            pl.z = static_cast<float>(pl.z + pl.vz / 480.0);
            if (pl.z > 0.0f) pl.vz = static_cast<float>(pl.vz - 0.8125);  // 390 px/s²
            if (pl.z < 0.0f) {
                pl.z = 0.0f;
                pl.vz = 0.0f;
            }

            // A substituted player who has walked off waits outside the pitch picture.
            if (pl.status == STATUS_SUBSTITUTED && pl.v == 0.0f) {
                pl.x = -946.0f;
                pl.tx = -946.0f;
            }

            // The goalkeeper's states animate him themselves.
            if (!by_brain) {
                if (pl.status != STATUS_BENCH || pl.v > 0.0f) {
                    // The 45-degree sector of a; kept in 0..7 also for a direction below -360.
                    direction_memo& m = memo[i][j];
                    if (m.sector_bits != bits(pl.a)) {
                        m.sector_bits = bits(pl.a);
                        const int32_t sector =
                            F2Int(static_cast<float>(fmod_small(static_cast<double>(pl.a) + 360.0, 360.0) / 45.0)) % 8;
                        m.sector = (sector + 8) % 8;
                    }
                    pl.fmx = static_cast<float>(m.sector);
                    // The running phase passes -1 .. 3, shown as rows 1, 0, 1, 2.
                    if (pl.v > 0.0f)
                        pl.fmy = static_cast<float>(fmod_small(pl.fmy + 1.0 + 0.16 * pl.v / 1000.0, 4.0) - 1.0);
                    else
                        pl.fmy = 1.0f;
                } else {
                    pl.fmx = 0.0f;
                    pl.fmy = 1.0f;
                }
            }

            if (clamp_to_pitch == 1 && pl.status != STATUS_SUBSTITUTED) {
                pl.x = std::clamp(pl.x, -560.0f, 560.0f);
                // Between the posts a player may step 5 px into the goal, beside them he stops
                // on the goal line, further out he may go 50 px behind it.
                const int32_t w = static_cast<int32_t>(std::fabs(pl.x));
                const float lim = w < 65 ? 645.0f : (w <= 77 ? 640.0f : 690.0f);
                pl.y = std::clamp(pl.y, -lim, lim);
            }
        }
    }
    return moving;
}

int32_t set_starting_positions(int32_t first_set_team) {
    const int32_t first = first_set_team != 0 ? 1 : 0;
    for (int32_t set = 0; set < 2; ++set) {
        const int32_t i = set == 0 ? first : 1 - first;
        if (!team[i]) continue;
        const int32_t flip = -team[i]->side;
        for (int32_t j = 1; j <= 11; ++j) {
            if (!player[i][j]) continue;
            player[i][j]->tx = static_cast<float>(starting_positions[set][j - 1][0] * flip);
            player[i][j]->ty = static_cast<float>(starting_positions[set][j - 1][1] * flip);
        }
    }
    return 0;
}

int32_t update_poss(int32_t i) {
    t_team* t = team[i].get();
    if (!t || !ball) return 0;
    const auto n = t->nearest_1;
    const t_input* in = p[i].get();

    // Losing the ball: it got away from its owner, or rose too high.
    if (has_ball(t)) {
        if (dist(ball->owner->x, ball->owner->y, ball->x, ball->y) > 10.0f) ball->set_owner(nullptr);
        if (ball->z > 26.0f) ball->set_owner(nullptr);
    }

    // Taking the ball: coming within 8 px of a low ball is the whole of a tackle. But a human's
    // player the ball was just taken from cannot win it straight back from its new owner while
    // that one runs with it, until he has got more than 8 px from it: standing still in the way of
    // the runner, he would otherwise take it back in every other tick for ever, and the match
    // would stand while its clock ran. (A computer's player runs on after a tackle, so the swaps
    // between two computer players end by themselves.)
    if (ball->beaten && dist(ball->beaten->x, ball->beaten->y, ball->x, ball->y) > 8.0f) ball->beaten.reset();
    const bool held_by_other = ball->owner && ball->owner->team != t;
    const bool beaten = held_by_other && n == ball->beaten && ball->owner->v > 0.0f;
    if (t->controlled && !has_ball(t) && in && in->fire_time == 0 && n && dist(n->x, n->y, ball->x, ball->y) <= 8.0f &&
        ball->z < 22.0f && !beaten) {
        const bool from_human = held_by_other && ball->owner->team && ball->owner->team->control == CONTROL_PLAYER;
        ball->beaten = from_human ? ball->owner : nullptr;
        ball->set_owner(n);
        t->controlled = n;
        // 4 px ahead of him along his sprite direction.
        ball->x = static_cast<float>(n->x + 4.0 * plat::cos_deg(45.0 * n->fmx));
        ball->y = static_cast<float>(n->y + 4.0 * plat::sin_deg(45.0 * n->fmx));
        ball->v = n->v;
        ball->a = n->a;
        // The ball is brought to the ground; a vertical speed up to what his ball control cushions
        // dies at once, a faster one leaves a small hop off the foot (at most 60 px/s, under
        // 5 px high) that the owner keeps.
        const double cushion = 70.0 + 30.0 * (n->bc & 7) + ((n->bc & 8) != 0 ? 240.0 : 0.0);
        const double come_in = std::fabs(static_cast<double>(ball->vz));
        ball->z = 0.0f;
        ball->vz = come_in <= cushion ? 0.0f : static_cast<float>(std::min(60.0, (come_in - cushion) * 0.25));
        ball->s = 0.0f;
    }

    // Control follows the ball to the nearest player, unless fire 1 is held.
    if (!has_ball(t) && in && in->fire11 == 0 && n && dist(n->x, n->y, ball->x, ball->y) <= 7.0f)
        t->controlled = nearest_for_control(i);
    // The computer never runs its goalkeeper after a ball he no longer has (a clearance, a lost
    // ball): his own states take him back into his goal.
    if (t->control != CONTROL_PLAYER && t->controlled && t->controlled == player[i][1] && ball->owner != t->controlled)
        t->controlled = nearest_for_control(i);
    return 0;
}

std::shared_ptr<t_player> nearest_for_control(int32_t i) {
    const t_team* t = team[i].get();
    if (!t) return nullptr;
    if (t->control != CONTROL_PLAYER && t->nearest_1 && t->nearest_1 == player[i][1] &&
        !(ball && ball->owner == t->nearest_1))
        return t->nearest_2;
    return t->nearest_1;
}

void switch_control(int32_t i) {
    t_team* t = team[i].get();
    const t_input* in = p[i].get();
    if (!t || !in || !ball) return;
    if (!has_ball(t) && in->fire11 != 0 && in->fired == 0) t->controlled = nearest_for_control(i);
    if (t->controlled &&
        out_of_screen(static_cast<int32_t>(t->controlled->x), static_cast<int32_t>(t->controlled->y))) {
        const bool own_touch = ball->owner_last && ball->owner_last->team == t;
        if (!(t->nearest_1 == player[i][1] && !own_touch)) t->controlled = nearest_for_control(i);
    }
}

int32_t settle_possession(int32_t tick) {
    const int32_t first = tick % 2;
    update_poss(first);
    update_poss(1 - first);
    return 0;
}

int32_t facing_player(int32_t i) {
    if (!ball || ball->v == 0.0f) return 0;
    const t_team* t = team[i].get();
    const t_player* n = t ? t->nearest_1.get() : nullptr;
    int32_t best = n == player[i][1].get() ? 2 : 1;
    if (!player[i][best]) return 0;
    int32_t best_dev = deviation(*player[i][best], ball->x, ball->y, ball->a);
    if (ball_direction.a_bits != bits(ball->a)) {
        ball_direction.a_bits = bits(ball->a);
        ball_direction.c = plat::cos_deg(ball->a);
        ball_direction.s = plat::sin_deg(ball->a);
    }
    for (int32_t j = 2; j <= 11; ++j) {
        // Nobody beats a player right in line; the first counted is not counted again.
        if (best_dev == 0) break;
        const auto& pl = player[i][j];
        if (!pl || pl.get() == n || j == best) continue;
        // Only somebody nearer in line than the best so far can take his place.
        if (clearly_wider(*pl, ball->x, ball->y, ball_direction.c, ball_direction.s, std::abs(best_dev))) continue;
        const int32_t dev = deviation(*pl, ball->x, ball->y, ball->a);
        if (std::abs(dev) < std::abs(best_dev)) {
            best = j;
            best_dev = dev;
        }
    }
    return best;
}

int32_t facing_player_angle(int32_t i) {
    const t_team* t = team[i].get();
    const t_player* n = t ? t->nearest_1.get() : nullptr;
    // Without a nearest player nobody is in line: the widest angle turns no pass.
    if (!n) return -180;
    int32_t first = n == player[i][1].get() ? 2 : 1;
    if (!player[i][first]) return -180;
    int32_t best_dev = deviation(*player[i][first], n->x, n->y, n->a);
    for (int32_t j = 2; j <= 11; ++j) {
        const auto& pl = player[i][j];
        if (!pl || pl.get() == n) continue;
        const int32_t dev = deviation(*pl, n->x, n->y, n->a);
        if (std::abs(dev) < std::abs(best_dev)) best_dev = dev;
    }
    return best_dev;
}

int32_t near_players() {
    if (!ball) return 0;
    for (int32_t i = 0; i < 2; ++i) {
        const t_team* t = team[i].get();
        if (!t || has_ball(t)) continue;
        if (t->nearest_1 && t->nearest_1 != player[i][1]) intercept(*t->nearest_1);
        const int32_t r = facing_player(i);
        if (r != 0 && player[i][r] && player[i][r]->pt != ROLE_G) intercept(*player[i][r]);
    }
    return 0;
}

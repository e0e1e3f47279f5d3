// Simulated scores and scorers, and the fixture rating that sets how full the stands are.
#include "model/lib_results.h"

#include <algorithm>
#include <cmath>

#include "core/lib_misc.h"
#include "model/data_goals_probability.h"
#include "model/t_cup.h"
#include "model/t_match.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/system.h"

namespace {

// Role codes of the line-up.
constexpr int32_t kRoleRightWing = 4;
constexpr int32_t kRoleLeftWing = 5;
constexpr int32_t kRoleMidfield = 6;
constexpr int32_t kRoleAttacker = 7;

// A skill's level: the star (8) is not counted.
int32_t level(int32_t skill) { return skill_level(skill); }

// Calls f for each player of the starting eleven (all players when fewer than eleven).
template <class F>
void for_each_starter(const t_team& team, F f) {
    int32_t n = 0;
    for (const auto& p : team.players) {
        if (n++ == 11) break;
        f(*p);
    }
}

int32_t scorer_weight(const t_player& p) {
    int32_t w = level(p.he) + level(p.sh) + level(p.fi);
    if (p.pt == kRoleRightWing || p.pt == kRoleLeftWing) w += 10;
    if (p.pt == kRoleMidfield) w += 5;
    if (p.pt == kRoleAttacker) w += 30;
    return w;
}

}  // namespace

int32_t offense(const t_team& team) {
    int32_t sum = 0;
    for_each_starter(team, [&](const t_player& p) {
        if (p.pt >= kRoleRightWing && p.pt <= kRoleAttacker)
            sum += level(p.he) + level(p.fi) + level(p.sp) + level(p.sh) + level(p.bc);
    });
    return sum;
}

int32_t defense(const t_team& team) {
    int32_t sum = 0;
    for_each_starter(team, [&](const t_player& p) {
        if ((p.pt >= 0 && p.pt <= 3) || p.pt == kRoleMidfield)
            sum += level(p.ta) + level(p.he) + level(p.pa) + level(p.sp) + level(p.bc);
    });
    return sum;
}

int32_t generate_score(const t_team& a, const t_team& b, int32_t extra_time) {
    // Row position: each 60 points of difference is one row, a difference of 0 is row 5.
    float x = static_cast<float>((offense(a) - defense(b) + 300) / 60.0);
    // Editor-made teams can differ by up to 385 points; the table stops at 300 either way.
    x = std::clamp(x, 0.0f, 10.0f);
    int32_t lo = static_cast<int32_t>(std::floor(x));
    int32_t hi = static_cast<int32_t>(std::ceil(x));
    double f = static_cast<double>(x) - lo;
    auto& work = goals_probability[11];
    int32_t sum = 0;
    for (int32_t g = 0; g < 6; ++g) {
        double cell = goals_probability[lo][g] + (goals_probability[hi][g] - goals_probability[lo][g]) * f;
        work[g] = F2Int(static_cast<float>(cell));
        sum += work[g];
    }
    // The last cell takes up the rounding of the others so the row sums to 1000.
    work[6] = 1000 - sum;

    int32_t r = plat::rnd_int(1, 1000);
    int32_t k = 0;
    int32_t running = work[0];
    while (running < r && k < 6) running += work[++k];
    return extra_time != 0 ? k / 3 : k;
}

int32_t generate_scorers(t_team& team, int32_t n) {
    int32_t total = 0;
    for_each_starter(team, [&](const t_player& p) { total += scorer_weight(p); });
    // Eleven without a scoring weight at all: nobody can be drawn, so no scorer is credited.
    if (total <= 0) return 0;
    for (int32_t goal = 0; goal < n; ++goal) {
        int32_t r = plat::rnd_int(1, total);
        int32_t remainder = total;
        int32_t i = 0;
        for (const auto& p : team.players) {
            if (i++ == 11) break;
            remainder -= scorer_weight(*p);
            if (remainder < r) {
                p->goals += 1;
                break;
            }
        }
    }
    return 0;
}

float rank_team(const t_team& team) {
    float sum = 0.0f;
    for_each_starter(team, [&](const t_player& p) { sum += static_cast<float>(p.price) / 5.0f; });
    return sum / 11.0f;  // always by eleven, however many players were summed
}

double rank_match(const t_team& a, const t_team& b) {
    return std::floor(static_cast<double>(rank_team(a)) / 3.0 + 2.0 * (static_cast<double>(rank_team(b)) / 3.0));
}

int32_t settle_by_penalties(t_cup& cup) {
    const auto m = cup.get_match();
    if (m->result.size() != 2) return 0;
    const int32_t round_index = std::clamp(cup.current_round, 0, static_cast<int32_t>(cup.round.size()) - 1);
    const t_round& r = cup.round[round_index];
    const bool level_replay_with_penalties =
        cup.current_leg >= r.legs && r.penalties == 1 && m->result[0] == m->result[1] && !m->qualified;
    if (!level_replay_with_penalties && cup.play_penalties() != 1) return 0;
    int32_t home_kicks = 0, away_kicks = 0;
    do {
        home_kicks = plat::rnd_int(0, 5);
        away_kicks = plat::rnd_int(0, 5);
    } while (home_kicks == away_kicks);
    cup.set_result(home_kicks, away_kicks, 2);
    return 1;
}

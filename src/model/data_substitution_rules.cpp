// The two fallback roles tried when no player of an incoming substitute's own role is on the pitch.
#include "model/data_substitution_rules.h"

const std::array<std::array<int32_t, 2>, 8> substitution_rules = {{
    {0, 0},  // G: only a goalkeeper
    {2, 3},  // RB: LB, then D
    {1, 3},  // LB: RB, then D
    {1, 2},  // D: RB, then LB
    {5, 6},  // RW: LW, then M
    {4, 6},  // LW: RW, then M
    {4, 5},  // M: RW, then LW
    {4, 5},  // A: RW, then LW
}};

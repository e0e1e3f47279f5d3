// For each preset formation, the line-up slot listed at each formation position.
#include "model/data_tactics_order.h"

namespace {

// Each row reorders the starting slots 0 to 10, each slot once; every row begins with slot 0, so
// the goalkeeper stays first.
constexpr int32_t starters[12][11] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},  // 4-4-2
    {0, 1, 2, 3, 6, 4, 5, 7, 9, 8, 10},  // 5-4-1
    {0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10},  // 4-5-1
    {0, 1, 2, 3, 6, 4, 5, 7, 8, 9, 10},  // 5-3-2
    {0, 1, 2, 4, 5, 3, 6, 7, 8, 9, 10},  // 3-5-2
    {0, 1, 2, 3, 4, 5, 6, 8, 7, 9, 10},  // 4-3-3
    {0, 1, 2, 3, 4, 6, 7, 5, 9, 10, 8},  // 4-2-4
    {0, 1, 2, 4, 5, 3, 6, 8, 7, 9, 10},  // 3-4-3
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},  // sweeper
    {0, 1, 2, 3, 6, 4, 7, 9, 5, 10, 8},  // 5-2-3
    {0, 1, 2, 4, 3, 6, 5, 7, 9, 10, 8},  // attack
    {0, 5, 1, 2, 3, 4, 8, 6, 7, 9, 10},  // defend
};

constexpr std::array<std::array<int32_t, 32>, 12> build() {
    std::array<std::array<int32_t, 32>, 12> t{};
    // Positions past ten map to themselves: for row 3, t[3][4] = starters[3][4] = 6, while
    // t[3][20] = 20.
    for (int b = 0; b < 12; ++b)
        for (int r = 0; r < 32; ++r) t[b][r] = r < 11 ? starters[b][r] : r;
    return t;
}

}  // namespace

// Filled from a constant expression, so the table is complete before any dynamic initialization
// runs.
const std::array<std::array<int32_t, 32>, 12> tactics_order = build();

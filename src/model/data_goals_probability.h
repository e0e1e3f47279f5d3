// Per-mille chances of scoring 0 to 6 goals in a simulated match.
#pragma once

#include <array>
#include <cstdint>

// Rows 0..10: the chance in per mille of exactly 0..6 goals, from a side far weaker than its
// opponent (row 0) to one far stronger (row 10); each sums to 1000. Row 11 is the working row
// that every simulated score writes its interpolated chances into.
extern std::array<std::array<int32_t, 7>, 12> goals_probability;

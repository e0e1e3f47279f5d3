// Where the tactics board draws each of the eleven starters, per formation.
#pragma once

#include <array>
#include <cstdint>

// board_tactics[formation][slot] = {board column, board line}: the column -2 to 2 picks one of
// five places across (+2 near the board's left edge, -2 near its right edge), the line 0 to 8
// counts from the team's own end (0 the goalkeeper, 8 the forwards). Rows 12 to 17 repeat row 0.
extern const std::array<std::array<std::array<int32_t, 2>, 11>, 18> board_tactics;

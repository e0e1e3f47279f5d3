// For each preset formation, the line-up slot listed at each formation position.
#pragma once

#include <array>
#include <cstdint>

// tactics_order[based_on][position]: positions 0 to 10 list the starting eleven in the
// formation's order (position 0 is always the goalkeeper, slot 0); positions 11 to 31 hold
// their own number, so the bench and reserves keep the order of the player list.
extern const std::array<std::array<int32_t, 32>, 12> tactics_order;

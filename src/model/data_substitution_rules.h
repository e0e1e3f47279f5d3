// The two fallback roles tried when no player of an incoming substitute's own role is on the pitch.
#pragma once

#include <array>
#include <cstdint>

// substitution_rules[role] = {first fallback, second fallback}, roles 0 G .. 7 A.
extern const std::array<std::array<int32_t, 2>, 8> substitution_rules;

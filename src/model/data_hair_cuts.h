// The hair-cut codes: the code names the hair and face pictures and is what team files store.
#pragma once

#include <array>
#include <cstdint>

// Entry i is the code of hair-cut index i (a player's ht). Code 201 is the shaved head.
extern const std::array<int32_t, 42> hair_cut;

// The first index whose code is this one; 0 (code 101) for a code the table lacks.
int32_t hair_type(int32_t code);

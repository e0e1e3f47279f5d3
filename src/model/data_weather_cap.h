// The strongest weather each pitch type allows.
#pragma once

#include <array>
#include <cstdint>

// The strongest weather intensity each pitch type (rows 0..8) allows for each effect
// (columns wind, rain, snow, fog). There is no row for RANDOM: resolve the pitch first.
extern const std::array<std::array<int32_t, 4>, 9> weather_cap;

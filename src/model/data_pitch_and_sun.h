// How likely each pitch type is in each month of a season.
#pragma once

#include <array>
#include <cstdint>

// Chance in percent of each pitch type (columns 0..8) in each month (rows 0..11); every row
// sums to 100 over those columns. Column 9 is a tenth value per month that nothing reads.
extern const std::array<std::array<int32_t, 10>, 12> pitch_and_sun;

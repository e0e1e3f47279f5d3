// Which shades a shaved head takes: they depend on both the hair colour and the skin.
#pragma once

#include <array>
#include <cstdint>

// Row = hair colour (hc, 0..8), column = skin (sk, 0..9), entry = row of shaved_color.
extern const std::array<std::array<int32_t, 10>, 9> shaved_table;

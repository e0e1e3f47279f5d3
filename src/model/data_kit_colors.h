// The 23 kit colours in four shades each and the template shades of the kit art.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int32_t KIT_COLORS = 23;

// Row = kit colour index 0..22, column = shade 0 (lightest) to 3 (darkest); packed 0xRRGGBB.
extern const std::array<std::array<int32_t, 4>, KIT_COLORS> kit_color;

// The placeholder shades the kit art is drawn in. Row = kit part (0 shirt 1, 1 shirt 2,
// 2 shorts, 3 socks), column = shade 0..3 in the order of kit_color. No kit colour equals one.
extern const std::array<std::array<int32_t, 4>, 4> kit_template;

// The fixed table of shaved-head shades.
#include "model/data_shaved_colors.h"

// Rows 1 to 6 are the only ones shaved_table entries name; row 0 is all zero and never looked up.
const std::array<std::array<int32_t, 2>, 7> shaved_color = {{
    {0x000000, 0x000000},  // 0
    {0xA1785F, 0x7D5D4A},  // 1
    {0xBFC768, 0x999F54},  // 2
    {0xC79341, 0x94713B},  // 3
    {0xD6BE97, 0xAB997C},  // 4
    {0x916847, 0x765331},  // 5
    {0x423225, 0x312418},  // 6
}};

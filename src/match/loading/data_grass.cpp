// The pitch surface table.
#include "match/loading/data_grass.h"

const std::array<t_grass_row, 9> grass_table{{
    {0x58584C, 0x3C3C34, 4, 70},   // frozen
    {0x5C3800, 0x442C00, 12, 55},  // muddy
    {0x486C00, 0x3C5800, 6, 60},   // wet
    {0x3C5800, 0x2C4400, 10, 60},  // soft
    {0x486C00, 0x3C5800, 8, 65},   // normal
    {0x486C00, 0x3C5800, 6, 65},   // dry
    {0x684C00, 0x463C00, 6, 70},   // hard
    {0x58584C, 0x3C3C34, 4, 70},   // snowed
    {0x3C5800, 0x2C4400, 10, 60},  // white
}};

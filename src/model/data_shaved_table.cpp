// The fixed table from hair colour and skin to the shaved-head shades.
#include "model/data_shaved_table.h"

const std::array<std::array<int32_t, 10>, 9> shaved_table = {{
    {1, 6, 1, 1, 1, 5, 1, 1, 1, 1},  // hc 0
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2},  // hc 1
    {5, 6, 5, 5, 5, 6, 5, 5, 5, 5},  // hc 2
    {3, 6, 3, 3, 1, 5, 3, 3, 3, 3},  // hc 3
    {2, 6, 2, 2, 2, 5, 2, 2, 2, 2},  // hc 4
    {1, 6, 1, 1, 1, 5, 1, 1, 1, 1},  // hc 5
    {4, 1, 4, 4, 4, 1, 4, 4, 4, 4},  // hc 6
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2},  // hc 7
    {5, 6, 5, 5, 5, 6, 5, 5, 5, 5},  // hc 8
}};

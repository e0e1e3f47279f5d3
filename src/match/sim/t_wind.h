// The wind of a match (global `wind`).
#pragma once

#include <cstdint>

class t_wind {
public:
    int32_t speed = 0;  // 0 to 2: the weather intensity when the weather is wind, else 0
    int32_t dir = 0;    // 0 to 7: blowing toward 45 x dir degrees (0 along +x, 90 along +y)
};

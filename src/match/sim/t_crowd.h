// One member of the stadium crowd.
#pragma once

#include <cstdint>

class t_crowd {
public:
    int32_t x = 0;  // place in pitch-picture pixels (drawn at pitch x - 846, y - 918)
    int32_t y = 0;
    int32_t typ = 0;   // crowd picture 0 to 4
    int32_t rank = 0;  // drawn while rank <= crowd_limit
};

// The weather cap per pitch type.
#include "model/data_weather_cap.h"

const std::array<std::array<int32_t, 4>, 9> weather_cap = {{
    //  wind rain snow fog
    {{2, 0, 1, 0}},  // FROZEN
    {{2, 2, 0, 2}},  // MUDDY
    {{2, 2, 0, 2}},  // WET
    {{2, 1, 0, 2}},  // SOFT
    {{2, 0, 0, 2}},  // NORMAL
    {{2, 0, 0, 0}},  // DRY
    {{2, 0, 0, 2}},  // HARD
    {{2, 0, 2, 2}},  // SNOWED
    {{2, 0, 2, 2}},  // WHITE
}};

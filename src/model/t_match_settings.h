// The conditions of the coming match.
#pragma once

#include <cstdint>

// Filled by the match presentation screen (time, sky, pitch, weather) and by match loading
// (the rest, and the RANDOM codes resolved); read throughout the match.
class t_match_settings {
public:
    int32_t sound_vol = 0;          // 0..10; channel volume = 0.1 x value
    int32_t commentary = 0;         // 1 spoken commentary on
    int32_t auto_replay = 0;        // 1 automatic replay after a goal
    int32_t time = 0;               // 0 DAY, 1 NIGHT, 2 RANDOM
    int32_t sky = 0;                // 0 clear, 1 cloudy
    int32_t pitch_type = 0;         // 0 FROZEN .. 8 WHITE, 9 RANDOM
    int32_t weather_effect = 0;     // 0 wind, 1 rain, 2 snow, 3 fog, 4 RANDOM
    int32_t weather_intensity = 0;  // 0 none, 1 light, 2 strong
    int32_t substitutions = 0;      // substitutions each side may make
    int32_t bench_size = 0;         // players on each bench, 2..5
};

// The global match_settings (core/common.h) holds one for the whole run, made at start-up.

// The match keys as they were at the end of the previous frame, so each acts once per press.
#pragma once

#include <cstdint>

class t_function_key {
public:
    int32_t pause = 0;          // P
    int32_t record_action = 0;  // Space
    int32_t sound_fx_up = 0;    // F6
    int32_t sound_fx_down = 0;  // F5
    int32_t commentary = 0;     // F8
    int32_t crowd_chants = 0;   // F10
    int32_t auto_replay = 0;    // F12
};

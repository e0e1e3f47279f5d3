// What the bench screens of a match share (global `bench_status`).
#pragma once

#include <cstdint>

class t_bench_status {
public:
    int32_t team = 0;      // side 0 or 1 whose bench is open
    int32_t target_x = 0;  // pitch pixels the camera travels to when the bench opens
    int32_t target_y = 0;
    int32_t old_target_x = 0;  // pitch pixels of the screen centre when the bench was entered
    int32_t old_target_y = 0;
    int32_t selected_pos = 0;  // row under the cursor of the bench screens
    int32_t for_subs = 0;      // match slot 12.. of the bench player chosen to come on; 0 none
};

// One queued game action: set mode, fade in or out, call a mode or return from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class t_game_action {
public:
    int32_t typ = 0;    // action code: 1 set mode, 2 fade in, 3 fade out, 6 call, 7 return
    int32_t mode = 0;   // game mode number for codes 1 and 6, else 0
    int32_t timer = 0;  // frames left: 31 while a fade runs, else 0

    // "Type: " + typ + TAB + "Mode: " + mode.
    std::string ToString() const;
    void set_type(int32_t typ, int32_t mode);
    // Counts the timer down to 0.
    void update();
};

using t_game_action_ptr = std::shared_ptr<t_game_action>;

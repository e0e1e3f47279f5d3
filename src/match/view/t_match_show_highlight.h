// The highlights show (game mode 68): each stored highlight of the match written back into the
// history ring and played with the ordinary match frame, oldest first, then back to the end
// screen. R switches slow motion; Esc or fire 1 leaves early.
#pragma once

#include <cstdint>

#include "match/view/t_match_mode.h"

class t_match_show_highlight : public t_match_mode {
public:
    // Decodes highlight current_highlight into the ring from frame0 on and says so on standard
    // output: "current highlight: n, offset = o".
    t_match_show_highlight();

    void update() override;
    // Back to a new end screen, with fades.
    virtual int32_t quit();

    int32_t position = 0;  // ticks played since frame0, 0 to 3072 in steps of 6
    int32_t key_slow = 0;  // R held in the previous frame
    int32_t slow_motion = 0;
};

// Game mode 67: the end screen. The final picture stands with the statistics; H shows the
// stored highlights, and fire 1, Esc or 20 seconds leave the match.
#pragma once

#include "match/phases/t_match_phase.h"

class t_match_end : public t_match_phase {
public:
    t_match_end();
    void update() override;

    int32_t timer = 0;  // ticks since this end screen began (the ring's differences stop at 3071)
};

// The end screen leaves the match once its timer exceeds this many ticks (20 s).
inline constexpr int32_t END_SCREEN_TICKS = 9600;

// Game mode 63, the tactics panel: the eighteen tactics slots; fire 1 makes the highlighted one
// the side's tactics from now on (kept by the team after the match); every way out leads back
// to the BENCH panel.
#pragma once

#include "match/phases/t_match_bench.h"

class t_match_bench_tactics : public t_match_bench {
public:
    t_match_bench_tactics();
    void update() override;
    void render() override;
    virtual void draw_tactics_switch();

    int32_t selected_tactics = 0;  // the highlighted slot, 0 to 17
};

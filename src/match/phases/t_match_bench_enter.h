// Game mode 60: the camera pans from the play to the bench of the side that called it; once
// there the coach stands up and the substitutions panel opens. Esc on the way goes straight back.
#pragma once

#include "match/phases/t_match_bench.h"

class t_match_bench_enter : public t_match_bench {
public:
    t_match_bench_enter();
    void update() override;
};

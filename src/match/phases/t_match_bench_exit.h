// Game mode 64: the coach sits down and the camera pans back to where the view was when the
// bench was called; then the phase the bench covered comes back in front as it was.
#pragma once

#include "match/phases/t_match_bench.h"

class t_match_bench_exit : public t_match_bench {
public:
    t_match_bench_exit();
    void update() override;
};

// A plain bench for modes 60 to 64 until the bench exists: called over a phase by fire 2 of a
// human side, it clears both sides' input and hands straight back once that fire 2 is released.
#pragma once

#include "match/phases/t_match_phase.h"

class t_match_bench_stand_in : public t_match_phase {
public:
    t_match_bench_stand_in();
    void update() override;
};

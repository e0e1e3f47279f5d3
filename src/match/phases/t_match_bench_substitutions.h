// Game mode 61, the BENCH panel: the side's bench places; the highlighted bench player warms up,
// fire 1 calls him on (the formation panel then names the player he replaces) or, on the title
// row, opens the formation panel; left, right or Esc close the bench.
#pragma once

#include "match/phases/t_match_bench.h"

class t_match_bench_substitutions : public t_match_bench {
public:
    t_match_bench_substitutions();
    void update() override;
    void render() override;
    virtual void draw_bench_players();

    int32_t bench_size = 0;  // bench places of the match
};

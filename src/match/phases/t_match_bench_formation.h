// Game mode 62, the FORMATION panel: the eleven on the pitch in the formation order of the side's
// tactics. Fire 1 marks a row and, on a second row, exchanges the two players' places; with a
// substitute called it takes the row's player off for him. The title row leads to the tactics.
#pragma once

#include "match/phases/t_match_bench.h"

class t_match_bench_formation : public t_match_bench {
public:
    t_match_bench_formation();
    void update() override;
    void render() override;
    virtual void draw_formation();

    // The match slot of formation row r (1 to 11) of side t under its current tactics.
    static int32_t row_slot(int32_t t, int32_t r);

    int32_t for_swap = 0;  // the row marked for an exchange, 1 to 11; 0 none

private:
    // The called substitute goes back to his seat, uncounted.
    void send_back();
};

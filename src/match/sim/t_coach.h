// A coach on the bench beside the pitch (global `coach` [2], one per side), with the small
// animation the bench screens drive.
#pragma once

#include <cstdint>

#include "model/t_sprite.h"

class t_coach : public t_sprite {
public:
    // Statuses: 0 seated, 1 standing, 2 warming a player up, 3 a tactics or formation change,
    // 4 a substitution.
    int32_t status = 0;
    int32_t old_status = 0;  // declared, always 0
    int32_t fmx = 0;         // column of the 29 x 29 cell drawn
    int32_t fmy = 0;         // row of the cell drawn (always 0)
    int32_t timer = 0;       // ticks left in statuses 2, 3 and 4

    // Draws the cell (fmx, fmy) with its top-left corner at (x - 13, y - 25); i is not used.
    int32_t draw(int32_t i) override;
    // One tick of the animation.
    virtual int32_t update();
};

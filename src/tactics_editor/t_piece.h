// A piece of the tactics board: a button standing on one square of a grid laid over the board
// picture, stepped square by square by the cursor keys while it is in move mode (entry mode).
#pragma once

#include <cstdint>

#include "core/t_vec2d.h"
#include "core/widgets/t_button.h"

class t_piece : public t_button {
public:
    // Move mode: the cursor keys step the piece and mark it changed, so that its "on_update"
    // bindings turn the new square into a zone or a target.
    void update() override;
    // A filled disc under the piece: pulsing grey while selected, yellow while in move mode.
    void draw_animated_border() override;

    // The square is stored as given (no clamping); the position follows it.
    virtual void set_square(int32_t sx, int32_t sy);
    virtual void set_grid_geometry(int32_t gx, int32_t gy, int32_t gw, int32_t gh);
    virtual void set_ranges(int32_t x_min, int32_t x_max, int32_t y_min, int32_t y_max);
    // Top-left corner from the square: grid origin + square x grid size / range width, truncated.
    virtual void update_position();

    // The grey of the selection disc at a millisecond clock value: 200 down to 36 and back in 410 ms.
    static int32_t marker_grey(int32_t millis);

    int32_t key_wait = 0;                            // frames before a cursor key is taken again
    t_vec2d square;                                  // column (x) and row (y) the piece stands on
    int32_t grid_x = 0, grid_y = 0;                  // corner of the piece on square (0, 0), menu pixels
    int32_t grid_w = 0, grid_h = 0;                  // pixels from the first to the last column and row
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // squares the keys may reach, inclusive
};

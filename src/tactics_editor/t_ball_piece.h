// The ball piece of the tactics board: chooses the ball zone shown, or the destination of a
// zone copy.
#pragma once

#include "tactics_editor/t_piece.h"

class t_ball_piece : public t_piece {
public:
    // The shadow cell (32, 0) and the ball cell (0, 0), 8 x 8 pixels each, over the piece's middle.
    void draw_image() override;

    plat::image_ptr img_ball;  // the ball sheet
};

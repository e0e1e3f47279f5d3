// A player piece of the tactics board: the player drawn in his standing pose with his shadow
// and his shirt number above him.
#pragma once

#include <memory>

#include "tactics_editor/t_piece.h"

class t_player;

class t_player_piece : public t_piece {
public:
    // Shadow, body and hair, then the shirt number; nothing without a player.
    void draw_image() override;
    // Left edges of the shirt number's digits around the centre cx (tens first; -1 for no tens).
    static void number_positions(int32_t nr, int32_t cx, int32_t& tens_x, int32_t& units_x);

    std::shared_ptr<t_player> player;  // the team's own player object, not owned
    plat::image_ptr img_number;        // digit d is the 8 x 10 cell at (8 d, 0)
};

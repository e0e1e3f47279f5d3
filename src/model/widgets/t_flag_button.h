// A button showing the flag of a player's nationality in front of its shadow.
#pragma once

#include <memory>

#include "core/widgets/t_button.h"

class t_player;

class t_flag_button : public t_button {
public:
    void draw_image() override;

    std::shared_ptr<t_player> player;
    plat::image_ptr img_pflags;  // the flag sheet, set by the screen
};

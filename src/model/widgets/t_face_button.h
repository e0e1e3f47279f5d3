// A button showing a player's face in front of its shadow.
#pragma once

#include <memory>

#include "core/widgets/t_button.h"

class t_player;

class t_face_button : public t_button {
public:
    void draw_image() override;

    std::shared_ptr<t_player> player;
};

// A corner flag, fluttering with the wind.
#pragma once

#include <cstdint>

#include "model/t_sprite.h"

class t_flagpost : public t_sprite {
public:
    // Draws the flag's cell for the wind at ring entry i (which sets the flutter phase).
    int32_t draw(int32_t i) override;
};

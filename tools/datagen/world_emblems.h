// Club emblems of the fictional world.
#pragma once

#include <string>
#include <vector>

#include "world_art.h"

namespace world {

struct club_emblem {
    int shape = 0;    // 0 shield, 1 roundel
    int pattern = 0;  // kit style whose pattern fills it
    int colour1 = 0;  // kit colour indexes of the club's home shirt
    int colour2 = 1;
    std::string initials;  // two or three letters
};

canvas draw_club_emblem(const club_emblem& e);

}  // namespace world

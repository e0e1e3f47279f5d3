// A button of the team lists: the team's emblem at its left, its name, and at its right how it
// is controlled (COMPUTER, PLAYER or COACH) once picked, in the colours of that control.
#pragma once

#include <cstdint>
#include <memory>

#include "core/widgets/t_button.h"

class t_team;

class t_team_button : public t_button {
public:
    // The team's emblem fitted into a square of the button's height, at its left.
    void draw_image() override;
    // The name after the emblem and the control at the right edge.
    void draw_14u() override;
    // Colours and control text for a control 0..3.
    void set_control(int32_t control);

    std::shared_ptr<t_team> team;
    int32_t control = 0;  // 0 not picked, 1 computer, 2 player, 3 coach
};

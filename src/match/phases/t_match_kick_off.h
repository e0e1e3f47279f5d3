// Game mode 38: the kick-off. The kick-off team's player at the ball plays it; a human PLAYER
// kicks with his fire button, anyone else a little more than a second after the whistle.
#pragma once

#include "match/phases/t_match_phase.h"

class t_input;

class t_match_kick_off : public t_match_phase {
public:
    t_match_kick_off();
    void update() override;

    int32_t t = 0;     // the team kicking off
    int32_t time = 0;  // the millisecond clock at the whistle
};

// The kick-off aim from the kicking side's stick of the frame before (x1, y1), for a team that
// defends the end of sign `side`: a push toward its own goal is dropped from the input, and a
// stick pushed straight back aims straight at the other goal. Degrees, truncated.
int32_t kick_off_angle(t_input& in, int32_t side);
// 1 once the automatic kick-off is due: more than a second after the whistle.
int32_t kick_off_due(int32_t whistle_ms, int32_t now_ms);
// 1 when the ball has left the centre spot and play goes on.
int32_t ball_left_centre(float x, float y);

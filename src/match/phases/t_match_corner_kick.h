// Game modes 41 to 43: a corner. The stop lets the ball run out and puts it on the corner spot,
// the positions walk the taker to it, and the kick waits for his aim and kick into the pitch.
#pragma once

#include "match/phases/t_match_phase.h"

class t_input;

// Mode 41: the whistle; play runs on until the ball is nearly still.
class t_match_corner_stop : public t_match_phase {
public:
    t_match_corner_stop();
    void update() override;

    int32_t side_x = 1;  // the corner: signs of the ball's x and y when play stopped
    int32_t side_y = 1;
};

// Mode 42: a corner comment; the taker walks to the ball, everyone else to his target.
class t_match_corner_positions : public t_match_phase {
public:
    t_match_corner_positions();
    void update() override;

private:
    int32_t move = 1;
};

// Mode 43: the whistle; the taker aims and kicks.
class t_match_corner_kick : public t_match_phase {
public:
    t_match_corner_kick();
    void update() override;
};

// The corner spot (498 sx, 628 sy) and the corner flag point (510 sx, 640 sy), pitch pixels.
inline constexpr int32_t CORNER_SPOT_X = 498;
inline constexpr int32_t CORNER_SPOT_Y = 628;
inline constexpr int32_t CORNER_FLAG_X = 510;
inline constexpr int32_t CORNER_FLAG_Y = 640;
// A corner is taken once the ball is farther than this from the corner flag point, px.
inline constexpr float CORNER_TAKEN = 22.0f;

// The sprite column of a taker at the corner of signs (sx, sy) facing into the pitch.
float corner_facing(int32_t sx, int32_t sy);
// The taker's aim from the stick of the frame before, at the corner of signs (sx, sy): a push
// with no kick under way loses its parts out of the pitch (in the sample itself) and aims what is
// left, the inward diagonal when nothing is. Sets in.angle; 1 when the taker turns to it.
int32_t corner_aim(t_input& in, int32_t sx, int32_t sy);

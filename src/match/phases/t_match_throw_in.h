// Game modes 50 to 52: a throw-in. The stop lets the ball run on outside the pitch while everyone
// walks to his place and then lays it on the touchline, the positions walk the thrower to it, and
// the throw waits for his aim and throw.
#pragma once

#include "match/phases/t_match_phase.h"

class t_input;

// Mode 50: the whistle; play runs on until nobody walks any more.
class t_match_throw_in_stop : public t_match_phase {
public:
    t_match_throw_in_stop();
    void update() override;

    int32_t throw_in_x = 0;  // the throw-in spot on the touchline, pitch pixels
    int32_t throw_in_y = 0;

private:
    int32_t move = 1;
};

// Mode 51: the thrower walks to the spot.
class t_match_throw_in_positions : public t_match_phase {
public:
    t_match_throw_in_positions();
    void update() override;

private:
    int32_t move = 1;
};

// Mode 52: the whistle; the thrower stands outside the line with the ball over his head.
class t_match_throw_in : public t_match_phase {
public:
    t_match_throw_in();
    void update() override;

    int32_t t = 0;  // the thrower's side
};

// The throw-in spot lies on the touchline at |x| = 510; the ball is held at |x| = 513 and 26 px
// high, the thrower stands at |x| = 516.
inline constexpr int32_t THROW_IN_LINE_X = 510;
inline constexpr int32_t THROW_IN_BALL_X = 513;
inline constexpr int32_t THROW_IN_BALL_Z = 26;
inline constexpr int32_t THROW_IN_THROWER_X = 516;

// The thrower's aim from the stick of the frame before, on the touchline of sign sx: a push out
// of the pitch loses that part (in the sample itself), and a push left along the line, or none,
// tilts a little into the pitch. Sets in.angle; 1 when pushed.
int32_t throw_in_aim(t_input& in, int32_t sx);

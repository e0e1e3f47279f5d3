// Game modes 44 to 46: a goal kick. The stop sends everyone toward his kick-off place and puts
// the ball on the goal kick spot, the positions walk the goalkeeper behind it, and the kick waits
// for his aim and kick up the pitch.
#pragma once

#include <memory>

#include "match/phases/t_match_phase.h"

class t_input;
class t_player;

// Mode 44: the whistle; play runs on until the ball is nearly still.
class t_match_goal_kick_stop : public t_match_phase {
public:
    t_match_goal_kick_stop();
    void update() override;

    int32_t side_x = 1;  // the goal kick spot: signs of the ball's x and y when play stopped
    int32_t side_y = 1;
};

// Mode 45: the goalkeeper walks behind the ball.
class t_match_goal_kick_positions : public t_match_phase {
public:
    t_match_goal_kick_positions();
    void update() override;

    std::shared_ptr<t_player> keeper;
};

// Mode 46: the whistle; the goalkeeper aims, circling the ball, and kicks.
class t_match_goal_kick : public t_match_phase {
public:
    t_match_goal_kick();
    void update() override;

    std::shared_ptr<t_player> keeper;
};

// The goal kick spot (126 sx, 582 sy), pitch pixels.
inline constexpr int32_t GOAL_KICK_SPOT_X = 126;
inline constexpr int32_t GOAL_KICK_SPOT_Y = 582;
// A goal kick is taken once the ball is farther than this from the spot, px.
inline constexpr float GOAL_KICK_TAKEN = 22.0f;

// The goalkeeper's aim from the stick of the frame before, at the goal of sign sy: a push with
// no kick under way loses its part toward his own goal line (in the sample itself) and aims what
// is left, straight up the pitch when nothing is. Sets in.angle; 1 when he turns to it.
int32_t goal_kick_aim(t_input& in, int32_t sy);

// Game modes 47 to 49: a goalkeeper holds the ball. The stop waits for the other side to leave
// his penalty area, the wait lets him face the pitch, and the kick waits for his aim and kick.
#pragma once

#include "match/phases/t_match_phase.h"

class t_input;

// Mode 47: the catch counts as an attempt; everyone walks to his place for the centre zone.
class t_match_keeper_stop : public t_match_phase {
public:
    t_match_keeper_stop();
    void update() override;

    int32_t t = 0;  // the keeper's side
};

// Mode 48: the keeper faces the pitch for 240 ticks.
class t_match_keeper_wait : public t_match_phase {
public:
    t_match_keeper_wait();
    void update() override;

    int32_t t = 0;
};

// Mode 49: the keeper aims and kicks, or plays on with the ball at his feet after 720 ticks.
class t_match_keeper_kick : public t_match_phase {
public:
    t_match_keeper_kick();
    void update() override;

    int32_t t = 0;
    int32_t kick_frame0 = 0;  // ring index at the start: the time-out counts from it
};

// Ticks the keeper waits facing the pitch, and ticks he has to kick, before play goes on.
inline constexpr int32_t KEEPER_WAIT_TICKS = 240;
inline constexpr int32_t KEEPER_KICK_TICKS = 720;
// Ticks after which the stop moves on even while an opponent stays in the penalty area (a
// tactics file may put his place there).
inline constexpr int32_t KEEPER_STOP_TICKS = 1440;

// The side whose goalkeeper holds the ball: the side defending the half of sign side_y.
int32_t keeper_side(int32_t side_y);
// 1 when a player at (x, y) is outside the penalty area of the goal of sign side_y: |x| <= 286
// and 466 <= side_y * y <= 640 (truncated) is inside.
int32_t keeper_area_clear(float x, float y, int32_t side_y);
// The keeper's aim from the stick of the frame before, at the goal of sign side_y: a push loses
// its part toward his goal line (in the sample itself), and a push left without a forward part
// aims 45 degrees forward on its side, or straight forward. Sets in.angle; 1 when pushed.
int32_t keeper_kick_aim(t_input& in, int32_t side_y);

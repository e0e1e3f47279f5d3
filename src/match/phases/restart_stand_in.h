// A plain restart for the corner, goal kick, goalkeeper and throw-in modes (41 to 52) until
// their own phases exist: the whistle, a second of play running on by itself, then the ball is
// put back at the restart point and played into the pitch, and open play resumes. Every restart
// mode runs the whole restart from its stop; the later modes of a chain hand straight on.
#pragma once

#include "match/phases/t_match_phase.h"

class t_match_restart_stand_in : public t_match_phase {
public:
    explicit t_match_restart_stand_in(int32_t mode);
    void update() override;

    int32_t mode;
    int32_t side_x = 0;  // signs of the ball's x and y when play stopped
    int32_t side_y = 0;

protected:
    // Puts the ball at the restart point and plays it into the pitch.
    void restart();
};

// Ticks of play running on before a stand-in restart is taken.
inline constexpr int32_t RESTART_PAUSE_TICKS = 480;

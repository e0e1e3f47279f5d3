// Game mode 40: the pause after a goal. The scorer celebrates and some team-mates run to him
// while the ball settles in the net; after three seconds (and one automatic replay when they are
// on) the moment is stored as a highlight and the team that conceded kicks off.
#pragma once

#include <memory>

#include "match/phases/t_match_phase.h"

class t_player;

class t_match_goal : public t_match_phase {
public:
    t_match_goal();
    void update() override;

    int32_t time = 0;         // millisecond clock when the goal phase began
    int32_t cel = 0;          // the scorer's celebration direction 0..7 (45-degree steps, 0 = +x)
    int32_t replay_done = 0;  // 1 once the automatic replay of this goal has been shown

protected:
    void celebrate();
    std::shared_ptr<t_player> scorer;
    int32_t own_goal = 0;
    int32_t goal_end = 0;  // sign of y of the goal the ball went into
};

// The team index that kicks off after a goal into the end of sign goal_end: the team defending it.
int32_t conceding_team(int32_t side_of_team0, int32_t goal_end);
// A celebration direction drawn from the shared generator: never straight into the goal the ball
// went into while the scorer stands in front of its mouth (|x| < 71).
int32_t draw_celebration(float scorer_x, int32_t goal_end);

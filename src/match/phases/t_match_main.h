// Game mode 39: the ball in play. The only phase that runs the match clock; each tick it looks,
// in a fixed order, for a goalkeeper's catch, a goal or a ball over a goal line, a near miss, a
// ball over a touchline and the end of the period, and hands over to the phase that follows.
#pragma once

#include "match/phases/t_match_phase.h"

class t_match_main : public t_match_phase {
public:
    t_match_main();
    void update() override;

    int32_t missed_goal = 0;  // 1 while the ball is in the near-miss zone: the crowd groans once

protected:
    // One simulation tick; 1 when it queued the next phase (the tick is then not recorded).
    int32_t tick();
    // Play stops for a goal, a restart or the end of a period: a kick either side was still
    // charging ends with it, so it cannot act on the ball when play starts again.
    void stop_play(int32_t next_mode);
};

// What a ball at (x, z) beyond a goal line is, for the team that touched it last: a goal between
// the posts (x truncated within -71..71) under the bar (z up to 33), else a corner when the
// defending team touched it last, else a goal kick. 1 goal, 2 corner, 3 goal kick.
enum goal_line_call : int32_t { CALL_GOAL = 1, CALL_CORNER = 2, CALL_GOAL_KICK = 3 };
int32_t goal_line_call(float x, float z, bool defender_touched_last);
// 1 when the ball at y, with the sign of y at the start of the tick side_y, has crossed the
// goal line at that end.
int32_t over_goal_line(float y, int32_t side_y);
// 1 when the ball has left the pitch over a touchline.
int32_t over_touchline(float x);
// 1 inside the near-miss zone just short of a goal line, around the goal.
int32_t in_near_miss_zone(float x, float y, float z, int32_t side_y);
// The clock at which the period ends (ms of play), for a match of `length` ms; 0 for period 0.
int32_t period_limit(int32_t period, int32_t length);
// 1 when the period may end now: the clock beyond its limit, the ball outside both goal-front
// zones and moving toward the halfway line in this tick.
int32_t period_over(int32_t timer, int32_t limit, int32_t zone_x, int32_t zone_y, float y, float y0);

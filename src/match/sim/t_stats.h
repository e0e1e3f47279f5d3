// The statistics of one team in a match (global `stats`, one per side).
#pragma once

#include <cstdint>

class t_stats {
public:
    int32_t goal = 0;  // goals, own goals counted for the team attacking that goal
    int32_t poss = 0;  // display frames of open play with the ball owned; match loading starts it at 1
    int32_t shot = 0;  // goal attempts: woodwork, goals and the defending goalkeeper taking the ball
    int32_t cent = 0;  // on target: never counted
    int32_t corn = 0;  // corners won
    int32_t foul = 0;  // never counted
    int32_t yell = 0;  // bookings: never counted
    int32_t reds = 0;  // sendings off: never counted
};

// The clock, period and phase of the running match (global `match_status`).
#pragma once

#include <cstdint>

class t_match_status {
public:
    // Periods. The two groups of constants are independent: equal numbers are unrelated.
    static constexpr int32_t UNDEFINED = 0;
    static constexpr int32_t FIRST_HALF = 1;
    static constexpr int32_t SECOND_HALF = 2;
    static constexpr int32_t FIRST_EXTRA_TIME = 3;
    static constexpr int32_t SECOND_EXTRA_TIME = 4;
    // Events: the phase of play, written as each phase begins.
    static constexpr int32_t PRESENTATION = -1;
    static constexpr int32_t INTRO = 0;
    static constexpr int32_t IN_GAME = 1;
    static constexpr int32_t GOAL = 2;
    static constexpr int32_t CORNER = 3;
    static constexpr int32_t GOAL_KICK = 4;
    static constexpr int32_t THROW_IN = 5;
    static constexpr int32_t HALF_TIME = 6;
    static constexpr int32_t FULL_TIME = 7;
    static constexpr int32_t GOALIE = 8;
    static constexpr int32_t KICK_OFF = 9;
    static constexpr int32_t EXTRA_TIME = 10;       // declared, never written
    static constexpr int32_t HALF_EXTRA_TIME = 11;  // declared, never written
    static constexpr int32_t FULL_EXTRA_TIME = 12;

    int32_t timer = 0;          // match clock: milliseconds of play (25 per frame of open play)
    int32_t length = 0;         // milliseconds of play that make 90 game minutes
    int32_t period = 0;         // one of the periods above
    int32_t event = 0;          // one of the events above
    int32_t coin_toss = 0;      // team index 0 or 1 drawn for normal time, and again for extra time
    int32_t kick_off_team = 0;  // team taking the next kick-off, or the goal kick being set up
};

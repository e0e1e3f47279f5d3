// Time: a millisecond clock, a sleep and the periodic tick that paces the main loop.
// The headless back end runs all of it on virtual time.
#pragma once

#include <cstdint>
#include <memory>

namespace plat {

// Milliseconds of system uptime, kept within 0..INT32_MAX (so its absolute value is safe).
int32_t millisecs();
void delay(int ms);

// Ticks fall at start + k / hz. wait() returns once the count has advanced since the last
// wait, at once when ticks have already passed; missed ticks are not caught up.
class timer {
public:
    virtual ~timer() = default;
    // The number of ticks since the previous wait (the game ignores it).
    virtual int wait() = 0;
};
std::unique_ptr<timer> create_timer(int hz);

}  // namespace plat

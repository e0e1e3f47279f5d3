// The stops that end a period: the final whistle blows and play runs on by itself for three
// seconds, nobody steering a player, before the match moves on. One family: the half-time stop
// (53), full time (56), the stop before extra time (57), half time of extra time (58) and the end
// of extra time (59) differ only in the table each passes.
#pragma once

#include "match/phases/t_match_phase.h"

// How one stop differs from the others.
struct t_period_stop_rule {
    int32_t reads_devices;  // the human sides' devices are read each frame
    int32_t keep_on_pitch;  // the players are held within the pitch bounds
    int32_t keys;           // the keys tested after the ticks (t_match_phase::keys_after_ticks)
};

class t_match_period_stop : public t_match_phase {
public:
    void update() override;

protected:
    // Blows the final whistle and frees the ball; nobody is steered.
    explicit t_match_period_stop(const t_period_stop_rule& r);
    // Runs once the stop has lasted its time; queues the next phase.
    virtual void at_end() = 0;

    t_period_stop_rule rule;
};

// Ticks a stop lasts: it ends in the frame in which more than this many have been recorded.
inline constexpr int32_t STOP_TICKS = 1440;

// Mode 53: the end of the first half.
class t_match_half_time_stop : public t_match_period_stop {
public:
    t_match_half_time_stop();

protected:
    void at_end() override;
};

// Mode 56: the end of a match without extra time.
class t_match_full_time_stop : public t_match_period_stop {
public:
    t_match_full_time_stop();

protected:
    void at_end() override;
};

// Mode 57: the end of the second half of a cup tie that goes to extra time.
class t_match_extra_time_stop : public t_match_period_stop {
public:
    t_match_extra_time_stop();

protected:
    void at_end() override;
};

// Mode 58: the end of the first period of extra time.
class t_match_half_extra_time_stop : public t_match_period_stop {
public:
    t_match_half_extra_time_stop();

protected:
    void at_end() override;
};

// Mode 59: the end of extra time.
class t_match_full_extra_time_stop : public t_match_period_stop {
public:
    t_match_full_extra_time_stop();

protected:
    void at_end() override;
};

// The instant replay (game mode 65): the last 3072 ticks of the history ring shown again at real
// speed or in slow motion, paused, or steered forward and back with one side's stick. It moves
// only the ring position `frame`; nothing is simulated. It returns to the held match phase with
// `frame` restored.
#pragma once

#include <array>
#include <cstdint>

#include "match/view/t_match_mode.h"

class t_match_replay : public t_match_mode {
public:
    t_match_replay();

    // Pause (P), slow motion (R), steering (fire 2), the step through the ring and the ways out
    // (Esc, fire 1, the newest tick reached while not steering).
    void update() override;
    // The match frame, the replay mark and, while steering, the speed cell.
    void render() override;
    // The way back to the held phase: with fades, or at once when the newest tick is shown.
    virtual int32_t quit();

    int32_t paused = 0;
    int32_t advanced = 0;  // a side steers the replay
    int32_t speedx = 0;    // the steering stick + 1 on each axis: the speed cell's column and row
    int32_t speedy = 0;
    int32_t slow_motion = 0;
    int32_t key_slow = 0;            // R held in the previous frame
    int32_t key_pause = 0;           // P held in the previous frame
    std::array<int32_t, 2> fire2{};  // each side's fire 2 in the previous frame
    int32_t position = 0;            // ticks shown since frame0: 1 the oldest, 3072 the newest
    int32_t speed = 0;               // ticks added this frame; negative when steered back
    int32_t requesting_team = 0;     // the side steering while advanced is 1
};

// Ticks a steering stick moves the replay per frame (12 is real time): right and left at full
// speed, up and down slowly, the diagonals in between.
int32_t replay_steering_speed(int32_t x1, int32_t y1);

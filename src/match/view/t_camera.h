// The match camera (global `camera`): which part of the 1700 x 1800 pitch picture the screen
// shows. Each axis is updated once a simulation tick by the phase in front: follow the ball with a
// look-ahead, move toward a point, or keep the position recorded at the previous tick. The phase
// stores the integer part of each result in the history ring; drawing reads only those records.
#pragma once

#include <cstdint>

class t_camera {
public:
    virtual ~t_camera() = default;

    float x = 0.0f;    // pitch-picture column of the screen's left edge
    float y = 0.0f;    // pitch-picture row of the screen's top edge
    float vx = 0.0f;   // camera speed across the pitch, px/s; changed only while following the ball
    float vy = 0.0f;   // camera speed along the pitch, px/s
    int32_t offx = 0;  // look-ahead across the pitch, at most screen_w / 20 either way
    int32_t offy = 0;  // look-ahead along the pitch, at most screen_h / 20 either way

    // kind 0 keeps the previous tick's recorded x, 1 follows the ball, 2 moves the screen centre
    // toward pitch x `target`; any other kind only clamps. Each catch-up step is multiplied by
    // pace + 1. A non-zero touchline_limit keeps a screen narrower than 1600 near the touchlines.
    // Returns the screen's left edge for this tick.
    virtual float updatex(int32_t kind, int32_t pace, int32_t target, int32_t touchline_limit);
    // The same along the pitch; the whole picture height is always open.
    virtual float updatey(int32_t kind, int32_t pace, int32_t target);
    // 1 while the camera stands still (the statistics panel shows only then).
    int32_t at_rest() const;
};

// The base of every screen that shows the match: match loading, every match phase, the instant
// replay and the highlights show. It adds the ring position at which the screen began, the
// display switches that choose the panels laid over the pitch, and the three operations every
// match screen shares: the instant replay, the bench and leaving the match.
#pragma once

#include <cstdint>

#include "core/t_game_mode.h"

class t_match_mode : public t_game_mode {
public:
    t_match_mode();
    ~t_match_mode() override;

    // Draws the match as recorded at the ring entry `frame`, with the panels the switches choose.
    void render() override;
    // Queues the instant replay of the last 3072 ticks over this screen, with fades.
    virtual int32_t replay();
    // Opens the bench of side t (0 or 1) over this screen.
    virtual int32_t bench(int32_t t);
    // Leaves the match for the menus: stops the crowd, releases the match images, reopens the
    // menu surface and queues the screen after the match. The caller returns from update at once.
    virtual int32_t quit_match();

    int32_t frame0 = 0;  // ring position when the screen began; waits count frame_diff(frame, frame0) ticks
    // Display switches, 0 off or 1 on.
    int32_t display_controlled_player = 1;  // shirt-number mark over each side's controlled player
    int32_t display_ball_owner = 0;         // number and name of the controlled player of the side with the ball
    int32_t display_goal_scorer = 0;        // number and name of the last player to touch the ball, blinking
    int32_t display_time = 1;               // the clock panel
    int32_t display_wind_vane = 1;          // the wind vane, only while the wind blows
    int32_t display_score = 0;              // the score panel
    int32_t display_statistics = 0;         // the statistics panel, only while the camera stands still
};

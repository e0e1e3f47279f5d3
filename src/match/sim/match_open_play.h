// Open play without the match screens: the display frames and simulation ticks of the ball in
// play between two sides, with plain stand-ins for the restarts and the kick-off, so that the
// tests and the benchmarks can play a match between computer sides headless. The match view's
// camera and on-screen test are used as they are, since control switching and the recorded tick
// depend on them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class t_team;

// The start of a match set up for open play: everything here changes how the match goes.
struct t_open_play_start {
    int32_t kick_off_team = 0;   // team index 0 or 1 that kicks off (it also won the coin toss)
    int32_t side0 = -1;          // the end team[0] defends: -1 the goal at negative y, +1 the other
    int32_t minutes = 10;        // minutes of play for 90 game minutes
    float friction = 8 * 0.05f;  // the pitch: normal grass without rain or snow
    int32_t bounce = 65;
    int32_t wind_speed = 0;  // 0 to 2
    int32_t wind_dir = 0;    // 0 to 7: blowing toward 45 x dir degrees
    int32_t screen_w = 800;  // match resolution: the camera and the on-screen test depend on it
    int32_t screen_h = 600;
    int32_t bench_size = 5;
    int32_t first_frame = 0;  // the history-ring index the match starts from
};

// Sets the match world up for two teams already read from their team files and puts them in
// their kick-off positions, the ball at the kicker's feet: the records of a new match, the
// pitch, the wind, the ball, the camera and a cleared history ring, the line-ups in their match
// slots (bench seated), speeds from the speed skill, every player's states (the goalkeepers
// positioning), and both sides played by the computer. Random numbers are not drawn. The
// goalkeepers' contact mask (img_keeper_cd) is the caller's to load: without it they touch nothing.
void set_up_open_play(const std::shared_ptr<t_team>& home, const std::shared_ptr<t_team>& away,
                      const t_open_play_start& start);

class t_open_play {
public:
    int32_t missed_goal = 0;  // 1 while the ball is in the near-miss zone of a goal mouth
    // Called after every recorded tick, for instance to take the match state checksum.
    std::function<void()> on_tick;

    // One display frame of open play: the match clock, each side's input (the computer for
    // every side not played by a human), the dribble, the kicks, twelve ticks, the reach
    // estimates and the possession count, then the drawing's side effects. 0 while the ball
    // stays in play; else the match mode open play hands over to, found inside a tick (the rest
    // of that frame's simulation does not run): 47 a goalkeeper holds the ball, 40 goal,
    // 41 corner, 44 goal kick, 50 throw-in, 53 half time, 56 full time.
    int32_t update();
    // One simulation tick of open play, recorded in the history ring; 0, or one of the modes
    // above when the tick ends play (it is then not recorded).
    int32_t tick();
    // Puts the ball back in play at once after open play ended with mode, in place of the
    // restart phases: the ball is played from the restart spot by the side taking the restart
    // (a goal, and half time with the teams changing ends, go back to the kick-off). Full time
    // changes nothing.
    void restart(int32_t mode);
    // Plays frames, restarting after every stop, until full time or max_frames frames; returns
    // the frames played.
    int32_t play(int32_t max_frames);

    // The starting positions and the kick-off of match_status.kick_off_team without their
    // phases: everybody walks to his place, the kicker plays the ball after a second; the
    // ticks are recorded. Goals and half time restart with it.
    void kick_off();

private:
    // The end of a tick outside open play: recorded, the camera following the ball at pace.
    void record(int32_t pace);
    // The mode that ends the running period in this tick, or 0.
    int32_t end_of_period() const;
};

// Whole matches played on the game's own loop without a picture: the real start-up, the real
// screens from the match loading to the end screen, on the headless back end's virtual clock.
// The match screens are not drawn; each frame does only what drawing changes besides the picture
// (frame_side_effects), so a match goes exactly as it would in a window. Used by the headless
// match tool, the end-to-end tests of the game's roads and the soak.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/t_game.h"

// The game with its own start-up and mode table, recording every mode made and, while a match
// screen is in front, drawing nothing but the frame's side effects. The menus are drawn unless
// draw_menus is false.
class t_headless_game : public t_game {
public:
    t_headless_game() = default;
    t_game_mode_ptr new_mode(int32_t mode) override;
    void render_front(t_game_mode& mode) override;

    bool draw_menus = true;
    std::vector<int32_t> modes;  // every mode made, in order (set-mode actions and calls)
};

// What a run of the loop found.
struct t_road {
    std::vector<int32_t> modes;  // the chain of modes made
    int32_t frames = 0;          // frames run
    int32_t stalled = 0;         // the mode in front when the frame cap was hit; 0 when the run ended
    bool finite = true;          // no position of the ball or a player was ever NaN or infinite
};

// Runs frames of game until stop(mode) holds for a mode just made (that mode's screen is made but
// not run) or cap frames have run. Every frame with a match phase in front checks that the ball
// and the players stand at finite places, and calls each_match_frame with the count of such
// frames so far when given.
t_road run_road(t_headless_game& game, const std::function<bool(int32_t mode)>& stop, int32_t cap,
                const std::function<void(int32_t match_frame)>& each_match_frame = {});

// One match between two teams of the generated team files, as the headless match tool plays it.
struct t_headless_match {
    std::string home = "eng:0";  // team file key and the team's place in it (0 the first), or
    std::string away = "eng:1";  // "key#number" for the team's number in the file
    int32_t seed = 1;
    int32_t length = 0;             // the options' match length: 0 to 3 (3, 5, 7, 10 minutes)
    int32_t pitch = 4;              // 0 to 8, 9 random
    int32_t weather_effect = 0;     // 0 wind, 1 rain, 2 snow, 3 fog, 4 random
    int32_t weather_intensity = 0;  // 0 to 2
    int32_t time = 0;               // 0 day, 1 night, 2 random
    int32_t resolution = 2;         // the options' display size: 0 to 7 (2 is 800 x 600)
    int32_t auto_replay = 0;
    int32_t checksum_every = 400;  // match frames between two checksums (0: none)
};

struct t_headless_result {
    t_road road;
    int32_t goals[2] = {0, 0};
    int32_t shots[2] = {0, 0};  // goal attempts of each side, as the statistics count them
    // The stops of play: the goalkeeper holding the ball, corners, goal kicks and throw-ins.
    int32_t saves = 0, corners = 0, goal_kicks = 0, throw_ins = 0;
    std::vector<std::string> scorers;  // "MIN' NAME (TEAM)", own goals marked, in the order scored
    std::vector<uint64_t> checksums;   // every checksum_every match frames
    uint64_t checksum = 0;             // at the last frame of the match
    std::string home_name, away_name;
    std::string error;  // a team that cannot be found; nothing is played then
};

// Starts the game (start-up on the data in the working folder) when none is running, then plays
// the match through the loading, the walk-out and every phase to the end screen's exit; stops
// when the screen after the match is asked for. The game stays for the next match.
t_headless_result play_headless_match(t_headless_game& game, const t_headless_match& m);

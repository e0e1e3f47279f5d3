// The game object: start-up loading, the 40 Hz main loop, the running game action and the
// foreground and held screens.
#pragma once

#include <cstdint>
#include <memory>

#include "core/t_game_action.h"
#include "core/t_game_mode.h"
#include "platform/timing.h"

class t_game {
public:
    // Loads everything the game needs, in a fixed order, before the first frame; draws nothing.
    t_game();
    // A game object that loads nothing but its 40 Hz tick source: for tests of the loop alone.
    struct bare_t {};
    explicit t_game(bare_t);
    virtual ~t_game() = default;

    // Takes the head of the action queue and starts it.
    virtual void pop_action();
    // Runs frames until the program ends; closes the surface before it returns.
    virtual void loop();
    // One frame of the loop; false once the loop is to end after it.
    virtual bool run_frame();
    // A new screen for a game mode number; none for 76; fatal for any other number.
    virtual t_game_mode_ptr new_mode(int32_t mode);
    // Draws the screen in front for the frame (its render); a game run without a picture may do
    // only what drawing changes besides the picture.
    virtual void render_front(t_game_mode& mode);

    t_game_mode_ptr fg_mode;    // updated and drawn every frame; none ends the loop
    t_game_mode_ptr hold_mode;  // the mode held under a called mode
    int32_t saved_frame = 0;    // history-ring position saved by a call
    t_game_action_ptr current_action;
    std::unique_ptr<plat::timer> game_timer;  // 40 Hz

    // The mode number of the screen set in front by the last set-mode action; the stand-in
    // screens use it to go back.
    int32_t fg_mode_number = 0;
};

extern std::shared_ptr<t_game> game;

// The whole program after the back end is chosen: start-up, the first two actions, the loop.
// Returns the exit status (0).
int run_game();

// The human input devices (two keyboard key sets, two joysticks) turned into directions and fire
// buttons, the input history of the two match sides, and the mouse of the menus.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

// Device numbers: 0 none, 1 and 2 the key sets settings.key[0] and [1], 3 and 4 joysticks 0 and
// 1; any other number reads as none. Directions are -1, 0 or 1 (x: left -1, y: up -1).

// The input of one match side. The match reads mostly x1, y1, fire11 and fire21: the previous
// frame after the glitch filter.
class t_input {
public:
    int32_t dev = 0;
    int32_t x0 = 0;  // this frame
    int32_t x1 = 0;  // previous frame, filtered
    int32_t x2 = 0;  // two frames ago
    int32_t y0 = 0;
    int32_t y1 = 0;
    int32_t y2 = 0;
    int32_t angle = 0;  // the fields from here on belong to the match's kick logic
    int32_t fire10 = 0;
    int32_t fire11 = 0;
    int32_t fire20 = 0;
    int32_t fire21 = 0;
    int32_t fired = 0;
    int32_t fire_time = 0;
    int32_t fire_angle = 0;
    int32_t fire_z = 0;
    int32_t atouch = 0;
    int32_t atouch_time = 0;
};

// The mouse: the *0 fields hold the reading just made, the others the reading before it.
class t_mouse {
public:
    int32_t x = 0;
    int32_t x0 = 0;
    int32_t y = 0;
    int32_t y0 = 0;
    int32_t moved = 0;
    int32_t button1 = 0;
    int32_t button10 = 0;
    int32_t button2 = 0;
    int32_t button20 = 0;
    // 1 when the press of button 1 (2) began over the selected widget: only such a press fires
    // it, so a click over no widget does nothing. Decided by the menus when the button goes down.
    int32_t aimed1 = 0;
    int32_t aimed2 = 0;
};

// The input of side 0 (team[0]) and side 1 (team[1]).
extern std::array<std::shared_ptr<t_input>, 2> p;
extern std::shared_ptr<t_mouse> mouse;

// Direction of key set 1 or 2 (any other number gives 0); opposite keys held together give 0.
int32_t key_xdir(int32_t set);
int32_t key_ydir(int32_t set);
int32_t x_input(int32_t dev);
int32_t y_input(int32_t dev);
// 1 while the button is held (no edge detection).
int32_t fire1_input(int32_t dev);
int32_t fire2_input(int32_t dev);

// Shifts p[side]'s history by one frame; read_input must follow in the same frame.
void update_input_buffer(int32_t side);
// Reads p[side].dev into p[side] and erases a direction that lasted a single frame.
void read_input(int32_t side);
// Clears the direction and fire history of p[side]; dev and the kick fields stay.
void reset_input_buffer(int32_t side);
// Samples both joysticks, waits 10 ms and clears their held buttons and pending presses.
void flushjoys();
// Refreshes `mouse`: the old reading moves to x, y, button1, button2.
void read_mouse();

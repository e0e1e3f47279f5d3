// The match view's functions that the match screens share: the depth order of the pitch objects,
// the on-screen test, the game minute, the goal records, the match function keys, highlight
// recording, the frame outline of the panels and what drawing a frame changes besides pixels.
#pragma once

#include <cstdint>

class t_sprite;

// Negative when a is drawn before b: the y recorded at the ring entry `frame`, height ignored.
int32_t y_compare(t_sprite& a, t_sprite& b);
// 1 when the pitch point (whole pixels) lies outside the screen for the camera recorded at `frame`.
int32_t out_of_screen(int32_t x, int32_t y);
// The game minute of the match clock, held at the end of the running period.
int32_t get_minute();
// Records a goal for team index i, scored by the ball's last owner at the current minute, and
// rebuilds the scorer lists.
int32_t add_goal(int32_t i);
// The match keys P, Space, F5, F6, F8, F10 and F12, each acting once per press.
int32_t read_function_keys();
// Stores the last 3072 ticks as a highlight in the highlight bank.
int32_t record_action();
// A frame with rounded corners in the current colour.
int32_t draw_frame(int32_t x, int32_t y, int32_t w, int32_t h);
// What drawing a match frame changes besides pixels (the millisecond clock copy `now`, the
// message's expiry, the generator's reseed in rain or snow). The frame drawing calls it; a run
// that simulates without drawing calls it in its place so both runs draw the same random numbers.
void frame_side_effects();

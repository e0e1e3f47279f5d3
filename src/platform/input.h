// Keyboard, typed characters, mouse, joysticks and the quit request. Every query first lets
// the back end handle its pending events, so busy waits see releases.
// Key codes are numbered like the Windows virtual keys (8 Backspace, 13 Enter, 27 Esc, 37-40
// arrows, 65-90 letters, 112-123 F1-F12, 164 Left Alt, ...).
#pragma once

#include <cstdint>

namespace plat {

// Handles pending events. The queries below call it themselves.
void pump_events();

// 1 while the key is held; 0 for codes outside 0..255. A press released before any read saw it
// reads 1 for the whole of the next frame (a frame ends at each present), and several such taps
// read 1 in every other frame, so none is lost between two frames.
int key_down(int key);
// Presses since the last read of this key; reading clears the count. 0 outside 0..255.
int key_hit(int key);
// Clears every held state, press count and typed character; a key still held reads up
// until it is pressed again.
void flush_keys();
// The next typed character (a 16-bit code), or 0 when none is queued.
int get_char();
// Drops the taps of keys, mouse and joystick buttons not yet read out, so they read up at once:
// for a busy wait until every key is released, which runs within one frame.
void forget_taps();

// The mouse in surface pixels; buttons 1 left, 2 right, 3 middle.
int mouse_x();
int mouse_y();
// Held state as for keys, taps included.
int mouse_down(int button);

// Joysticks present at start-up (the game uses at most two).
int joy_count();
// Axes 0 and 1 of a port, -1..1; a missing port reads centred.
float joy_x(int port);
float joy_y(int port);
// Button 0 is fire 1, button 1 fire 2; held state as for keys, taps included. Event-driven, so
// a flush makes a held button read up.
int joy_down(int button, int port);
void flush_joys();

// The user asked to quit (window closed). Reading clears the request.
bool app_terminate();

}  // namespace plat

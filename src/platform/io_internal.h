// Shared state of keyboard, mouse, joysticks, clock and audio, fed by the SDL and headless back
// ends; used only inside the platform layer (and by its tests).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace plat::detail {

// --- Input -------------------------------------------------------------------------------
// The back end's event pump, called by every query.
using pump_fn = void (*)();
void set_input_pump(pump_fn pump);
// Clears keys, characters, mouse buttons, joysticks and the quit request.
void reset_input_state(int joystick_count);

// A key went down (a fresh press, not a repeat) or up. vk is the virtual-key code; modifiers
// (160..165) also move their generic code (16, 17, 18).
void key_event(int vk, bool down);
// Enqueues a typed character (16-bit code); the queue is bounded so a game that never reads it
// does not grow without end.
void push_char(int code);
// The characters a key-down of Backspace, Tab, Enter or Esc also types (8, 9, 13, 27).
void push_key_char(int vk);
void mouse_move(int x, int y);
// Buttons 1 left, 2 right, 3 middle.
void mouse_button(int button, bool down);
void joy_axis(int port, int axis, float value);
void joy_button(int port, int button, bool down);
// Releases every held key and button (the window lost the focus).
void release_all();
void request_quit();

// Joystick axis from the device's signed 16-bit range to -1..1; -32768 gives exactly -1.
float normalise_axis(int v);

// --- Time --------------------------------------------------------------------------------
// Real time (steady clock) or virtual time (headless) for millisecs, delay and timers.
void use_real_time();
void use_virtual_time(int64_t start_ms);
int64_t virtual_now_ms();
void advance_virtual_ms(int64_t ms);

// --- Audio -------------------------------------------------------------------------------
void audio_use_sdl();
// No device: channels play for their sound's length in virtual time.
void audio_use_headless();
void audio_shutdown();
// Once a frame on the game thread: a device that has played nothing for a while is closed, and
// one left with music alone, unheard, takes the larger buffer of music again.
void audio_frame();
void audio_frame(std::chrono::steady_clock::time_point now);  // tests: at a time of their own
// Frames a call of the open device; 0 when none is open.
int audio_device_frames();
// Headless only: channels never start playing (an audio back end without output).
void audio_set_never_play(bool never);
// Headless only: whether what the mixer is asked to do is logged (on at first).
void audio_set_logging(bool on);
// Tests: the SDL mixer at 44100 Hz with no device, run only by audio_mix (frames of 16-bit
// stereo into out).
void audio_use_bare_mixer();
void audio_mix(int16_t* out, int frames);

// --- Files -------------------------------------------------------------------------------
// Where the six characters of temporary file names come from: the function given (tests
// choose the names a save tries), or random ones when null.
void set_temp_name_source(std::string (*next_suffix)());

}  // namespace plat::detail

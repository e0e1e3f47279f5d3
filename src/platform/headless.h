// Control of the headless back end for tests and the runner: scripted input delivered at
// chosen frames, virtual time, and the audio event log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::headless {

enum event_kind {
    EV_KEY_DOWN,    // a = key code (0..255)
    EV_KEY_UP,      // a = key code
    EV_CHAR,        // a = 16-bit character code
    EV_MOUSE_MOVE,  // a = x, b = y (surface pixels)
    EV_MOUSE_DOWN,  // a = button 1 left, 2 right, 3 middle
    EV_MOUSE_UP,    // a = button
    EV_JOY_AXIS,    // a = port, b = axis (0 x, 1 y), value = -1..1
    EV_JOY_DOWN,    // a = port, b = button
    EV_JOY_UP,      // a = port, b = button
    EV_QUIT,        // the user closed the window
    EV_FOCUS_LOST,  // the window lost the keyboard focus
};

struct event {
    int frame = 0;  // delivered at the first pump once this many frames have been presented
    event_kind kind = EV_KEY_DOWN;
    int a = 0;
    int b = 0;
    float value = 0;
};

// Queues an event; events of the same frame are delivered in the order queued. While the game
// spins in a busy wait within one frame (many thousands of pumps without a present), the next
// scheduled event is delivered early, one per such stretch, so waits for a key can end; after
// many millions of idle pumps the program stops with a message instead of hanging.
void schedule(const event& e);
// Drops every scheduled event not yet delivered.
void clear_schedule();
// Advances the virtual clock.
void advance_ms(int ms);

// What the silent mixer did, for tests.
struct audio_event {
    enum kind { PLAY, STOP, VOLUME } what;
    int channel_id;
    std::string sound_path;  // PLAY only
    float volume;            // VOLUME only
};
const std::vector<audio_event>& audio_log();
void clear_audio_log();
// The audio back-end names the pretend platform reports (default: "headless").
void set_audio_drivers(const std::vector<std::string>& names);
// Models an audio back end without output: channels never start playing.
void set_channels_never_play(bool never);

}  // namespace plat::headless

// Keyboard, typed-character, mouse, joystick and quit state shared by both back ends. The back
// ends only translate their events into the calls of io_internal.h; the game's queries pump
// first, so a busy wait sees releases as they happen.
//
// The game reads held states once a frame, so a press released before any read would be lost.
// Such a tap is kept and reads as held for the whole of one frame (a frame ends at each present);
// several taps read held in every other frame, with a frame up between them, so each is seen as
// a press of its own. A tap nobody reads in the frame after it is dropped, so it never reaches a
// later screen.
#include "platform/input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "platform/io_internal.h"
#include "platform/video.h"

namespace plat {

namespace {

constexpr int kJoyPorts = 2;
constexpr int kJoyButtons = 32;
constexpr size_t kMaxChars = 1024;
// Taps waiting to be read, per key or button; more within a frame or two are no player's.
constexpr int kMaxTaps = 8;
constexpr int kNoFrame = -1000;

// A key, mouse button or joystick button. Frames are counted by presents.
struct button {
    bool down = false;               // held, as the events tell
    bool fresh = false;              // held, and no read has seen this press yet
    int taps = 0;                    // presses released before any read saw them, oldest first
    int tap_until = kNoFrame;        // last frame in which the oldest tap may still be read
    int tap_frame = kNoFrame;        // frame in which a tap reads held
    int last_held_frame = kNoFrame;  // last frame in which a read gave held

    // Returns true for a new press (not a repeat of a held one).
    bool press() {
        if (down) return false;
        down = true;
        fresh = true;
        return true;
    }
    void release(int frame) {
        if (!down) return;
        down = false;
        if (!fresh) return;
        fresh = false;
        drop_stale(frame);
        if (taps == 0) tap_until = frame + 1;
        taps = std::min(taps + 1, kMaxTaps);
    }
    void drop_stale(int frame) {
        if (taps > 0 && frame > tap_until) taps = 0;
    }
    // Held state as the game sees it in this frame.
    bool read(int frame) {
        if (tap_frame == frame) return true;
        drop_stale(frame);
        if ((taps > 0 || fresh) && last_held_frame >= frame - 1) {
            // The last frame saw an earlier press held: this one reads up, so the next press
            // shows as a press of its own.
            if (taps > 0) tap_until = std::max(tap_until, frame + 1);
            return false;
        }
        if (taps > 0) {
            --taps;
            tap_frame = last_held_frame = frame;
            if (taps > 0) tap_until = frame + 1;
            return true;
        }
        if (!down) return false;
        fresh = false;
        last_held_frame = frame;
        return true;
    }
    // Up, with nothing pending; a key still held reads up until it is pressed again.
    void clear() { *this = button{}; }
    // A busy wait forgets what the frame has read as well: a press after every key came up is a
    // press of its own, even within the frame that read the earlier one held.
    void forget_taps() {
        taps = 0;
        tap_frame = kNoFrame;
        last_held_frame = kNoFrame;
    }
};

struct joy_state {
    float axis[2] = {0, 0};
    std::array<button, kJoyButtons> buttons{};
};

struct input_state {
    std::array<button, 256> keys{};
    std::array<int, 256> hits{};
    std::deque<int> chars;
    int mx = 0, my = 0;
    std::array<button, 4> mbutton{};
    std::array<joy_state, kJoyPorts> joy{};
    int joy_count = 0;
    bool quit = false;
};

input_state g_in;
detail::pump_fn g_pump = nullptr;

bool valid_key(int k) { return k >= 0 && k < 256; }

// Sided modifier codes and their generic code.
int generic_of(int vk) {
    switch (vk) {
        case 160:
        case 161:
            return 16;
        case 162:
        case 163:
            return 17;
        case 164:
        case 165:
            return 18;
        default:
            return 0;
    }
}

void clear_joy_buttons() {
    for (joy_state& j : g_in.joy)
        for (button& b : j.buttons) b.clear();
}

}  // namespace

namespace detail {

void set_input_pump(pump_fn pump) { g_pump = pump; }

void reset_input_state(int joystick_count) {
    g_in = input_state{};
    g_in.joy_count = joystick_count;
}

void key_event(int vk, bool down) {
    if (!valid_key(vk)) return;
    const int frame = present_count();
    if (down) {
        if (g_in.keys[vk].press()) ++g_in.hits[vk];
    } else {
        g_in.keys[vk].release(frame);
    }
    int generic = generic_of(vk);
    if (generic) {
        // The generic code stays down while either side is down.
        int left = 160 + 2 * (generic - 16);
        bool any = g_in.keys[left].down || g_in.keys[left + 1].down;
        if (any) {
            if (g_in.keys[generic].press()) ++g_in.hits[generic];
        } else {
            g_in.keys[generic].release(frame);
        }
    }
}

void push_char(int code) {
    if (code <= 0 || code > 0xFFFF) return;
    if (g_in.chars.size() < kMaxChars) g_in.chars.push_back(code);
}

void push_key_char(int vk) {
    if (vk == 8 || vk == 9 || vk == 13 || vk == 27) push_char(vk);
}

void mouse_move(int x, int y) {
    g_in.mx = x;
    g_in.my = y;
}

void mouse_button(int b, bool down) {
    if (b < 1 || b > 3) return;
    if (down)
        g_in.mbutton[b].press();
    else
        g_in.mbutton[b].release(present_count());
}

void joy_axis(int port, int axis, float value) {
    if (port < 0 || port >= kJoyPorts || axis < 0 || axis > 1) return;
    if (!std::isfinite(value)) value = 0;
    g_in.joy[port].axis[axis] = std::fmax(-1.0f, std::fmin(1.0f, value));
}

void joy_button(int port, int b, bool down) {
    if (port < 0 || port >= kJoyPorts || b < 0 || b >= kJoyButtons) return;
    button& jb = g_in.joy[port].buttons[static_cast<size_t>(b)];
    if (down)
        jb.press();
    else
        jb.release(present_count());
}

void release_all() {
    for (button& b : g_in.keys) b.clear();
    for (button& b : g_in.mbutton) b.clear();
    clear_joy_buttons();
}

void request_quit() { g_in.quit = true; }

float normalise_axis(int v) {
    if (v < 0) return v < -32768 ? -1.0f : static_cast<float>(v) / 32768.0f;
    return v > 32767 ? 1.0f : static_cast<float>(v) / 32767.0f;
}

}  // namespace detail

void pump_events() {
    if (g_pump) g_pump();
}

int key_down(int key) {
    pump_events();
    return valid_key(key) && g_in.keys[key].read(present_count()) ? 1 : 0;
}

int key_hit(int key) {
    pump_events();
    if (!valid_key(key)) return 0;
    int n = g_in.hits[key];
    g_in.hits[key] = 0;
    return n;
}

void flush_keys() {
    pump_events();
    for (button& b : g_in.keys) b.clear();
    g_in.hits.fill(0);
    g_in.chars.clear();
}

void forget_taps() {
    pump_events();
    for (button& b : g_in.keys) b.forget_taps();
    for (button& b : g_in.mbutton) b.forget_taps();
    for (joy_state& j : g_in.joy)
        for (button& b : j.buttons) b.forget_taps();
}

int get_char() {
    pump_events();
    if (g_in.chars.empty()) return 0;
    int c = g_in.chars.front();
    g_in.chars.pop_front();
    return c;
}

int mouse_x() {
    pump_events();
    return g_in.mx;
}

int mouse_y() {
    pump_events();
    return g_in.my;
}

int mouse_down(int b) {
    pump_events();
    return (b >= 1 && b <= 3 && g_in.mbutton[b].read(present_count())) ? 1 : 0;
}

int joy_count() { return g_in.joy_count; }

float joy_x(int port) {
    pump_events();
    return (port >= 0 && port < kJoyPorts) ? g_in.joy[port].axis[0] : 0.0f;
}

float joy_y(int port) {
    pump_events();
    return (port >= 0 && port < kJoyPorts) ? g_in.joy[port].axis[1] : 0.0f;
}

int joy_down(int b, int port) {
    pump_events();
    if (port < 0 || port >= kJoyPorts || b < 0 || b >= kJoyButtons) return 0;
    return g_in.joy[port].buttons[static_cast<size_t>(b)].read(present_count()) ? 1 : 0;
}

void flush_joys() {
    pump_events();
    clear_joy_buttons();
}

bool app_terminate() {
    pump_events();
    bool q = g_in.quit;
    g_in.quit = false;
    return q;
}

}  // namespace plat

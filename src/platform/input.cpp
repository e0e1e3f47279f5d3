// Keyboard, typed-character, mouse, joystick and quit state shared by both back ends. The back
// ends only translate their events into the calls of io_internal.h; the game's queries pump
// first, so a busy wait sees releases as they happen.
#include "platform/input.h"

#include <array>
#include <cmath>
#include <deque>

#include "platform/io_internal.h"

namespace plat {

namespace {

constexpr int kJoyPorts = 2;
constexpr int kJoyButtons = 32;
constexpr size_t kMaxChars = 1024;

struct joy_state {
    float axis[2] = {0, 0};
    bool button[kJoyButtons] = {};
};

struct input_state {
    std::array<uint8_t, 256> down{};
    std::array<int, 256> hits{};
    std::deque<int> chars;
    int mx = 0, my = 0;
    bool mbutton[4] = {};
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

}  // namespace

namespace detail {

void set_input_pump(pump_fn pump) { g_pump = pump; }

void reset_input_state(int joystick_count) {
    g_in = input_state{};
    g_in.joy_count = joystick_count;
}

void key_event(int vk, bool down) {
    if (!valid_key(vk)) return;
    if (down && !g_in.down[vk]) ++g_in.hits[vk];
    g_in.down[vk] = down ? 1 : 0;
    int generic = generic_of(vk);
    if (generic) {
        // The generic code stays down while either side is down.
        int left = 160 + 2 * (generic - 16);
        bool any = g_in.down[left] || g_in.down[left + 1];
        if (any && !g_in.down[generic]) ++g_in.hits[generic];
        g_in.down[generic] = any ? 1 : 0;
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

void mouse_button(int button, bool down) {
    if (button >= 1 && button <= 3) g_in.mbutton[button] = down;
}

void joy_axis(int port, int axis, float value) {
    if (port < 0 || port >= kJoyPorts || axis < 0 || axis > 1) return;
    if (!std::isfinite(value)) value = 0;
    g_in.joy[port].axis[axis] = std::fmax(-1.0f, std::fmin(1.0f, value));
}

void joy_button(int port, int button, bool down) {
    if (port < 0 || port >= kJoyPorts || button < 0 || button >= kJoyButtons) return;
    g_in.joy[port].button[button] = down;
}

void release_all() {
    g_in.down.fill(0);
    for (bool& b : g_in.mbutton) b = false;
    for (joy_state& j : g_in.joy)
        for (bool& b : j.button) b = false;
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
    return valid_key(key) ? g_in.down[key] : 0;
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
    g_in.down.fill(0);
    g_in.hits.fill(0);
    g_in.chars.clear();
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

int mouse_down(int button) {
    pump_events();
    return (button >= 1 && button <= 3 && g_in.mbutton[button]) ? 1 : 0;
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

int joy_down(int button, int port) {
    pump_events();
    if (port < 0 || port >= kJoyPorts || button < 0 || button >= kJoyButtons) return 0;
    return g_in.joy[port].button[button] ? 1 : 0;
}

void flush_joys() {
    pump_events();
    for (joy_state& j : g_in.joy)
        for (bool& b : j.button) b = false;
}

bool app_terminate() {
    pump_events();
    bool q = g_in.quit;
    g_in.quit = false;
    return q;
}

}  // namespace plat

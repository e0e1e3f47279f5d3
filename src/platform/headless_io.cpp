// The headless back end's input, clock and audio: scripted events delivered by frame number,
// virtual time, and the silent mixer.
#include <deque>
#include <string>

#include "platform/backend_parts.h"
#include "platform/headless.h"
#include "platform/io_internal.h"
#include "platform/system.h"
#include "platform/video.h"

namespace plat {

namespace {

// Pumps within one frame after which a busy wait is taken to be spinning, so the next scripted
// event is delivered early.
constexpr int64_t kSpinPumps = 100000;
// Pumps without any event, present or clock change after which the script can never end the
// wait: stop loudly rather than hang.
constexpr int64_t kIdlePumpLimit = 20000000;

std::deque<headless::event> g_script;
int g_last_frame = -1;
int64_t g_last_clock = 0;
int64_t g_pumps_in_frame = 0;
int64_t g_idle_pumps = 0;

void apply(const headless::event& e) {
    using namespace headless;
    switch (e.kind) {
        case EV_KEY_DOWN:
            detail::key_event(e.a, true);
            detail::push_key_char(e.a);
            break;
        case EV_KEY_UP:
            detail::key_event(e.a, false);
            break;
        case EV_CHAR:
            detail::push_char(e.a);
            break;
        case EV_MOUSE_MOVE:
            detail::mouse_move(e.a, e.b);
            break;
        case EV_MOUSE_DOWN:
            detail::mouse_button(e.a, true);
            break;
        case EV_MOUSE_UP:
            detail::mouse_button(e.a, false);
            break;
        case EV_JOY_AXIS:
            detail::joy_axis(e.a, e.b, e.value);
            break;
        case EV_JOY_DOWN:
            detail::joy_button(e.a, e.b, true);
            break;
        case EV_JOY_UP:
            detail::joy_button(e.a, e.b, false);
            break;
        case EV_QUIT:
            detail::request_quit();
            break;
        case EV_FOCUS_LOST:
            detail::release_all();
            break;
    }
}

void headless_pump() {
    int frame = present_count();
    int64_t clock = detail::virtual_now_ms();
    if (frame != g_last_frame) {
        g_last_frame = frame;
        g_pumps_in_frame = 0;
        g_idle_pumps = 0;
    }
    if (clock != g_last_clock) {
        g_last_clock = clock;
        g_idle_pumps = 0;
    }
    bool delivered = false;
    while (!g_script.empty() && g_script.front().frame <= frame) {
        apply(g_script.front());
        g_script.pop_front();
        delivered = true;
    }
    if (!delivered && !g_script.empty() && ++g_pumps_in_frame > kSpinPumps) {
        apply(g_script.front());
        g_script.pop_front();
        delivered = true;
    }
    if (delivered) {
        g_pumps_in_frame = 0;
        g_idle_pumps = 0;
        return;
    }
    if (++g_idle_pumps > kIdlePumpLimit)
        fatal("Headless run stuck: " + std::to_string(kIdlePumpLimit) + " input polls in frame " +
              std::to_string(frame) + " without an event, a frame or a clock change");
}

}  // namespace

namespace headless {

void schedule(const event& e) {
    // Keep the script ordered by frame; events of one frame stay in the order queued.
    auto it = g_script.end();
    while (it != g_script.begin() && std::prev(it)->frame > e.frame) --it;
    g_script.insert(it, e);
}

void clear_schedule() { g_script.clear(); }

void advance_ms(int ms) { detail::advance_virtual_ms(ms); }

}  // namespace headless

namespace detail {

void init_headless_io(const headless_options& opt) {
    use_virtual_time(opt.start_ms);
    reset_input_state(opt.joysticks < 0 ? 0 : opt.joysticks);
    g_script.clear();
    g_last_frame = -1;
    g_last_clock = opt.start_ms;
    g_pumps_in_frame = 0;
    g_idle_pumps = 0;
    set_input_pump(headless_pump);
    audio_use_headless();
    audio_set_logging(opt.log_audio);
}

}  // namespace detail

}  // namespace plat

// The SDL back end's keyboard, mouse, joysticks and quit request. Keys are taken by scancode
// (their place on the keyboard, not the letter the layout prints) and numbered like the Windows
// virtual keys the settings file stores. Joysticks with a game-controller mapping are read as
// controllers (A fire 1, B fire 2, left stick and d-pad directions); others raw (buttons 0 and 1
// as the device numbers them, axes 0 and 1, first hat).
#include <SDL.h>

#include <array>
#include <chrono>

#include "platform/backend_parts.h"
#include "platform/io_internal.h"
#include "platform/timing.h"
#include "platform/video.h"

namespace plat {

namespace {

// Virtual-key code of each SDL scancode; 0 for keys the game cannot name.
std::array<uint8_t, SDL_NUM_SCANCODES> make_keymap() {
    std::array<uint8_t, SDL_NUM_SCANCODES> m{};
    for (int i = 0; i < 26; ++i) m[SDL_SCANCODE_A + i] = static_cast<uint8_t>(65 + i);
    for (int i = 0; i < 9; ++i) m[SDL_SCANCODE_1 + i] = static_cast<uint8_t>(49 + i);
    m[SDL_SCANCODE_0] = 48;
    for (int i = 0; i < 12; ++i) m[SDL_SCANCODE_F1 + i] = static_cast<uint8_t>(112 + i);
    for (int i = 0; i < 12; ++i) m[SDL_SCANCODE_F13 + i] = static_cast<uint8_t>(124 + i);
    for (int i = 0; i < 9; ++i) m[SDL_SCANCODE_KP_1 + i] = static_cast<uint8_t>(97 + i);
    m[SDL_SCANCODE_KP_0] = 96;
    m[SDL_SCANCODE_BACKSPACE] = 8;
    m[SDL_SCANCODE_TAB] = 9;
    m[SDL_SCANCODE_RETURN] = 13;
    m[SDL_SCANCODE_KP_ENTER] = 13;
    m[SDL_SCANCODE_LSHIFT] = 160;
    m[SDL_SCANCODE_RSHIFT] = 161;
    m[SDL_SCANCODE_LCTRL] = 162;
    m[SDL_SCANCODE_RCTRL] = 163;
    m[SDL_SCANCODE_LALT] = 164;
    m[SDL_SCANCODE_RALT] = 165;
    m[SDL_SCANCODE_PAUSE] = 19;
    m[SDL_SCANCODE_CAPSLOCK] = 20;
    m[SDL_SCANCODE_ESCAPE] = 27;
    m[SDL_SCANCODE_SPACE] = 32;
    m[SDL_SCANCODE_PAGEUP] = 33;
    m[SDL_SCANCODE_PAGEDOWN] = 34;
    m[SDL_SCANCODE_END] = 35;
    m[SDL_SCANCODE_HOME] = 36;
    m[SDL_SCANCODE_LEFT] = 37;
    m[SDL_SCANCODE_UP] = 38;
    m[SDL_SCANCODE_RIGHT] = 39;
    m[SDL_SCANCODE_DOWN] = 40;
    m[SDL_SCANCODE_PRINTSCREEN] = 44;
    m[SDL_SCANCODE_INSERT] = 45;
    m[SDL_SCANCODE_DELETE] = 46;
    m[SDL_SCANCODE_LGUI] = 91;
    m[SDL_SCANCODE_RGUI] = 92;
    m[SDL_SCANCODE_APPLICATION] = 93;
    m[SDL_SCANCODE_KP_MULTIPLY] = 106;
    m[SDL_SCANCODE_KP_PLUS] = 107;
    m[SDL_SCANCODE_KP_MINUS] = 109;
    m[SDL_SCANCODE_KP_PERIOD] = 110;
    m[SDL_SCANCODE_KP_DIVIDE] = 111;
    m[SDL_SCANCODE_NUMLOCKCLEAR] = 144;
    m[SDL_SCANCODE_SCROLLLOCK] = 145;
    m[SDL_SCANCODE_SEMICOLON] = 186;
    m[SDL_SCANCODE_EQUALS] = 187;
    m[SDL_SCANCODE_COMMA] = 188;
    m[SDL_SCANCODE_MINUS] = 189;
    m[SDL_SCANCODE_PERIOD] = 190;
    m[SDL_SCANCODE_SLASH] = 191;
    m[SDL_SCANCODE_GRAVE] = 192;
    m[SDL_SCANCODE_LEFTBRACKET] = 219;
    m[SDL_SCANCODE_BACKSLASH] = 220;
    m[SDL_SCANCODE_RIGHTBRACKET] = 221;
    m[SDL_SCANCODE_APOSTROPHE] = 222;
    m[SDL_SCANCODE_NONUSBACKSLASH] = 226;
    m[SDL_SCANCODE_NONUSHASH] = 220;  // the ISO key beside Enter sits where \ does on ANSI boards
    return m;
}

const std::array<uint8_t, SDL_NUM_SCANCODES> kKeymap = make_keymap();

struct pad {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID id = -1;
    float stick[2] = {0, 0};
    int dpad[2] = {0, 0};  // -1, 0, 1 from the d-pad or hat
};
std::array<pad, 2> g_pads;
int g_pad_count = 0;

int port_of(SDL_JoystickID id) {
    for (int i = 0; i < 2; ++i)
        if (g_pads[i].id == id && (g_pads[i].controller || g_pads[i].joystick)) return i;
    return -1;
}

// The d-pad wins over the stick while it is pressed.
void publish_axes(int port) {
    const pad& p = g_pads[port];
    for (int a = 0; a < 2; ++a) detail::joy_axis(port, a, p.dpad[a] ? static_cast<float>(p.dpad[a]) : p.stick[a]);
}

void on_text(const char* utf8) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8);
    while (*s) {
        unsigned c = *s;
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            ++s;
            continue;
        }
        unsigned cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        ++s;
        bool ok = true;
        for (int i = 0; i < extra; ++i, ++s) {
            if ((*s & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (*s & 0x3F);
        }
        // Text is 16-bit code units: characters beyond them are dropped.
        if (ok && cp <= 0xFFFF) detail::push_char(static_cast<int>(cp));
    }
}

void on_controller_button(int port, int button, bool down) {
    pad& p = g_pads[port];
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            detail::joy_button(port, 0, down);
            break;
        case SDL_CONTROLLER_BUTTON_B:
            detail::joy_button(port, 1, down);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            p.dpad[0] = down ? -1 : (p.dpad[0] == -1 ? 0 : p.dpad[0]);
            publish_axes(port);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            p.dpad[0] = down ? 1 : (p.dpad[0] == 1 ? 0 : p.dpad[0]);
            publish_axes(port);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            p.dpad[1] = down ? -1 : (p.dpad[1] == -1 ? 0 : p.dpad[1]);
            publish_axes(port);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            p.dpad[1] = down ? 1 : (p.dpad[1] == 1 ? 0 : p.dpad[1]);
            publish_axes(port);
            break;
        default:
            // Other buttons keep their place after A and B.
            if (button > SDL_CONTROLLER_BUTTON_B) detail::joy_button(port, button, down);
            break;
    }
}

void handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            detail::request_quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    detail::release_all();
                    break;
                // A new size replaces the window's surface: the frame leaves it before it goes.
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    detail::display_memory_lost();
                    detail::repaint_all();
                    break;
                // The window shows whatever it kept: the next frame goes to it whole.
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    detail::repaint_all();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int sc = e.key.keysym.scancode;
            int vk = (sc >= 0 && sc < SDL_NUM_SCANCODES) ? kKeymap[sc] : 0;
            if (!vk) break;
            bool down = e.type == SDL_KEYDOWN;
            // Repeats type characters but are no new presses, so a key held through a flush reads
            // up until it is pressed again.
            if (down) detail::push_key_char(vk);
            if (!e.key.repeat) detail::key_event(vk, down);
            break;
        }
        case SDL_TEXTINPUT:
            on_text(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            detail::mouse_move(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL numbers the right button 3 and the middle one 2; the game the other way round.
            int b = e.button.button == SDL_BUTTON_LEFT     ? 1
                    : e.button.button == SDL_BUTTON_RIGHT  ? 2
                    : e.button.button == SDL_BUTTON_MIDDLE ? 3
                                                           : 0;
            if (b) detail::mouse_button(b, e.type == SDL_MOUSEBUTTONDOWN);
            detail::mouse_move(e.button.x, e.button.y);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            int port = port_of(e.cbutton.which);
            if (port >= 0 && g_pads[port].controller)
                on_controller_button(port, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            int port = port_of(e.caxis.which);
            if (port < 0 || !g_pads[port].controller) break;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                g_pads[port].stick[e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1] =
                    detail::normalise_axis(e.caxis.value);
                publish_axes(port);
            }
            break;
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
            int port = port_of(e.jbutton.which);
            if (port >= 0 && !g_pads[port].controller)
                detail::joy_button(port, e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
            break;
        }
        case SDL_JOYAXISMOTION: {
            int port = port_of(e.jaxis.which);
            if (port >= 0 && !g_pads[port].controller && e.jaxis.axis < 2) {
                g_pads[port].stick[e.jaxis.axis] = detail::normalise_axis(e.jaxis.value);
                publish_axes(port);
            }
            break;
        }
        case SDL_JOYHATMOTION: {
            int port = port_of(e.jhat.which);
            if (port >= 0 && !g_pads[port].controller && e.jhat.hat == 0) {
                int v = e.jhat.value;
                g_pads[port].dpad[0] = (v & SDL_HAT_LEFT) ? -1 : (v & SDL_HAT_RIGHT) ? 1 : 0;
                g_pads[port].dpad[1] = (v & SDL_HAT_UP) ? -1 : (v & SDL_HAT_DOWN) ? 1 : 0;
                publish_axes(port);
            }
            break;
        }
        default:
            break;
    }
}

// Every query of the game pumps, a hundred and more times a frame, and each pump of SDL asks
// the display and the devices: they are asked at the first query of each frame, and again only
// once a millisecond has passed (so a busy wait still sees a release at once). Events already
// in SDL's queue are taken at every query.
void sdl_pump() {
    static int pumped_frame = -1;
    static std::chrono::steady_clock::time_point pumped_at;
    const int frame = present_count();
    const auto now = std::chrono::steady_clock::now();
    if (frame != pumped_frame || now - pumped_at >= std::chrono::milliseconds(1)) {
        if (frame != pumped_frame) detail::audio_frame();
        pumped_frame = frame;
        pumped_at = now;
        // SDL's pump is the costliest part of an idle frame. When the display has sent nothing
        // but word of the frames shown, no input has come and it waits, a tenth of a second at
        // most (the pump also keeps the screen saver away and notes focus changes and signals);
        // joysticks are read only through it.
        static std::chrono::steady_clock::time_point full_at;
        if (g_pad_count > 0 || now - full_at >= std::chrono::milliseconds(100) ||
            !current_video_backend().display_quiet()) {
            full_at = now;
            SDL_PumpEvents();
        }
    }
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(e);
}

void close_pads() {
    for (pad& p : g_pads) {
        if (p.controller)
            SDL_GameControllerClose(p.controller);
        else if (p.joystick)
            SDL_JoystickClose(p.joystick);
        p = pad{};
    }
    g_pad_count = 0;
}

}  // namespace

namespace detail {

void init_sdl_io() {
    use_real_time();
    close_pads();
    // The count is taken once at start-up; the game uses the first two.
    g_pad_count = SDL_NumJoysticks();
    if (g_pad_count < 0) g_pad_count = 0;
    reset_input_state(g_pad_count);
    for (int i = 0; i < g_pad_count && i < 2; ++i) {
        pad& p = g_pads[i];
        if (SDL_IsGameController(i)) {
            p.controller = SDL_GameControllerOpen(i);
            if (p.controller) p.joystick = SDL_GameControllerGetJoystick(p.controller);
        }
        if (!p.controller) p.joystick = SDL_JoystickOpen(i);
        if (p.joystick) p.id = SDL_JoystickInstanceID(p.joystick);
    }
    // With none at start-up none is ever read: SDL stops watching for devices being plugged in,
    // which it would otherwise ask the system about at every pump of events.
    if (g_pad_count == 0 && SDL_WasInit(SDL_INIT_JOYSTICK))
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
    SDL_StartTextInput();
    set_input_pump(sdl_pump);
    audio_use_sdl();
}

void shutdown_io() {
    audio_shutdown();
    close_pads();
    set_input_pump(nullptr);
    reset_input_state(0);
}

}  // namespace detail

}  // namespace plat

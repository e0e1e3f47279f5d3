// Installing the SDL2 or the headless back end.
#include "platform/backend.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/backend_parts.h"
#include "platform/system.h"

namespace plat {

namespace {
// The installed back end, deleted by shutdown() or when another one is installed but never by a
// destructor at exit: when the connection to the display breaks, the X library ends the program
// from inside one of its own calls, and a window closed on the way out would wait for the dead
// display's answer for ever, the program spinning on a core with no window. The system closes
// what is left when the program ends.
video_backend* g_video = nullptr;
bool g_sdl_started = false;

const char* value_of(const char* s) { return s ? s : ""; }

// Why no window can open, naming the display that was tried.
std::string no_window_message() {
    const std::string x = value_of(std::getenv("DISPLAY"));
    const std::string wayland = value_of(std::getenv("WAYLAND_DISPLAY"));
    std::string why;
    if (x.empty() && wayland.empty())
        why = "no display is set (DISPLAY and WAYLAND_DISPLAY are empty, as in a login without a desktop)";
    else if (!x.empty())
        why = "no X server answers on display \"" + x + "\" (DISPLAY)" +
              (wayland.empty() ? "" : " and no Wayland compositor on \"" + wayland + "\" (WAYLAND_DISPLAY)");
    else
        why = "no Wayland compositor answers on \"" + wayland + "\" (WAYLAND_DISPLAY) and DISPLAY is empty";
    return "Cannot open a window: " + why +
           ". The game needs an X11 or Wayland desktop; tovu_match and tovu_runner play without one.";
}
}  // namespace

void install_video_backend(std::unique_ptr<video_backend> v) {
    detail::reset_video_state();
    delete g_video;
    g_video = v.release();
}

video_backend& current_video_backend() {
    if (!g_video) fatal("No video back end installed");
    return *g_video;
}

void init_sdl() {
    // Video and joysticks first: the display modes and the joystick count are read at start-up,
    // before the settings choose an audio back end and long before the window opens.
    const bool driver_chosen = !std::string(value_of(SDL_GetHint(SDL_HINT_VIDEODRIVER))).empty();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const std::string error = SDL_GetError();
        if (!driver_chosen) fatal(no_window_message() + " (" + error + ")", 1);
        fatal("Cannot start SDL: " + error);
    }
    // Where no display answers, SDL falls back to a driver that draws nowhere, and the game would
    // run unseen with its music playing until killed. One asked for by name is kept.
    const std::string driver = value_of(SDL_GetCurrentVideoDriver());
    if (!driver_chosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        fatal(no_window_message(), 1);
    }
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0)
        fatal(std::string("Cannot start SDL: ") + SDL_GetError());
    g_sdl_started = true;
    install_video_backend(detail::make_sdl_video());
    detail::init_sdl_io();
}

void init_headless(const headless_options& opt) {
    install_video_backend(detail::make_headless_video(opt));
    detail::init_headless_io(opt);
}

void shutdown() {
    if (g_video) g_video->close_surface();
    detail::shutdown_io();
    delete g_video;
    g_video = nullptr;
    if (g_sdl_started) {
        SDL_Quit();
        g_sdl_started = false;
    }
}

}  // namespace plat

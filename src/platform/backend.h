// Choosing the platform's back end at start-up: SDL2 for the game, headless for tests and tools.
// Each service (video, input, time, audio) has its own back-end object installed here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/video.h"

namespace plat {

// What the video service needs of a back end; the frame buffer itself belongs to the
// platform's renderer.
class video_backend {
public:
    virtual ~video_backend() = default;
    virtual void set_title(const std::string& title) = 0;
    virtual bool mode_exists(int w, int h, int depth, int hz) = 0;
    // False when the display cannot give that surface; nothing is left open then.
    virtual bool open_surface(int w, int h, int depth, int hz) = 0;
    virtual void close_surface() = 0;
    // Shows these rectangles of the w x h frame buffer; the rest of the window keeps what it
    // showed. When shows_changes() is false the list is always the whole surface.
    virtual void present(const uint32_t* argb, int w, int h, const std::vector<screen_rect>& changed) = 0;
    virtual void hide_pointer() = 0;
    // Memory of w x h pixels, rows w apart, that the display shows from, for the renderer to draw
    // the frame in (present then copies nothing); nullptr when there is none. It stays valid
    // until the surface closes or detail::display_memory_lost() is called.
    virtual uint32_t* lend_pixels(int, int) { return nullptr; }
    // The lent memory is about to be written: returns once the display has read all it was
    // handed (present may return while it still reads).
    virtual void settle() {}
    // True when the display is known to have sent nothing since the last look but its word
    // that frames were shown: no input and nothing for the window. False when it cannot tell.
    virtual bool display_quiet() { return false; }
    // True when the renderer should compare each frame with the one shown and hand over only
    // what changed (a real display); false shows every frame whole.
    virtual bool shows_changes() const = 0;
};

void install_video_backend(std::unique_ptr<video_backend> v);
video_backend& current_video_backend();

// The real game: SDL2 window, keyboard, mouse, joysticks, clock and audio device.
void init_sdl();

// Tests and tools: no window, no device, virtual time.
struct headless_options {
    // Full-screen modes the pretend display offers (w, h).
    std::vector<std::pair<int, int>> modes{{640, 400},  {640, 480},   {800, 600},   {1024, 768},
                                           {1280, 960}, {1280, 1024}, {1600, 1200}, {1680, 1050}};
    int joysticks = 0;
    // Virtual clock at start, in milliseconds (non-zero so clock-driven effects are repeatable).
    int32_t start_ms = 1000000;
    // Compare each frame with the one before and hand over only what changed, as a window does
    // (tests of that); off, every frame is handed over whole and nothing is compared.
    bool track_changes = false;
    // Keep the log of what the silent mixer was asked to do (tests read it); a long run that
    // never reads it turns it off so it does not grow for the whole run.
    bool log_audio = true;
};
void init_headless(const headless_options& opt = {});

// Closes the surface and releases the back ends.
void shutdown();

}  // namespace plat

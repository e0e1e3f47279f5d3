// Showing a window's frames on an X11 display through shared memory, without waiting for the
// display after each frame: the frame is drawn in memory the X server reads, the changed
// rectangles are handed over and the game goes on; the server's word that it has read them is
// looked for only when the memory is next written, by which time SDL's event pump has read it.
// Used only by the SDL video back end, for a window on X11 whose pixels are laid out as the
// frame's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/video.h"

struct SDL_Window;

namespace plat::detail {

class x11_presenter {
public:
    virtual ~x11_presenter() = default;
    // The w x h pixels, rows w apart, that the server shows from.
    virtual uint32_t* pixels() = 0;
    // Hands the rectangles over and returns without waiting for the server.
    virtual void show(const std::vector<screen_rect>& rects) = 0;
    // Returns once the server has read everything handed over.
    virtual void settle() = 0;
    // Reads what the server has sent: true when it is nothing but word of frames shown (taken
    // off Xlib's queue here), false when anything else came (left there for SDL's event pump).
    virtual bool quiet() = 0;
};

// Null when the window is not on X11, the display offers no shared memory (a display across the
// network) or its pixels are not 32-bit in the frame's channel order: the caller shows frames
// through SDL then.
std::unique_ptr<x11_presenter> open_x11_presenter(SDL_Window* window, int w, int h);

}  // namespace plat::detail

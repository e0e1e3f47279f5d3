// How the back-end pieces are made; used only inside the platform layer.
#pragma once

#include <memory>

#include "platform/backend.h"

namespace plat::detail {

std::unique_ptr<video_backend> make_sdl_video();
std::unique_ptr<video_backend> make_headless_video(const headless_options& opt);

// Keyboard, mouse, joysticks, clock and audio of each back end.
void init_sdl_io();
void init_headless_io(const headless_options& opt);
void shutdown_io();

// The renderer's own state is reset when a back end is installed.
void reset_video_state();
// The next present hands over the whole frame (the window was exposed, resized or focused).
void repaint_all();
// The memory the back end lent for the frame is about to go (the window's size changed): the
// frame moves back to the renderer's own buffer first.
void display_memory_lost();
// The pixels of pm are about to change: drawing still pending is done first, and pm gets a
// new stamp.
void pixels_change(pixmap& pm);

}  // namespace plat::detail

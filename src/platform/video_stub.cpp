// Stand-in video until the software renderer lands.
#include "platform/backend_parts.h"
#include "platform/video.h"

namespace plat {
namespace detail {
namespace {
// A video back end whose methods all do nothing, so nothing reaches a display.
class null_video : public video_backend {
public:
    void set_title(const std::string&) override {}
    // Reports every mode as available, whatever its size, depth or rate.
    bool mode_exists(int, int, int, int) override { return true; }
    void open_surface(int, int, int, int) override {}
    void close_surface() override {}
    void present(const uint32_t*, int, int) override {}
    void hide_pointer() override {}
};
}  // namespace
std::unique_ptr<video_backend> make_sdl_video() { return std::make_unique<null_video>(); }
// Both factories return the same do-nothing back end; the headless options go unread.
std::unique_ptr<video_backend> make_headless_video(const headless_options&) { return std::make_unique<null_video>(); }
// This file keeps no state, so there is nothing to reset.
void reset_video_state() {}
}  // namespace detail
}  // namespace plat

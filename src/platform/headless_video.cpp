// The headless video back end: no window, a pretend display with a configurable list of
// full-screen modes, and a count of the frames shown. The frame buffer itself stays with the
// renderer, where tests read it; frames are compared with the one before only when asked.
#include <algorithm>

#include "platform/backend_parts.h"

namespace plat::detail {

namespace {

class headless_video : public video_backend {
public:
    explicit headless_video(const headless_options& opt) : modes_(opt.modes), track_changes_(opt.track_changes) {}

    void set_title(const std::string& title) override { title_ = title; }

    // The pretend display offers every listed size at 32 bits and 60 Hz.
    bool mode_exists(int w, int h, int depth, int hz) override {
        if (depth != 0 && depth != 32) return false;
        if (hz != 0 && hz != 60) return false;
        return std::find(modes_.begin(), modes_.end(), std::pair<int, int>{w, h}) != modes_.end();
    }

    bool open_surface(int, int, int, int) override { return true; }
    void close_surface() override {}
    void present(const uint32_t*, int, int, const std::vector<screen_rect>&) override { ++presents_; }
    void hide_pointer() override {}
    bool shows_changes() const override { return track_changes_; }

private:
    std::vector<std::pair<int, int>> modes_;
    bool track_changes_;
    std::string title_;
    int presents_ = 0;
};

}  // namespace

std::unique_ptr<video_backend> make_headless_video(const headless_options& opt) {
    return std::make_unique<headless_video>(opt);
}

}  // namespace plat::detail

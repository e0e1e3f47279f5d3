// What reaches the display: an unchanged frame is not shown again, a changed one hands over
// exactly the rectangles that changed, and frames drawn from kept calls (as for a window) are
// the frames drawn call by call, pixel for pixel.
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/video.h"

namespace {

using plat::screen_rect;

// A small menu-like frame: a full-surface background, buttons with text, and the pointer.
struct scene {
    plat::image_ptr background, pointer;
    uint32_t body[3] = {0x2040A0, 0x2040A0, 0x2040A0};
    std::string caption[3] = {"PLAY", "OPTIONS", "EXIT"};
    float pointer_x = 150, pointer_y = 120;

    scene() {
        background = plat::create_image(200, 150, plat::IMG_PLAIN);
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x)
                background->frame->pixels[size_t(y) * 200 + x] = 0xFF000000u | uint32_t(x * 7 + y * 131);
        pointer = plat::create_image(6, 8, plat::IMG_MASKED);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 6; ++x) pointer->frame->pixels[size_t(y) * 6 + x] = x <= y ? 0xFFFFFFFFu : 0;
    }

    void draw() const {
        plat::reset_draw_state();
        plat::set_tint(247, 247, 247);
        plat::draw_image(*background, 0, 0);
        for (int i = 0; i < 3; ++i) {
            const float y = 20.f + 40.f * float(i);
            plat::set_blend(plat::BLEND_ALPHA);
            plat::set_opacity(0.9f);
            plat::set_tint(int(body[i] >> 16), int(body[i] >> 8 & 255), int(body[i] & 255));
            plat::draw_rect(60, y, 100, 30);
            plat::set_blend(plat::BLEND_MASK);
            plat::set_opacity(1);
            plat::set_tint(230, 230, 230);
            plat::draw_line(60, y, 160, y);
            plat::draw_line(60, y + 1, 60, y + 30);
            plat::draw_text(std::string_view(caption[i]), 70, y + 7);
        }
        plat::set_tint(255, 255, 255);
        plat::draw_image(*pointer, pointer_x, pointer_y);
    }
};

plat::headless_options tracking() {
    plat::headless_options opt;
    opt.track_changes = true;
    return opt;
}

class PresentTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::init_headless(tracking());
        plat::open_surface(200, 150);
    }
    void TearDown() override { plat::shutdown(); }
};

TEST_F(PresentTest, AFrameEqualToTheOneShownIsNotShownAgain) {
    scene s;
    s.draw();
    plat::present();
    EXPECT_EQ(plat::presented_rects(), (std::vector<screen_rect>{{0, 0, 200, 150}}));  // the first frame goes whole
    const int shown = plat::shown_count();

    // The same calls again, then calls that differ but give the same pixels, then a frame that
    // draws over the kept picture without a background (nothing changes either way).
    const std::function<void()> frames[] = {
        [&] { s.draw(); },
        [&] {
            s.draw();
            plat::draw_rect(0, 0, 0, 5);  // draws nothing
        },
        [&] {
            plat::set_tint(247, 247, 247);
            plat::draw_image(*s.background, 0, 0);
            s.draw();
        },
        [] {},
    };
    for (const auto& frame : frames) {
        frame();
        plat::present();
        EXPECT_TRUE(plat::presented_rects().empty());
        EXPECT_EQ(plat::shown_count(), shown);
    }
}

// The smallest rectangle holding every pixel of the area that differs between the frames.
screen_rect changed_within(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int w, screen_rect area) {
    int x0 = area.x + area.w, y0 = area.y + area.h, x1 = area.x, y1 = area.y;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (a[size_t(y) * w + x] != b[size_t(y) * w + x]) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST_F(PresentTest, AChangeInOneWidgetHandsOverOnlyItsRegion) {
    struct {
        const char* name;
        std::function<void(scene&)> change;
        std::vector<screen_rect> areas;  // where the change lies, one rectangle each, in order
    } cases[] = {
        // The body of a button across three column bands, less what is drawn alike over it.
        {"button colour", [](scene& s) { s.body[1] = 0x40A020; }, {{60, 60, 100, 30}}},
        {"caption", [](scene& s) { s.caption[1] = "OPTIONZ"; }, {{60, 60, 100, 30}}},
        // The pointer: where it was and where it is, apart.
        {"pointer moved",
         [](scene& s) {
             s.pointer_x = 10;
             s.pointer_y = 130;
         },
         {{150, 120, 6, 8}, {10, 130, 6, 8}}},
    };
    for (auto& c : cases) {
        plat::open_surface(200, 150);
        scene s;
        s.draw();
        plat::present();
        const uint32_t* fb = plat::frame_buffer();
        const std::vector<uint32_t> before(fb, fb + 200 * 150);
        const int shown = plat::shown_count();
        c.change(s);
        s.draw();
        plat::present();
        fb = plat::frame_buffer();
        const std::vector<uint32_t> after(fb, fb + 200 * 150);
        std::vector<screen_rect> want;
        for (const screen_rect& area : c.areas) want.push_back(changed_within(before, after, 200, area));
        for (const screen_rect& r : want) EXPECT_GT(r.w * r.h, 0) << c.name;
        EXPECT_EQ(plat::presented_rects(), want) << c.name;
        EXPECT_EQ(plat::shown_count(), shown + 1) << c.name;
    }
}

// The selected button's bevel pulses: its eight lines change colour every frame. Only the
// strips of those lines are drawn again and handed over, not the button they frame.
TEST_F(PresentTest, APulsingBevelHandsOverOnlyItsLines) {
    scene s;
    auto frame = [&](int grey) {
        s.draw();
        // The bevel of the middle button, as the menus draw it: two lines a side, meeting at the corners.
        const float x = 60, y = 60, w = 100, h = 30;
        plat::set_tint(grey, grey, grey);
        plat::draw_line(x, y, x + w, y);
        plat::draw_line(x + 1, y + 1, x + w - 1, y + 1);
        plat::draw_line(x, y + 1, x, y + h);
        plat::draw_line(x + 1, y + 2, x + 1, y + h - 1);
        plat::set_tint(grey - 50, grey - 50, grey - 50);
        plat::draw_line(x + w - 2, y + 2, x + w - 2, y + h - 1);
        plat::draw_line(x + w - 1, y + 1, x + w - 1, y + h);
        plat::draw_line(x + 2, y + h - 2, x + w - 2, y + h - 2);
        plat::draw_line(x + 1, y + h - 1, x + w - 1, y + h - 1);
        plat::present();
    };
    frame(150);
    frame(150);
    frame(160);
    int area = 0;
    for (const screen_rect& r : plat::presented_rects()) {
        area += r.w * r.h;
        EXPECT_TRUE(r.x >= 60 && r.y >= 60 && r.x + r.w <= 160 && r.y + r.h <= 90) << r.x << "," << r.y;
    }
    // The strips hold 2 * 2 * (100 + 30) - 8 = 512 pixels; the button 3000.
    EXPECT_GE(area, 500);
    EXPECT_LE(area, 700);
}

// While most of the screen changes every frame the frames go without being compared, and when
// it calms down only the changes go again; what the display holds is the frame all along.
TEST_F(PresentTest, ABusyScreenGoesWithoutComparingAndTheDisplayKeepsUp) {
    scene s;
    std::vector<uint32_t> display(200 * 150, 0);
    int whole = 0, calm_area = 0;
    for (int f = 0; f < 90; ++f) {
        const bool busy = f >= 10 && f < 50;
        s.pointer_x = float(100 + f % 7);
        s.draw();
        if (busy) {
            // The top two thirds scroll by a pixel a frame.
            plat::set_tint(255, 255, 255);
            plat::draw_image_rect(*s.background, float(-(f % 50)), 0, 400, 100, 0, 0, 200, 50);
        }
        plat::present();
        const uint32_t* fb = plat::frame_buffer();
        for (const screen_rect& r : plat::presented_rects())
            for (int y = r.y; y < r.y + r.h; ++y)
                std::copy(fb + y * 200 + r.x, fb + y * 200 + r.x + r.w, display.begin() + y * 200 + r.x);
        ASSERT_TRUE(std::equal(display.begin(), display.end(), fb)) << "frame " << f;
        const auto& rects = plat::presented_rects();
        if (busy && rects == std::vector<screen_rect>{{0, 0, 200, 150}}) ++whole;
        if (f >= 70)
            for (const screen_rect& r : rects) calm_area += r.w * r.h;
    }
    // Busy: after the first frames, all but a few rechecks go whole, where comparing would have
    // left out the bottom third.
    EXPECT_GE(whole, 30);
    // Calm again, once a recheck has seen it: the pointer's few pixels a frame.
    EXPECT_GT(calm_area, 0);
    EXPECT_LE(calm_area, 20 * 2 * 6 * 8);
}

// Frames of every kind of call, some changing from frame to frame, with reads of the frame
// buffer and changes of a picture in the middle of frames, drawn twice: call by call, and from
// kept calls for a display that shows changes. Every frame must be the same.
TEST(PresentKeptCalls, DrawTheSamePixelsAsDrawingCallByCall) {
    constexpr int w = 90, h = 70, frames = 40;
    auto run = [&](bool track) {
        plat::headless_options opt;
        opt.track_changes = track;
        plat::init_headless(opt);
        plat::open_surface(w, h);
        auto picture = plat::create_image(w, h, plat::IMG_PLAIN);
        auto sprite = plat::create_image(13, 9, plat::IMG_MASKED);
        for (int i = 0; i < w * h; ++i)
            picture->frame->pixels[size_t(i)] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
        for (int i = 0; i < 13 * 9; ++i)
            sprite->frame->pixels[size_t(i)] = (i % 5 ? 0xFF000000u : 0x40000000u) | uint32_t(i * 40503u);
        std::vector<std::vector<uint32_t>> out;
        for (int f = 0; f < frames; ++f) {
            plat::reset_draw_state();
            // Some frames start with a full cover, some draw on what the last one left.
            if (f % 7 == 3) {
                plat::set_cls_color(10, 20, f);
                plat::cls();
            } else if (f % 7 != 5) {
                plat::set_tint(247, 247, 247);
                plat::draw_image(*picture, 0, 0);
            }
            const float t = float(f / 4);  // a change every fourth frame
            plat::set_blend(plat::BLEND_ALPHA);
            plat::set_opacity(0.6f);
            plat::set_tint(200, 40, 90);
            plat::draw_rect(5, 5, 30, 20);
            plat::draw_oval(40 + t, 10, 25, 15);
            plat::set_blend(plat::BLEND_LIGHT);
            plat::draw_line(0, 60, 89 - t, 30);
            plat::set_blend(plat::BLEND_SHADE);
            plat::plot(3 + t, 66);
            plat::set_blend(plat::BLEND_MASK);
            plat::set_opacity(1);
            plat::set_origin(-3, 2);
            plat::draw_text(std::string_view(f % 8 < 4 ? "AB" : "AC"), 60, 40);
            plat::draw_image(*sprite, 80 + t, -4);  // across the edge
            plat::draw_image_rect(*sprite, 20, 35, 26, 18, 0, 0, 13, 9);
            plat::set_origin(0, 0);
            // Many small changes at once, more than are drawn apart.
            for (int k = 0; k < 90; ++k) plat::plot(float(k), float((k * 7 + f / 2) % 70));
            if (f == 17) {
                EXPECT_NE(plat::frame_pixel(10, 10), 0u);  // read in the middle of a frame
            }
            if (f % 9 == 8) {
                // The sprite's pixels change after it has been drawn this frame.
                auto pm = plat::lock_image(sprite);
                pm->pixels[7] ^= 0x00FFFFFFu;
                plat::unlock_image(sprite);
            }
            plat::draw_image(*sprite, 50, 50);
            plat::draw_rect(std::numeric_limits<float>::quiet_NaN(), 0, 5, 5);
            plat::present();
            const uint32_t* fb = plat::frame_buffer();
            out.emplace_back(fb, fb + w * h);
        }
        plat::shutdown();
        return out;
    };
    const auto at_once = run(false), kept = run(true);
    ASSERT_EQ(at_once.size(), kept.size());
    for (size_t f = 0; f < kept.size(); ++f) EXPECT_TRUE(at_once[f] == kept[f]) << "frame " << f;
}

// A display that lends the renderer its memory and may read it after present returns (as the X11
// window does): the renderer must wait for it (settle) before it writes there again.
class lending_display : public plat::video_backend {
public:
    std::vector<uint32_t> memory, handed;
    bool reading = false;
    bool written_while_read = false;
    int settles = 0;

    void set_title(const std::string&) override {}
    bool mode_exists(int, int, int, int) override { return true; }
    bool open_surface(int w, int h, int, int) override {
        memory.assign(size_t(w) * size_t(h), 0);
        return true;
    }
    void close_surface() override { check(); }
    void present(const uint32_t*, int, int, const std::vector<screen_rect>&) override {
        check();
        handed = memory;
        reading = true;
    }
    uint32_t* lend_pixels(int w, int h) override {
        return memory.size() == size_t(w) * size_t(h) ? memory.data() : nullptr;
    }
    void settle() override {
        check();
        reading = false;
        ++settles;
    }
    void hide_pointer() override {}
    bool shows_changes() const override { return true; }

private:
    void check() {
        if (reading && memory != handed) written_while_read = true;
    }
};

TEST(PresentLent, TheRendererWaitsForTheDisplayBeforeWritingWhatItLent) {
    plat::init_headless();
    auto owned = std::make_unique<lending_display>();
    lending_display& display = *owned;
    plat::install_video_backend(std::move(owned));
    plat::open_surface(200, 150);
    scene s;
    int changed = 0;
    for (int f = 0; f < 12; ++f) {
        if (f % 3 != 2) {
            s.body[f % 3] ^= 0x204000;
            s.pointer_x += 3;
            ++changed;
        }
        s.draw();
        // A frame whose pixels are read in the middle (a screenshot) is drawn at once, before the
        // rest of its calls are made.
        if (f == 7) (void)plat::frame_pixel(1, 1);
        if (f == 7) s.draw();
        plat::present();
        EXPECT_EQ(static_cast<void*>(plat::frame_buffer()), display.memory.data()) << f;
    }
    EXPECT_FALSE(display.written_while_read);
    EXPECT_GE(display.settles, changed - 1);
    plat::close_surface();
    EXPECT_FALSE(display.written_while_read);
    plat::shutdown();
}

// The window back end on SDL's dummy display: what is shown is the frame, and a window that was
// exposed gets the whole frame again at the next present.
TEST(PresentSdl, WindowShowsTheFrameAndIsRepaintedWholeWhenExposed) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::init_sdl();
    plat::open_surface(200, 150);
    scene s;
    s.draw();
    plat::present();
    s.body[0] = 0x802020;
    s.draw();
    plat::present();
    EXPECT_EQ(plat::presented_rects().size(), 1u);

    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    const uint32_t* fb = plat::frame_buffer();
    int differ = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            const uint32_t p = static_cast<const uint32_t*>(surface->pixels)[size_t(y) * (surface->pitch / 4) + x];
            differ += (p & 0xFFFFFFu) != (fb[size_t(y) * 200 + x] & 0xFFFFFFu);
        }
    EXPECT_EQ(differ, 0);

    s.draw();
    plat::present();
    EXPECT_TRUE(plat::presented_rects().empty());
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    plat::key_down(65);  // the game's queries take the events
    s.draw();
    plat::present();
    EXPECT_EQ(plat::presented_rects(), (std::vector<screen_rect>{{0, 0, 200, 150}}));
    plat::shutdown();
}

// The renderer draws in the window's own surface; a change of the window's size replaces that
// surface, and the frame (which the menus never clear) survives it and is shown whole again.
TEST(PresentSdl, TheFrameOutlivesTheWindowSurfaceItIsDrawnIn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::init_sdl();
    plat::open_surface(200, 150);
    scene s;
    s.draw();
    plat::present();
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(static_cast<void*>(plat::frame_buffer()), SDL_GetWindowSurface(window)->pixels);
    const std::vector<uint32_t> frame(plat::frame_buffer(), plat::frame_buffer() + 200 * 150);

    for (const auto& [w, h] : {std::pair{260, 170}, std::pair{200, 150}}) {
        SDL_SetWindowSize(window, w, h);
        plat::key_down(65);  // the game's queries take the events
        plat::present();     // nothing drawn: the frame stays
        const uint32_t* fb = plat::frame_buffer();
        EXPECT_TRUE(std::equal(frame.begin(), frame.end(), fb)) << w;
        EXPECT_EQ(plat::presented_rects(), (std::vector<screen_rect>{{0, 0, 200, 150}})) << w;
    }
    // The window has the frame's size again and is drawn in once more, showing the frame.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_EQ(surface->w, 200);
    s.draw();
    plat::present();
    EXPECT_EQ(static_cast<void*>(plat::frame_buffer()), surface->pixels);
    int differ = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            differ += (static_cast<const uint32_t*>(surface->pixels)[size_t(y) * (surface->pitch / 4) + x] &
                       0xFFFFFFu) != (frame[size_t(y) * 200 + x] & 0xFFFFFFu);
    EXPECT_EQ(differ, 0);
    plat::shutdown();
}

// A display whose window is closed by its destructor, saying so.
class closing_display : public plat::video_backend {
public:
    ~closing_display() override { std::fputs("window closed\n", stderr); }
    void set_title(const std::string&) override {}
    bool mode_exists(int, int, int, int) override { return true; }
    bool open_surface(int, int, int, int) override { return true; }
    void close_surface() override {}
    void present(const uint32_t*, int, int, const std::vector<screen_rect>&) override {}
    void hide_pointer() override {}
    bool shows_changes() const override { return true; }
};

// When the display's connection breaks, the X library ends the program from inside its own call;
// the window must not be closed on the way out, or the program would wait for the dead display
// for ever. Ended properly, the back end is closed.
TEST(VideoBackendDeathTest, TheProgramsEndLeavesTheWindowToTheSystem) {
    EXPECT_EXIT(
        {
            plat::install_video_backend(std::make_unique<closing_display>());
            std::exit(1);
        },
        testing::ExitedWithCode(1), testing::Not(testing::HasSubstr("window closed")));
    EXPECT_EXIT(
        {
            plat::install_video_backend(std::make_unique<closing_display>());
            plat::shutdown();
            std::exit(1);
        },
        testing::ExitedWithCode(1), testing::HasSubstr("window closed"));
}

}  // namespace

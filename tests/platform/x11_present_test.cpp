// The game's window on a real X server: a virtual one (Xvfb, which ends with its last client)
// started for these tests, which are skipped on a machine without it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/video.h"
#include "platform/virtual_display.h"

// Xlib last: its macros (None, Bool, Status) would change the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

class X11Window : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = new test_display::virtual_display(true);
        display_ = server_->name();
    }

    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        if (display_.empty()) GTEST_SKIP() << "no Xvfb on this machine";
        setenv("DISPLAY", display_.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        plat::init_sdl();
        plat::open_surface(160, 120);
    }

    void TearDown() override {
        if (!display_.empty()) plat::shutdown();
    }

    // A frame of its own colour each time, then input read as the game reads it once a frame.
    void frame(uint32_t rgb) {
        plat::set_cls_color(int(rgb >> 16), int(rgb >> 8 & 255), int(rgb & 255));
        plat::cls();
        plat::present();
        plat::pump_events();
    }

    static std::string display_;
    static test_display::virtual_display* server_;
};

std::string X11Window::display_;
test_display::virtual_display* X11Window::server_ = nullptr;

// The window the game opened, as a second client of the server sees it.
Window game_window(Display* dpy) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !found; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy, children[i], &a) && a.width == 160 && a.height == 120 &&
                a.map_state == IsViewable)
                found = children[i];
        }
        XFree(children);
    }
    return found;
}

TEST_F(X11Window, FramesReachTheServerAndKeysComeThroughAQuietDisplay) {
    // The window's first news (mapping, exposure, focus) is read, and the frames are shown.
    for (int i = 0; i < 20; ++i) {
        frame(0x204080);
        std::this_thread::sleep_for(10ms);
    }
    Display* other = XOpenDisplay(display_.c_str());
    ASSERT_NE(other, nullptr);
    const Window w = game_window(other);
    ASSERT_NE(w, 0u);
    frame(0x40C020);
    plat::current_video_backend().settle();
    XImage* img = XGetImage(other, w, 80, 60, 1, 1, AllPlanes, ZPixmap);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(XGetPixel(img, 0, 0) & 0xFFFFFF, 0x40C020u);
    XDestroyImage(img);

    // With nothing but word of the frames shown, the display is quiet.
    bool quiet = false;
    for (int i = 0; i < 100 && !quiet; ++i) {
        frame(0x40C020 + uint32_t(i));
        std::this_thread::sleep_for(10ms);
        quiet = plat::current_video_backend().display_quiet();
    }
    EXPECT_TRUE(quiet);

    // A key pressed on the window's keyboard: the display is no longer quiet, and the key arrives.
    XWarpPointer(other, 0, w, 0, 0, 0, 0, 80, 60);
    XSetInputFocus(other, w, RevertToPointerRoot, CurrentTime);
    XKeyEvent k{};
    k.type = KeyPress;
    k.display = other;
    k.window = w;
    k.root = DefaultRootWindow(other);
    k.same_screen = True;
    k.keycode = XKeysymToKeycode(other, XK_a);
    XSendEvent(other, w, True, KeyPressMask, reinterpret_cast<XEvent*>(&k));
    XSync(other, False);
    int hit = 0;
    for (int i = 0; i < 100 && !hit; ++i) {
        std::this_thread::sleep_for(10ms);
        hit = plat::key_hit(65);
        if (!hit) frame(0x40C020);
    }
    EXPECT_EQ(hit, 1);
    XCloseDisplay(other);
}

}  // namespace

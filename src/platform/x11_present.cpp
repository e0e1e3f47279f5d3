// The X11 shared-memory presenter. It speaks to the X server over SDL's own connection and
// never waits after a frame: SDL's window surface waits for a round trip to the server after
// every frame it shows, which wakes the game and the server once more a frame. The last request
// of each frame asks the server for word of its completion; SDL's event pump at the start of the
// next frame reads that word with the input, so the next drawing normally finds it there.
#include "platform/x11_present.h"

#include <SDL.h>

#if TOVU_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

#include <algorithm>

namespace plat::detail {

#if TOVU_X11

namespace {

// Errors of the requests made while the shared memory is set up (a server that cannot reach
// it refuses the attach): noted instead of ending the program, as Xlib's own handler would.
bool g_setup_failed = false;
int note_setup_error(Display*, XErrorEvent*) {
    g_setup_failed = true;
    return 0;
}

class shm_presenter : public x11_presenter {
public:
    ~shm_presenter() override {
        if (!dpy_) return;
        if (attached_) {
            settle();
            XShmDetach(dpy_, &shm_);
            XSync(dpy_, False);
        }
        if (image_) {
            image_->data = nullptr;  // the memory is the segment's, let go below
            XDestroyImage(image_);
        }
        if (shm_.shmaddr && shm_.shmaddr != reinterpret_cast<char*>(-1)) shmdt(shm_.shmaddr);
        if (gc_) XFreeGC(dpy_, gc_);
        XFlush(dpy_);
    }

    bool open(SDL_Window* window, int w, int h) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
        w_ = w;
        h_ = h;
        win_ = info.info.x11.window;
        dpy_ = info.info.x11.display;
        if (!dpy_ || !XShmQueryExtension(dpy_)) return false;
        XWindowAttributes wa;
        if (!XGetWindowAttributes(dpy_, win_, &wa) || !wa.visual) return false;
        const Visual* v = wa.visual;
        if (v->red_mask != 0xFF0000u || v->green_mask != 0xFF00u || v->blue_mask != 0xFFu) return false;
        image_ =
            XShmCreateImage(dpy_, wa.visual, unsigned(wa.depth), ZPixmap, nullptr, &shm_, unsigned(w), unsigned(h));
        if (!image_ || image_->bits_per_pixel != 32 || image_->bytes_per_line != w * 4 ||
            image_->byte_order != (SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst))
            return false;
        shm_.shmid = shmget(IPC_PRIVATE, size_t(image_->bytes_per_line) * size_t(h), IPC_CREAT | 0600);
        if (shm_.shmid < 0) return false;
        shm_.shmaddr = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        // The segment goes once both sides have let go of it, however the program ends.
        shmctl(shm_.shmid, IPC_RMID, nullptr);
        if (shm_.shmaddr == reinterpret_cast<char*>(-1)) return false;
        image_->data = shm_.shmaddr;
        shm_.readOnly = False;
        g_setup_failed = false;
        XSync(dpy_, False);
        int (*old)(Display*, XErrorEvent*) = XSetErrorHandler(note_setup_error);
        const bool attached = XShmAttach(dpy_, &shm_) != 0;
        XSync(dpy_, False);
        XSetErrorHandler(old);
        if (!attached || g_setup_failed) return false;
        attached_ = true;
        gc_ = XCreateGC(dpy_, win_, 0, nullptr);
        completion_ = XShmGetEventBase(dpy_) + ShmCompletion;
        std::fill_n(reinterpret_cast<uint32_t*>(image_->data), size_t(w) * size_t(h), 0xFF000000u);
        return gc_ != nullptr;
    }

    uint32_t* pixels() override { return reinterpret_cast<uint32_t*>(image_->data); }

    void show(const std::vector<screen_rect>& rects) override {
        // Only the last rectangle asks for word of its completion: the server handles the
        // requests in order, so that word covers them all.
        size_t left = 0;
        for (const screen_rect& r : rects)
            if (clip(r).w > 0) ++left;
        for (const screen_rect& r : rects) {
            const screen_rect c = clip(r);
            if (c.w <= 0) continue;
            const bool last = --left == 0;
            if (last) {
                last_put_ = NextRequest(dpy_);
                pending_ = true;
            }
            XShmPutImage(dpy_, win_, gc_, image_, c.x, c.y, c.x, c.y, unsigned(c.w), unsigned(c.h),
                         last ? True : False);
        }
        XFlush(dpy_);
    }

    // Whatever the server sends tells how far it has got with the requests: once anything sent
    // after the last frame's requests has been read (their word of completion, normally read by
    // the event pump already), the frame is done with. Otherwise what has come is read, and the
    // game waits for it, a tenth of a second at most (a server that refused the request).
    void settle() override {
        if (!pending_) return;
        pending_ = false;
        for (int waited_ms = 0; !done(); waited_ms += 2) {
            XEvent e;
            if (XCheckIfEvent(dpy_, &e, is_completion, reinterpret_cast<XPointer>(this)) || done()) return;
            if (waited_ms >= 100) return;
            pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
            poll(&p, 1, 2);
        }
    }

    bool quiet() override {
        if (XEventsQueued(dpy_, QueuedAfterReading) == 0) return true;
        XEvent e;
        while (XEventsQueued(dpy_, QueuedAlready) > 0) {
            XPeekEvent(dpy_, &e);
            if (!is_completion(dpy_, &e, reinterpret_cast<XPointer>(this))) return false;
            XNextEvent(dpy_, &e);
        }
        return true;
    }

private:
    static Bool is_completion(Display*, XEvent* e, XPointer self) {
        const auto* me = reinterpret_cast<shm_presenter*>(self);
        return e->type == me->completion_ && e->xany.window == me->win_ ? True : False;
    }

    bool done() const { return LastKnownRequestProcessed(dpy_) >= last_put_; }

    screen_rect clip(const screen_rect& r) const {
        const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
        const int x1 = std::min(r.x + r.w, w_), y1 = std::min(r.y + r.h, h_);
        if (x0 >= x1 || y0 >= y1) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }

    Display* dpy_ = nullptr;
    Window win_ = 0;
    GC gc_ = nullptr;
    XImage* image_ = nullptr;
    XShmSegmentInfo shm_{};
    bool attached_ = false;
    int completion_ = -1;
    bool pending_ = false;        // a frame handed over may still be read
    unsigned long last_put_ = 0;  // the number of the frame's last request
    int w_ = 0, h_ = 0;
};

}  // namespace

std::unique_ptr<x11_presenter> open_x11_presenter(SDL_Window* window, int w, int h) {
    if (!window || w <= 0 || h <= 0) return nullptr;
    auto p = std::make_unique<shm_presenter>();
    if (!p->open(window, w, h)) return nullptr;
    return p;
}

#else

std::unique_ptr<x11_presenter> open_x11_presenter(SDL_Window*, int, int) { return nullptr; }

#endif

}  // namespace plat::detail

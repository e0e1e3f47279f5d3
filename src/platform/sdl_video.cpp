// The SDL2 video back end: shows the renderer's frame buffer in a window or full screen. SDL is
// only a way to show pixels here; all drawing is done by the software renderer, which hands
// over only the rectangles that changed since the frame shown.
//
// A window on X11 is drawn in shared memory the server reads, and the game hands it the
// rectangles itself (x11_present.cpp). Another window copies those rectangles into its own
// surface and asks the display to show just them. Full screen, and a window whose surface
// cannot be had at the frame's size, go through one streaming texture instead, updated
// rectangle by rectangle and shown synchronised with the display.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/backend_parts.h"
#include "platform/system.h"
#include "platform/x11_present.h"

namespace plat::detail {

namespace {

class sdl_video : public video_backend {
public:
    ~sdl_video() override { close_surface(); }

    // Called before any window exists at start-up; kept and applied when the window opens.
    void set_title(const std::string& title) override {
        title_ = title;
        if (window_) SDL_SetWindowTitle(window_, title_.c_str());
    }

    bool mode_exists(int w, int h, int depth, int hz) override {
        const int n = SDL_GetNumDisplayModes(0);
        for (int i = 0; i < n; ++i) {
            SDL_DisplayMode m;
            if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
            if (m.w != w || m.h != h) continue;
            if (depth != 0 && int(SDL_BITSPERPIXEL(m.format)) != depth) continue;
            if (hz != 0 && m.refresh_rate != hz) continue;
            return true;
        }
        return false;
    }

    // depth 0: a window of exactly w x h that cannot be resized; otherwise full screen at
    // w x h, 32 bits, 60 Hz, synchronised with the display.
    bool open_surface(int w, int h, int depth, int) override {
        close_surface();
        const bool full = depth != 0;
        if (!full) {
            // The window's own surface, not one made by a graphics driver behind it; a choice
            // made in the environment (SDL_FRAMEBUFFER_ACCELERATION) still wins.
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
            if (!open_window(w, h, false)) return failed("Cannot open the window: ");
            // On X11 the game hands its frames to the server itself, without waiting after each.
            x11_ = open_x11_presenter(window_, w, h);
            x11_w_ = w;
            x11_h_ = h;
            if (x11_) return true;
            surface_ = SDL_GetWindowSurface(window_);
            if (surface_fits(w, h)) return true;
            // No surface of that size: a fresh window drawn through the texture instead.
            surface_ = nullptr;
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
        if (!open_window(w, h, full)) return failed("Cannot open the window: ");
        if (full) {
            SDL_DisplayMode want{SDL_PIXELFORMAT_RGB888, w, h, 60, nullptr};
            SDL_DisplayMode got;
            if (SDL_GetClosestDisplayMode(0, &want, &got)) SDL_SetWindowDisplayMode(window_, &got);
        }
        const Uint32 rflags = full ? SDL_RENDERER_PRESENTVSYNC : 0;
        renderer_ = SDL_CreateRenderer(window_, -1, rflags | SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, rflags | SDL_RENDERER_SOFTWARE);
        if (!renderer_) return failed("Cannot draw in the window: ");
        // Full screen on a desktop of another size still maps the mouse to surface pixels.
        SDL_RenderSetLogicalSize(renderer_, w, h);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture_) return failed("Cannot create the frame texture: ");
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        return true;
    }

    void close_surface() override {
        x11_.reset();
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        surface_ = nullptr;
        window_ = nullptr;
    }

    void present(const uint32_t* argb, int w, int h, const std::vector<screen_rect>& changed) override {
        if (texture_) {
            for (const screen_rect& r : changed) {
                const SDL_Rect area{r.x, r.y, r.w, r.h};
                SDL_UpdateTexture(texture_, &area, argb + size_t(r.y) * w + r.x, w * 4);
            }
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
            SDL_RenderPresent(renderer_);
            return;
        }
        if (x11_) {
            x11_->show(changed);
            return;
        }
        if (!window_) return;
        // A resize or a mode change replaces the window's surface; the renderer has been told
        // to hand over the whole frame then.
        surface_ = SDL_GetWindowSurface(window_);
        if (!surface_) return;
        rects_.clear();
        for (const screen_rect& r : changed) {
            // Clipped to the surface, in case the window was given another size.
            const int x0 = r.x, y0 = r.y, x1 = std::min(r.x + r.w, surface_->w), y1 = std::min(r.y + r.h, surface_->h);
            if (x0 >= x1 || y0 >= y1) continue;
            if (argb != surface_->pixels) copy_rect(argb, w, x0, y0, x1 - x0, y1 - y0);
            rects_.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
        }
        (void)h;
        if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
    }

    // The window's own surface, when its pixels are laid out as the frame's (32 bits, no row
    // padding): the renderer draws there and the present only tells the display where.
    uint32_t* lend_pixels(int w, int h) override {
        if (x11_) return x11_w_ == w && x11_h_ == h ? x11_->pixels() : nullptr;
        if (texture_ || !window_) return nullptr;
        surface_ = SDL_GetWindowSurface(window_);
        if (!surface_fits(w, h) || !same_layout() || surface_->pitch != w * 4 || SDL_MUSTLOCK(surface_)) return nullptr;
        return static_cast<uint32_t*>(surface_->pixels);
    }

    void settle() override {
        if (x11_) x11_->settle();
    }

    bool display_quiet() override { return x11_ && x11_->quiet(); }

    void hide_pointer() override { SDL_ShowCursor(SDL_DISABLE); }

    bool shows_changes() const override { return true; }

private:
    // Says why on standard error and leaves nothing open; the caller decides what comes next.
    bool failed(const char* what) {
        std::fprintf(stderr, "%s%s\n", what, SDL_GetError());
        close_surface();
        return false;
    }

    bool open_window(int w, int h, bool full) {
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (full) flags |= SDL_WINDOW_FULLSCREEN;
        window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        return window_ != nullptr;
    }

    bool surface_fits(int w, int h) const { return surface_ && surface_->w == w && surface_->h == h; }

    // 32-bit pixels in the frame's channel order.
    bool same_layout() const {
        const SDL_PixelFormat* f = surface_->format;
        return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u && f->Bmask == 0xFFu;
    }

    // One rectangle of the frame buffer (row length w) into the window's surface: rows copied
    // as they are when the surface keeps 32-bit pixels in the same order, converted otherwise.
    void copy_rect(const uint32_t* argb, int w, int x, int y, int rw, int rh) {
        const SDL_PixelFormat* f = surface_->format;
        const uint32_t* src = argb + size_t(y) * w + x;
        auto* dst =
            static_cast<uint8_t*>(surface_->pixels) + size_t(y) * surface_->pitch + size_t(x) * f->BytesPerPixel;
        if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return;
        if (same_layout()) {
            for (int r = 0; r < rh; ++r)
                std::memcpy(dst + size_t(r) * surface_->pitch, src + size_t(r) * w, size_t(rw) * 4);
        } else {
            SDL_ConvertPixels(rw, rh, SDL_PIXELFORMAT_ARGB8888, src, w * 4, f->format, dst, surface_->pitch);
        }
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    }

    std::string title_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's own surface, when it is drawn through it
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Rect> rects_;
    std::unique_ptr<x11_presenter> x11_;  // a window on X11, shown by the game itself
    int x11_w_ = 0, x11_h_ = 0;
};

}  // namespace

std::unique_ptr<video_backend> make_sdl_video() { return std::make_unique<sdl_video>(); }

}  // namespace plat::detail

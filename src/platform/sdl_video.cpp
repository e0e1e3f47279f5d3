// The SDL2 video back end: a window (or full screen) showing the renderer's frame buffer once a
// frame through one streaming texture. SDL is only a way to show pixels here; all drawing is
// done by the software renderer, so the window's own back buffer is never relied upon.
#include <SDL.h>

#include <cstdio>

#include "platform/backend_parts.h"
#include "platform/system.h"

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
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (full) flags |= SDL_WINDOW_FULLSCREEN;
        window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!window_) return failed("Cannot open the window: ");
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
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
    }

    void present(const uint32_t* argb, int w, int h) override {
        if (!texture_) return;
        SDL_UpdateTexture(texture_, nullptr, argb, w * 4);
        (void)h;
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    void hide_pointer() override { SDL_ShowCursor(SDL_DISABLE); }

private:
    // Says why on standard error and leaves nothing open; the caller decides what comes next.
    bool failed(const char* what) {
        std::fprintf(stderr, "%s%s\n", what, SDL_GetError());
        close_surface();
        return false;
    }

    std::string title_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace

std::unique_ptr<video_backend> make_sdl_video() { return std::make_unique<sdl_video>(); }

}  // namespace plat::detail

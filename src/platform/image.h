// Images and pixel buffers held in memory as 32-bit ARGB (0xAARRGGBB). Images do not belong
// to the surface: they survive closing and reopening it, and load with no surface open.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"

namespace plat {

// Image flags.
enum image_flag { IMG_PLAIN = 0, IMG_MASKED = 1, IMG_DYNAMIC = 8 };

// Pixel formats remembered for copies; storage is always ARGB32.
enum pixel_format { PF_GREY = 1, PF_GREY_ALPHA = 2, PF_RGB = 3, PF_RGBA = 4, PF_ARGB = 5 };

// A number no pixel buffer has had before (the start of a buffer's life, or its pixels changed).
uint64_t new_pixmap_stamp();

struct pixmap {
    int width = 0;
    int height = 0;
    int format = PF_ARGB;
    std::vector<uint32_t> pixels;  // row-major, width * height
    // Renewed whenever the pixels may change: by lock_image and unlock_image, write and
    // write_pixel. The renderer knows a picture drawn again unchanged by it, so pixels are
    // changed through those calls (or in a buffer not drawn yet), never behind them.
    uint64_t stamp = new_pixmap_stamp();

    uint32_t read(int x, int y) const;        // 0 outside the buffer
    void write(int x, int y, uint32_t argb);  // ignored outside the buffer
    // Whether every pixel has alpha 255 (such a picture is drawn by copying its rows); worked out
    // again the first time it is asked after the stamp changed.
    bool opaque() const;

    mutable uint64_t opaque_stamp = 0;  // the stamp opaque_all was worked out for
    mutable bool opaque_all = false;
};
using pixmap_ptr = std::shared_ptr<pixmap>;

struct image {
    int flags = 0;
    pixmap_ptr frame;  // frame 0: the only frame every image of the game has
    int width() const { return frame ? frame->width : 0; }
    int height() const { return frame ? frame->height : 0; }
};
using image_ptr = std::shared_ptr<image>;

// The mask colour used by masked loads that follow (packed 0xRRGGBB). Black before the first call.
void set_mask_color(int r, int g, int b);
uint32_t mask_color();

// Decodes PNG or JPEG, told apart by their signatures. PNG: grey, grey+alpha, RGB, RGBA and
// palette; palettes, tRNS and 16-bit samples are expanded and tRNS counts as alpha. A masked
// image of a file without alpha gets alpha 0 where the colour equals the current mask colour
// and 255 elsewhere; a file with alpha keeps its own. Null when the data cannot be decoded or
// the picture is larger than the game can use (a side past 4096 pixels, or more pixels than
// 2048 x 2048), which is known from the header before any pixel memory is taken.
image_ptr load_image(const std::string& path, int flags);
image_ptr load_image(const uint8_t* data, size_t n, int flags);
image_ptr load_image(stream& s, int flags);  // what is left of the stream
image_ptr create_image(int w, int h, int flags);

pixmap_ptr load_pixmap(const std::string& path);
pixmap_ptr load_pixmap(const uint8_t* data, size_t n);
pixmap_ptr create_pixmap(int w, int h, int format = PF_ARGB);

// Pixel access to frame 0 of an image. Drawing is in software, so locking hands out the
// frame itself (after any drawing of it still pending) and unlocking only marks it changed.
pixmap_ptr lock_image(const image_ptr& img);
void unlock_image(const image_ptr& img);

uint32_t read_pixel(const pixmap& pm, int x, int y);
void write_pixel(pixmap& pm, int x, int y, uint32_t argb);

// Writes ARGB pixels as an RGBA PNG; false on failure.
bool save_png(const std::string& path, const uint32_t* argb, int w, int h);

}  // namespace plat

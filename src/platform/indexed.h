// Pictures kept one byte a pixel. A picture of few colours that is only drawn (the pitch tiles,
// the match's sprite sheets) takes a quarter of the memory as an index into a table of its
// colours; the renderer looks the colours up as it draws, so every pixel drawn is the same.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/image.h"

namespace plat {

// Keeps the image's picture one byte a pixel when it has at most 256 different ARGB values;
// a picture of more colours, or none, is left as it is. Reading a pixel works on it as before;
// writing one, or locking the image, brings back 32-bit pixels first.
void keep_indexed(const image_ptr& img);
void keep_indexed(pixmap_ptr& pm);
// Whether the picture is kept one byte a pixel (its `pixels` are then empty).
bool is_indexed(const pixmap& pm);

namespace detail {

// The format of a picture kept one byte a pixel: only ever an indexed_pixmap.
inline constexpr int PF_INDEXED = 6;

struct indexed_pixmap : pixmap {
    std::vector<uint8_t> indices;         // row-major, width * height
    std::array<uint32_t, 256> colours{};  // the ARGB value of each index
    int used = 0;                         // the colours of the picture: every index is below it

    // What each colour becomes on the frame buffer, worked out by the renderer for the drawing
    // state it was last drawn in (see video.cpp), so that a picture drawn again in the same
    // state finds it ready.
    struct drawn_colours {
        uint64_t stamp = 0;
        int blend = 0;
        int tint = -1;
        int mask_threshold = 0;
        bool all_kept = false;            // every colour used drawn (no pixel left as it was)
        std::array<uint32_t, 256> px{};   // what each colour becomes
        std::array<uint8_t, 256> kept{};  // whether it is drawn at all
    };
    mutable drawn_colours drawn;
};

// Columns x .. x+n-1 of row y of an indexed picture, looked up into out (n values).
void indexed_row(const pixmap& pm, int x, int y, int n, uint32_t* out);
// The smallest alpha of any pixel of the picture (255 for none).
uint32_t least_alpha(const pixmap& pm);

}  // namespace detail

}  // namespace plat

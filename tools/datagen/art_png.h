// Minimal PNG writing for the match art: indexed pictures carry only IHDR, PLTE, IDAT and IEND
// (the game finds the palette by scanning the bytes for "PLTE" and patches it in place), and
// full-colour pictures are plain RGBA. No time stamps or text, so every run writes the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace match_art {

// One palette index per pixel, palette entries as 0xRRGGBB.
struct indexed_picture {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> idx;
    std::vector<uint32_t> palette;

    indexed_picture() = default;
    indexed_picture(int width, int height, uint8_t fill = 0) : w(width), h(height), idx(size_t(width) * height, fill) {}
    uint8_t get(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : idx[size_t(y) * w + x]; }
    void set(int x, int y, uint8_t i) {
        if (x >= 0 && y >= 0 && x < w && y < h) idx[size_t(y) * w + x] = i;
    }
};

// ARGB pixels (0xAARRGGBB); alpha is kept binary by the art.
struct rgba_picture {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> px;

    rgba_picture() = default;
    rgba_picture(int width, int height, uint32_t fill = 0) : w(width), h(height), px(size_t(width) * height, fill) {}
    uint32_t get(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : px[size_t(y) * w + x]; }
    void set(int x, int y, uint32_t argb) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[size_t(y) * w + x] = argb;
    }
    void fill_rect(int x, int y, int rw, int rh, uint32_t argb) {
        for (int j = y; j < y + rh; ++j)
            for (int i = x; i < x + rw; ++i) set(i, j, argb);
    }
};

std::vector<uint8_t> encode_indexed_png(const indexed_picture& pic);
std::vector<uint8_t> encode_rgba_png(const rgba_picture& pic);

// Writes bytes or text to OUT/rel, making the folders; false with a message on failure.
bool write_file(const std::string& out, const std::string& rel, const std::vector<uint8_t>& bytes);
bool write_text_file(const std::string& out, const std::string& rel, const std::string& text);

}  // namespace match_art

// Small PNG pictures made in memory by the tests of the recolouring code: indexed pictures with
// a chosen palette, truecolour pictures, and chunk surgery for damaged files.
#pragma once

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/core_test_util.h"
#include "platform/image.h"

namespace png_test {

using core_test::in_temp_dir;

inline void append_bytes(png_structp png, png_bytep data, png_size_t n) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}
inline void flush_bytes(png_structp) {}

// Encodes rows of w samples (bytes per pixel given by the colour type) as a PNG. The palette
// (packed 0xRRGGBB) is written only for indexed pictures.
inline std::string encode(int w, int h, int colour_type, const std::vector<uint32_t>& palette,
                          const std::vector<uint8_t>& samples, int bytes_per_pixel) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG encoding failed");
    }
    png_set_write_fn(png, &out, append_bytes, flush_bytes);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, colour_type,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> pal;
    if (colour_type == PNG_COLOR_TYPE_PALETTE) {
        for (uint32_t c : palette)
            pal.push_back(
                png_color{static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
        png_set_PLTE(png, info, pal.data(), static_cast<int>(pal.size()));
    }
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        auto row = const_cast<png_bytep>(samples.data() + static_cast<size_t>(y) * w * bytes_per_pixel);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// An indexed picture: one palette index per pixel, row by row.
inline std::string indexed_png(int w, int h, const std::vector<uint32_t>& palette, const std::vector<uint8_t>& index) {
    return encode(w, h, PNG_COLOR_TYPE_PALETTE, palette, index, 1);
}

// A truecolour picture with alpha from 0xAARRGGBB pixels.
inline std::string rgba_png(int w, int h, const std::vector<uint32_t>& argb) {
    std::vector<uint8_t> s;
    for (uint32_t p : argb)
        for (int shift : {16, 8, 0, 24}) s.push_back(static_cast<uint8_t>(p >> shift));
    return encode(w, h, PNG_COLOR_TYPE_RGB_ALPHA, {}, s, 4);
}

// A truecolour picture without alpha (and without a palette) from 0xRRGGBB pixels.
inline std::string rgb_png(int w, int h, const std::vector<uint32_t>& rgb) {
    std::vector<uint8_t> s;
    for (uint32_t p : rgb)
        for (int shift : {16, 8, 0}) s.push_back(static_cast<uint8_t>(p >> shift));
    return encode(w, h, PNG_COLOR_TYPE_RGB, {}, s, 3);
}

inline std::string be32(uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}
inline uint32_t read_be32(const std::string& s, size_t pos) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(s.at(pos + i));
    return v;
}
inline uint32_t crc_of(const std::string& bytes) {
    return static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// A whole chunk: length, type, data and the CRC of type and data.
inline std::string chunk(const std::string& type, const std::string& data) {
    return be32(static_cast<uint32_t>(data.size())) + type + data + be32(crc_of(type + data));
}

// The offset of the length field of the first chunk of this type, walking the chunk list.
inline size_t find_chunk(const std::string& png, const std::string& type) {
    size_t pos = 8;
    while (pos + 8 <= png.size()) {
        if (png.compare(pos + 4, 4, type) == 0) return pos;
        pos += 12 + read_be32(png, pos);
    }
    throw std::runtime_error("no chunk " + type);
}

// The picture with a chunk put right after its IHDR chunk.
inline std::string insert_after_ihdr(const std::string& png, const std::string& whole_chunk) {
    size_t after = find_chunk(png, "IHDR") + 12 + 13;
    return png.substr(0, after) + whole_chunk + png.substr(after);
}

// The pixels of a decoded picture, row by row.
inline std::vector<uint32_t> pixels_of(const plat::image_ptr& img) {
    if (!img || !img->frame) throw std::runtime_error("no image");
    return img->frame->pixels;
}

}  // namespace png_test

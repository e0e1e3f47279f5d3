// PNG and JPEG writers of the generator. Output is byte-for-byte repeatable: no time or text
// chunks, fixed compression settings.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

// jpeglib.h needs size_t and FILE declared before it.
// clang-format off
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include "gen.h"

namespace gen {

namespace {

// libpng's write callback: the I/O pointer is the writer's own byte vector, so each chunk libpng
// emits is appended to it and the whole file builds up in memory.
void png_write_to_vector(png_structp png, png_bytep data, png_size_t len) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + len);
}
// Output goes to a vector, so a flush has nothing to do.
void png_flush_nothing(png_structp) {}

// Owns one libpng write struct and its info struct, both freed together by the destructor, and
// holds the encoded bytes until the caller moves them out.
struct png_writer {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<uint8_t> out;
    explicit png_writer(int level = 6) {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (!png) throw std::runtime_error("png_create_write_struct");
        info = png_create_info_struct(png);
        if (!info) throw std::runtime_error("png_create_info_struct");
        png_set_write_fn(png, &out, png_write_to_vector, png_flush_nothing);
        // The caller's zlib level also picks the row filters below.
        png_set_compression_level(png, level);
        // Large pictures (the contact sheet) get one cheap filter; small ones the best of all.
        png_set_filter(png, 0,
                       level >= 6 ? PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP | PNG_FILTER_AVG | PNG_FILTER_PAETH
                                  : PNG_FILTER_UP);
    }
    ~png_writer() { png_destroy_write_struct(&png, &info); }
};

}  // namespace

// Rows are unpacked from 0xAARRGGBB words into R, G, B, A bytes, so 0x80FF0000 becomes FF 00 00
// 80.
std::vector<uint8_t> encode_png_rgba(const canvas& c, int level) {
    png_writer w(level);
    // libpng reports errors by jumping back here; that jump is turned into an exception.
    if (setjmp(png_jmpbuf(w.png))) throw std::runtime_error("PNG encoding failed");
    png_set_IHDR(w.png, w.info, c.w, c.h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(w.png, w.info);
    std::vector<uint8_t> row(size_t(c.w) * 4);
    for (int y = 0; y < c.h; y++) {
        for (int x = 0; x < c.w; x++) {
            uint32_t p = c.px[size_t(y) * c.w + x];
            row[x * 4 + 0] = uint8_t(p >> 16);
            row[x * 4 + 1] = uint8_t(p >> 8);
            row[x * 4 + 2] = uint8_t(p);
            row[x * 4 + 3] = uint8_t(p >> 24);
        }
        png_write_row(w.png, row.data());
    }
    png_write_end(w.png, nullptr);
    return std::move(w.out);
}

// Minimal indexed file: signature, IHDR, PLTE, (tRNS), IDAT, IEND, so that the palette is
// the first "PLTE" in the file for the game's palette patching.
std::vector<uint8_t> encode_png_indexed(const indexed& img) {
    // Uses the default level 6, so all five row filters are tried.
    png_writer w;
    if (setjmp(png_jmpbuf(w.png))) throw std::runtime_error("PNG encoding failed");
    png_set_IHDR(w.png, w.info, img.w, img.h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> pal(img.palette.size());
    for (size_t i = 0; i < pal.size(); i++) {
        pal[i].red = uint8_t(img.palette[i] >> 16);
        pal[i].green = uint8_t(img.palette[i] >> 8);
        pal[i].blue = uint8_t(img.palette[i]);
    }
    png_set_PLTE(w.png, w.info, pal.data(), int(pal.size()));
    bool any_alpha = false;
    // An empty alpha list, or one that is all 255, writes no tRNS chunk at all.
    for (uint8_t a : img.alpha) any_alpha = any_alpha || a != 255;
    std::vector<png_byte> trns(img.alpha.begin(), img.alpha.end());
    if (any_alpha) {
        // Only the entries up to the last translucent one need an alpha value.
        size_t n = trns.size();
        while (n > 0 && trns[n - 1] == 255) n--;
        // With alpha {0, 255, 255}, as in the font sheets, n drops to 1 and only entry 0 gets an
        // alpha value.
        png_set_tRNS(w.png, w.info, trns.data(), int(n), nullptr);
    }
    png_write_info(w.png, w.info);
    // Bit depth 8 means one index byte per pixel, so each row is passed straight out of idx
    // without copying.
    for (int y = 0; y < img.h; y++) png_write_row(w.png, const_cast<png_bytep>(&img.idx[size_t(y) * img.w]));
    png_write_end(w.png, nullptr);
    return std::move(w.out);
}

// Alpha is dropped: only the three colour bytes of each pixel reach the encoder.
std::vector<uint8_t> encode_jpeg(const canvas& c, int quality) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long mem_size = 0;
    // libjpeg allocates the output buffer and grows it as needed; it is copied into the vector and
    // then freed below.
    jpeg_mem_dest(&cinfo, &mem, &mem_size);
    cinfo.image_width = JDIMENSION(c.w);
    cinfo.image_height = JDIMENSION(c.h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // TRUE limits the quantisation tables to baseline values.
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.dct_method = JDCT_ISLOW;  // the exact integer transform: same bytes on every machine
    // Builds Huffman tables fitted to this picture, which gives smaller files at the cost of a
    // second pass.
    cinfo.optimize_coding = TRUE;
    cinfo.write_JFIF_header = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(size_t(c.w) * 3);
    // next_scanline moves forward with each row written, so this loop writes every row in order,
    // top to bottom.
    while (cinfo.next_scanline < cinfo.image_height) {
        int y = int(cinfo.next_scanline);
        for (int x = 0; x < c.w; x++) {
            uint32_t p = c.px[size_t(y) * c.w + x];
            row[x * 3 + 0] = uint8_t(p >> 16);
            row[x * 3 + 1] = uint8_t(p >> 8);
            row[x * 3 + 2] = uint8_t(p);
        }
        JSAMPROW rp = row.data();
        jpeg_write_scanlines(&cinfo, &rp, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> out(mem, mem + mem_size);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return out;
}

// An index beyond the palette gives black; an index beyond the alpha list counts as opaque, so an
// empty alpha list yields a fully opaque canvas.
canvas indexed::to_canvas() const {
    canvas c(w, h);
    for (size_t i = 0; i < idx.size(); i++) {
        uint8_t k = idx[i];
        uint32_t rgb = k < palette.size() ? palette[k] : 0;
        uint32_t a = k < alpha.size() ? alpha[k] : 255;
        c.px[i] = (a << 24) | (rgb & 0xFFFFFF);
    }
    return c;
}

// Above 2,000,000 pixels (2000 by 1001 is 2,002,000) level 1 is used, which also limits the filter
// to UP.
void context::write_png(const std::string& rel, const canvas& c, bool listed) {
    // Pictures of millions of pixels are only for review: quick compression is enough.
    write_bytes(rel, encode_png_rgba(c, size_t(c.w) * size_t(c.h) > 2000000 ? 1 : 6));
    if (listed) keep(rel, c);
}

void context::write_png(const std::string& rel, const indexed& img, bool listed) {
    write_bytes(rel, encode_png_indexed(img));
    // The contact sheet gets the RGBA conversion, so palette transparency shows the same way it
    // does in the file.
    if (listed) keep(rel, img.to_canvas());
}

void context::write_jpeg(const std::string& rel, const canvas& c, int quality, bool listed) {
    write_bytes(rel, encode_jpeg(c, quality));
    if (listed) keep(rel, c);
}

}  // namespace gen

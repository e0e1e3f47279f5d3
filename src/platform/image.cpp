// Images and pixel buffers: PNG (libpng) and JPEG (libjpeg) decoding into ARGB32, masks applied
// on load, pixel access and PNG writing. Nothing here needs an open surface.
#include "platform/image.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/backend_parts.h"
#include "platform/indexed.h"

namespace plat {

namespace {

uint32_t g_mask_color = 0;  // packed 0xRRGGBB

// The largest picture the game can use: no side past 4096 pixels and no more pixels than the
// 2048 x 2048 pitch picture (16 MB of ARGB). A file claiming more is refused from its header,
// before any pixel buffer is made.
constexpr uint32_t max_side = 4096;
constexpr uint64_t max_pixels = 2048u * 2048u;

bool picture_fits(uint64_t w, uint64_t h) {
    return w > 0 && h > 0 && w <= max_side && h <= max_side && w * h <= max_pixels;
}

// What a decoder hands back: ARGB pixels and whether the file carried alpha of its own
// (an alpha channel or a tRNS chunk).
struct decoded {
    int width = 0;
    int height = 0;
    bool has_alpha = false;
    int format = PF_ARGB;
    std::vector<uint32_t> pixels;
};

bool is_png(const uint8_t* d, size_t n) { return n >= 8 && png_sig_cmp(d, 0, 8) == 0; }
bool is_jpeg(const uint8_t* d, size_t n) { return n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF; }

// --- PNG -----------------------------------------------------------------------------------

struct png_source {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void png_read_mem(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<png_source*>(png_get_io_ptr(png));
    if (n > src->size - src->pos) png_error(png, "truncated");
    std::memcpy(out, src->data + src->pos, n);
    src->pos += n;
}

void png_quiet_warning(png_structp, png_const_charp) {}
// A damaged file is reported by the null result, not by libpng's own message.
[[noreturn]] void png_quiet_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Kept free of C++ objects that need destructors between setjmp and the end, since a libpng
// error jumps straight back here. The caller owns every buffer. Rows are decoded straight into
// the final ARGB words.
bool decode_png_rows(png_structp png, png_infop info, png_source* src, std::vector<png_bytep>& rows, decoded& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, src, png_read_mem);
    png_set_user_limits(png, max_side, max_side);
    png_read_info(png, info);

    png_uint_32 w = 0, h = 0;
    int depth = 0, color = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &color, &interlace, nullptr, nullptr);
    if (!picture_fits(w, h)) return false;
    const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    out.has_alpha = (color & PNG_COLOR_MASK_ALPHA) != 0 || trns;
    switch (color) {
        case PNG_COLOR_TYPE_GRAY:
            out.format = trns ? PF_GREY_ALPHA : PF_GREY;
            break;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            out.format = PF_GREY_ALPHA;
            break;
        case PNG_COLOR_TYPE_PALETTE:
        case PNG_COLOR_TYPE_RGB:
            out.format = trns ? PF_RGBA : PF_RGB;
            break;
        default:
            out.format = PF_RGBA;
            break;
    }

    // Everything becomes 8-bit samples with alpha: palettes and low bit depths expanded, tRNS
    // turned into alpha, 16-bit samples cut to their high byte, grey copied into red, green and
    // blue. The bytes are then ordered as an ARGB word lies in memory on this machine.
    constexpr bool little = std::endian::native == std::endian::little;
    if (color == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (color == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (trns) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(color & PNG_COLOR_MASK_ALPHA) && !trns)
        png_set_filler(png, 0xFF, little ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    if (little)
        png_set_bgr(png);  // B, G, R, A
    else
        png_set_swap_alpha(png);  // A, R, G, B
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(w) * 4) return false;

    out.pixels.resize(size_t(w) * h);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(out.pixels.data() + size_t(y) * w);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    out.width = int(w);
    out.height = int(h);
    return true;
}

bool decode_png(const uint8_t* data, size_t n, decoded& out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, png_quiet_error, png_quiet_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    png_source src{data, n, 0};
    std::vector<png_bytep> rows;
    const bool ok = decode_png_rows(png, info, &src, rows, out);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) out = decoded{};
    return ok;
}

// --- JPEG ----------------------------------------------------------------------------------

struct jpeg_failure {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void jpeg_fail(j_common_ptr cinfo) {
    auto* f = reinterpret_cast<jpeg_failure*>(cinfo->err);
    std::longjmp(f->jump, 1);
}

void jpeg_quiet(j_common_ptr, int) {}

// As with PNG, no object with a destructor lives across the setjmp. Each scanline goes through
// one row of RGB bytes into the final ARGB words.
bool decode_jpeg_rows(jpeg_decompress_struct* cinfo, jpeg_failure* err, const uint8_t* data, size_t n,
                      std::vector<uint8_t>& row, decoded& out) {
    if (setjmp(err->jump)) return false;
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(n));
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) return false;
    if (!picture_fits(cinfo->image_width, cinfo->image_height)) return false;
    const bool grey = cinfo->jpeg_color_space == JCS_GRAYSCALE;
    cinfo->out_color_space = JCS_RGB;  // grey pictures are widened too
    jpeg_start_decompress(cinfo);
    if (cinfo->output_components != 3 || !picture_fits(cinfo->output_width, cinfo->output_height)) return false;
    const size_t w = cinfo->output_width, h = cinfo->output_height;
    row.resize(w * 3);
    out.pixels.resize(w * h);
    while (cinfo->output_scanline < cinfo->output_height) {
        uint32_t* px = out.pixels.data() + size_t(cinfo->output_scanline) * w;
        JSAMPROW r = row.data();
        if (jpeg_read_scanlines(cinfo, &r, 1) != 1) return false;
        for (const uint8_t* p = row.data(); p < row.data() + w * 3; p += 3)
            *px++ = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    jpeg_finish_decompress(cinfo);
    out.width = int(w);
    out.height = int(h);
    out.format = grey ? PF_GREY : PF_RGB;
    out.has_alpha = false;
    return true;
}

bool decode_jpeg(const uint8_t* data, size_t n, decoded& out) {
    jpeg_decompress_struct cinfo{};
    jpeg_failure err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_fail;
    err.mgr.emit_message = jpeg_quiet;
    std::vector<uint8_t> row;
    const bool ok = decode_jpeg_rows(&cinfo, &err, data, n, row, out);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) out = decoded{};
    return ok;
}

bool decode(const uint8_t* data, size_t n, decoded& out) {
    if (!data) return false;
    if (is_png(data, n)) return decode_png(data, n, out);
    if (is_jpeg(data, n)) return decode_jpeg(data, n, out);
    return false;
}

image_ptr image_from(decoded&& d, int flags) {
    if ((flags & IMG_MASKED) && !d.has_alpha) {
        // Pixels of exactly the mask colour become transparent, keeping their colour.
        for (uint32_t& px : d.pixels) px = (px & 0xFFFFFFu) == g_mask_color ? (px & 0xFFFFFFu) : (px | 0xFF000000u);
    }
    auto pm = std::make_shared<pixmap>();
    pm->width = d.width;
    pm->height = d.height;
    pm->format = PF_ARGB;
    pm->pixels = std::move(d.pixels);
    auto img = std::make_shared<image>();
    img->flags = flags;
    img->frame = std::move(pm);
    return img;
}

pixmap_ptr pixmap_from(decoded&& d) {
    auto pm = std::make_shared<pixmap>();
    pm->width = d.width;
    pm->height = d.height;
    pm->format = d.format;
    pm->pixels = std::move(d.pixels);
    return pm;
}

// --- PNG writing ---------------------------------------------------------------------------

void png_write_mem(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

void png_flush_mem(png_structp) {}

bool encode_png_rows(png_structp png, png_infop info, std::vector<uint8_t>* out, std::vector<png_bytep>& rows, int w,
                     int h) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, png_write_mem, png_flush_mem);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

namespace {

// A picture kept one byte a pixel gets its 32-bit pixels back, in place.
void expand(pixmap& pm) {
    if (pm.format != detail::PF_INDEXED) return;
    auto& ip = static_cast<detail::indexed_pixmap&>(pm);
    ip.pixels.resize(ip.indices.size());
    for (size_t i = 0; i < ip.indices.size(); ++i) ip.pixels[i] = ip.colours[ip.indices[i]];
    std::vector<uint8_t>().swap(ip.indices);
    ip.format = PF_ARGB;
}

}  // namespace

uint32_t pixmap::read(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    if (format == detail::PF_INDEXED) {
        const auto& ip = static_cast<const detail::indexed_pixmap&>(*this);
        return ip.colours[ip.indices[size_t(y) * width + x]];
    }
    return pixels[size_t(y) * width + x];
}

void pixmap::write(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    detail::pixels_change(*this);
    expand(*this);
    pixels[size_t(y) * width + x] = argb;
}

bool pixmap::opaque() const {
    if (opaque_stamp != stamp) {
        opaque_stamp = stamp;
        opaque_all = format == detail::PF_INDEXED
                         ? detail::least_alpha(*this) == 255
                         : std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p >= 0xFF000000u; });
    }
    return opaque_all;
}

bool is_indexed(const pixmap& pm) { return pm.format == detail::PF_INDEXED; }

namespace {

// The picture one byte a pixel; null when it has more than 256 different ARGB values.
std::shared_ptr<detail::indexed_pixmap> indexed_copy(const pixmap& pm) {
    auto ip = std::make_shared<detail::indexed_pixmap>();
    ip->indices.resize(pm.pixels.size());
    size_t used = 0;
    uint32_t last = 0;
    uint8_t last_index = 0;
    for (size_t i = 0; i < pm.pixels.size(); ++i) {
        const uint32_t p = pm.pixels[i];
        // Runs of one colour are the rule: the last colour found is tried first.
        if (i == 0 || p != last) {
            const uint32_t* first = ip->colours.data();
            const uint32_t* at = std::find(first, first + used, p);
            if (at == first + used) {
                if (used == ip->colours.size()) return nullptr;  // more colours than a byte tells apart
                ip->colours[used++] = p;
            }
            last = p;
            last_index = uint8_t(at - first);
        }
        ip->indices[i] = last_index;
    }
    ip->used = int(used);
    ip->width = pm.width;
    ip->height = pm.height;
    ip->format = detail::PF_INDEXED;
    return ip;
}

}  // namespace

void keep_indexed(const image_ptr& img) {
    if (img) keep_indexed(img->frame);
}

void keep_indexed(pixmap_ptr& pm) {
    if (!pm || pm->format == detail::PF_INDEXED) return;
    if (auto ip = indexed_copy(*pm)) pm = std::move(ip);
}

namespace detail {

void indexed_row(const pixmap& pm, int x, int y, int n, uint32_t* out) {
    const auto& ip = static_cast<const indexed_pixmap&>(pm);
    const uint8_t* s = ip.indices.data() + size_t(y) * pm.width + x;
    for (int i = 0; i < n; ++i) out[i] = ip.colours[s[i]];
}

uint32_t least_alpha(const pixmap& pm) {
    uint32_t least = 255;
    if (pm.format == PF_INDEXED) {
        const auto& ip = static_cast<const indexed_pixmap&>(pm);
        std::array<bool, 256> seen{};
        for (uint8_t i : ip.indices) seen[i] = true;
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i]) least = std::min(least, ip.colours[i] >> 24);
        return least;
    }
    for (uint32_t p : pm.pixels) least = std::min(least, p >> 24);
    return least;
}

}  // namespace detail

uint64_t new_pixmap_stamp() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void set_mask_color(int r, int g, int b) {
    g_mask_color = uint32_t(r & 255) << 16 | uint32_t(g & 255) << 8 | uint32_t(b & 255);
}

uint32_t mask_color() { return g_mask_color; }

image_ptr load_image(const uint8_t* data, size_t n, int flags) {
    decoded d;
    if (!decode(data, n, d)) return nullptr;
    return image_from(std::move(d), flags);
}

image_ptr load_image(const std::string& path, int flags) {
    bank_ptr b = load_bank(path);
    if (!b) return nullptr;
    return load_image(b->data(), b->size(), flags);
}

image_ptr load_image(stream& s, int flags) {
    const size_t start = s.pos();
    const size_t n = s.size() - start;
    image_ptr img = load_image(s.buffer()->data() + start, n, flags);
    s.seek(s.size());
    return img;
}

image_ptr create_image(int w, int h, int flags) {
    auto img = std::make_shared<image>();
    img->flags = flags;
    img->frame = create_pixmap(w, h, PF_ARGB);
    return img;
}

pixmap_ptr load_pixmap(const uint8_t* data, size_t n) {
    decoded d;
    if (!decode(data, n, d)) return nullptr;
    return pixmap_from(std::move(d));
}

pixmap_ptr load_pixmap(const std::string& path) {
    bank_ptr b = load_bank(path);
    if (!b) return nullptr;
    return load_pixmap(b->data(), b->size());
}

pixmap_ptr create_pixmap(int w, int h, int format) {
    auto pm = std::make_shared<pixmap>();
    pm->width = w > 0 ? w : 0;
    pm->height = h > 0 ? h : 0;
    pm->format = format;
    pm->pixels.assign(size_t(pm->width) * pm->height, 0);
    return pm;
}

pixmap_ptr lock_image(const image_ptr& img) {
    if (img && img->frame) {
        detail::pixels_change(*img->frame);
        expand(*img->frame);
    }
    return img ? img->frame : nullptr;
}

void unlock_image(const image_ptr& img) {
    if (img && img->frame) img->frame->stamp = new_pixmap_stamp();
}

uint32_t read_pixel(const pixmap& pm, int x, int y) { return pm.read(x, y); }

void write_pixel(pixmap& pm, int x, int y, uint32_t argb) { pm.write(x, y, argb); }

bool save_png(const std::string& path, const uint32_t* argb, int w, int h) {
    if (!argb || w <= 0 || h <= 0) return false;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        const uint32_t p = argb[i];
        rgba[i * 4 + 0] = uint8_t(p >> 16);
        rgba[i * 4 + 1] = uint8_t(p >> 8);
        rgba[i * 4 + 2] = uint8_t(p);
        rgba[i * 4 + 3] = uint8_t(p >> 24);
    }
    std::vector<png_bytep> rows(h);
    for (int y = 0; y < h; ++y) rows[y] = rgba.data() + size_t(y) * w * 4;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_quiet_error, png_quiet_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<uint8_t> out;
    const bool ok = encode_png_rows(png, info, &out, rows, w, h);
    png_destroy_write_struct(&png, &info);
    return ok && write_file_atomic(path, out.data(), out.size());
}

}  // namespace plat

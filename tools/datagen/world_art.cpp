// PNG writing, labels, colour tables and kit patterns shared by the world's pictures.
#include "world_art.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace world {

const std::array<std::array<uint32_t, 4>, 23> KIT_COLOR = {{
    {0xAFB2B9, 0xA1A4AA, 0x93959B, 0x85878C}, {0xDFE8EB, 0xC9D1D4, 0xB3BABC, 0x9DA3A5},
    {0x1E1E1E, 0x181818, 0x111111, 0x0B0B0B}, {0xF5732C, 0xD76527, 0xB95722, 0x9B491D},
    {0xF61C1C, 0xD31919, 0xAF1616, 0x8C1313}, {0x3033C1, 0x2A2CA8, 0x23268E, 0x1D1F75},
    {0x993333, 0x663333, 0x551111, 0x330000}, {0x47BFEB, 0x41AFD8, 0x3CA0C4, 0x3690B1},
    {0x30C52C, 0x2AAD27, 0x249621, 0x1E7E1C}, {0xE8EF2F, 0xCED42A, 0xB4B926, 0x9A9E21},
    {0x5D2399, 0x521F87, 0x471A75, 0x3C1663}, {0xF59EE1, 0xE291D0, 0xD085BF, 0xBD78AE},
    {0x0B7DD5, 0x0B70BE, 0x0A62A6, 0x0A558F}, {0x5083B8, 0x4876A5, 0x406892, 0x385B7F},
    {0x417039, 0x396232, 0x30532A, 0x284523}, {0x2E247A, 0x261E66, 0x1F1852, 0x17123E},
    {0xA31212, 0x891010, 0x6E0D0D, 0x540B0B}, {0xD000EF, 0xB200CC, 0x9400AA, 0x760087},
    {0x7BE2E3, 0x6DC9CA, 0x5FAFB0, 0x519697}, {0x81FF11, 0x73E111, 0x65C410, 0x57A610},
    {0xFFD200, 0xDFB700, 0xBE9D00, 0x9E8200}, {0x949494, 0x7E7E7E, 0x686868, 0x525252},
    {0xCAC47D, 0xB0AA6D, 0x95915C, 0x7B774C},
}};

const std::array<std::array<uint32_t, 3>, 10> SKIN_COLOR = {{
    {0xF89150, 0xB85B26, 0x78311A},
    {0x613E21, 0x3C2611, 0x140A01},
    {0xF7AE80, 0xB77651, 0x905440},
    {0xF8BF50, 0xB88D26, 0x83641A},
    {0xD98B59, 0xB45C29, 0x7C3F1C},
    {0xC97E41, 0x8D643B, 0x634629},
    {0xF37C58, 0xA9573E, 0x5E3123},
    {0xF89150, 0xB85B26, 0x78311A},
    {0xD6D6D6, 0xBEBEBD, 0xA5A5A4},
    {0x34DF00, 0x0A9300, 0x075B01},
}};

const std::array<std::array<uint32_t, 3>, 9> HAIR_COLOR = {{
    {0x2A2A2A, 0x1A1A1A, 0x090909},
    {0xA2A022, 0x81801A, 0x605F11},
    {0xA26422, 0x7B4C1A, 0x543411},
    {0xE48B00, 0xB26D01, 0x7F4E01},
    {0xFFFD7E, 0xE5E33F, 0xCAC800},
    {0x7A7A7A, 0x4E4E4E, 0x222222},
    {0xD5D5D5, 0xADADAD, 0x848484},
    {0xFF00A8, 0x722F2F, 0x421A1A},
    {0xFDFB35, 0x808202, 0x595A05},
}};

const std::array<const char*, 21> STYLE_WORD = {
    "plain",         "col_sleeves", "vertical",     "horizontal", "check",         "vert_halves", "strip",
    "spice",         "armband",     "large_strips", "diagonal",   "band",          "line",        "two_stripes",
    "double_stripe", "big_check",   "big_v",        "cross",      "diagonal_half", "vert_strip",  "side_lines",
};

const std::array<int, 42> HAIR_CODE = {101, 102, 201, 301, 302, 303, 401, 402, 403, 501, 502, 503, 504, 505,
                                       506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 601, 602, 603,
                                       604, 605, 606, 701, 702, 703, 801, 802, 803, 804, 805, 806, 807, 808};

// Blends by source alpha only: a fully transparent source pixel leaves the destination as it is,
// and a fully opaque one replaces it. Pixels that fall outside this canvas are dropped by set, so
// a partly off-canvas source is clipped.
void canvas::blit(const canvas& src, int x, int y) {
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i) {
            uint32_t s = src.px[j * src.w + i];
            uint32_t a = s >> 24;
            if (a == 0) continue;
            if (a == 255) {
                set(x + i, y + j, s);
                continue;
            }
            // Off-canvas reads return 0, but the matching set ignores them, so that value is never
            // stored.
            uint32_t d = get(x + i, y + j);
            // The result is always fully opaque, whatever alpha the destination had, so blending
            // onto a transparent canvas gives solid pixels.
            uint32_t out = 0xFF000000u;
            for (int sh = 0; sh < 24; sh += 8) {
                uint32_t sc = (s >> sh) & 0xFF, dc = (d >> sh) & 0xFF;
                // Each colour channel is mixed by the source alpha. For example, a=128 with source
                // 255 and destination 0 gives (255*128 + 0*127)/255 = 128.
                out |= ((sc * a + dc * (255 - a)) / 255) << sh;
            }
            set(x + i, y + j, out);
        }
}

bool write_png_rgba(const std::string& path, const canvas& c) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports later errors by jumping back to this setjmp. The same branch then frees the
    // structs, closes the file and returns false.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(c.w), static_cast<png_uint_32>(c.h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    // One row buffer is reused for every row: four bytes per pixel, unpacked from 0xAARRGGBB into
    // R, G, B, A order.
    std::vector<uint8_t> row(static_cast<size_t>(c.w) * 4);
    for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < c.w; ++x) {
            uint32_t p = c.px[y * c.w + x];
            row[x * 4 + 0] = static_cast<uint8_t>(p >> 16);
            row[x * 4 + 1] = static_cast<uint8_t>(p >> 8);
            row[x * 4 + 2] = static_cast<uint8_t>(p);
            row[x * 4 + 3] = static_cast<uint8_t>(p >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // The result of fclose is returned so that a failure to flush buffered bytes is reported as a
    // failed write.
    return std::fclose(f) == 0;
}

bool read_png_rgba(const std::string& path, canvas& c) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    img.format = PNG_FORMAT_BGRA;  // little-endian words read back as 0xAARRGGBB
    // The canvas is replaced before decoding so that the buffer holds width*height words. On a
    // failed finish it is left as a zero-filled canvas of the image's size.
    c = canvas(static_cast<int>(img.width), static_cast<int>(img.height), 0);
    // A row stride of 0 lets libpng derive the stride from the width, which matches the canvas's
    // packed rows.
    if (!png_image_finish_read(&img, nullptr, c.px.data(), 0, nullptr)) {
        png_image_free(&img);
        return false;
    }
    return true;
}

namespace {

// Owns one FreeType library and one face. If either fails to open, face stays null, and
// render_text then draws nothing and returns 0.
struct font_face {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    explicit font_face(bool bold) {
        if (FT_Init_FreeType(&lib)) return;
        const char* path = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        if (FT_New_Face(lib, path, 0, &face)) face = nullptr;
    }
    ~font_face() {
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
};

// Both faces are function-local statics: they are opened on the first call, shared by every later
// call and released at program exit.
font_face& font(bool bold) {
    static font_face regular(false), heavy(true);
    return bold ? heavy : regular;
}

// Renders when c is given and only measures when it is null, so draw_text and text_width always
// agree on widths. Each byte is used as the character code, so Latin-1 bytes map to the Unicode
// code points of the same value.
int render_text(canvas* c, int x, int baseline, const std::string& s, int size_px, uint32_t rgb, bool bold) {
    FT_Face face = font(bold).face;
    if (!face) return 0;
    // The size is set on the shared face on every call, because draw and measure calls may use
    // different sizes.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size_px));
    int pen = x;
    for (unsigned char ch : s) {
        // A character whose glyph cannot be loaded is skipped and adds nothing to the width.
        if (FT_Load_Char(face, ch, FT_LOAD_RENDER)) continue;
        FT_GlyphSlot g = face->glyph;
        if (c) {
            for (unsigned r = 0; r < g->bitmap.rows; ++r)
                for (unsigned q = 0; q < g->bitmap.width; ++q) {
                    uint32_t a = g->bitmap.buffer[r * g->bitmap.pitch + q];
                    if (!a) continue;
                    // Each covered glyph pixel is blended as a 1x1 canvas whose alpha is the
                    // coverage, which gives the anti-aliased edges.
                    canvas dot(1, 1, (a << 24) | (rgb & 0xFFFFFF));
                    c->blit(dot, pen + g->bitmap_left + static_cast<int>(q),
                            baseline - g->bitmap_top + static_cast<int>(r));
                }
        }
        // The advance is in 26.6 fixed point, so shifting right by 6 truncates to whole pixels.
        // For example, 640 becomes 10.
        pen += static_cast<int>(g->advance.x >> 6);
    }
    return pen - x;
}

}  // namespace

int draw_text(canvas& c, int x, int baseline, const std::string& latin1, int size_px, uint32_t rgb, bool bold) {
    return render_text(&c, x, baseline, latin1, size_px, rgb, bold);
}

int text_width(const std::string& latin1, int size_px, bool bold) {
    return render_text(nullptr, 0, 0, latin1, size_px, 0, bold);
}

// Gives the same value for the same bytes on every run and platform, for seeding rng from names.
uint64_t hash_text(const std::string& s) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
    return h;
}

// Only exact matches of an opaque template shade are changed: shade k of each part becomes shade k
// of the chosen colour row. Anti-aliased or other colours are left as they are. Each index must
// lie within 0..22, because KIT_COLOR is indexed unchecked.
void recolour_kit(canvas& c, int shirt1, int shirt2, int shorts, int socks) {
    const int idx[4] = {shirt1, shirt2, shorts, socks};
    for (uint32_t& p : c.px)
        for (int part = 0; part < 4; ++part)
            for (int k = 0; k < 4; ++k)
                if (p == opaque(KIT_TEMPLATE[part][k])) p = opaque(KIT_COLOR[idx[part]][k]);
}

int style_part(int style, double u, double v) {
    auto band = [](double t, double from, double to) { return t >= from && t < to; };
    switch (style) {
        case 0:  // plain
        case 1:  // coloured sleeves: the sleeves are drawn by the caller
        case 8:  // armband: likewise
            return 0;
        case 2:  // vertical stripes
            // Nine columns alternate. For example, u=0.5 gives floor(4.5)=4, which is the first
            // colour, and u=0.6 gives floor(5.4)=5, which is the second.
            return static_cast<int>(std::floor(u * 9)) % 2;
        case 3:  // horizontal hoops
            return static_cast<int>(std::floor(v * 8)) % 2;
        case 4:  // small checks
            return (static_cast<int>(std::floor(u * 8)) + static_cast<int>(std::floor(v * 8))) % 2;
        case 5:  // halves
            return u < 0.5 ? 0 : 1;
        case 6:  // one broad stripe down the middle
            return band(u, 0.36, 0.64) ? 1 : 0;
        case 7: {  // sprinkled dots
            // Every other row of cells is shifted by half a cell, so the dots are staggered.
            double fu = u * 9 + (static_cast<int>(std::floor(v * 10)) % 2) * 0.5, fv = v * 10;
            double du = fu - std::floor(fu) - 0.5, dv = fv - std::floor(fv) - 0.5;
            // The squared distance from the cell centre is compared, which gives dots with a
            // radius of about a quarter of a cell.
            return du * du + dv * dv < 0.06 ? 1 : 0;
        }
        case 9:  // broad stripes
            return static_cast<int>(std::floor(u * 5)) % 2;
        case 10:  // sash from the right shoulder to the left hip
            // Points near the line u = 1 - 1.05v form the sash. For example, u=1, v=0 gives 0, and
            // u=0, v=0.95 gives about 0.0025, so both lie on it.
            return std::abs((1 - u) - v * 1.05) < 0.13 ? 1 : 0;
        case 11:  // chest band
            return band(v, 0.28, 0.48) ? 1 : 0;
        case 12:  // thin chest line
            return band(v, 0.34, 0.41) ? 1 : 0;
        case 13:  // two stripes either side of the middle
            return band(u, 0.28, 0.38) || band(u, 0.62, 0.72) ? 1 : 0;
        case 14:  // two hoops
            return band(v, 0.24, 0.34) || band(v, 0.44, 0.54) ? 1 : 0;
        case 15:  // quarters
            // The top-left quarter (u<0.5, v<0.45) and the bottom-right quarter show the first
            // colour, and the other two quarters show the second.
            return ((u < 0.5) != (v < 0.45)) ? 1 : 0;
        case 16:  // a big V from the shoulders to the chest
            // For example, u=0.5, v=0.5 gives |0 - 0.05| = 0.05 < 0.1, so the V's point lies
            // inside it. Everything below v=0.58 is excluded.
            return std::abs(std::abs(u - 0.5) - (0.5 - v * 0.9)) < 0.1 && v < 0.58 ? 1 : 0;
        case 17:  // cross
            return band(u, 0.42, 0.58) || band(v, 0.3, 0.44) ? 1 : 0;
        case 18:  // diagonal halves
            // For example, u=0.5, v=0.5 gives exactly 0.95, which is not above the threshold, so
            // the first colour shows there.
            return u + v * 0.9 > 0.95 ? 1 : 0;
        case 19:  // a narrow stripe down the left side of the chest
            return band(u, 0.22, 0.32) ? 1 : 0;
        case 20:  // side panels
            return u < 0.12 || u > 0.88 ? 1 : 0;
        // An unknown style number is drawn as plain.
        default:
            return 0;
    }
}

}  // namespace world

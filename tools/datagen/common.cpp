// The generator's shared services: output paths, drawing on a canvas, text tables, noise and
// FreeType glyphs.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "gen.h"

namespace gen {

namespace fs = std::filesystem;

// Joins rel under the output root and creates any missing parent directories, so callers can open
// the returned path directly. create_directories throws filesystem_error if it fails.
fs::path context::path(const std::string& rel) const {
    fs::path p = out / rel;
    fs::create_directories(p.parent_path());
    return p;
}

// Errors are counted rather than fatal, so generation continues and the caller can inspect errors
// afterwards.
void context::error(const std::string& msg) {
    std::fprintf(stderr, "tovu_datagen: %s\n", msg.c_str());
    errors++;
}

// Warnings are printed but not counted.
void context::warn(const std::string& msg) { std::fprintf(stderr, "tovu_datagen: warning: %s\n", msg.c_str()); }

void context::write_bytes(const std::string& rel, const std::vector<uint8_t>& bytes) {
    fs::path p = path(rel);
    // trunc replaces any existing file. A failed open leaves the stream failed, so the one check
    // after write catches both open and write failures.
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) error("cannot write " + p.string());
}

void context::write_text(const std::string& rel, const std::string& text) {
    // Text is written byte for byte, with no newline translation.
    write_bytes(rel, std::vector<uint8_t>(text.begin(), text.end()));
}

// ---- canvas ----

void canvas::blend(int x, int y, uint32_t c, float cover) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    // Source alpha is the top byte times the clamped coverage. Zero alpha returns early and leaves
    // the destination untouched.
    float a = float(c >> 24) / 255.0f * std::clamp(cover, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    uint32_t& d = px[size_t(y) * w + x];
    float da = float(d >> 24) / 255.0f;
    // Non-premultiplied "over": out alpha first, then channels weighted by alpha and divided back.
    // Half alpha over an opaque pixel gives oa=1 and 0.5s+0.5t. Over a transparent pixel it gives
    // oa=a and exactly s.
    float oa = a + da * (1.0f - a);
    auto ch = [&](int shift) {
        float s = float((c >> shift) & 255), t = float((d >> shift) & 255);
        // oa is zero only when both pixels are transparent, and the channel is then 0.
        float v = oa > 0 ? (s * a + t * da * (1.0f - a)) / oa : 0.0f;
        return uint32_t(std::lround(std::clamp(v, 0.0f, 255.0f)));
    };
    d = (uint32_t(std::lround(oa * 255.0f)) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

// Overwrites pixels without blending, clipped to the canvas. A zero or negative width or height
// draws nothing.
void canvas::fill_rect(int x, int y, int rw, int rh, uint32_t c) {
    for (int j = std::max(0, y); j < std::min(h, y + rh); j++)
        for (int i = std::max(0, x); i < std::min(w, x + rw); i++) px[size_t(j) * w + i] = c;
}

// Four one-pixel edges. The corners are written twice with the same colour.
void canvas::frame_rect(int x, int y, int rw, int rh, uint32_t c) {
    fill_rect(x, y, rw, 1, c);
    fill_rect(x, y + rh - 1, rw, 1, c);
    fill_rect(x, y, 1, rh, c);
    fill_rect(x + rw - 1, y, 1, rh, c);
}

// Integer Bresenham for all octants with one error term. Both endpoints are drawn.
void canvas::line(int x0, int y0, int x1, int y1, uint32_t c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // e2 decides the step: x, y, or both for a diagonal step.
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void canvas::fill_circle(float cx, float cy, float r, uint32_t c) {
    // The box is padded one pixel beyond the radius so the soft rim is included. blend clips
    // anything off the canvas.
    int x0 = int(std::floor(cx - r - 1)), x1 = int(std::ceil(cx + r + 1));
    int y0 = int(std::floor(cy - r - 1)), y1 = int(std::ceil(cy + r + 1));
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Coverage ramps over one pixel at the rim. A pixel centre exactly at distance r gets
            // 0.5.
            float cov = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            if (cov > 0) blend(x, y, c, cov);
        }
}

void canvas::ring(float cx, float cy, float r, float t, uint32_t c) {
    int x0 = int(std::floor(cx - r - t)), x1 = int(std::ceil(cx + r + t));
    int y0 = int(std::floor(cy - r - t)), y1 = int(std::ceil(cy + r + t));
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            // Same band coverage as picture::circle, but blended onto the canvas.
            float d = std::fabs(std::hypot(x + 0.5f - cx, y + 0.5f - cy) - r);
            float cov = std::clamp(t * 0.5f - d + 0.5f, 0.0f, 1.0f);
            if (cov > 0) blend(x, y, c, cov);
        }
}

// Even-odd scanline fill with 4x vertical supersampling for soft edges.
void canvas::fill_polygon(const std::vector<std::pair<float, float>>& pts, uint32_t c) {
    // Fewer than three points draws nothing.
    if (pts.size() < 3) return;
    float ymin = pts[0].second, ymax = ymin;
    for (auto& p : pts) ymin = std::min(ymin, p.second), ymax = std::max(ymax, p.second);
    std::map<int, std::vector<float>> cover;
    for (int y = std::max(0, int(std::floor(ymin))); y <= std::min(h - 1, int(std::ceil(ymax))); y++) {
        std::vector<float> row(size_t(w), 0.0f);
        for (int s = 0; s < 4; s++) {
            // Four sub-scanlines per row, at y+0.125, 0.375, 0.625 and 0.875.
            float sy = y + (s + 0.5f) / 4.0f;
            std::vector<float> xs;
            for (size_t i = 0; i < pts.size(); i++) {
                auto a = pts[i], b = pts[(i + 1) % pts.size()];
                // Half-open test: a shared vertex counts for only one of its edges and horizontal
                // edges never count, so crossings come in pairs.
                if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
                    xs.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
            }
            // Sorted crossings pair up even-odd: the inside lies between crossings 0-1, 2-3, and
            // so on.
            std::sort(xs.begin(), xs.end());
            for (size_t i = 0; i + 1 < xs.size(); i += 2)
                for (int x = std::max(0, int(std::floor(xs[i]))); x < std::min(w, int(std::ceil(xs[i + 1]))); x++) {
                    // Exact horizontal overlap of the span with [x, x+1), weighted 1/4 per
                    // sub-scanline. A pixel fully inside accumulates 1.0.
                    float l = std::max(float(x), xs[i]), r = std::min(float(x + 1), xs[i + 1]);
                    if (r > l) row[size_t(x)] += (r - l) / 4.0f;
                }
        }
        // Each pixel is blended once, with its accumulated coverage.
        for (int x = 0; x < w; x++)
            if (row[size_t(x)] > 0) blend(x, y, c, row[size_t(x)]);
    }
}

// Opaque source pixels are copied exactly, partly transparent ones are blended using their own
// alpha, and fully transparent ones are skipped.
void canvas::paste(const canvas& src, int x, int y) {
    for (int j = 0; j < src.h; j++)
        for (int i = 0; i < src.w; i++) {
            uint32_t p = src.px[size_t(j) * src.w + i];
            if ((p >> 24) == 255)
                set(x + i, y + j, p);
            else if (p >> 24)
                blend(x + i, y + j, p);
        }
}

// ---- text tables ----

std::string trim(const std::string& s) {
    // Strips bytes at or below 32 (space and control characters). Bytes of 128 and above are kept,
    // so UTF-8 text survives.
    size_t a = 0, b = s.size();
    while (a < b && (unsigned char)s[a] <= 32) a++;
    while (b > a && (unsigned char)s[b - 1] <= 32) b--;
    return s.substr(a, b - a);
}

std::vector<std::string> read_lines(const fs::path& p) {
    // Opened in binary mode, so only '\r' is removed by hand, which handles CRLF files.
    std::ifstream f(p, std::ios::binary);
    std::vector<std::string> lines;
    // A missing file ends the whole program with status 1, unlike context::error.
    if (!f) {
        std::fprintf(stderr, "tovu_datagen: cannot read %s\n", p.string().c_str());
        std::exit(1);
    }
    std::string line;
    // A last line without a newline is still returned.
    while (std::getline(f, line)) {
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        lines.push_back(line);
    }
    return lines;
}

// Blank lines and lines starting with '#' are skipped after trimming. Fields split on '|' and each
// is trimmed, so "a | b |" gives "a", "b" and "".
std::vector<std::vector<std::string>> read_table(const fs::path& p) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& raw : read_lines(p)) {
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        size_t start = 0;
        for (;;) {
            size_t bar = line.find('|', start);
            // When there is no further bar, substr with npos takes the rest of the line.
            fields.push_back(trim(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        rows.push_back(fields);
    }
    return rows;
}

std::u16string utf8_to_u16(const std::string& s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = (unsigned char)s[i];
        uint32_t cp = c;
        // The lead byte sets how many continuation bytes follow. Bytes below 0xC0 are taken as a
        // single unit.
        int n = 0;
        if (c >= 0xF0)
            cp = c & 7, n = 3;
        else if (c >= 0xE0)
            cp = c & 15, n = 2;
        else if (c >= 0xC0)
            cp = c & 31, n = 1;
        i++;
        // Adds six bits per continuation byte, stopping at the end of the string.
        for (int k = 0; k < n && i < s.size(); k++, i++) cp = (cp << 6) | ((unsigned char)s[i] & 63);
        // Code points above the BMP become a surrogate pair. U+1F600 gives 0xF600 after
        // subtraction, so the pair is 0xD83D, 0xDC00+0x200.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
    }
    return out;
}

std::string u16_to_utf8(const std::u16string& s) {
    std::string out;
    // Each UTF-16 unit is encoded on its own, in one to three bytes.
    for (char16_t u : s) {
        uint32_t cp = u;
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 63)));
        } else {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 63)));
            out.push_back(char(0x80 | (cp & 63)));
        }
    }
    return out;
}

// ---- noise ----

uint32_t hash32(uint32_t x) {
    // Xor-shifts and odd multiplications are each invertible modulo 2^32, so distinct inputs give
    // distinct outputs.
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

float noise01(int x, int y, uint32_t seed) {
    // A lattice value fixed by (x, y, seed). The low 24 bits are divided by 0xFFFFFF, so both 0
    // and 1 are reachable.
    return float(hash32(uint32_t(x) * 0x9E3779B1u ^ hash32(uint32_t(y) + seed * 0x85EBCA77u)) & 0xFFFFFF) /
           float(0xFFFFFF);
}

float value_noise(float x, float y, uint32_t seed) {
    // floor keeps negative coordinates on the correct lattice cell.
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    float fx = x - float(xi), fy = y - float(yi);
    // Smoothstep 3f²-2f³ makes the slope zero at lattice points, which hides the grid.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float a = noise01(xi, yi, seed), b = noise01(xi + 1, yi, seed);
    float c = noise01(xi, yi + 1, seed), d = noise01(xi + 1, yi + 1, seed);
    // Bilinear mix of the four corner values using the smoothed weights. The result stays in 0..1
    // and equals the lattice value at integer points.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float fbm(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; i++) {
        // Each octave has its own seed, double the frequency and half the amplitude.
        sum += amp * value_noise(x, y, seed + uint32_t(i) * 131u);
        norm += amp;
        x *= 2.0f;
        y *= 2.0f;
        amp *= 0.5f;
    }
    // Dividing by the summed amplitudes keeps the result in 0..1. With three octaves the weights
    // 0.5, 0.25 and 0.125 sum to 0.875.
    return sum / norm;
}

// ---- FreeType ----

std::string font_path(const std::string& file) {
    // Returns the first of the two directories that holds the file, or the first path even if it
    // is missing, in which case FT_New_Face fails later.
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/"}) {
        std::string p = std::string(dir) + file;
        if (fs::exists(p)) return p;
    }
    return "/usr/share/fonts/truetype/dejavu/" + file;
}

font_renderer::font_renderer(const std::string& file, int pixel_size) {
    FT_Library lib = nullptr;
    // lib_ is set only after init succeeds and face_ only after the face loads. On failure,
    // ascender returns 0 and glyph returns an empty bitmap.
    if (FT_Init_FreeType(&lib)) return;
    lib_ = lib;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, font_path(file).c_str(), 0, &face)) return;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixel_size));
    face_ = face;
}

font_renderer::~font_renderer() {
    // The face is released before the library that owns it.
    if (face_) FT_Done_Face(FT_Face(face_));
    if (lib_) FT_Done_FreeType(FT_Library(lib_));
}

// The 26.6 fixed-point ascender is shifted down to whole pixels.
int font_renderer::ascender() const { return face_ ? int(FT_Face(face_)->size->metrics.ascender >> 6) : 0; }

glyph_bitmap font_renderer::glyph(uint32_t code, bool mono) {
    glyph_bitmap g;
    if (!face_) return g;
    FT_Face face = FT_Face(face_);
    FT_UInt gi = FT_Get_Char_Index(face, code);
    // A character with no glyph returns an empty bitmap with zero advance. Code 32 goes on even
    // with index 0.
    if (gi == 0 && code != 32) return g;
    FT_Int32 flags = FT_LOAD_RENDER | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    if (FT_Load_Glyph(face, gi, flags)) return g;
    FT_GlyphSlot s = face->glyph;
    g.w = int(s->bitmap.width);
    g.h = int(s->bitmap.rows);
    g.left = s->bitmap_left;
    g.top = s->bitmap_top;
    // The 26.6 advance is rounded by adding half a pixel (32) before the shift.
    g.advance = int((s->advance.x + 32) >> 6);
    g.cover.resize(size_t(g.w) * g.h);
    for (int y = 0; y < g.h; y++)
        for (int x = 0; x < g.w; x++) {
            // pitch is the number of bytes per row. Mono rows pack eight pixels per byte, most
            // significant bit first, and are expanded here to 0 or 255.
            const unsigned char* row = s->bitmap.buffer + y * s->bitmap.pitch;
            uint8_t v =
                s->bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
            g.cover[size_t(y) * g.w + x] = v;
        }
    return g;
}

int font_renderer::draw(canvas& c, int x, int y, const std::string& utf8, uint32_t col) {
    // y is the top of the line of text. The baseline sits ascender pixels below it, and each
    // glyph's top offset is counted up from there.
    int pen = x, base = y + ascender();
    for (char16_t u : utf8_to_u16(utf8)) {
        glyph_bitmap g = glyph(u);
        for (int j = 0; j < g.h; j++)
            for (int i = 0; i < g.w; i++) {
                uint8_t v = g.cover[size_t(j) * g.w + i];
                if (v) c.blend(pen + g.left + i, base - g.top + j, col, float(v) / 255.0f);
            }
        pen += g.advance;
    }
    // Returns the total advance, which is the width the pen moved.
    return pen - x;
}

int font_renderer::measure(const std::string& utf8) {
    int w = 0;
    // Sums the same glyph advances draw uses, so it matches draw's return value for the same
    // string.
    for (char16_t u : utf8_to_u16(utf8)) w += glyph(u).advance;
    return w;
}

std::vector<std::string> language_names(const context& ctx) {
    std::vector<std::string> names;
    // Takes the first field of each row. Comment lines and blank lines are already dropped by
    // read_table.
    for (auto& row : read_table(ctx.tables / "languages.txt")) names.push_back(row[0]);
    return names;
}

}  // namespace gen

namespace gen {

// Colour names used by the text tables (flags, art), or "#RRGGBB".
uint32_t parse_colour(const std::string& s) {
    // The static map is built once, on the first call.
    static const std::map<std::string, uint32_t> names = {
        {"red", 0xD21034},       {"darkred", 0x8D1B3D}, {"maroon", 0x7A1F2B},    {"white", 0xFFFFFF},
        {"black", 0x101010},     {"blue", 0x0038A8},    {"navy", 0x00247D},      {"sky", 0x75AADB},
        {"lightblue", 0x4C9BE0}, {"green", 0x009A49},   {"darkgreen", 0x006233}, {"lime", 0x5BBF21},
        {"yellow", 0xFCD116},    {"gold", 0xE8B400},    {"orange", 0xF77F00},    {"brown", 0x7B4A12},
        {"grey", 0x8C8C8C},      {"purple", 0x5B2C83},  {"teal", 0x00877A},      {"pink", 0xE87FA8},
    };
    // A '#' prefix is read as hex and masked to 24 bits. If no hex digits follow, strtoul yields
    // 0.
    if (!s.empty() && s[0] == '#') return uint32_t(std::strtoul(s.c_str() + 1, nullptr, 16)) & 0xFFFFFF;
    auto it = names.find(s);
    // An unknown colour name ends the program with status 1.
    if (it == names.end()) {
        std::fprintf(stderr, "tovu_datagen: unknown colour '%s'\n", s.c_str());
        std::exit(1);
    }
    return it->second;
}

}  // namespace gen

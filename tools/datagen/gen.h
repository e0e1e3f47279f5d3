// Shared pieces of the data generator: the output context, an RGBA canvas with a few drawing
// primitives, the PNG/JPEG writers and the readers of the text tables.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace gen {

// An RGBA picture held as 0xAARRGGBB words, row-major.
struct canvas {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> px;

    canvas() = default;
    canvas(int width, int height, uint32_t fill = 0) : w(width), h(height), px(size_t(width) * height, fill) {}
    uint32_t get(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : px[size_t(y) * w + x]; }
    void set(int x, int y, uint32_t argb) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[size_t(y) * w + x] = argb;
    }
    // Source-over blend of an ARGB colour with its own alpha scaled by cover (0..1).
    void blend(int x, int y, uint32_t argb, float cover = 1.0f);
    void fill_rect(int x, int y, int rw, int rh, uint32_t argb);
    void frame_rect(int x, int y, int rw, int rh, uint32_t argb);
    void line(int x0, int y0, int x1, int y1, uint32_t argb);
    void fill_circle(float cx, float cy, float r, uint32_t argb);            // anti-aliased edge
    void ring(float cx, float cy, float r, float thickness, uint32_t argb);  // anti-aliased
    void fill_polygon(const std::vector<std::pair<float, float>>& pts, uint32_t argb);
    void paste(const canvas& src, int x, int y);  // source-over
};

constexpr uint32_t argb(int a, int r, int g, int b) {
    return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
constexpr uint32_t opaque(uint32_t rgb) { return 0xFF000000u | (rgb & 0xFFFFFFu); }

// An indexed picture: one palette index per pixel, the palette in RGB and an alpha per entry.
struct indexed {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> idx;
    std::vector<uint32_t> palette;  // 0xRRGGBB
    std::vector<uint8_t> alpha;     // per entry; empty or all 255 writes no tRNS chunk
    canvas to_canvas() const;
};

// A picture written by the generator, kept for the contact sheet.
struct picture_entry {
    std::string name;
    canvas pic;
};

struct context {
    std::filesystem::path out;      // the folder beside the game
    std::filesystem::path tables;   // the readable text sources
    std::filesystem::path sources;  // the game's sources (for the translation keys)
    std::vector<picture_entry> pictures;
    int errors = 0;

    std::filesystem::path path(const std::string& rel) const;  // makes the parent folders
    void error(const std::string& msg);
    void warn(const std::string& msg);  // printed; the data is still usable
    // Writers; every picture written is also kept for the contact sheet unless listed = false.
    void write_bytes(const std::string& rel, const std::vector<uint8_t>& bytes);
    void write_text(const std::string& rel, const std::string& text);
    void write_png(const std::string& rel, const canvas& c, bool listed = true);
    void write_png(const std::string& rel, const indexed& img, bool listed = true);
    void write_jpeg(const std::string& rel, const canvas& c, int quality = 90, bool listed = true);
    void keep(const std::string& name, const canvas& c) { pictures.push_back({name, c}); }
};

// Encoders (deterministic: no time stamps, no text chunks).
std::vector<uint8_t> encode_png_rgba(const canvas& c, int level = 6);  // zlib level 1..9
std::vector<uint8_t> encode_png_indexed(const indexed& img);
std::vector<uint8_t> encode_jpeg(const canvas& c, int quality);

// Text tables: UTF-8 lines; blank lines and lines starting with '#' are skipped; fields split on '|'
// and trimmed of blanks.
std::vector<std::vector<std::string>> read_table(const std::filesystem::path& p);
std::vector<std::string> read_lines(const std::filesystem::path& p);  // every line, CR dropped
std::string trim(const std::string& s);
std::u16string utf8_to_u16(const std::string& s);
std::string u16_to_utf8(const std::u16string& s);
uint32_t parse_colour(const std::string& s);  // "#RRGGBB" or a colour name of colours.txt

// Small deterministic noise for the procedural art.
uint32_t hash32(uint32_t x);
float noise01(int x, int y, uint32_t seed);                   // white noise 0..1
float value_noise(float x, float y, uint32_t seed);           // smooth 0..1
float fbm(float x, float y, uint32_t seed, int octaves = 4);  // fractal 0..1

// Glyphs from the DejaVu fonts, rendered through FreeType.
struct glyph_bitmap {
    int w = 0, h = 0;
    int left = 0, top = 0;       // bearing from the pen and the baseline
    int advance = 0;             // pixels
    std::vector<uint8_t> cover;  // 0..255
};
class font_renderer {
public:
    font_renderer(const std::string& file, int pixel_size);
    ~font_renderer();
    font_renderer(const font_renderer&) = delete;
    font_renderer& operator=(const font_renderer&) = delete;
    bool ok() const { return face_ != nullptr; }
    glyph_bitmap glyph(uint32_t code, bool mono = false);
    int ascender() const;
    // Draws UTF-8 text with its top-left at (x, y); returns the width.
    int draw(canvas& c, int x, int y, const std::string& utf8, uint32_t argb);
    int measure(const std::string& utf8);

private:
    void* lib_ = nullptr;
    void* face_ = nullptr;
};
std::string font_path(const std::string& file);  // DejaVu file under the system fonts

// The families of generated data; main runs them in order.
void gen_fonts(context& ctx);
void gen_backgrounds(context& ctx);
void gen_languages(context& ctx);
void gen_keycodes(context& ctx);
void gen_team_tables(context& ctx);
void gen_flags(context& ctx);
void gen_calendar(context& ctx);
void gen_tactics(context& ctx);
void gen_pictures(context& ctx);
void gen_folders(context& ctx);
void gen_world(context& ctx);  // team files, kit pictures, emblems and faces (world.cpp); after gen_flags
void gen_contact_sheet(context& ctx);
void gen_sounds(context& ctx);  // match sounds, commentary and menu music

// Languages known to the generator (file base names, e.g. "english"), from tables/languages.txt.
std::vector<std::string> language_names(const context& ctx);

}  // namespace gen

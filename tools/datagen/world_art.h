// Drawing helpers of the fictional football world's pictures: an ARGB canvas, a PNG writer,
// a small deterministic random generator and the game's colour tables that the art is drawn for.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace world {

// Packed 0xAARRGGBB pixels, row-major.
struct canvas {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    canvas() = default;
    canvas(int width, int height, uint32_t fill) : w(width), h(height), px(static_cast<size_t>(width * height), fill) {}
    uint32_t get(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : px[y * w + x]; }
    void set(int x, int y, uint32_t c) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[y * w + x] = c;
    }
    void fill_rect(int x, int y, int rw, int rh, uint32_t c) {
        for (int j = y; j < y + rh; ++j)
            for (int i = x; i < x + rw; ++i) set(i, j, c);
    }
    // Copies src onto this canvas at (x, y), blending by the source alpha.
    void blit(const canvas& src, int x, int y);
};

inline constexpr uint32_t opaque(uint32_t rgb) { return 0xFF000000u | (rgb & 0xFFFFFFu); }

// Writes an RGBA PNG (no time or text chunks, so the bytes are the same on every run).
bool write_png_rgba(const std::string& path, const canvas& c);
// Reads any PNG as ARGB; false when it cannot be read.
bool read_png_rgba(const std::string& path, canvas& c);

// Text drawn with DejaVu Sans (bold when asked), anti-aliased, for labels and club initials.
// Returns the advance width in pixels; nothing is drawn when the font cannot be opened.
int draw_text(canvas& c, int x, int baseline, const std::string& latin1, int size_px, uint32_t rgb, bool bold);
int text_width(const std::string& latin1, int size_px, bool bold);

// splitmix64: the same numbers on every platform, unlike the standard distributions.
// Draw each number in its own statement: the compiler chooses the order of the operands of one
// expression and of the arguments of one call, and another order makes another world.
class rng {
public:
    explicit rng(uint64_t seed) : s_(seed) {}
    uint64_t next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Integer in lo..hi inclusive.
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }
    bool chance(int percent) { return range(0, 99) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[static_cast<size_t>(range(0, static_cast<int>(v.size()) - 1))];
    }

private:
    uint64_t s_;
};

uint64_t hash_text(const std::string& s);

// Template shades the game recolours, lightest first.
inline constexpr std::array<std::array<uint32_t, 4>, 4> KIT_TEMPLATE = {{
    {0xE20020, 0xBF001B, 0x9C0016, 0x790011},  // shirt 1
    {0x01FFC6, 0x00C79B, 0x008B6C, 0x006A52},  // shirt 2
    {0xF6FF00, 0xCDD400, 0xA3A900, 0x7A7E00},  // shorts
    {0x0097EE, 0x0088D6, 0x0079BF, 0x006AA7},  // socks
}};
inline constexpr std::array<uint32_t, 3> SKIN_TEMPLATE = {0xFF6300, 0xB54200, 0x631800};
inline constexpr std::array<uint32_t, 3> HAIR_TEMPLATE = {0x907130, 0x715930, 0x514030};

// The game's 23 kit colours, four shades each; the contact sheet recolours with them.
extern const std::array<std::array<uint32_t, 4>, 23> KIT_COLOR;
extern const std::array<std::array<uint32_t, 3>, 10> SKIN_COLOR;
extern const std::array<std::array<uint32_t, 3>, 9> HAIR_COLOR;

// The 21 kit style words, in style order; they name the kit, player and emblem pictures.
extern const std::array<const char*, 21> STYLE_WORD;
// The 42 hair-cut codes, in hair-cut index order.
extern const std::array<int, 42> HAIR_CODE;

// Recolours the template shades of a picture to a kit, like the game does for full-colour art.
void recolour_kit(canvas& c, int shirt1, int shirt2, int shorts, int socks);

// Which shirt colour (0 first, 1 second) the pattern of a kit style shows at a point of a
// shirt-shaped area; u runs 0..1 left to right across it, v 0..1 top to bottom.
int style_part(int style, double u, double v);

// Pictures, each in its own unit.
canvas draw_kit_picture(int style);
canvas draw_std_emblem(int style);
canvas draw_face(int hair_code);

}  // namespace world

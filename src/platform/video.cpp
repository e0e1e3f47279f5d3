// The software renderer: the drawing state and every primitive, drawn into one ARGB32 frame
// buffer that both back ends show. The buffer persists between frames (the menus never clear).
//
// Pixel rules, one rounding everywhere, (c * t + 127) / 255:
//   modulated colour m = rgb(pixel) * tint / 255; effective alpha a = alpha(pixel) / 255 * opacity
//   MASK  a >= 0.5: dst = m, else the pixel is skipped
//   SOLID dst = m                 ALPHA dst = m * a + dst * (1 - a)
//   LIGHT dst = min(255, dst + m * a)   SHADE dst = dst * m / 255
// Primitives and glyphs use the tint as their colour with pixel alpha 255.
// A float position covers pixel i when x <= i + 0.5 < x + w (the pixel-centre rule), which is
// exact for integer positions; the frame buffer's alpha is always 255.
//
// For a real display the cost follows what changes on the screen. A frame's drawing calls are
// kept, each with the state it was made in, and carried out at the present. A frame that
// starts by covering the whole surface opaquely (a clear, a full-size background) gives the
// same pixels as the last one wherever the same calls touch, so only the boxes of the calls
// that differ from the last frame's are drawn again, each clipped to them. Anything that needs
// the pixels in the middle of a frame (reading the frame buffer, changing a picture) has the
// calls carried out first and the rest of the frame drawn at once. Then the frame is compared
// with the one shown, row by row in bands of columns, and only the rectangles that differ go
// to the display; while most of the screen changes every frame (a scrolling pitch), comparing
// would find nearly all of it, and the parts that may differ go as they are. The headless back end draws every call at
// once, as it always did, unless a test asks it to track changes.
#include "platform/video.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/backend.h"
#include "platform/backend_parts.h"
#include "platform/builtin_font.h"
#include "platform/indexed.h"
#include "platform/pixel_spans.h"
#include "platform/system.h"

namespace plat {

using detail::pixel_ctx;
using detail::span_fn;

namespace {

struct draw_state {
    int tr = 255, tg = 255, tb = 255;
    float opacity = 1;
    int blend = BLEND_MASK;
    float ox = 0, oy = 0;
    uint32_t cls = 0xFF000000u;
};

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool same_state(const draw_state& a, const draw_state& b) {
    return a.tr == b.tr && a.tg == b.tg && a.tb == b.tb && same_bits(a.opacity, b.opacity) && a.blend == b.blend &&
           same_bits(a.ox, b.ox) && same_bits(a.oy, b.oy) && a.cls == b.cls;
}

struct surface_state {
    bool open = false;
    int w = 0, h = 0;
    // The frame buffer: the renderer's own, or the display's memory while the back end lends it.
    uint32_t* fb = nullptr;
    std::vector<uint32_t> own;
    size_t size() const { return size_t(w) * size_t(h); }
};

// The pixels drawing may touch, columns x0 .. x1-1 and rows y0 .. y1-1.
struct clip_box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The frame the display shows, as last handed over, and what the last present handed over.
struct shown_state {
    std::vector<uint32_t> pixels;
    bool whole = true;   // the next present hands over the whole frame
    bool stale = false;  // pixels no longer hold the frame shown: it went without comparing
    bool busy = false;   // of the last frame compared with most of the screen to look at, over a quarter changed
    int busy_frames = 0;
    std::vector<screen_rect> rects;
    int count = 0;
};

// One drawing call as it was made.
enum class call_kind : uint8_t { cls, rect, plot, line, oval, text, image, image_rect };

struct draw_call {
    call_kind kind = call_kind::cls;
    draw_state state;
    float v[8] = {};  // the call's numbers, in the order of its parameters
    pixmap_ptr pm;    // pictures: the frame drawn and its stamp when drawn
    uint64_t stamp = 0;
    std::u16string text;
    clip_box box;  // every pixel the call may write lies in it (on the surface)
};

bool same_call(const draw_call& a, const draw_call& b) {
    if (a.kind != b.kind || !same_state(a.state, b.state) || a.pm != b.pm || a.stamp != b.stamp || a.text != b.text)
        return false;
    for (int i = 0; i < 8; ++i)
        if (!same_bits(a.v[i], b.v[i])) return false;
    return true;
}

// This frame's calls while they are kept rather than drawn, and the last frame's.
struct call_record {
    bool keeping = false;  // calls are kept for the present (a display that shows changes)
    std::vector<draw_call> calls;
    std::vector<draw_call> last;
    bool last_whole = false;  // last holds every call of the frame shown, none drawn at once
};

draw_state g_state;
surface_state g_surf;
// The display may still be reading the frame handed over last (see video_backend::settle).
bool g_display_reading = false;
clip_box g_clip;
shown_state g_shown;
call_record g_rec;
int g_presents = 0;

void clip_to_surface() { g_clip = {0, 0, g_surf.w, g_surf.h}; }

// The tables of the last few opacities and tints are kept: a frame redrawn in small boxes
// moves between the same handful of them call after call.
constexpr int kept_tables = 8;

struct alpha_table {
    bool made = false;
    float opacity = 0;
    int mask_threshold = 256;
    uint8_t alpha[256];
};

struct tint_table {
    int tint = -1;
    uint8_t mod[3 * 256];
};

alpha_table g_alpha_tables[kept_tables];
tint_table g_tint_tables[kept_tables];
int g_last_alpha = 0, g_last_tint = 0;

const alpha_table& alpha_table_for(float opacity) {
    for (int k = 0; k < kept_tables; ++k) {
        const int i = (g_last_alpha + k) % kept_tables;
        if (g_alpha_tables[i].made && same_bits(g_alpha_tables[i].opacity, opacity))
            return g_alpha_tables[g_last_alpha = i];
    }
    g_last_alpha = (g_last_alpha + 1) % kept_tables;
    alpha_table& t = g_alpha_tables[g_last_alpha];
    t.made = true;
    t.opacity = opacity;
    t.mask_threshold = 256;
    for (int a = 255; a >= 0; --a) {
        const float eff = float(a) / 255.f * opacity;
        if (eff >= 0.5f) t.mask_threshold = a;
        t.alpha[a] = uint8_t(std::clamp(std::lround(eff * 255.f), 0l, 255l));
    }
    return t;
}

const tint_table& tint_table_for(int tr, int tg, int tb) {
    const int tint = tr << 16 | tg << 8 | tb;
    for (int k = 0; k < kept_tables; ++k) {
        const int i = (g_last_tint + k) % kept_tables;
        if (g_tint_tables[i].tint == tint) return g_tint_tables[g_last_tint = i];
    }
    g_last_tint = (g_last_tint + 1) % kept_tables;
    tint_table& t = g_tint_tables[g_last_tint];
    t.tint = tint;
    const int c[3] = {tr, tg, tb};
    for (int ch = 0; ch < 3; ++ch)
        for (int v = 0; v < 256; ++v) t.mod[ch * 256 + v] = uint8_t((v * c[ch] + 127) / 255);
    return t;
}

// For rectangles, lines and glyphs, which lay the tint colour itself: no table of tinted
// channels (a menu's pulsing bevel is drawn in new greys every frame).
pixel_ctx make_fill_ctx() {
    const alpha_table& a = alpha_table_for(g_state.opacity);
    return {uint32_t(g_state.tr), uint32_t(g_state.tg), uint32_t(g_state.tb), a.mask_threshold, a.alpha, nullptr};
}

// For pictures, whose channels are tinted through the table.
pixel_ctx make_ctx() {
    pixel_ctx c = make_fill_ctx();
    c.mod = tint_table_for(g_state.tr, g_state.tg, g_state.tb).mod;
    return c;
}

bool tinted() { return g_state.tr != 255 || g_state.tg != 255 || g_state.tb != 255; }

// Whether the picture's pixels land on the frame buffer as they are: every one opaque, no tint,
// and a blend that draws an opaque pixel unchanged (MASK and ALPHA at an opacity that keeps
// alpha 255 whole, SOLID always). Then rows are copied.
bool copies_as_is(const pixmap& pm, const pixel_ctx& c) {
    if (tinted()) return false;
    switch (g_state.blend) {
        case BLEND_SOLID:
            break;
        case BLEND_MASK:
            if (c.mask_threshold > 255) return false;
            break;
        case BLEND_ALPHA:
            if (c.alpha[255] != 255) return false;
            break;
        default:
            return false;
    }
    return pm.opaque();
}

// The loop that draws rows of the picture in the current state; null when it draws nothing.
span_fn row_loop(const pixmap& pm, const pixel_ctx& c) {
    if (pm.opaque()) return detail::pick_opaque_span(g_state.blend, tinted(), c);
    return detail::pick_span(g_state.blend, tinted());
}

// A small opaque picture blended at one alpha below 255 (the fog, laid over the whole screen):
// each pixel's tinted colour times the alpha, worked out once for the picture, tint and alpha,
// so that drawing only multiplies and adds what lies under it. Null for any other drawing.
// Kept with the surface (8 bytes a pixel) and let go when it closes.
struct premultiplied_picture {
    const pixmap* pm = nullptr;
    uint64_t stamp = 0;
    int tint = -1;
    uint32_t a = 0;
    std::vector<uint16_t> pre;
};
premultiplied_picture g_pre;

const uint16_t* premultiplied_pixels(const pixmap& pm, const pixel_ctx& c) {
    constexpr size_t most = 256 * 256;  // pixels: tiles laid again and again, not whole screens
    const uint32_t a = c.alpha[255];
    if (g_state.blend != BLEND_ALPHA || a == 0 || a == 255 || pm.format == detail::PF_INDEXED ||
        pm.pixels.size() > most || !pm.opaque())
        return nullptr;
    const int tint = g_state.tr << 16 | g_state.tg << 8 | g_state.tb;
    premultiplied_picture& k = g_pre;
    if (k.pm != &pm || k.stamp != pm.stamp || k.tint != tint || k.a != a) {
        k.pre.resize(4 * pm.pixels.size());
        for (size_t i = 0; i < pm.pixels.size(); ++i) {
            const uint32_t m = detail::modulate(pm.pixels[i], c);
            k.pre[4 * i] = uint16_t((m & 255) * a);
            k.pre[4 * i + 1] = uint16_t(((m >> 8) & 255) * a);
            k.pre[4 * i + 2] = uint16_t(((m >> 16) & 255) * a);
            k.pre[4 * i + 3] = 0;
        }
        k.pm = &pm;
        k.stamp = pm.stamp;
        k.tint = tint;
        k.a = a;
    }
    return k.pre.data();
}

// A run of n frame-buffer pixels in the tint colour (source alpha 255).
void fill_span(uint32_t* d, int n, const pixel_ctx& c) {
    const uint32_t m = c.tr << 16 | c.tg << 8 | c.tb;
    const uint32_t a = c.alpha[255];
    switch (g_state.blend) {
        case BLEND_SOLID:
            detail::fill_words(d, n, 0xFF000000u | m);
            break;
        case BLEND_ALPHA:
            if (a == 255)
                detail::fill_words(d, n, 0xFF000000u | m);
            else if (a != 0)
                detail::fill_blend(d, n, m, a, BLEND_ALPHA);
            break;
        case BLEND_LIGHT:
            if (a != 0) detail::fill_blend(d, n, m, a, BLEND_LIGHT);
            break;
        case BLEND_SHADE:
            detail::fill_blend(d, n, m, a, BLEND_SHADE);
            break;
        default:
            if (255 >= c.mask_threshold) detail::fill_words(d, n, 0xFF000000u | m);
            break;
    }
}

// Far-away coordinates are pinned so the integer arithmetic below cannot overflow.
constexpr double coord_limit = 1e8;

double pin(double v) { return std::isnan(v) ? 0 : std::clamp(v, -coord_limit, coord_limit); }

// The first pixel whose centre lies at or after v.
int first_px(double v) { return int(std::ceil(pin(v) - 0.5)); }

// Drawing at a position that is not a number draws nothing.
template <typename... F>
bool any_nan(F... v) {
    return (std::isnan(v) || ...);
}

double abs_x(float x) { return double(x) + g_state.ox; }
double abs_y(float y) { return double(y) + g_state.oy; }

// Fills pixel columns [x0, x1) of row y, clipped.
void fill_row(int y, int x0, int x1, const pixel_ctx& c) {
    if (y < g_clip.y0 || y >= g_clip.y1) return;
    x0 = std::max(x0, g_clip.x0);
    x1 = std::min(x1, g_clip.x1);
    if (x0 < x1) fill_span(g_surf.fb + size_t(y) * g_surf.w + x0, x1 - x0, c);
}

// --- The primitives, drawn at once within the clip ------------------------------------------

void do_cls() {
    for (int y = g_clip.y0; y < g_clip.y1; ++y)
        detail::fill_words(g_surf.fb + size_t(y) * g_surf.w + g_clip.x0, g_clip.x1 - g_clip.x0, g_state.cls);
}

void do_rect(float x, float y, float w, float h) {
    if (!(w > 0) || !(h > 0) || any_nan(x, y)) return;
    const double ax = abs_x(x), ay = abs_y(y);
    const int x0 = first_px(ax), x1 = first_px(ax + w);
    const int y0 = std::max(first_px(ay), g_clip.y0), y1 = std::min(first_px(ay + h), g_clip.y1);
    const pixel_ctx c = make_fill_ctx();
    for (int row = y0; row < y1; ++row) fill_row(row, x0, x1, c);
}

void do_plot(float x, float y) {
    if (any_nan(x, y)) return;
    const int px = first_px(abs_x(x)), py = first_px(abs_y(y));
    fill_row(py, px, px + 1, make_fill_ctx());
}

void do_line(float x1, float y1, float x2, float y2) {
    if (any_nan(x1, y1, x2, y2)) return;
    const int64_t X1 = first_px(abs_x(x1)), Y1 = first_px(abs_y(y1));
    const int64_t X2 = first_px(abs_x(x2)), Y2 = first_px(abs_y(y2));
    const int64_t dx = X2 - X1, dy = Y2 - Y1;
    const pixel_ctx c = make_fill_ctx();
    // The end point is never drawn; a line to its own start draws nothing.
    if (dy == 0) {
        if (dx > 0) fill_row(int(Y1), int(X1), int(X2), c);
        if (dx < 0) fill_row(int(Y1), int(X2 + 1), int(X1 + 1), c);
        return;
    }
    if (dx == 0) {
        const int r0 = int(dy > 0 ? Y1 : Y2 + 1), r1 = int(dy > 0 ? Y2 : Y1 + 1);
        for (int r = std::max(r0, g_clip.y0); r < std::min(r1, g_clip.y1); ++r) fill_row(r, int(X1), int(X1) + 1, c);
        return;
    }
    // Steps along the longer axis; the shorter one moves by round(k * minor / major).
    const bool x_major = std::abs(dx) >= std::abs(dy);
    const int64_t major = x_major ? std::abs(dx) : std::abs(dy);
    const int64_t minor = x_major ? std::abs(dy) : std::abs(dx);
    const int64_t smaj = (x_major ? dx : dy) > 0 ? 1 : -1;
    const int64_t smin = (x_major ? dy : dx) > 0 ? 1 : -1;
    const int64_t start = x_major ? X1 : Y1;
    const int64_t other = x_major ? Y1 : X1;
    const int64_t lo = x_major ? g_clip.x0 : g_clip.y0, hi = x_major ? g_clip.x1 : g_clip.y1;
    // Only the steps whose major coordinate lies within the clip.
    int64_t k0 = 0, k1 = major;
    if (smaj > 0) {
        k0 = std::max<int64_t>(k0, lo - start);
        k1 = std::min<int64_t>(k1, hi - start);
    } else {
        k0 = std::max<int64_t>(k0, start - (hi - 1));
        k1 = std::min<int64_t>(k1, start - lo + 1);
    }
    for (int64_t k = k0; k < k1; ++k) {
        const int64_t a = start + smaj * k;
        const int64_t b = other + smin * ((2 * k * minor + major) / (2 * major));
        if (x_major)
            fill_row(int(b), int(a), int(a) + 1, c);
        else if (b >= g_clip.x0 && b < g_clip.x1)
            fill_row(int(a), int(b), int(b) + 1, c);
    }
}

void do_oval(float x, float y, float w, float h) {
    if (!(w > 0) || !(h > 0) || any_nan(x, y)) return;
    const double ax = pin(abs_x(x)), ay = pin(abs_y(y));
    const double rx = w / 2.0, ry = h / 2.0, cx = ax + rx, cy = ay + ry;
    const int y0 = std::max(first_px(ay), g_clip.y0), y1 = std::min(first_px(ay + h), g_clip.y1);
    const pixel_ctx c = make_fill_ctx();
    for (int row = y0; row < y1; ++row) {
        const double t = (row + 0.5 - cy) / ry;
        if (t * t > 1) continue;
        const double half = rx * std::sqrt(1 - t * t);
        fill_row(row, first_px(cx - half), int(std::floor(pin(cx + half - 0.5))) + 1, c);
    }
}

template <typename Text>
void do_glyphs(const Text& text, float x, float y) {
    if (text.empty() || any_nan(x, y)) return;
    const int x0 = first_px(abs_x(x)), y0 = first_px(abs_y(y));
    if (y0 >= g_clip.y1 || y0 + builtin_font_height <= g_clip.y0) return;
    const pixel_ctx c = make_fill_ctx();
    int gx = x0;
    for (auto ch : text) {
        const unsigned code = static_cast<std::make_unsigned_t<decltype(ch)>>(ch);
        if (gx >= g_clip.x1) break;
        if (gx + 8 > g_clip.x0 && code < unsigned(builtin_font_glyphs)) {
            const unsigned char* glyph = builtin_font_8x16 + code * builtin_font_height;
            for (int r = 0; r < builtin_font_height; ++r) {
                unsigned bits = glyph[r];
                // Runs of set pixels are filled together.
                for (int col = 0; bits && col < 8;) {
                    if (!(bits & (0x80u >> col))) {
                        ++col;
                        continue;
                    }
                    int end = col;
                    while (end < 8 && (bits & (0x80u >> end))) bits &= ~(0x80u >> end++);
                    fill_row(y0 + r, gx + col, gx + end, c);
                    col = end;
                }
            }
        }
        gx += 8;
    }
}

// Columns x .. x+n-1 of row y of the picture as ARGB words: its own pixels, or for a picture
// kept one byte a pixel, its colours looked up into a buffer that lasts until the next call.
const uint32_t* source_run(const pixmap& pm, int x, int y, int n) {
    if (pm.format != detail::PF_INDEXED) return pm.pixels.data() + size_t(y) * pm.width + x;
    static std::vector<uint32_t> run;
    run.resize(size_t(n));
    detail::indexed_row(pm, x, y, n, run.data());
    return run.data();
}

// Under MASK and SOLID a picture kept one byte a pixel is drawn through a table: what each of
// its colours becomes on the frame buffer does not depend on what lies under it, so the pixel
// rule runs once for each colour and every pixel is a lookup. Each picture keeps its table for
// the state it was last drawn in.
using index_table = detail::indexed_pixmap::drawn_colours;

const index_table* table_for(const pixmap& pm, const pixel_ctx& c) {
    if (pm.format != detail::PF_INDEXED || (g_state.blend != BLEND_MASK && g_state.blend != BLEND_SOLID))
        return nullptr;
    const auto& ip = static_cast<const detail::indexed_pixmap&>(pm);
    index_table& t = ip.drawn;
    const int tint = g_state.tr << 16 | g_state.tg << 8 | g_state.tb;
    if (t.stamp == pm.stamp && t.blend == g_state.blend && t.tint == tint && t.mask_threshold == c.mask_threshold)
        return &t;
    t.px.fill(0);
    detail::pick_span(g_state.blend, tinted())(t.px.data(), ip.colours.data(), int(ip.colours.size()), c);
    // Only the colours the picture uses count: the table's unused entries are never looked up.
    t.all_kept = true;
    for (size_t i = 0; i < ip.colours.size(); ++i) {
        t.kept[i] = g_state.blend == BLEND_SOLID || int(ip.colours[i] >> 24) >= c.mask_threshold;
        if (int(i) < ip.used) t.all_kept = t.all_kept && t.kept[i];
    }
    t.stamp = pm.stamp;
    t.blend = g_state.blend;
    t.tint = tint;
    t.mask_threshold = c.mask_threshold;
    return &t;
}

// n pixels of an indexed picture through the table; cols, when given, picks the source columns.
void table_run(uint32_t* d, const uint8_t* s, const int* cols, int n, const index_table& t) {
    if (t.all_kept && !cols) {
        // Eight indices read at once: the lookups of a run do not wait on one another's loads.
        const uint32_t* px = t.px.data();
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t k;
            std::memcpy(&k, s + i, sizeof k);
            if constexpr (std::endian::native != std::endian::little) k = __builtin_bswap64(k);
            d[i] = px[k & 255];
            d[i + 1] = px[(k >> 8) & 255];
            d[i + 2] = px[(k >> 16) & 255];
            d[i + 3] = px[(k >> 24) & 255];
            d[i + 4] = px[(k >> 32) & 255];
            d[i + 5] = px[(k >> 40) & 255];
            d[i + 6] = px[(k >> 48) & 255];
            d[i + 7] = px[k >> 56];
        }
        for (; i < n; ++i) d[i] = px[s[i]];
        return;
    }
    for (int i = 0; i < n; ++i) {
        const uint8_t k = cols ? s[cols[i]] : s[i];
        if (t.kept[k]) d[i] = t.px[k];
    }
}

const uint8_t* index_row(const pixmap& pm, int y) {
    return static_cast<const detail::indexed_pixmap&>(pm).indices.data() + size_t(y) * pm.width;
}

void do_image(const pixmap& pm, float x, float y) {
    if (any_nan(x, y)) return;
    const int x0 = first_px(abs_x(x)), y0 = first_px(abs_y(y));
    const int cx0 = std::max(x0, g_clip.x0), cx1 = std::min<int64_t>(int64_t(x0) + pm.width, g_clip.x1);
    const int cy0 = std::max(y0, g_clip.y0), cy1 = std::min<int64_t>(int64_t(y0) + pm.height, g_clip.y1);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    const pixel_ctx c = make_ctx();
    if (const index_table* t = table_for(pm, c)) {
        for (int row = cy0; row < cy1; ++row)
            table_run(g_surf.fb + size_t(row) * g_surf.w + cx0, index_row(pm, row - y0) + (cx0 - x0), nullptr,
                      cx1 - cx0, *t);
        return;
    }
    if (copies_as_is(pm, c)) {
        for (int row = cy0; row < cy1; ++row)
            std::memcpy(g_surf.fb + size_t(row) * g_surf.w + cx0, source_run(pm, cx0 - x0, row - y0, cx1 - cx0),
                        size_t(cx1 - cx0) * 4);
        return;
    }
    if (const uint16_t* pre = premultiplied_pixels(pm, c)) {
        for (int row = cy0; row < cy1; ++row)
            detail::blend_premultiplied(g_surf.fb + size_t(row) * g_surf.w + cx0,
                                        pre + 4 * (size_t(row - y0) * pm.width + (cx0 - x0)), cx1 - cx0,
                                        255 - c.alpha[255]);
        return;
    }
    const span_fn span = row_loop(pm, c);
    if (!span) return;
    for (int row = cy0; row < cy1; ++row) {
        span(g_surf.fb + size_t(row) * g_surf.w + cx0, source_run(pm, cx0 - x0, row - y0, cx1 - cx0), cx1 - cx0, c);
    }
}

void do_image_rect(const pixmap& pm, float x, float y, float w, float h, float sx, float sy, float sw, float sh) {
    if (!(w > 0) || !(h > 0) || any_nan(x, y, sx, sy, sw, sh)) return;
    if (pm.width == 0 || pm.height == 0) return;
    const double ax = pin(abs_x(x)), ay = pin(abs_y(y));
    const int cx0 = std::max(first_px(ax), g_clip.x0), cx1 = std::min(first_px(ax + w), g_clip.x1);
    const int cy0 = std::max(first_px(ay), g_clip.y0), cy1 = std::min(first_px(ay + h), g_clip.y1);
    if (cx0 >= cx1 || cy0 >= cy1) return;

    const pixel_ctx c = make_ctx();
    const bool copy_rows = copies_as_is(pm, c);
    const span_fn span = row_loop(pm, c);
    if (!copy_rows && !span) return;

    // Unscaled at whole pixels (a cell of a sheet, a raindrop): source column i - x + sx and
    // row j - y + sy, exactly what the general mapping below gives, without working it out for
    // every column and row.
    const auto whole = [](double v) { return v == std::floor(v) && std::abs(v) <= coord_limit; };
    if (w == sw && h == sh && whole(ax) && whole(ay) && whole(sx) && whole(sy)) {
        const int64_t dx = int64_t(sx) - int64_t(ax), dy = int64_t(sy) - int64_t(ay);
        const int c0 = int(std::max<int64_t>(cx0, -dx)), c1 = int(std::min<int64_t>(cx1, pm.width - dx));
        const int r0 = int(std::max<int64_t>(cy0, -dy)), r1 = int(std::min<int64_t>(cy1, pm.height - dy));
        const index_table* t = table_for(pm, c);
        for (int row = r0; row < r1 && c0 < c1; ++row) {
            uint32_t* dst = g_surf.fb + size_t(row) * g_surf.w + c0;
            if (t) {
                table_run(dst, index_row(pm, int(row + dy)) + (c0 + dx), nullptr, c1 - c0, *t);
                continue;
            }
            const uint32_t* src = source_run(pm, int(c0 + dx), int(row + dy), c1 - c0);
            if (copy_rows)
                std::memcpy(dst, src, size_t(c1 - c0) * 4);
            else
                span(dst, src, c1 - c0, c);
        }
        return;
    }

    // Source column of each destination column: floor(sx + (i + 0.5 - x) * sw / w). Columns
    // falling outside the image are not drawn; the mapping is monotonic, so the rest is one run.
    static std::vector<int> cols;
    cols.resize(size_t(cx1 - cx0));
    for (int i = cx0; i < cx1; ++i)
        cols[size_t(i - cx0)] = int(std::floor(pin(double(sx) + (i + 0.5 - ax) * double(sw) / double(w))));
    int first = 0, last = int(cols.size());
    while (first < last && (cols[size_t(first)] < 0 || cols[size_t(first)] >= pm.width)) ++first;
    while (last > first && (cols[size_t(last - 1)] < 0 || cols[size_t(last - 1)] >= pm.width)) --last;
    if (first >= last) return;
    const int n = last - first;
    bool straight = true;
    for (int k = 1; k < n && straight; ++k) straight = cols[size_t(first + k)] == cols[size_t(first)] + k;

    if (const index_table* t = table_for(pm, c)) {
        for (int row = cy0; row < cy1; ++row) {
            const int src_row = int(std::floor(pin(double(sy) + (row + 0.5 - ay) * double(sh) / double(h))));
            if (src_row < 0 || src_row >= pm.height) continue;
            uint32_t* dst = g_surf.fb + size_t(row) * g_surf.w + cx0 + first;
            if (straight)
                table_run(dst, index_row(pm, src_row) + cols[size_t(first)], nullptr, n, *t);
            else
                table_run(dst, index_row(pm, src_row), cols.data() + first, n, *t);
        }
        return;
    }
    const bool copy = straight && copy_rows;
    static std::vector<uint32_t> gathered;
    gathered.resize(size_t(n));
    // The source columns read, lo .. hi, as one run of each source row.
    const int lo = std::min(cols[size_t(first)], cols[size_t(last - 1)]);
    const int hi = std::max(cols[size_t(first)], cols[size_t(last - 1)]);
    for (int row = cy0; row < cy1; ++row) {
        const int src_row = int(std::floor(pin(double(sy) + (row + 0.5 - ay) * double(sh) / double(h))));
        if (src_row < 0 || src_row >= pm.height) continue;
        const uint32_t* src = source_run(pm, lo, src_row, hi - lo + 1);  // column lo first
        uint32_t* dst = g_surf.fb + size_t(row) * g_surf.w + cx0 + first;
        if (copy) {
            std::memcpy(dst, src + (cols[size_t(first)] - lo), size_t(n) * 4);
        } else if (straight) {
            span(dst, src + (cols[size_t(first)] - lo), n, c);
        } else {
            for (int k = 0; k < n; ++k) gathered[size_t(k)] = src[cols[size_t(first + k)] - lo];
            span(dst, gathered.data(), n, c);
        }
    }
}

// --- Kept calls ----------------------------------------------------------------------------

// The surface pixels of columns first_px(x0) .. first_px(x1) and the same of rows, one pixel
// wider on every side than any primitive reaches (so rounding never leaves a pixel out).
clip_box box_of(double x0, double y0, double x1, double y1) {
    clip_box b{first_px(x0) - 1, first_px(y0) - 1, first_px(x1) + 2, first_px(y1) + 2};
    b.x0 = std::max(b.x0, 0);
    b.y0 = std::max(b.y0, 0);
    b.x1 = std::min(b.x1, g_surf.w);
    b.y1 = std::min(b.y1, g_surf.h);
    if (b.x0 >= b.x1 || b.y0 >= b.y1) b = {};
    return b;
}

// The box of a call made in the current state.
clip_box call_box(const draw_call& c) {
    const float* v = c.v;
    const auto nan = [&](int n) {
        for (int i = 0; i < n; ++i)
            if (std::isnan(v[i])) return true;
        return false;
    };
    switch (c.kind) {
        case call_kind::cls:
            return {0, 0, g_surf.w, g_surf.h};
        case call_kind::rect:
        case call_kind::oval:
        case call_kind::image_rect:
            if (nan(4) || !(v[2] > 0) || !(v[3] > 0)) return {};
            return box_of(abs_x(v[0]), abs_y(v[1]), abs_x(v[0]) + v[2], abs_y(v[1]) + v[3]);
        case call_kind::plot:
            if (nan(2)) return {};
            return box_of(abs_x(v[0]), abs_y(v[1]), abs_x(v[0]), abs_y(v[1]));
        case call_kind::line:
            if (nan(4)) return {};
            return box_of(std::min(abs_x(v[0]), abs_x(v[2])), std::min(abs_y(v[1]), abs_y(v[3])),
                          std::max(abs_x(v[0]), abs_x(v[2])), std::max(abs_y(v[1]), abs_y(v[3])));
        case call_kind::text:
            if (nan(2)) return {};
            return box_of(abs_x(v[0]), abs_y(v[1]), abs_x(v[0]) + 8.0 * double(c.text.size()),
                          abs_y(v[1]) + builtin_font_height);
        case call_kind::image:
            if (nan(2) || !c.pm) return {};
            return box_of(abs_x(v[0]), abs_y(v[1]), abs_x(v[0]) + c.pm->width, abs_y(v[1]) + c.pm->height);
    }
    return {};
}

// Before the frame buffer is written: the display has read the frame it was handed last.
void settle_display() {
    if (!g_display_reading) return;
    g_display_reading = false;
    current_video_backend().settle();
}

void run_call(const draw_call& c) {
    settle_display();
    g_state = c.state;
    const float* v = c.v;
    switch (c.kind) {
        case call_kind::cls:
            do_cls();
            break;
        case call_kind::rect:
            do_rect(v[0], v[1], v[2], v[3]);
            break;
        case call_kind::plot:
            do_plot(v[0], v[1]);
            break;
        case call_kind::line:
            do_line(v[0], v[1], v[2], v[3]);
            break;
        case call_kind::oval:
            do_oval(v[0], v[1], v[2], v[3]);
            break;
        case call_kind::text:
            do_glyphs(c.text, v[0], v[1]);
            break;
        case call_kind::image:
            do_image(*c.pm, v[0], v[1]);
            break;
        case call_kind::image_rect:
            do_image_rect(*c.pm, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
            break;
    }
}

bool overlaps(const clip_box& a, const clip_box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// Carries out the calls kept so far and draws the rest of the frame at once: something needs
// the pixels now. The frame is then compared whole at its present.
void draw_kept_calls() {
    if (!g_rec.keeping) return;
    const draw_state game_state = g_state;
    clip_to_surface();
    for (const draw_call& c : g_rec.calls) run_call(c);
    g_state = game_state;
    g_rec.calls.clear();
    g_rec.keeping = false;
    g_rec.last_whole = false;
}

// Keeps the call, or draws it at once.
void make_call(call_kind kind, std::initializer_list<float> v, const pixmap_ptr& pm = nullptr,
               std::u16string_view text = {}) {
    if (!g_surf.open) return;
    draw_call c;
    c.kind = kind;
    c.state = g_state;
    std::copy(v.begin(), v.end(), c.v);
    if (pm) {
        c.pm = pm;
        c.stamp = pm->stamp;
    }
    c.text = text;
    if (!g_rec.keeping) {
        clip_to_surface();
        run_call(c);
        g_state = c.state;
        return;
    }
    c.box = call_box(c);
    g_rec.calls.push_back(std::move(c));
}

// True when the call writes every pixel of the surface regardless of what was there.
bool covers_surface(const draw_call& c) {
    if (c.box.x0 != 0 || c.box.y0 != 0 || c.box.x1 != g_surf.w || c.box.y1 != g_surf.h) return false;
    const draw_state& s = c.state;
    if (c.kind == call_kind::cls) return true;
    if (c.kind != call_kind::image && c.kind != call_kind::rect) return false;
    // Where the call lands exactly on whole pixels from the corner, to the far edges.
    const double x = double(c.v[0]) + s.ox, y = double(c.v[1]) + s.oy;
    const double w = c.kind == call_kind::image ? c.pm->width : c.v[2];
    const double h = c.kind == call_kind::image ? c.pm->height : c.v[3];
    if (first_px(x) > 0 || first_px(y) > 0 || first_px(x + w) < g_surf.w || first_px(y + h) < g_surf.h) return false;
    const float eff = s.opacity;  // the effective alpha of a source alpha of 255
    if (s.blend == BLEND_SOLID) return true;
    if (c.kind == call_kind::rect)
        return (s.blend == BLEND_MASK && eff >= 0.5f) || (s.blend == BLEND_ALPHA && eff >= 1.f);
    if (s.blend != BLEND_MASK) return false;
    // Every pixel of the picture drawn under MASK: its smallest alpha at this opacity. The
    // answer for the last picture asked about is kept with its stamp.
    static const pixmap* known = nullptr;
    static uint64_t known_stamp = 0;
    static uint32_t known_min = 0;
    if (known != c.pm.get() || known_stamp != c.stamp) {
        const uint32_t least = detail::least_alpha(*c.pm);
        known = c.pm.get();
        known_stamp = c.stamp;
        known_min = least;
    }
    return float(known_min) / 255.f * eff >= 0.5f;
}

// Appends to the list the parts of the box it does not hold yet, so the list stays disjoint and
// covers just the pixels of the boxes given: the thin boxes of a bevel's lines stay thin where
// they cross, rather than becoming the whole button.
void add_damage(std::vector<clip_box>& list, clip_box b) {
    if (b.x0 >= b.x1 || b.y0 >= b.y1) return;
    static std::vector<clip_box> pieces, rest;
    pieces.assign(1, b);
    for (size_t i = 0; i < list.size() && !pieces.empty(); ++i) {
        const clip_box e = list[i];
        rest.clear();
        for (const clip_box& p : pieces) {
            if (!overlaps(p, e)) {
                rest.push_back(p);
                continue;
            }
            // What lies above, below, left and right of the box already held.
            const int y0 = std::max(p.y0, e.y0), y1 = std::min(p.y1, e.y1);
            if (p.y0 < e.y0) rest.push_back({p.x0, p.y0, p.x1, e.y0});
            if (e.y1 < p.y1) rest.push_back({p.x0, e.y1, p.x1, p.y1});
            if (p.x0 < e.x0) rest.push_back({p.x0, y0, e.x0, y1});
            if (e.x1 < p.x1) rest.push_back({e.x1, y0, p.x1, y1});
        }
        pieces.swap(rest);
    }
    list.insert(list.end(), pieces.begin(), pieces.end());
}

// More boxes than this are drawn as the one box holding them all: each one walks every call.
constexpr size_t max_damage_boxes = 64;

// Brings the frame buffer up to this frame's calls and returns where it may differ from the
// frame before, or nullopt-like false in whole when anything may have changed.
void draw_frame(std::vector<clip_box>& damage, bool& whole) {
    damage.clear();
    whole = true;
    if (!g_rec.keeping) return;  // drawn already, call by call
    std::vector<draw_call>& now = g_rec.calls;
    const std::vector<draw_call>& last = g_rec.last;
    const draw_state game_state = g_state;
    if (g_rec.last_whole && now.size() == last.size() && !now.empty() && covers_surface(now[0])) {
        whole = false;
        // A few separate boxes are drawn apart; many, as the one box holding them all (as soon as
        // there are many, so a frame of many small changes does not cut them ever finer).
        for (size_t i = 0; i < now.size(); ++i) {
            if (same_call(now[i], last[i])) continue;
            add_damage(damage, now[i].box);
            add_damage(damage, last[i].box);
            if (damage.size() <= max_damage_boxes) continue;
            clip_box all = damage[0];
            for (const clip_box& b : damage)
                all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
            damage.assign(1, all);
        }
        for (const clip_box& b : damage) {
            g_clip = b;
            for (const draw_call& c : now)
                if (overlaps(c.box, b)) run_call(c);
        }
    } else {
        clip_to_surface();
        for (const draw_call& c : now) run_call(c);
    }
    g_state = game_state;
    clip_to_surface();
}

// --- What changed since the frame shown ----------------------------------------------------

// Columns are compared in bands this wide, so changes side by side in one stretch of rows
// (two widgets in a row) go as rectangles of their own rather than one spanning both.
constexpr int band_px = 64;
// More rectangles than this go as their bounding box: each one costs the display a request.
constexpr size_t max_rects = 48;

// Appends to out the rectangles within the box where now differs from shown (both surface
// sized): in each band, a run of consecutive rows with a difference becomes one rectangle from
// its leftmost to its rightmost differing column.
void find_changes(const uint32_t* now, const uint32_t* shown, const clip_box& box, std::vector<screen_rect>& out) {
    struct run {
        int y0 = -1, x0 = 0, x1 = 0;
    };
    const int w = g_surf.w;
    const int first_band = box.x0 / band_px, bands = (box.x1 + band_px - 1) / band_px - first_band;
    static std::vector<run> runs;
    runs.assign(size_t(bands), run{});
    auto close = [&](int k, int y) {
        run& r = runs[size_t(k)];
        if (r.y0 < 0) return;
        out.push_back({r.x0, r.y0, r.x1 - r.x0, y - r.y0});
        r.y0 = -1;
    };
    for (int y = box.y0; y < box.y1; ++y) {
        const uint32_t* a = now + size_t(y) * w;
        const uint32_t* b = shown + size_t(y) * w;
        if (std::memcmp(a + box.x0, b + box.x0, size_t(box.x1 - box.x0) * sizeof(uint32_t)) == 0) {
            for (int k = 0; k < bands; ++k) close(k, y);
            continue;
        }
        for (int k = 0; k < bands; ++k) {
            const int bx0 = std::max(box.x0, (first_band + k) * band_px);
            const int bx1 = std::min(box.x1, (first_band + k + 1) * band_px);
            int x0 = bx0;
            while (x0 < bx1 && a[x0] == b[x0]) ++x0;
            if (x0 == bx1) {
                close(k, y);
                continue;
            }
            int x1 = bx1;
            while (a[x1 - 1] == b[x1 - 1]) --x1;
            run& r = runs[size_t(k)];
            if (r.y0 < 0) {
                r = {y, x0, x1};
            } else {
                r.x0 = std::min(r.x0, x0);
                r.x1 = std::max(r.x1, x1);
            }
        }
    }
    for (int k = 0; k < bands; ++k) close(k, box.y1);
}

// Top to bottom, then left to right; a rectangle over the same rows as the one before it, in
// the next band, joins it; too many become their bounding box.
void tidy_rects(std::vector<screen_rect>& rects) {
    std::sort(rects.begin(), rects.end(), [](const screen_rect& p, const screen_rect& q) {
        return p.y != q.y ? p.y < q.y : (p.h != q.h ? p.h < q.h : p.x < q.x);
    });
    size_t kept = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        if (kept > 0) {
            screen_rect& last = rects[kept - 1];
            if (rects[i].y == last.y && rects[i].h == last.h &&
                rects[i].x / band_px == (last.x + last.w - 1) / band_px + 1) {
                last.w = rects[i].x + rects[i].w - last.x;
                continue;
            }
        }
        rects[kept++] = rects[i];
    }
    rects.resize(kept);
    if (rects.size() <= max_rects) return;
    int x0 = g_surf.w, y0 = g_surf.h, x1 = 0, y1 = 0;
    for (const screen_rect& r : rects) {
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w);
        y1 = std::max(y1, r.y + r.h);
    }
    rects.assign(1, {x0, y0, x1 - x0, y1 - y0});
}

// The boxes where the frame may differ from the one shown, handed over whole, top to bottom.
void hand_over(const std::vector<clip_box>& damage, std::vector<screen_rect>& rects) {
    for (const clip_box& b : damage) rects.push_back({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
    std::sort(rects.begin(), rects.end(),
              [](const screen_rect& p, const screen_rect& q) { return p.y != q.y ? p.y < q.y : p.x < q.x; });
}

// Frames drawn whole on a busy screen between two that are compared.
constexpr int recheck_busy = 16;

// Copies the rectangles of the frame buffer into the shown frame.
void keep_shown(const std::vector<screen_rect>& rects) {
    for (const screen_rect& r : rects)
        for (int y = r.y; y < r.y + r.h; ++y)
            std::memcpy(g_shown.pixels.data() + size_t(y) * g_surf.w + r.x, g_surf.fb + size_t(y) * g_surf.w + r.x,
                        size_t(r.w) * sizeof(uint32_t));
}

// Draws straight into the display's memory when the back end lends it (a window's own surface),
// so the present copies nothing: the frame moves there whole.
void use_display_memory() {
    uint32_t* lent = current_video_backend().lend_pixels(g_surf.w, g_surf.h);
    if (!lent || lent == g_surf.fb) return;
    settle_display();
    std::memcpy(lent, g_surf.fb, g_surf.size() * sizeof(uint32_t));
    g_surf.fb = lent;
    g_surf.own = std::vector<uint32_t>();
}

// Starts a frame: calls are kept when the display shows changes.
void start_frame() {
    if (g_surf.open) use_display_memory();
    g_rec.calls.clear();
    g_rec.keeping = g_surf.open && current_video_backend().shows_changes();
    clip_to_surface();
}

}  // namespace

// --- Window and surface -------------------------------------------------------------------

void set_title(const std::string& title) { current_video_backend().set_title(title); }

bool mode_exists(int w, int h, int depth, int hz) { return current_video_backend().mode_exists(w, h, depth, hz); }

bool try_open_surface(int w, int h, int depth, int hz) {
    if (g_surf.open) close_surface();
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (!current_video_backend().open_surface(w, h, depth, hz)) return false;
    g_surf.open = true;
    g_surf.w = w;
    g_surf.h = h;
    g_surf.own.assign(g_surf.size(), 0xFF000000u);
    g_surf.fb = g_surf.own.data();
    g_shown = shown_state{};
    g_rec = call_record{};
    start_frame();
    return true;
}

void open_surface(int w, int h, int depth, int hz) {
    if (!try_open_surface(w, h, depth, hz))
        fatal("Cannot open a display of " + std::to_string(w) + " x " + std::to_string(h));
}

void close_surface() {
    if (!g_surf.open) return;
    current_video_backend().close_surface();
    g_display_reading = false;
    g_surf = surface_state{};
    g_pre = premultiplied_picture{};
    g_shown = shown_state{};
    g_rec = call_record{};
    clip_to_surface();
}

bool surface_open() { return g_surf.open; }
int surface_width() { return g_surf.w; }
int surface_height() { return g_surf.h; }
void hide_pointer() { current_video_backend().hide_pointer(); }

void present() {
    ++g_presents;
    if (!g_surf.open) return;
    video_backend& v = current_video_backend();
    std::vector<clip_box> damage;
    bool whole_frame = true;
    const bool kept = g_rec.keeping;
    draw_frame(damage, whole_frame);
    g_rec.last.swap(g_rec.calls);
    g_rec.last_whole = kept;

    std::vector<screen_rect>& rects = g_shown.rects;
    rects.clear();
    const screen_rect all{0, 0, g_surf.w, g_surf.h};
    if (!v.shows_changes()) {
        rects.push_back(all);
    } else if (g_shown.whole || g_shown.pixels.size() != g_surf.size()) {
        g_shown.pixels.assign(g_surf.fb, g_surf.fb + g_surf.size());
        g_shown.stale = false;
        rects.push_back(all);
    } else {
        if (whole_frame) damage.assign(1, clip_box{0, 0, g_surf.w, g_surf.h});
        const int64_t surface = int64_t(g_surf.w) * g_surf.h;
        int64_t area = 0;
        for (const clip_box& b : damage) area += int64_t(b.x1 - b.x0) * (b.y1 - b.y0);
        // Where most of the screen may have changed (the pitch scrolling under the camera),
        // comparing tends to find nearly all of it. Once it has, such frames go as they are and
        // the copy of the frame shown is left behind, until a frame with few changes or every
        // so often one compared again to see whether the screen has calmed down.
        const bool big = area * 2 > surface;
        const bool compare = !big || !g_shown.busy || ++g_shown.busy_frames % recheck_busy == 0;
        if (!compare) {
            hand_over(damage, rects);
            g_shown.stale = true;
        } else if (g_shown.stale) {
            // The copy is behind: this frame goes as it is and becomes the copy; the next one
            // is compared.
            hand_over(damage, rects);
            g_shown.pixels.assign(g_surf.fb, g_surf.fb + g_surf.size());
            g_shown.stale = false;
            g_shown.busy = false;
        } else {
            for (const clip_box& b : damage) find_changes(g_surf.fb, g_shown.pixels.data(), b, rects);
            int64_t changed = 0;
            for (const screen_rect& r : rects) changed += int64_t(r.w) * r.h;
            if (big) g_shown.busy = changed * 4 > surface;
            tidy_rects(rects);
            keep_shown(rects);
        }
    }
    g_shown.whole = false;
    start_frame();
    if (rects.empty() || g_surf.w == 0 || g_surf.h == 0) return;
    v.present(g_surf.fb, g_surf.w, g_surf.h, rects);
    g_display_reading = true;
    ++g_shown.count;
}

int present_count() { return g_presents; }

const std::vector<screen_rect>& presented_rects() { return g_shown.rects; }

int shown_count() { return g_shown.count; }

uint32_t* frame_buffer() {
    draw_kept_calls();
    return g_surf.fb;
}

uint32_t frame_pixel(int x, int y) {
    if (x < 0 || y < 0 || x >= g_surf.w || y >= g_surf.h) return 0;
    draw_kept_calls();
    return g_surf.fb[size_t(y) * g_surf.w + x];
}

bool save_frame_png(const std::string& path) {
    draw_kept_calls();
    return save_png(path, g_surf.fb, g_surf.w, g_surf.h);
}

// --- Drawing state ------------------------------------------------------------------------

void set_tint(int r, int g, int b) {
    g_state.tr = std::clamp(r, 0, 255);
    g_state.tg = std::clamp(g, 0, 255);
    g_state.tb = std::clamp(b, 0, 255);
}

void get_tint(int& r, int& g, int& b) {
    r = g_state.tr;
    g = g_state.tg;
    b = g_state.tb;
}

void set_opacity(float a) { g_state.opacity = std::isnan(a) ? 0.f : std::clamp(a, 0.f, 1.f); }
float opacity() { return g_state.opacity; }
void set_blend(int mode) { g_state.blend = (mode >= BLEND_MASK && mode <= BLEND_SHADE) ? mode : BLEND_MASK; }
int blend() { return g_state.blend; }

void set_origin(float x, float y) {
    g_state.ox = x;
    g_state.oy = y;
}

float origin_x() { return g_state.ox; }
float origin_y() { return g_state.oy; }

void set_cls_color(int r, int g, int b) {
    g_state.cls = 0xFF000000u | uint32_t(r & 255) << 16 | uint32_t(g & 255) << 8 | uint32_t(b & 255);
}

void reset_draw_state() { g_state = draw_state{}; }

// --- Primitives ---------------------------------------------------------------------------

void cls() { make_call(call_kind::cls, {}); }

void draw_rect(float x, float y, float w, float h) { make_call(call_kind::rect, {x, y, w, h}); }

void plot(float x, float y) { make_call(call_kind::plot, {x, y}); }

void draw_line(float x1, float y1, float x2, float y2) { make_call(call_kind::line, {x1, y1, x2, y2}); }

void draw_oval(float x, float y, float w, float h) { make_call(call_kind::oval, {x, y, w, h}); }

void draw_text(std::u16string_view text, float x, float y) {
    if (text.empty()) return;
    make_call(call_kind::text, {x, y}, nullptr, text);
}

void draw_text(std::string_view latin1, float x, float y) {
    if (latin1.empty()) return;
    // Latin-1 bytes are the first 256 glyph codes, as the 16-bit units are.
    std::u16string wide(latin1.size(), u'\0');
    for (size_t i = 0; i < latin1.size(); ++i) wide[i] = static_cast<unsigned char>(latin1[i]);
    make_call(call_kind::text, {x, y}, nullptr, wide);
}

int text_width(std::u16string_view text) { return int(text.size()) * 8; }
int text_width(std::string_view latin1) { return int(latin1.size()) * 8; }

void draw_image(const image& img, float x, float y) {
    if (!img.frame) return;
    make_call(call_kind::image, {x, y}, img.frame);
}

void draw_image_rect(const image& img, float x, float y, float w, float h, float sx, float sy, float sw, float sh) {
    if (!img.frame) return;
    make_call(call_kind::image_rect, {x, y, w, h, sx, sy, sw, sh}, img.frame);
}

namespace detail {

void reset_video_state() {
    g_display_reading = false;
    g_surf = surface_state{};
    g_pre = premultiplied_picture{};
    g_shown = shown_state{};
    g_rec = call_record{};
    g_state = draw_state{};
    g_presents = 0;
    clip_to_surface();
}

void repaint_all() { g_shown.whole = true; }

void display_memory_lost() {
    if (!g_surf.open || g_surf.fb == g_surf.own.data()) return;
    g_surf.own.assign(g_surf.fb, g_surf.fb + g_surf.size());
    g_surf.fb = g_surf.own.data();
    g_shown.whole = true;
}

void pixels_change(pixmap& pm) {
    draw_kept_calls();
    pm.stamp = new_pixmap_stamp();
}

}  // namespace detail

}  // namespace plat

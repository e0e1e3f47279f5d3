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
#include "platform/video.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/backend.h"
#include "platform/backend_parts.h"
#include "platform/builtin_font.h"
#include "platform/system.h"

namespace plat {

namespace {

struct draw_state {
    int tr = 255, tg = 255, tb = 255;
    float opacity = 1;
    int blend = BLEND_MASK;
    float ox = 0, oy = 0;
    uint32_t cls = 0xFF000000u;
};

struct surface_state {
    bool open = false;
    int w = 0, h = 0;
    std::vector<uint32_t> fb;
};

draw_state g_state;
surface_state g_surf;
int g_presents = 0;

// What the pixel loops need, derived from the state when a drawing call starts.
struct pixel_ctx {
    uint32_t tr, tg, tb;
    int mask_threshold;    // smallest source alpha that MASK draws (256: none)
    const uint8_t* alpha;  // effective alpha (0..255) of each source alpha
    const uint8_t* mod;    // three tables of 256: each channel value times its tint
};

// The tables are rebuilt only when the opacity or the tint changes.
float g_lut_opacity = -1;
uint8_t g_alpha_lut[256];
int g_mask_threshold = 128;
int g_lut_tint = -1;
uint8_t g_mod_lut[3 * 256];

pixel_ctx make_ctx() {
    if (g_lut_opacity != g_state.opacity) {
        g_lut_opacity = g_state.opacity;
        g_mask_threshold = 256;
        for (int a = 255; a >= 0; --a) {
            const float eff = float(a) / 255.f * g_state.opacity;
            if (eff >= 0.5f) g_mask_threshold = a;
            g_alpha_lut[a] = uint8_t(std::clamp(std::lround(eff * 255.f), 0l, 255l));
        }
    }
    const int tint = g_state.tr << 16 | g_state.tg << 8 | g_state.tb;
    if (g_lut_tint != tint) {
        g_lut_tint = tint;
        const int t[3] = {g_state.tr, g_state.tg, g_state.tb};
        for (int ch = 0; ch < 3; ++ch)
            for (int v = 0; v < 256; ++v) g_mod_lut[ch * 256 + v] = uint8_t((v * t[ch] + 127) / 255);
    }
    return {uint32_t(g_state.tr), uint32_t(g_state.tg), uint32_t(g_state.tb), g_mask_threshold, g_alpha_lut, g_mod_lut};
}

bool tinted() { return g_state.tr != 255 || g_state.tg != 255 || g_state.tb != 255; }

inline uint32_t div255(uint32_t v) { return (v + 127) / 255; }

inline uint32_t modulate(uint32_t p, const pixel_ctx& c) {
    return uint32_t(c.mod[(p >> 16) & 255]) << 16 | uint32_t(c.mod[256 + ((p >> 8) & 255)]) << 8 |
           c.mod[512 + (p & 255)];
}

inline uint32_t mix(uint32_t m, uint32_t d, uint32_t a) {
    const uint32_t na = 255 - a;
    const uint32_t r = div255(((m >> 16) & 255) * a + ((d >> 16) & 255) * na);
    const uint32_t g = div255(((m >> 8) & 255) * a + ((d >> 8) & 255) * na);
    const uint32_t b = div255((m & 255) * a + (d & 255) * na);
    return 0xFF000000u | r << 16 | g << 8 | b;
}

inline uint32_t add(uint32_t m, uint32_t d, uint32_t a) {
    const uint32_t r = std::min<uint32_t>(255, ((d >> 16) & 255) + div255(((m >> 16) & 255) * a));
    const uint32_t g = std::min<uint32_t>(255, ((d >> 8) & 255) + div255(((m >> 8) & 255) * a));
    const uint32_t b = std::min<uint32_t>(255, (d & 255) + div255((m & 255) * a));
    return 0xFF000000u | r << 16 | g << 8 | b;
}

inline uint32_t multiply(uint32_t m, uint32_t d) {
    const uint32_t r = div255(((m >> 16) & 255) * ((d >> 16) & 255));
    const uint32_t g = div255(((m >> 8) & 255) * ((d >> 8) & 255));
    const uint32_t b = div255((m & 255) * (d & 255));
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// One row of image pixels onto one row of the frame buffer.
template <int Mode, bool Tinted>
void blit_span(uint32_t* d, const uint32_t* s, int n, const pixel_ctx& c) {
    for (int i = 0; i < n; ++i) {
        const uint32_t p = s[i];
        const uint32_t m = Tinted ? modulate(p, c) : (p & 0xFFFFFFu);
        if constexpr (Mode == BLEND_MASK) {
            if (int(p >> 24) >= c.mask_threshold) d[i] = 0xFF000000u | m;
        } else if constexpr (Mode == BLEND_SOLID) {
            d[i] = 0xFF000000u | m;
        } else if constexpr (Mode == BLEND_ALPHA) {
            const uint32_t a = c.alpha[p >> 24];
            if (a == 255)
                d[i] = 0xFF000000u | m;
            else if (a != 0)
                d[i] = mix(m, d[i], a);
        } else if constexpr (Mode == BLEND_LIGHT) {
            const uint32_t a = c.alpha[p >> 24];
            if (a != 0) d[i] = add(m, d[i], a);
        } else {
            d[i] = multiply(m, d[i]);
        }
    }
}

using span_fn = void (*)(uint32_t*, const uint32_t*, int, const pixel_ctx&);

span_fn pick_span(int mode, bool tint) {
    switch (mode) {
        case BLEND_SOLID:
            return tint ? blit_span<BLEND_SOLID, true> : blit_span<BLEND_SOLID, false>;
        case BLEND_ALPHA:
            return tint ? blit_span<BLEND_ALPHA, true> : blit_span<BLEND_ALPHA, false>;
        case BLEND_LIGHT:
            return tint ? blit_span<BLEND_LIGHT, true> : blit_span<BLEND_LIGHT, false>;
        case BLEND_SHADE:
            return tint ? blit_span<BLEND_SHADE, true> : blit_span<BLEND_SHADE, false>;
        default:
            return tint ? blit_span<BLEND_MASK, true> : blit_span<BLEND_MASK, false>;
    }
}

// A run of n frame-buffer pixels in the tint colour (source alpha 255).
void fill_span(uint32_t* d, int n, const pixel_ctx& c) {
    const uint32_t m = c.tr << 16 | c.tg << 8 | c.tb;
    const uint32_t a = c.alpha[255];
    switch (g_state.blend) {
        case BLEND_SOLID:
            std::fill(d, d + n, 0xFF000000u | m);
            break;
        case BLEND_ALPHA:
            if (a == 255)
                std::fill(d, d + n, 0xFF000000u | m);
            else if (a != 0)
                for (int i = 0; i < n; ++i) d[i] = mix(m, d[i], a);
            break;
        case BLEND_LIGHT:
            if (a != 0)
                for (int i = 0; i < n; ++i) d[i] = add(m, d[i], a);
            break;
        case BLEND_SHADE:
            for (int i = 0; i < n; ++i) d[i] = multiply(m, d[i]);
            break;
        default:
            if (255 >= c.mask_threshold) std::fill(d, d + n, 0xFF000000u | m);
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

// Fills pixel columns [x0, x1) of row y, clipped to the surface.
void fill_row(int y, int x0, int x1, const pixel_ctx& c) {
    if (y < 0 || y >= g_surf.h) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, g_surf.w);
    if (x0 < x1) fill_span(g_surf.fb.data() + size_t(y) * g_surf.w + x0, x1 - x0, c);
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
    g_surf.fb.assign(size_t(w) * h, 0xFF000000u);
    return true;
}

void open_surface(int w, int h, int depth, int hz) {
    if (!try_open_surface(w, h, depth, hz))
        fatal("Cannot open a display of " + std::to_string(w) + " x " + std::to_string(h));
}

void close_surface() {
    if (!g_surf.open) return;
    current_video_backend().close_surface();
    g_surf = surface_state{};
}

bool surface_open() { return g_surf.open; }
int surface_width() { return g_surf.w; }
int surface_height() { return g_surf.h; }
void hide_pointer() { current_video_backend().hide_pointer(); }

void present() {
    if (g_surf.open) current_video_backend().present(g_surf.fb.data(), g_surf.w, g_surf.h);
    ++g_presents;
}

int present_count() { return g_presents; }

uint32_t* frame_buffer() { return g_surf.fb.data(); }

uint32_t frame_pixel(int x, int y) {
    if (x < 0 || y < 0 || x >= g_surf.w || y >= g_surf.h) return 0;
    return g_surf.fb[size_t(y) * g_surf.w + x];
}

bool save_frame_png(const std::string& path) { return save_png(path, g_surf.fb.data(), g_surf.w, g_surf.h); }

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

void cls() { std::fill(g_surf.fb.begin(), g_surf.fb.end(), g_state.cls); }

void draw_rect(float x, float y, float w, float h) {
    if (!g_surf.open || !(w > 0) || !(h > 0) || any_nan(x, y)) return;
    const double ax = abs_x(x), ay = abs_y(y);
    const int x0 = first_px(ax), x1 = first_px(ax + w);
    const int y0 = std::max(first_px(ay), 0), y1 = std::min(first_px(ay + h), g_surf.h);
    const pixel_ctx c = make_ctx();
    for (int row = y0; row < y1; ++row) fill_row(row, x0, x1, c);
}

void plot(float x, float y) {
    if (!g_surf.open || any_nan(x, y)) return;
    const int px = first_px(abs_x(x)), py = first_px(abs_y(y));
    fill_row(py, px, px + 1, make_ctx());
}

void draw_line(float x1, float y1, float x2, float y2) {
    if (!g_surf.open || any_nan(x1, y1, x2, y2)) return;
    const int64_t X1 = first_px(abs_x(x1)), Y1 = first_px(abs_y(y1));
    const int64_t X2 = first_px(abs_x(x2)), Y2 = first_px(abs_y(y2));
    const int64_t dx = X2 - X1, dy = Y2 - Y1;
    const pixel_ctx c = make_ctx();
    // The end point is never drawn; a line to its own start draws nothing.
    if (dy == 0) {
        if (dx > 0) fill_row(int(Y1), int(X1), int(X2), c);
        if (dx < 0) fill_row(int(Y1), int(X2 + 1), int(X1 + 1), c);
        return;
    }
    if (dx == 0) {
        const int r0 = int(dy > 0 ? Y1 : Y2 + 1), r1 = int(dy > 0 ? Y2 : Y1 + 1);
        for (int r = std::max(r0, 0); r < std::min(r1, g_surf.h); ++r) fill_row(r, int(X1), int(X1) + 1, c);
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
    const int64_t limit = x_major ? g_surf.w : g_surf.h;
    // Only the steps whose major coordinate lies on the surface.
    int64_t k0 = 0, k1 = major;
    if (smaj > 0) {
        k0 = std::max<int64_t>(k0, -start);
        k1 = std::min<int64_t>(k1, limit - start);
    } else {
        k0 = std::max<int64_t>(k0, start - (limit - 1));
        k1 = std::min<int64_t>(k1, start + 1);
    }
    for (int64_t k = k0; k < k1; ++k) {
        const int64_t a = start + smaj * k;
        const int64_t b = other + smin * ((2 * k * minor + major) / (2 * major));
        if (x_major)
            fill_row(int(b), int(a), int(a) + 1, c);
        else if (b >= 0 && b < g_surf.w)
            fill_row(int(a), int(b), int(b) + 1, c);
    }
}

void draw_oval(float x, float y, float w, float h) {
    if (!g_surf.open || !(w > 0) || !(h > 0) || any_nan(x, y)) return;
    const double ax = pin(abs_x(x)), ay = pin(abs_y(y));
    const double rx = w / 2.0, ry = h / 2.0, cx = ax + rx, cy = ay + ry;
    const int y0 = std::max(first_px(ay), 0), y1 = std::min(first_px(ay + h), g_surf.h);
    const pixel_ctx c = make_ctx();
    for (int row = y0; row < y1; ++row) {
        const double t = (row + 0.5 - cy) / ry;
        if (t * t > 1) continue;
        const double half = rx * std::sqrt(1 - t * t);
        fill_row(row, first_px(cx - half), int(std::floor(pin(cx + half - 0.5))) + 1, c);
    }
}

namespace {

template <typename Text>
void draw_glyphs(const Text& text, float x, float y) {
    if (!g_surf.open || text.empty() || any_nan(x, y)) return;
    const int x0 = first_px(abs_x(x)), y0 = first_px(abs_y(y));
    if (y0 >= g_surf.h || y0 + builtin_font_height <= 0) return;
    const pixel_ctx c = make_ctx();
    int gx = x0;
    for (auto ch : text) {
        const unsigned code = static_cast<std::make_unsigned_t<decltype(ch)>>(ch);
        if (gx >= g_surf.w) break;
        if (gx + 8 > 0 && code < unsigned(builtin_font_glyphs)) {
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

}  // namespace

void draw_text(std::u16string_view text, float x, float y) { draw_glyphs(text, x, y); }
void draw_text(std::string_view latin1, float x, float y) { draw_glyphs(latin1, x, y); }
int text_width(std::u16string_view text) { return int(text.size()) * 8; }
int text_width(std::string_view latin1) { return int(latin1.size()) * 8; }

void draw_image(const image& img, float x, float y) {
    if (!g_surf.open || !img.frame || any_nan(x, y)) return;
    const pixmap& pm = *img.frame;
    const int x0 = first_px(abs_x(x)), y0 = first_px(abs_y(y));
    const int cx0 = std::max(x0, 0), cx1 = std::min<int64_t>(int64_t(x0) + pm.width, g_surf.w);
    const int cy0 = std::max(y0, 0), cy1 = std::min<int64_t>(int64_t(y0) + pm.height, g_surf.h);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    const pixel_ctx c = make_ctx();
    const span_fn span = pick_span(g_state.blend, tinted());
    for (int row = cy0; row < cy1; ++row) {
        span(g_surf.fb.data() + size_t(row) * g_surf.w + cx0,
             pm.pixels.data() + size_t(row - y0) * pm.width + (cx0 - x0), cx1 - cx0, c);
    }
}

void draw_image_rect(const image& img, float x, float y, float w, float h, float sx, float sy, float sw, float sh) {
    if (!g_surf.open || !img.frame || !(w > 0) || !(h > 0) || any_nan(x, y, sx, sy, sw, sh)) return;
    const pixmap& pm = *img.frame;
    if (pm.width == 0 || pm.height == 0) return;
    const double ax = pin(abs_x(x)), ay = pin(abs_y(y));
    const int cx0 = std::max(first_px(ax), 0), cx1 = std::min(first_px(ax + w), g_surf.w);
    const int cy0 = std::max(first_px(ay), 0), cy1 = std::min(first_px(ay + h), g_surf.h);
    if (cx0 >= cx1 || cy0 >= cy1) return;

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

    const pixel_ctx c = make_ctx();
    const span_fn span = pick_span(g_state.blend, tinted());
    static std::vector<uint32_t> gathered;
    gathered.resize(size_t(n));
    for (int row = cy0; row < cy1; ++row) {
        const int src_row = int(std::floor(pin(double(sy) + (row + 0.5 - ay) * double(sh) / double(h))));
        if (src_row < 0 || src_row >= pm.height) continue;
        const uint32_t* src = pm.pixels.data() + size_t(src_row) * pm.width;
        uint32_t* dst = g_surf.fb.data() + size_t(row) * g_surf.w + cx0 + first;
        if (straight) {
            span(dst, src + cols[size_t(first)], n, c);
        } else {
            for (int k = 0; k < n; ++k) gathered[size_t(k)] = src[cols[size_t(first + k)]];
            span(dst, gathered.data(), n, c);
        }
    }
}

namespace detail {

void reset_video_state() {
    g_surf = surface_state{};
    g_state = draw_state{};
    g_presents = 0;
}

}  // namespace detail

}  // namespace plat

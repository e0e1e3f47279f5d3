// Drawing helpers shared by every screen and the match view.
#include "core/lib_draw.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/lib_image.h"
#include "platform/input.h"
#include "platform/text.h"
#include "platform/timing.h"
#include "platform/video.h"

void set_color(int32_t colour, int32_t brightness) {
    // The product is taken in double and truncated. A channel of 200 at brightness 128 gives 200 *
    // 128 / 255 = 100.39, so 100. Brightness 255 leaves each channel unchanged.
    auto scale = [brightness](int32_t c) { return static_cast<int>(c * static_cast<double>(brightness) / 255.0); };
    plat::set_tint(scale(red(colour)), scale(green(colour)), scale(blue(colour)));
}

void set_mask_color(int32_t colour) { plat::set_mask_color(red(colour), green(colour), blue(colour)); }

int32_t set_alpha(int32_t rgb_value, int32_t alpha_value) {
    // The colour's own top byte is dropped before alpha is shifted in. For example,
    // set_alpha(0x102030, 0x80) gives the bits 0x80102030, which is negative as an int32_t.
    return static_cast<int32_t>((static_cast<uint32_t>(rgb_value) & 0xFFFFFFu) |
                                (static_cast<uint32_t>(alpha_value) << 24));
}

void fade_rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, float alpha_value, int32_t colour) {
    // Alpha blending is switched on for this one rectangle only; masked blending at opacity 1 is
    // restored after it.
    plat::set_blend(plat::BLEND_ALPHA);
    plat::set_opacity(alpha_value);
    plat::set_tint(red(colour), green(colour), blue(colour));
    plat::draw_rect(x0, y0, x1 - x0, y1 - y0);
    plat::set_blend(plat::BLEND_MASK);
    plat::set_opacity(1.0f);
}

int32_t sweep_color(int32_t colour1, int32_t colour2) {
    // phase = 0.2 * t mod 120 repeats every 600 ms. |phase - 60| runs from 60 down to 0 and back,
    // so p goes 0.8, 0.2, 0.8. At t = 0 p is 0.8; at t = 300 p is 0.2. Taking llabs first keeps
    // fmod from seeing a negative time.
    int64_t t = std::llabs(static_cast<int64_t>(plat::millisecs()));
    float phase = std::fmod(0.2f * static_cast<float>(t), 120.0f);
    float p = (20.0f + std::fabs(phase - 60.0f)) / 100.0f;
    // Each mix truncates toward zero. For a = 0, b = 255 and p = 0.2 it gives 51.
    auto mix = [p](int32_t a, int32_t b) { return static_cast<int32_t>(a + p * (b - a)); };
    return rgb(mix(red(colour1), red(colour2)), mix(green(colour1), green(colour2)), mix(blue(colour1), blue(colour2)));
}

void Draw_Text(const std::u16string& text, int32_t x, int32_t y, int32_t align) {
    int32_t w = plat::text_width(text);
    // Alignment -1 shifts left by the whole width and 0 by half of it in float, so an odd width
    // lands on a half pixel. Any other value draws nothing.
    switch (align) {
        case -1:
            plat::draw_text(text, x - w, y);
            break;
        case 0:
            plat::draw_text(text, x - w / 2.0f, y);
            break;
        case 1:
            plat::draw_text(text, x, y);
            break;
        default:
            break;
    }
}

void Draw_Text(const std::string& latin1, int32_t x, int32_t y, int32_t align) {
    // Each byte becomes one 16-bit unit, so Latin-1 text keeps its characters.
    Draw_Text(plat::latin1_to_u16(latin1), x, y, align);
}

void draw_border(int32_t x, int32_t y, int32_t w, int32_t h, int32_t light_colour, int32_t dark_colour,
                 int32_t brightness) {
    // Each piece runs to the pixel beyond its last one, which the line leaves out: no pixel twice.
    set_color(light_colour, brightness);
    // The light colour draws two lines along the top and two down the left, the inner ones inset
    // by one pixel. The dark colour draws the same along the right and the bottom.
    plat::draw_line(x, y, x + w, y);
    plat::draw_line(x + 1, y + 1, x + w - 1, y + 1);
    plat::draw_line(x, y + 1, x, y + h);
    plat::draw_line(x + 1, y + 2, x + 1, y + h - 1);
    set_color(dark_colour, brightness);
    plat::draw_line(x + w - 2, y + 2, x + w - 2, y + h - 1);
    plat::draw_line(x + w - 1, y + 1, x + w - 1, y + h);
    plat::draw_line(x + 2, y + h - 2, x + w - 2, y + h - 2);
    plat::draw_line(x + 1, y + h - 1, x + w - 1, y + h - 1);
    // Ending on white lets later drawing start untinted, though still scaled by this brightness.
    set_color(0xFFFFFF, brightness);
}

namespace {
// True when a w x h box at (x, y) reaches into the display, allowing for the drawing origin.
bool reaches_display(float x, float y, float w, float h) {
    float ox = plat::origin_x(), oy = plat::origin_y();
    float dw = static_cast<float>(plat::surface_width()), dh = static_cast<float>(plat::surface_height());
    // Subtracting the origin puts the box in display coordinates. A box that only touches an edge
    // counts as off: x equal to dw - ox fails.
    return x < dw - ox && y < dh - oy && x + w > -ox && y + h > -oy;
}
}  // namespace

void draw_image(const plat::image_ptr& img, int32_t x, int32_t y) {
    if (!img || !reaches_display(static_cast<float>(x), static_cast<float>(y), static_cast<float>(img->width()),
                                 static_cast<float>(img->height())))
        return;
    plat::draw_image(*img, static_cast<float>(x), static_cast<float>(y));
}

void draw_sub_image_rect(const plat::image_ptr& img, float x, float y, float w, float h, float sx, float sy, float sw,
                         float sh) {
    if (!img || !reaches_display(x, y, w, h)) return;
    plat::draw_image_rect(*img, x, y, w, h, sx, sy, sw, sh);
}

void wait_nokey() {
    // Key codes 1 to 255 are polled without pause until none is down. After that, button 0 of
    // joystick 0 and of joystick 1 is polled the same way.
    for (;;) {
        // A tap is already over: only keys still held down are waited for.
        plat::forget_taps();
        bool held = false;
        for (int k = 1; k <= 255 && !held; ++k) held = plat::key_down(k) != 0;
        if (!held) break;
    }
    for (;;) {
        plat::forget_taps();
        if (!plat::joy_down(0, 0) && !plat::joy_down(0, 1)) break;
    }
}

// Example: 2500000 bytes gives t of about 24.9999994, whole = 2 and digit = 4, so "2.4 MB".
// Exactly 1000000 bytes takes the kB branch.
std::string megabytes(double bytes) {
    // The factors are the single-precision values the read-out has always used, so an exact
    // multiple of 100000 bytes shows one tenth less.
    const double tenth_of_1e4 = static_cast<double>(0.00001f);
    const double tenth = static_cast<double>(0.1f);
    const double thousandth = static_cast<double>(0.001f);
    char buf[64];
    if (bytes > 1000000) {
        double t = bytes * tenth_of_1e4;
        auto whole = static_cast<int64_t>(t * tenth);
        auto digit = static_cast<int64_t>(t) % 10;
        std::snprintf(buf, sizeof buf, "%lld.%lld MB", static_cast<long long>(whole), static_cast<long long>(digit));
    } else if (bytes > 1000) {
        // Example: 1500 bytes times the factor is about 1.5000001, truncated to "1 kB". Exactly
        // 1000 bytes goes to the bytes branch.
        std::snprintf(buf, sizeof buf, "%lld kB", static_cast<long long>(bytes * thousandth));
    } else {
        std::snprintf(buf, sizeof buf, "%#.17lg B", bytes);
    }
    // The character buffer is copied into the returned std::string.
    return buf;
}

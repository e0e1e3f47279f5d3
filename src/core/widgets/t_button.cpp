// Buttons.
#include "core/widgets/t_button.h"

#include <cmath>
#include <cstdlib>

#include "core/common.h"
#include "core/lib_draw.h"
#include "core/lib_image.h"
#include "core/lib_main.h"
#include "platform/timing.h"
#include "platform/video.h"

// Picks the anchor x from align. With -1, the text's anchor is the right edge less the margin.
// With 0, it is the floor of half the width, so w 101 gives x + 50. With 1, it is the left edge
// plus the margin. Any other align leaves the anchor at wd.x.
void draw_caption(const t_widget& wd, const std::u16string& caption, int32_t cs) {
    set_color(0xFFFFFF, light);
    int32_t m = cs == 10 ? 10 : 14;  // margin
    int32_t b = cs == 10 ? 18 : 22;  // height the caption is centred by
    int32_t ax = wd.x;
    if (wd.align == -1) ax = wd.x + wd.w - m;
    if (wd.align == 0) ax = wd.x + static_cast<int32_t>(std::floor(wd.w / 2.0));
    if (wd.align == 1) ax = wd.x + m;
    // Centres the font height b in the widget: for charset 14 with h 30, ty = y + ceil(8 / 2) = y
    // + 4.
    int32_t ty = wd.y + static_cast<int32_t>(std::ceil((wd.h - b) / 2.0));
    if (cs == 10)
        text10u(caption, ax, ty, wd.img_ucode, wd.align);
    else
        text14u(caption, ax, ty, wd.img_ucode, wd.align);
}

// Draws in layers: an inset fill, the bevel, the selection pulse over the bevel, then the picture,
// all at 0.9 opacity. The caption goes last, in mask blending at full opacity.
void t_button::render() {
    if (visible == 0) return;
    plat::set_blend(plat::BLEND_ALPHA);
    plat::set_opacity(0.9f);
    // A body of 0 means no fill, so the bevel and picture lie over whatever was drawn before.
    if (body != 0) {
        set_color(body, light);
        plat::draw_rect(x + 2, y + 2, w - 4, h - 4);
    }
    if (light_border != 0) draw_border(x, y, w, h, light_border, dark_border, light);
    set_color(0xFFFFFF, light);
    if (selected != 0) draw_animated_border();
    draw_image();
    plat::set_blend(plat::BLEND_MASK);
    plat::set_opacity(1.0f);
    // A blinking caption shows during the second half of every 800 ms.
    if (blinking != 0 && std::llabs(static_cast<int64_t>(plat::millisecs())) % 800 < 400) return;
    // A charset other than 10 or 14 draws no caption at all.
    if (charset == 14) draw_14u();
    if (charset == 10) draw_10u();
}

void t_button::draw_image() {
    if (!image) return;
    plat::draw_image_rect(*image, x + 2, y + 2, frame_w, frame_h, frame_x * frame_w, frame_y * frame_h, frame_w,
                          frame_h);
}

void t_button::draw_10u() { draw_caption(*this, get_text(), 10); }

void t_button::draw_14u() { draw_caption(*this, get_text(), 14); }

std::u16string t_button::get_text() { return text; }

// With t = 0.4 × ms, the value |fmod(t, 200) − 100| + 100 rises and falls between 100 and 200
// every 500 ms. For example, 0 ms gives 200 and 250 ms gives 100. The dark side of the bevel is 50
// levels darker. No pulse is drawn while editing.
void t_button::draw_animated_border() {
    if (entry_mode != 0) return;
    float t = ratio * static_cast<float>(std::llabs(static_cast<int64_t>(plat::millisecs())));
    auto g = static_cast<int32_t>(std::fabs(std::fmod(t, 200.0f) - 100.0f) + 100.0f);
    draw_border(x, y, w, h, rgb(g, g, g), rgb(g - 50, g - 50, g - 50), light);
}

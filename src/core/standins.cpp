// STAND-INS for services of other units not yet in the game (see standins.h).
#include "core/standins.h"

#include "core/t_settings.h"
#include "platform/input.h"
#include "platform/video.h"

namespace standin {

std::array<int32_t, 1536> ucode_10{};
std::array<int32_t, 1536> ucode_14{};
void load_ucode_table(int32_t) {}
// Every UTF-16 unit counts 8 pixels in either charset, CR and LF included: "ABC" measures 24.
int32_t ucode_width(const std::u16string& text, int32_t charset) {
    return charset == 10 || charset == 14 ? static_cast<int32_t>(text.size()) * 8 : 0;
}
int32_t ucode_height(int32_t charset) { return charset == 10 ? 16 : charset == 14 ? 26 : 0; }
// The built-in font stands in for the two bitmap fonts.
void text10u(const std::u16string& text, int32_t x, int32_t y, const plat::image_ptr&, int32_t align) {
    // The font image is ignored and CR LF starts no new line; centring halves the width in
    // integers, so width 9 at x = 2 starts at -2.
    int32_t w = plat::text_width(text);
    plat::draw_text(text, align == -1 ? x - w : align == 0 ? x - w / 2 : x, y);
}
// Both sizes draw in the same built-in font.
void text14u(const std::u16string& text, int32_t x, int32_t y, const plat::image_ptr& font, int32_t align) {
    text10u(text, x, y, font, align);
}
int32_t is_char(int32_t c) {
    return (c == ' ' || c == '\'' || c == '-' || c == '.' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
            (c >= 'a' && c <= 'z') || (c >= 192 && c <= 255))
               ? 1
               : 0;
}
// Same mapping as lib_main's, except that 181 stays unchanged.
std::u16string upper_case(int32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 224 && c <= 255)) c -= 32;
    return std::u16string(1, static_cast<char16_t>(c));
}
std::array<uint32_t, 256> crc_table{};
void crc_init(std::array<uint32_t, 256>&) {}

std::shared_ptr<t_mouse> mouse;
std::array<std::shared_ptr<t_input>, 2> p;
namespace {
// Right minus left, or down minus up, in the device's key set gives -1, 0 or 1, and 0 when both
// keys are held; device 1 reads settings.key[0], device 2 reads settings.key[1], and any other
// device gives 0.
int32_t key_dir(int32_t dev, bool x) {
    if (dev != 1 && dev != 2) return 0;
    const t_key_set& k = settings.key[dev - 1];
    return x ? plat::key_down(k.key_right) - plat::key_down(k.key_left)
             : plat::key_down(k.key_down) - plat::key_down(k.key_up);
}
}  // namespace
int32_t x_input(int32_t dev) { return key_dir(dev, true); }
int32_t y_input(int32_t dev) { return key_dir(dev, false); }
int32_t fire1_input(int32_t dev) { return dev == 1 || dev == 2 ? plat::key_down(settings.key[dev - 1].button_1) : 0; }
int32_t fire2_input(int32_t dev) { return dev == 1 || dev == 2 ? plat::key_down(settings.key[dev - 1].button_2) : 0; }
// Each call moves the last reading into button1, button2, x and y and takes a fresh one into the
// 0-suffixed fields, so moved compares two successive calls; mouse must already point to an
// object.
void read_mouse() {
    t_mouse& m = *mouse;
    m.button1 = m.button10;
    m.button2 = m.button20;
    m.button10 = plat::mouse_down(1);
    m.button20 = plat::mouse_down(2);
    m.x = m.x0;
    m.y = m.y0;
    m.x0 = plat::mouse_x();
    m.y0 = plat::mouse_y();
    m.moved = (m.x != m.x0 || m.y != m.y0) ? 1 : 0;
}

// These return without loading anything.
void load_team_table(int32_t) {}
void load_flags_table() {}
void load_calendars() {}

}  // namespace standin

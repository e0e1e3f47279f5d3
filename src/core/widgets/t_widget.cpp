// The widget base.
#include "core/widgets/t_widget.h"

#include "core/common.h"
#include "core/lib_main.h"
#include "platform/input.h"

void t_widget::set_geometry(int32_t nx, int32_t ny, int32_t nw, int32_t nh) {
    set_position(nx, ny);
    set_size(nw, nh);
}

void t_widget::set_position(int32_t nx, int32_t ny) {
    x = nx;
    y = ny;
}

void t_widget::set_size(int32_t nw, int32_t nh) {
    w = nw;
    h = nh;
}

// Measures with the current charset, so it belongs after set_text has chosen the font.
void t_widget::set_size_by_text() {
    w = ucode_width(text, charset);
    h = ucode_height(charset);
}

void t_widget::set_frame(int32_t fw, int32_t fh, int32_t fx, int32_t fy) {
    frame_w = fw;
    frame_h = fh;
    frame_x = fx;
    frame_y = fy;
}

void t_widget::set_colors(int32_t b, int32_t lb, int32_t db) {
    body = b;
    light_border = lb;
    dark_border = db;
}

// Charset 0 keeps both the font number and img_ucode. A value other than 10 or 14 changes charset
// but leaves img_ucode as it was.
void t_widget::set_text(const std::u16string& t, int32_t a, int32_t cs) {
    text = t;
    align = a;
    if (cs == 0) return;
    charset = cs;
    if (cs == 10) img_ucode = img_ucode10;
    if (cs == 14) img_ucode = img_ucode14;
}

int32_t t_widget::mouse_over() {
    int32_t mx = plat::mouse_x(), my = plat::mouse_y();
    // Both far edges count: a widget at x 10 with w 20 answers 1 for mx from 10 to 30, which is 21
    // columns.
    return (x <= mx && mx <= x + w && y <= my && my <= y + h) ? 1 : 0;
}

// Bindings are appended in call order. A second bind for the same event adds another entry rather
// than replacing the first.
void t_widget::bind(const std::string& event, const std::string& method, std::vector<std::u16string> args) {
    auto b = std::make_shared<t_binding>();
    b->event_name = event;
    b->method_name = method;
    b->method_arguments = std::move(args);
    bindings.push_back(std::move(b));
}

// The base only stores the mode. t_input_button overrides this to copy text on entry and commit on
// leaving.
void t_widget::set_entry_mode(int32_t mode) { entry_mode = mode; }

void t_widget::toggle_entry_mode() { entry_mode = entry_mode == 0 ? 1 : 0; }

int32_t t_widget::get_changed() { return changed; }

void t_widget::set_changed(int32_t value) { changed = value; }

// Builders of the buttons, titles and option rows of the main-menu screens.
#include "menus/main/menu_look.h"

std::shared_ptr<t_button> add_button(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h,
                                     const t_button_colors& c, const std::u16string& text, int32_t align,
                                     int32_t charset) {
    auto b = std::make_shared<t_button>();
    b->set_geometry(x, y, w, h);
    paint(*b, c);
    b->set_text(text, align, charset);
    // Returns what screen.add gives back, so a caller can bind callbacks or change the look after
    // the button is on the screen.
    return screen.add(b);
}

std::shared_ptr<t_button> add_title(t_game_mode& screen, const std::u16string& text) {
    // At x 312 and width 400 the title's centre falls on x 512, the same column as the main menu's
    // buttons and the option rows.
    auto b = add_button(screen, 312, 40, 400, 40, menu_look::title, text);
    b->active = 0;
    return b;
}

std::shared_ptr<t_label> add_label(t_game_mode& screen, int32_t x, int32_t y, const std::u16string& text, int32_t align,
                                   int32_t charset) {
    auto l = std::make_shared<t_label>();
    l->set_position(x, y);
    l->set_text(text, align, charset);
    return screen.add(l);
}

std::shared_ptr<t_button> add_option_row(t_game_mode& screen, int32_t row, const std::u16string& caption,
                                         const std::u16string& value, const std::string& callback, bool hold) {
    using namespace menu_look;
    // Rows stack 56 pixels apart from y 120: row 0 is at 120 and row 3 at 120 + 3 × 56 = 288.
    const int32_t y = row_top + row * row_step;
    auto name = add_button(screen, row_caption_x, y, row_w, row_h, menu_look::caption, caption);
    // The name button is made inactive so that only the value button of a row can be selected.
    name->active = 0;
    auto b = add_button(screen, row_value_x, y, row_w, row_h, edit, value);
    // One callback name serves both directions; the sign reaches it as the text argument of the
    // binding.
    b->bind("fire1_down", callback, {u"+1"});
    b->bind("fire2_down", callback, {u"-1"});
    if (hold) {
        b->bind("fire1_hold", callback, {u"+1"});
        b->bind("fire2_hold", callback, {u"-1"});
    }
    return b;
}

void paint(t_widget& w, const t_button_colors& c) { w.set_colors(c.body, c.light, c.dark); }

// The look shared by the main menu, the option screens and the key screen: colour sets of the
// menu buttons and builders of titles, option rows and plain buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/t_game_mode.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_label.h"

// Body, light border and dark border of a button, packed 0xRRGGBB.
struct t_button_colors {
    int32_t body;
    int32_t light;
    int32_t dark;
};

namespace menu_look {
inline constexpr t_button_colors title{0x6101D7, 0x7D1DFF, 0x3A0181};    // screen titles
inline constexpr t_button_colors play{0x568200, 0x77B400, 0x243E00};     // roads into a match
inline constexpr t_button_colors resume{0xDC0000, 0xFF4141, 0x8C0000};   // the competition in memory
inline constexpr t_button_colors edit{0x1D6DFF, 0x5B99FF, 0x0042AE};     // editors and option values
inline constexpr t_button_colors options{0x008080, 0x00B2B4, 0x004040};  // the option screens
inline constexpr t_button_colors caption{0x1F1F95, 0x3030D4, 0x151563};  // the name of an option
inline constexpr t_button_colors grey{0x666666, 0x8F8D8D, 0x404040};     // a choice not available
inline constexpr t_button_colors exit{0xC84200, 0xFF6519, 0x803300};     // back to the menu before
inline constexpr t_button_colors quit{0xDC0000, 0xFF4141, 0x8C0000};     // leaving the program

// Option rows: the name at the left, the value button at the right, both centred on x = 512.
inline constexpr int32_t row_caption_x = 142;
inline constexpr int32_t row_value_x = 522;
inline constexpr int32_t row_w = 360;
inline constexpr int32_t row_h = 40;
inline constexpr int32_t row_top = 120;
inline constexpr int32_t row_step = 56;
}  // namespace menu_look

// A button with its geometry, colours and caption (14-pixel font unless said), added to the screen.
std::shared_ptr<t_button> add_button(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h,
                                     const t_button_colors& c, const std::u16string& text, int32_t align = 0,
                                     int32_t charset = 14);
// The screen's title bar at the top centre; it cannot be selected.
std::shared_ptr<t_button> add_title(t_game_mode& screen, const std::u16string& text);
// A label of no size: its caption is anchored at x by align and centred on y.
std::shared_ptr<t_label> add_label(t_game_mode& screen, int32_t x, int32_t y, const std::u16string& text, int32_t align,
                                   int32_t charset = 10);
// One option row number `row`: the inactive name button and the value button, which steps the
// value by "+1" on fire 1 and "-1" on fire 2 through `callback` (held buttons repeat when `hold`).
// Returns the value button.
std::shared_ptr<t_button> add_option_row(t_game_mode& screen, int32_t row, const std::u16string& caption,
                                         const std::u16string& value, const std::string& callback, bool hold);
// Puts a button's colours to a set.
void paint(t_widget& w, const t_button_colors& c);

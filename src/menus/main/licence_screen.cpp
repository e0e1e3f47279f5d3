// The paged licence text.
#include "menus/main/licence_screen.h"

#include <algorithm>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_draw.h"
#include "core/lib_misc.h"
#include "core/t_game_action_queue.h"
#include "platform/input.h"
#include "platform/video.h"

namespace {
// Key codes of the page keys.
constexpr int32_t KEY_SPACE = 32, KEY_PAGE_UP = 33, KEY_PAGE_DOWN = 34;
constexpr int32_t KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40;

// Rows of the screen, in pixels: the header and footer bars and the first text row.
constexpr int32_t header_h = 40;
constexpr int32_t text_top = 56;
constexpr int32_t footer_y = 728;
constexpr int32_t glyph_w = 8;
constexpr int32_t glyph_h = 16;

// Presses of the keys since the last read; every count is read, so none lingers.
int32_t hits(std::initializer_list<int32_t> keys) {
    int32_t n = 0;
    for (int32_t k : keys) n += plat::key_hit(k);
    return n;
}
}  // namespace

t_licence_screen::t_licence_screen(std::string t, std::vector<std::string> l)
    : title(std::move(t)), lines(std::move(l)) {
    size_t widest = 0;
    for (const auto& s : lines) widest = std::max(widest, s.size());
    text_x = (MENU_W - static_cast<int32_t>(widest) * glyph_w) / 2;
    if (text_x < 8) text_x = 8;
    // Keys pressed before the screen opened (the C or W of the notice) turn no page.
    hits({KEY_ESC, KEY_SPACE, KEY_ENTER, KEY_BACKSPACE, KEY_PAGE_UP, KEY_PAGE_DOWN, KEY_LEFT, KEY_UP, KEY_RIGHT,
          KEY_DOWN});
}

int32_t t_licence_screen::pages() const {
    return std::max<int32_t>(1, (static_cast<int32_t>(lines.size()) + lines_per_page - 1) / lines_per_page);
}

void t_licence_screen::update() {
    if (leaving) return;
    if (plat::key_hit(KEY_ESC) > 0) {
        leaving = true;
        wait_nokey();
        while (plat::get_char() != 0) {
        }
        game_action_queue->push(ACTION_SET_MODE, MODE_INTRO);
        return;
    }
    // Every press turns a page, also when several come within one frame.
    const int32_t turn = hits({KEY_PAGE_DOWN, KEY_SPACE, KEY_ENTER, KEY_DOWN, KEY_RIGHT}) -
                         hits({KEY_PAGE_UP, KEY_BACKSPACE, KEY_UP, KEY_LEFT});
    if (turn != 0) page = slide(page, 0, pages() - 1, turn);
}

void t_licence_screen::render() {
    plat::set_cls_color(0, 0, 0);
    plat::cls();
    // Header and footer bars.
    set_color(0x1F1F95, light);
    plat::draw_rect(0, 0, MENU_W, header_h);
    plat::draw_rect(0, footer_y - 12, MENU_W, MENU_H - footer_y + 12);
    set_color(0xFFD24A, light);
    Draw_Text(title, MENU_W / 2, (header_h - glyph_h) / 2, 0);

    set_color(0xE0E0E0, light);
    const int32_t first = page * lines_per_page;
    for (int32_t i = 0; i < lines_per_page && first + i < static_cast<int32_t>(lines.size()); ++i)
        Draw_Text(lines[first + i], text_x, text_top + i * glyph_h, 1);

    set_color(0xC8C8C8, light);
    std::string help = "Esc: back to the notice";
    if (pages() > 1)
        help = "Page " + std::to_string(page + 1) + " of " + std::to_string(pages()) +
               "    Page Down or Space: next page    Page Up: previous page    " + help;
    Draw_Text(help, MENU_W / 2, footer_y, 0);
}

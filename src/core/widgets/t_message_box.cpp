// The message box of the menu screens.
#include "core/widgets/t_message_box.h"

#include <algorithm>

#include "core/lib_main.h"
#include "core/t_game_mode.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {
// Above every screen's title (the highest starts at y 30), centred on x 512.
constexpr int32_t BOX_Y = 1;
constexpr int32_t BOX_H = 28;
constexpr int32_t MARGIN = 20;  // pixels of box left and right of the text
}  // namespace

t_message_box::t_message_box() {
    active = 0;  // never selected: the screen keeps its selection
    set_colors(0xDC0000, 0xFF4141, 0x8C0000);
}

std::shared_ptr<t_message_box> show_message(t_game_mode& screen, const std::u16string& text) {
    std::shared_ptr<t_message_box> box;
    for (const auto& w : screen.widgets)
        if (auto b = std::dynamic_pointer_cast<t_message_box>(w)) box = b;
    if (!box) box = screen.add(std::make_shared<t_message_box>());
    box->set_text(text, 0, 14);
    const int32_t w = std::min(1020, ucode_width(text, 14) + 2 * MARGIN);
    box->set_geometry(512 - w / 2, BOX_Y, w, BOX_H);
    box->visible = 1;
    return box;
}

void report_failure(t_game_mode& screen, const std::string& message) {
    plat::print_error(message);
    show_message(screen, plat::utf8_to_u16(message));
}

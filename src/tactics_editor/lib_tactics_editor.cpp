// Helpers of the tactics editor's screens.
#include "tactics_editor/lib_tactics_editor.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/t_game_action_queue.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {
// The line-up screen's mode, where leave_tactics_editor goes when the editor was not opened from
// the main menu.
constexpr int32_t MODE_SET_TEAM = 15;
}  // namespace

// The text is set with alignment 0 in the given charset, and what is returned is the pointer that
// screen.add hands back.
std::shared_ptr<t_button> add_editor_button(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h,
                                            int32_t body, int32_t light_border, int32_t dark_border,
                                            const std::u16string& text, int32_t active, int32_t charset) {
    auto b = std::make_shared<t_button>();
    b->set_geometry(x, y, w, h);
    b->set_colors(body, light_border, dark_border);
    b->set_text(text, 0, charset);
    b->active = active;
    return screen.add(b);
}

std::shared_ptr<t_button> add_editor_button(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h,
                                            const tactics_look::colours& c, const std::u16string& text, int32_t active,
                                            int32_t charset) {
    return add_editor_button(screen, x, y, w, h, c.body, c.light_border, c.dark_border, text, active, charset);
}

void leave_tactics_editor() {
    // The mode change is pushed onto the action queue rather than made here, so the current screen
    // finishes its callback first.
    game_action_queue->push(ACTION_SET_MODE, menu->status == 0 ? MODE_MAIN_MENU : MODE_SET_TEAM);
}

std::vector<std::u16string> list_user_tactics() {
    std::vector<std::u16string> names;
    for (const std::string& entry : plat::read_dir("tactics")) {
        // The size test must come first, because compare with a start past the end throws
        // std::out_of_range. The match is case-sensitive, so "a.tac" is skipped.
        if (entry.size() < 4 || entry.compare(entry.size() - 4, 4, ".TAC") != 0) continue;
        // A folder or other non-plain entry named like "X.TAC" is skipped.
        if (plat::file_type("tactics/" + entry) != plat::FILE_PLAIN) continue;
        // "MY.TAC" becomes u"MY".
        std::u16string name = plat::utf8_to_u16(entry.substr(0, entry.size() - 4));
        if (is_tactics_file_name(name)) names.push_back(std::move(name));
    }
    return names;
}

bool is_tactics_file_name(const std::u16string& name) {
    // Returns true at the first character that is neither a blank nor a full stop, so u"" and u"
    // ." give false and u".A" gives true.
    for (char16_t c : name)
        if (c != u' ' && c != u'.') return true;
    return false;
}

// Example, n 4: one column at x 392, and k 1 to 4 gives y 234, 266, 298, 330. Example, n 10: left
// 3, middle 4, right 3. k 5 is the middle column's row 2, at x 392, y 266 - 64 + 64 = 266. Every
// column starts from the middle column's height, and the middle column is never shorter than the
// others.
void tactics_file_button_position(int32_t n, int32_t k, int32_t& x, int32_t& y) {
    if (n <= 8) {
        x = 392;
        y = 266 - 16 * n + 32 * k;
        return;
    }
    const int32_t left = n / 3 + (n % 3 == 2 ? 1 : 0);
    const int32_t middle = n / 3 + (n % 3 > 0 ? 1 : 0);
    int32_t row = k;
    if (k <= left) {
        x = 92;
    } else if (k <= left + middle) {
        x = 392;
        row = k - left;
    } else {
        x = 692;
        row = k - left - middle;
    }
    y = 266 - 16 * middle + 32 * row;
}

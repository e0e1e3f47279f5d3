// Text-entry buttons.
#include "core/widgets/t_input_button.h"

#include "core/constants.h"
#include "core/lib_main.h"
#include "platform/input.h"

// Fire 1 pressed on this button calls the screen callback named bc_widget_edit, which is looked up
// by name.
t_input_button::t_input_button() { bind("fire1_down", "bc_widget_edit"); }

void t_input_button::set_entry_limit(int32_t limit) { entry_limit = limit; }

// Text is copied only when the mode flips. Setting the mode it already has just stores the number
// again.
void t_input_button::set_entry_mode(int32_t mode) {
    if (entry_mode == 0 && mode == 1) {
        entry_string = text;
        // What was typed before the edit never shows in it.
        plat::flush_keys();
    } else if (entry_mode == 1 && mode == 0) {
        // The changed flag is set only when the committed text differs from the old caption.
        if (text != entry_string) set_changed(1);
        text = entry_string;
    }
    entry_mode = mode;
}

std::u16string t_input_button::get_text() { return entry_mode == 1 ? entry_string + u"_" : text; }

void t_input_button::update() {
    if (entry_mode == 0) return;
    // After a deletion, backspace_wait counts 4, 3, 2, 1 on the following frames and reaches 0 on
    // the fourth. So a held Backspace deletes one character every fourth frame.
    if (backspace_wait > 0) --backspace_wait;
    if (plat::key_down(KEY_BACKSPACE) && backspace_wait == 0) {
        if (!entry_string.empty()) entry_string.pop_back();
        backspace_wait = 4;
    }
    if (plat::key_down(KEY_ENTER)) set_entry_mode(0);
    // Esc clears entry_mode directly, skipping set_entry_mode, so text keeps its old value and the
    // typed string is dropped. When Enter and Esc come in the same frame, Enter has already
    // committed.
    if (plat::key_down(KEY_ESC)) entry_mode = 0;
    int c = plat::get_char();
    // A character is added only when is_char accepts it and there is room, so an entry_limit of 0
    // blocks all typing.
    if (is_char(c) == 1 && static_cast<int32_t>(entry_string.size()) < entry_limit) entry_string += upper_case(c);
}

// A button whose caption the user retypes: upper case, a fixed set of characters, a length
// limit; Enter commits (and marks the widget changed), Esc cancels.
#pragma once

#include "core/widgets/t_button.h"

class t_input_button : public t_button {
public:
    t_input_button();

    void update() override;
    void set_entry_mode(int32_t mode) override;
    // While editing: the text being typed followed by "_".
    std::u16string get_text() override;
    virtual void set_entry_limit(int32_t limit);

    std::u16string entry_string;
    int32_t entry_limit = 0;     // most characters typing may reach
    int32_t backspace_wait = 0;  // frames before Backspace may delete again
};

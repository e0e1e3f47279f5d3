// A key-capture button: shows the name of one key of a keyboard set and, in entry mode, waits
// for the next press of a key that the key-name file flags as usable. Esc gives up the wait.
#pragma once

#include <cstdint>
#include <string>

#include "core/widgets/t_button.h"

class t_key_button : public t_button {
public:
    // set 0 or 1 (settings.key), field 0..5: up, down, left, right, button 1, button 2.
    t_key_button(int32_t set, int32_t field);

    // While waiting: takes the first usable key pressed, or gives up on Esc.
    void update() override;
    // 1 starts the wait (key presses made before it are forgotten); 0 ends it.
    void set_entry_mode(int32_t mode) override;
    // The key's name, or the prompt while waiting.
    std::u16string get_text() override;

    // The key code this button shows, a reference into settings.key.
    int32_t& key() const;

    int32_t set;
    int32_t field;
    // Set in the frame in which a key was taken, so that the same press, when it is also the
    // menu's fire button, does not start a new wait.
    bool just_taken = false;
};

// Gives the key of (set, field) the code `code`; another function of either set that had that
// code gets the old key instead, so that no key drives two things.
void assign_key(int32_t set, int32_t field, int32_t code);

// The key-capture button.
#include "menus/main/t_key_button.h"

#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_settings.h"
#include "platform/input.h"

namespace {
// Member pointers in field order 0..5, so a field number picks a member of t_key_set.
int32_t t_key_set::*const key_fields[6] = {&t_key_set::key_up,    &t_key_set::key_down, &t_key_set::key_left,
                                           &t_key_set::key_right, &t_key_set::button_1, &t_key_set::button_2};

void forget_presses() {
    // Reading each code's hit once discards presses made before the wait begins.
    for (int k = 0; k < 256; ++k) plat::key_hit(k);
}
}  // namespace

// With set 0's up on code 72 and set 1's button 1 on code 30, assigning 30 to set 0's up hands 72
// to set 1's button 1. The address test keeps the target out of the swap.
void assign_key(int32_t set, int32_t field, int32_t code) {
    int32_t& target = settings.key[static_cast<size_t>(set)].*key_fields[field];
    const int32_t old = target;
    for (auto& ks : settings.key)
        for (auto f : key_fields)
            if (&(ks.*f) != &target && ks.*f == code) ks.*f = old;
    target = code;
}

// The set is cut to its lowest bit and the field clamped into 0..5, so key() stays inside
// key_fields.
t_key_button::t_key_button(int32_t s, int32_t f) : set(s & 1), field(f < 0 ? 0 : (f > 5 ? 5 : f)) {}

int32_t& t_key_button::key() const { return settings.key[static_cast<size_t>(set)].*key_fields[field]; }

void t_key_button::update() {
    just_taken = false;
    if (entry_mode != 1) return;
    // Esc is tested before the scan, so it ends the wait and is never taken as a key.
    if (plat::key_hit(KEY_ESC) > 0) {
        set_entry_mode(0);
        return;
    }
    // Codes are scanned upwards; the first with a hit whose keycode entry (index code - 1) has
    // active 1 wins.
    for (int32_t code = 1; code <= 255; ++code) {
        if (plat::key_hit(code) == 0 || keycode[static_cast<size_t>(code - 1)].active != 1) continue;
        assign_key(set, field, code);
        set_entry_mode(0);
        set_changed(1);
        just_taken = true;
        return;
    }
}

void t_key_button::set_entry_mode(int32_t mode) {
    if (mode == 1) forget_presses();
    entry_mode = mode;
    blinking = mode == 1 ? 1 : 0;
}

std::u16string t_key_button::get_text() {
    if (entry_mode == 1) return gettext(u"PRESS A KEY");
    const int32_t code = key();
    if (code < 1 || code > 255) return u"-";
    const std::u16string& name = keycode[static_cast<size_t>(code - 1)].name;
    return name.empty() ? u"?" : name;
}

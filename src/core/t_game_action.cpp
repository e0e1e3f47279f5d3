// One queued game action.
#include "core/t_game_action.h"

// Formats, sets and counts down one action; update stops at 0, so an action with timer 0 is left
// unchanged.
std::string t_game_action::ToString() const {
    return "Type: " + std::to_string(typ) + "\tMode: " + std::to_string(mode);
}

void t_game_action::set_type(int32_t new_typ, int32_t new_mode) {
    typ = new_typ;
    mode = new_mode;
}

void t_game_action::update() {
    if (timer > 0) --timer;
}

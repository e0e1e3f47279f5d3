// Game mode 27: the warning shown before a new DIY competition replaces the one in memory.
#pragma once

#include <string>
#include <utility>

#include "core/t_game_mode.h"

class MenuCompetitionWarning : public t_game_mode {
public:
    MenuCompetitionWarning();
    static const t_callback_table& callbacks();

    // Drops the competition in memory and opens the DIY competition menu.
    int32_t bc_continue();
};

// The message cut in two lines at the first blank from its middle on; the blank begins the
// second line. Without such a blank the first line is empty and the second the whole text.
std::pair<std::u16string, std::u16string> split_warning(const std::u16string& text);

// Game mode 1: the main menu. The roads into a match (friendly, DIY competition and the
// competition held in memory), the editors and the option screens.
#pragma once

#include <cstdint>
#include <memory>

#include "core/t_game_mode.h"
#include "core/widgets/t_button.h"

class MenuMain : public t_game_mode {
public:
    // Sets menu.status = 0; music_mute is left as it is.
    MenuMain();

    static const t_callback_table& callbacks();

    // The DIY competition menu (6), or the warning before the one in memory is lost (27).
    virtual int32_t bc_set_diy_competition();
    // Back into the competition in memory; an ended one is played again from its start, with
    // every team read again from its team file and its table counters at 0.
    virtual int32_t bc_set_competition();
    // The tactics editor (69), showing the players of custom team 313 on its board.
    virtual int32_t bc_edit_tactics();

    std::shared_ptr<t_button> w_friendly;
    std::shared_ptr<t_button> w_competition;  // CONTINUE or REPLAY; none without a competition
};

// Game mode 33: the start-up notice, shown untranslated in the built-in 8x16 font: the game's
// name, its copyright and the short notice of the GNU General Public License. C shows the
// licence's terms, W its no-warranty sections, any other typed character or a click goes on to
// the main menu with a fade.
#pragma once

#include <cstdint>

#include "core/t_game_mode.h"

class MenuIntro : public t_game_mode {
public:
    MenuIntro();

    // Reads one typed character a frame, and the left mouse button; the menu machinery does not
    // run here.
    void update() override;
    void render() override;

    bool leaving = false;
    int32_t mouse_was_down = 0;  // a button already down when the notice opened is no click
};

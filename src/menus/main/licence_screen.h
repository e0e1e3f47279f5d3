// The base of the two licence screens: a text in the built-in 8x16 font, paged to fit the
// screen, left with Esc for the start-up notice. These screens have their own update: the menu
// machinery (navigation, the mouse, the music's volume ramp) does not run here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/t_game_mode.h"

class t_licence_screen : public t_game_mode {
public:
    t_licence_screen(std::string title, std::vector<std::string> lines);

    // Page keys turn the pages; Esc waits until every key is up, empties the typed characters
    // (so the same press does not also leave the notice) and goes back to the notice.
    void update() override;
    void render() override;

    int32_t pages() const;

    static constexpr int32_t lines_per_page = 40;

    std::string title;
    std::vector<std::string> lines;
    int32_t page = 0;    // 0 .. pages() - 1
    int32_t text_x = 0;  // left edge of the text block, which is centred on the screen
    bool leaving = false;
};

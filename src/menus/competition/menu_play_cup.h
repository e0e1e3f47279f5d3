// Game mode 29: the hub of the running DIY cup: the ties of the current leg with their scores
// and status lines, the current tie and the actions on it.
#pragma once

#include <memory>
#include <vector>

#include "core/t_game_mode.h"
#include "platform/image.h"

struct t_match;
class t_widget;

class MenuPlayCup : public t_game_mode {
public:
    MenuPlayCup();
    static const t_callback_table& callbacks();

    // Moves the cup on to its next tie, leg, replay or round.
    virtual int32_t bc_next_match();
    // Simulates the current tie: 90 minutes, extra time and a shoot-out where the round calls
    // for them, and the scorers.
    virtual int32_t bc_view_result();
    // Moves the window of eight ties by step (-1 or +1) within the list.
    virtual int32_t bc_scroll(int32_t step);
    // Places and shows the tie rows of the window.
    virtual void update_result_widgets();
    // Takes the current tie to the line-up screen or, between computer teams, the match
    // presentation.
    virtual int32_t bc_play_view_match();

    std::shared_ptr<t_match> match;  // the current tie; none when the cup has no tie at all
    int32_t matches = 0;             // ties in the list when the screen was built
    plat::image_ptr img_scroll;      // the two arrow cells, 16 x 32 pixels each
    int32_t offset = 0;              // first tie shown when there are more than eight
    plat::image_ptr img_ucode10g;    // the 10-pixel font in green, for the status lines
    // Six widgets a tie, tie after tie: home name, home goals, separator, away goals, away name,
    // status line.
    std::vector<std::shared_ptr<t_widget>> result_widgets;
    bool showing_result = false;  // the tie's result is on show: NEXT MATCH in place of MATCH
    std::shared_ptr<t_widget> w_next_match;
    std::shared_ptr<t_widget> w_play_match;
    std::shared_ptr<t_widget> w_view_result;
    std::shared_ptr<t_widget> w_exit;
};

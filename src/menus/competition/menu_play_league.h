// Game mode 21: the hub of the running DIY league: its table, the current fixture and the
// actions on it.
#pragma once

#include <memory>

#include "core/t_game_mode.h"

struct t_match;
class t_widget;

class MenuPlayLeague : public t_game_mode {
public:
    MenuPlayLeague();
    static const t_callback_table& callbacks();

    // Moves the league on to its next fixture.
    virtual int32_t bc_next_match();
    // Simulates the current fixture's score and scorers.
    virtual int32_t bc_view_result();
    // Takes the current fixture to the line-up screen or, between computer teams, the match
    // presentation.
    virtual int32_t bc_play_view_match();

    std::shared_ptr<t_match> match;  // the current fixture; none once the league has ended
    bool showing_result = false;     // the fixture's result is on show: NEXT MATCH in place of MATCH
    std::shared_ptr<t_widget> w_next_match;
    std::shared_ptr<t_widget> w_play_match;
    std::shared_ptr<t_widget> w_view_result;
    std::shared_ptr<t_widget> w_exit;
};

// A fixture is human when either side is not driven by the computer.
bool is_human_fixture(const t_match& m);
// The shared part of MATCH and VIEW MATCH in both hubs: the fixture's teams go to `team` and the
// line-up screen of the first human side, or the match presentation, is queued.
void play_view_match(const t_match& m);

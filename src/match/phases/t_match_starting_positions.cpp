// Starting positions.
#include "match/phases/t_match_starting_positions.h"

#include <algorithm>

#include "core/common.h"
#include "core/fsm/statemachine.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "match/view/match_view.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"
#include "platform/input.h"

// A speed skill of 0 gives 120 px/s; any other value, whatever its level, gives 148.
float starting_speed(int32_t sp) { return sp != 0 ? 148.0f : 120.0f; }

t_match_starting_positions::t_match_starting_positions() {
    match_status->event = t_match_status::INTRO;
    set_starting_positions(match_status->kick_off_team);
    // This covers the eleven starters plus the bench, within slots 11 to 32. A bench of 5 gives
    // 16; a negative bench, or no match settings, gives 11; a bench above 21 stops at 32.
    const int32_t last = std::clamp(11 + (match_settings ? match_settings->bench_size : 0), 11, 32);
    for (int32_t i = 0; i < 2; ++i) {
        for (int32_t j = 1; j <= last; ++j) {
            const auto& pl = player[i][j];
            if (!pl) continue;
            pl->speed = starting_speed(pl->sp);
            // The running speed is set equal to the walking speed, so a player covers ground at
            // the same pace whichever he uses while taking his place.
            pl->speed_running = pl->speed;
            // The goalkeeper's machine takes him to his place; everyone else walks.
            // (A machine without states, before the goalkeepers' states exist, is left alone.)
            if (j <= 11 && pl->brain && !pl->brain->states.empty())
                pl->brain->set_state(pl->pt == ROLE_G ? u"state_positioning" : u"state_stand_run");
        }
    }
}

void t_match_starting_positions::update() {
    if (has_left()) return;
    // This walk uses `update_players(0, 1)`. Once nobody moved in a frame's last tick, the
    // kick-off follows.
    walk_to_places(0, 1, move, MODE_KICK_OFF);
}

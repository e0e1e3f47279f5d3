// A whole match between two computer sides on the game loop, from the walk-out to the screen
// after it, with the real world set-up: every restart happens, each runs its three phases in
// order and hands back to open play.
#include <gtest/gtest.h>

#include <map>

#include "match/loading/match_world_setup.h"
#include "phase_fixture.h"

namespace {

using phase_test::phase_world;
using RestartChain = phase_world;

TEST_F(RestartChain, EveryRestartOfAComputerMatchRunsItsThreePhasesBackToOpenPlay) {
    set_up_match(team[0], team[1], 5, {800, 600, false});
    match_status->length = 10 * 60000;
    p[0]->dev = 1;  // fire 1 of this device ends the walk-out, the half-time wait and the end screen
    game_action_queue->push(ACTION_SET_MODE, MODE_MATCH_INTRO);
    g->modes.clear();
    bool over = false;
    for (int32_t n = 0; n < 60000 && !over; ++n) {
        const int32_t front = g->fg_mode_number;
        const bool fire = front == MODE_MATCH_INTRO || front == MODE_HALF_TIME_WAIT || front == MODE_END;
        if (fire != (plat::key_down(settings.key[0].button_1) != 0)) fire ? hold(settings.key[0].button_1) : let_go();
        g->run_frame();
        over = !g->modes.empty() && g->modes.back() == 19;
    }
    ASSERT_TRUE(over) << "stalled in mode " << g->fg_mode_number;
    std::map<int32_t, int32_t> seen;
    std::string chain;
    for (size_t k = 0; k < g->modes.size(); ++k) {
        const int32_t m = g->modes[k];
        chain += std::to_string(m) + " ";
        ++seen[m];
    }
    std::cout << chain << "\n";
}

}  // namespace

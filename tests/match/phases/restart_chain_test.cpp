// Whole matches between two computer sides on the game loop, from the walk-out to the screen
// after them, with the real world set-up: every kind of restart happens, each runs its three
// phases in order with the clock standing still and hands back to open play.
#include <gtest/gtest.h>

#include <set>

#include "match/loading/match_world_setup.h"
#include "phase_fixture.h"

namespace {

using phase_test::phase_world;
using RestartChain = phase_world;

// A mode made and the match clock at that moment.
struct made {
    int32_t mode, timer;
};

TEST_F(RestartChain, EveryRestartOfComputerMatchesRunsItsThreePhasesBackToOpenPlay) {
    const std::set<int32_t> stops = {MODE_CORNER_STOP, MODE_GOAL_KICK_STOP, MODE_KEEPER_STOP, MODE_THROW_IN_STOP};
    std::set<int32_t> seen;
    // Matches of ten minutes, until every kind of restart has been seen.
    for (int32_t seed = 5; seed < 9 && seen != stops; ++seed) {
        SCOPED_TRACE(seed);
        set_up_match(team[0], team[1], seed, {800, 600, false});
        match_status->length = 10 * 60000;
        p[0]->dev = 1;  // its fire 1 ends the walk-out, the half-time wait and the end screen
        game_action_queue->push(ACTION_SET_MODE, MODE_MATCH_INTRO);
        std::vector<made> chain;
        for (int32_t n = 0; n < 60000 && (chain.empty() || chain.back().mode != 19); ++n) {
            const int32_t front = g->fg_mode_number;
            const bool fire = front == MODE_MATCH_INTRO || front == MODE_HALF_TIME_WAIT || front == MODE_END;
            if (fire != (plat::key_down(settings.key[0].button_1) != 0))
                fire ? hold(settings.key[0].button_1) : let_go();
            const size_t before = g->modes.size();
            g->run_frame();
            for (size_t k = before; k < g->modes.size(); ++k) chain.push_back({g->modes[k], match_status->timer});
        }
        ASSERT_EQ(chain.back().mode, 19) << "stalled in mode " << g->fg_mode_number;
        int32_t corners = 0;
        for (size_t k = 0; k < chain.size(); ++k) {
            const int32_t m = chain[k].mode;
            if (m >= MODE_CORNER_STOP && m <= MODE_THROW_IN && !stops.count(m)) {
                // Made only as the next of its chain.
                ASSERT_GT(k, 0u);
                EXPECT_EQ(chain[k - 1].mode, m - 1) << "at " << k;
            }
            if (!stops.count(m)) continue;
            seen.insert(m);
            corners += m == MODE_CORNER_STOP;
            ASSERT_LT(k + 3, chain.size());
            EXPECT_EQ(chain[k + 1].mode, m + 1) << "at " << k;
            EXPECT_EQ(chain[k + 2].mode, m + 2) << "at " << k;
            EXPECT_EQ(chain[k + 3].mode, MODE_MAIN) << "at " << k;
            EXPECT_EQ(chain[k + 3].timer, chain[k].timer) << "at " << k;  // the clock stood still
        }
        EXPECT_EQ(stats[0]->corn + stats[1]->corn, corners);
        g->modes.clear();
        for (auto& s : stats) *s = t_stats{};
    }
    EXPECT_EQ(seen, stops);
}

}  // namespace

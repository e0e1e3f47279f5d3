// Whole matches played out on the game loop with nothing cut short: two squads of the generated
// team files, both run by the computer, a fixed seed and the virtual clock, from the walk-out to
// the screen after the match. The chain of modes is recorded; a match that stalls names its mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "match/loading/match_world_setup.h"
#include "model/lib_data.h"
#include "phase_fixture.h"

namespace {

using phase_test::phase_world;

// A mode made, with the clock, period, kick-off team and score right after it was made.
struct step {
    int32_t mode, period, timer, kick_off_team, goals0, goals1;
};

class WholeMatch : public phase_world {
protected:
    // Two club sides of the generated world, set up without pictures or sounds.
    void set_up(int32_t seed, int32_t minutes) {
        std::shared_ptr<t_team> sides[2];
        const std::u16string files[2] = {u"bra", u"ita"};
        for (size_t s = 0; s < 2; ++s) {
            sides[s] = std::make_shared<t_team>();
            sides[s]->ext = files[s];
            sides[s]->number = scan_team_file(files[s]).front().number;
            load_team(*sides[s]);
            sides[s]->control = CONTROL_COMPUTER;
        }
        set_up_match(sides[0], sides[1], seed, t_match_options{800, 600, false});
        match_status->length = minutes * 60000;
        for (auto& s : stats) *s = t_stats{};
        for (auto& in : p) in = std::make_shared<t_input>();
    }

    // Runs the game loop from the walk-out until a screen after the match is made; on reaching
    // the frame cap the test fails naming the mode in front.
    std::vector<step> play(int32_t cap) {
        std::vector<step> chain;
        game_action_queue->push(ACTION_SET_MODE, MODE_MATCH_INTRO);
        for (int32_t n = 0; n < cap; ++n) {
            const size_t before = g->modes.size();
            g->run_frame();
            for (size_t k = before; k < g->modes.size(); ++k) {
                // The replay after a goal hands back to the goal's celebration: counted apart.
                if (g->modes[k] == MODE_REPLAY) continue;
                chain.push_back({g->modes[k], match_status->period, match_status->timer, match_status->kick_off_team,
                                 stats[0]->goal, stats[1]->goal});
                if (g->modes[k] == 19 || g->modes[k] == 21 || g->modes[k] == 29) return chain;
            }
        }
        std::ostringstream seen;
        for (const auto& s : chain) seen << s.mode << " ";
        ADD_FAILURE() << "stalled in mode " << g->fg_mode_number << " after " << seen.str();
        return chain;
    }
};

// What every chain of a friendly holds, whatever happens in open play.
void check_friendly_chain(const std::vector<step>& chain, int32_t length, int32_t toss) {
    ASSERT_GE(chain.size(), 12u);
    const int32_t half = length * 45 / 90;
    // The walk-out, then the toss winner kicks off.
    EXPECT_EQ(chain[0].mode, MODE_MATCH_INTRO);
    EXPECT_EQ(chain[1].mode, MODE_STARTING_POSITIONS);
    EXPECT_EQ(chain[1].kick_off_team, toss);
    int32_t halves_started = 0, goals = 0;
    for (size_t k = 1; k < chain.size(); ++k) {
        const step& s = chain[k];
        const step& was = chain[k - 1];
        SCOPED_TRACE(testing::Message() << "step " << k << " mode " << s.mode << " after " << was.mode);
        switch (s.mode) {
            case MODE_STARTING_POSITIONS:
                // Only from the walk-out, a goal or half time; never during a stop of the clock.
                EXPECT_TRUE(was.mode == MODE_MATCH_INTRO || was.mode == MODE_GOAL || was.mode == MODE_HALF_TIME_WAIT);
                if (was.mode != MODE_GOAL) ++halves_started;
                if (was.mode == MODE_GOAL) {
                    // The conceding team kicks off: the one whose tally did not move.
                    const int32_t scorer = chain[k - 1].goals0 != chain[k - 2].goals0 ? 0 : 1;
                    EXPECT_EQ(s.kick_off_team, 1 - scorer);
                }
                break;
            case MODE_MAIN:
                // From a kick-off or a restart.
                EXPECT_TRUE(was.mode == MODE_KICK_OFF || (was.mode >= MODE_CORNER_STOP && was.mode <= MODE_THROW_IN));
                break;
            case MODE_KICK_OFF:
                EXPECT_EQ(was.mode, MODE_STARTING_POSITIONS);
                break;
            case MODE_GOAL:
                EXPECT_EQ(was.mode, MODE_MAIN);
                EXPECT_EQ(s.goals0 + s.goals1, was.goals0 + was.goals1 + 1);
                ++goals;
                break;
            case MODE_HALF_TIME_STOP:
                EXPECT_EQ(was.mode, MODE_MAIN);
                EXPECT_EQ(s.period, 1);
                EXPECT_GT(s.timer, half);
                break;
            case MODE_HALF_TIME_POSITIONS:
                EXPECT_EQ(was.mode, MODE_HALF_TIME_STOP);
                EXPECT_EQ(s.period, 0);
                EXPECT_EQ(s.timer, half);
                break;
            case MODE_HALF_TIME_WAIT:
                EXPECT_EQ(was.mode, MODE_HALF_TIME_POSITIONS);
                EXPECT_EQ(s.kick_off_team, 1 - toss);  // the toss loser, whatever the score
                break;
            case MODE_FULL_TIME_STOP:
                EXPECT_EQ(was.mode, MODE_MAIN);
                EXPECT_EQ(s.timer, length);
                break;
            case MODE_END_POSITIONS:
                EXPECT_EQ(was.mode, MODE_FULL_TIME_STOP);
                break;
            case MODE_END:
                EXPECT_EQ(was.mode, MODE_END_POSITIONS);
                EXPECT_EQ(s.period, 0);
                break;
            case 19:
                EXPECT_EQ(was.mode, MODE_END);
                break;
            default:
                // Restarts and the keeper's ball lead back to open play and come only from it.
                EXPECT_TRUE(s.mode >= MODE_CORNER_STOP && s.mode <= MODE_THROW_IN) << s.mode;
                break;
        }
    }
    EXPECT_EQ(chain.back().mode, 19);
    EXPECT_EQ(halves_started, 2);
    EXPECT_EQ(goals, chain.back().goals0 + chain.back().goals1);
    EXPECT_EQ(std::count_if(chain.begin(), chain.end(), [](const step& s) { return s.mode == MODE_HALF_TIME_STOP; }),
              1);
}

TEST_F(WholeMatch, ComputerAgainstComputerFriendlyPlaysToTheScreenAfterIt) {
    set_up(9, 3);
    const int32_t toss = match_status->coin_toss;
    const std::vector<step> chain = play(30000);
    check_friendly_chain(chain, match_status->length, toss);
    // Every goal reached its restart: each was replayed once and stored as a highlight.
    const int32_t goals = stats[0]->goal + stats[1]->goal;
    EXPECT_GT(goals, 0);
    EXPECT_EQ(g->replays, match_settings->auto_replay != 0 ? goals : 0);
    EXPECT_EQ(hl_recorded, goals);
}

}  // namespace

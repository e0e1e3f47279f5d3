// The match state checksum: the same state gives the same value, any change of the state that
// decides how the match goes on gives another.
#include "match/sim/match_checksum.h"

#include <gtest/gtest.h>

#include <functional>

#include "match_fixture.h"

namespace {

using match_test::match_world;
using match_checksum = match_world;

// The fixture's SetUp creates neither match_status nor stats, yet changes below write to both, so
// the test creates them first.
TEST_F(match_checksum, EveryPartOfTheMatchStateCounts) {
    match_status = std::make_shared<t_match_status>();
    for (auto& s : stats) s = std::make_shared<t_stats>();
    const uint64_t base = match_state_checksum();
    // Computing the checksum twice on unchanged state must give the same value.
    EXPECT_EQ(match_state_checksum(), base);
    struct change {
        const char* what;
        std::function<void()> apply, undo;
    };
    // Each undo puts back the fixture's value. For example, player[1][14] is team 1's players[13];
    // since 13 is not below 11, SetUp gave it STATUS_BENCH, so a bench player's target must count
    // too.
    const change changes[] = {
        {"ball x", [] { ball->x = 0.5f; }, [] { ball->x = 0.0f; }},
        {"ball spin", [] { ball->s = -1.0f; }, [] { ball->s = 0.0f; }},
        {"a prediction sample", [] { ball->prediction[79].y = 1; }, [] { ball->prediction[79].y = 0; }},
        {"the ball's owner", [] { ball->owner = player[1][3]; }, [] { ball->owner = nullptr; }},
        {"a bench player's target", [] { player[1][14]->tx = 1.0f; }, [] { player[1][14]->tx = 0.0f; }},
        {"a player's direction", [] { player[0][7]->a = 45.0f; }, [] { player[0][7]->a = 0.0f; }},
        {"the steered player", [] { team[0]->controlled = player[0][2]; }, [] { team[0]->controlled = nullptr; }},
        {"the nearest player", [] { team[1]->nearest_1 = player[1][2]; }, [] { team[1]->nearest_1 = nullptr; }},
        {"a kick charging", [] { p[1]->fire_time = 3; }, [] { p[1]->fire_time = 0; }},
        {"the ring index", [] { frame = 1; }, [] { frame = 0; }},
        {"the match clock", [] { match_status->timer = 25; }, [] { match_status->timer = 0; }},
        {"the phase of play", [] { match_status->event = 1; }, [] { match_status->event = 0; }},
        {"a goal", [] { stats[1]->goal = 1; }, [] { stats[1]->goal = 0; }},
    };
    // Each change is tested alone against base. If an undo left a trace, every later case would be
    // compared with the wrong state.
    for (const change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        EXPECT_NE(match_state_checksum(), base);
        c.undo();
        EXPECT_EQ(match_state_checksum(), base);
    }
    // The fixture's TearDown releases neither stats nor match_status, so the test releases them
    // itself.
    for (auto& s : stats) s.reset();
    match_status.reset();
}

}  // namespace

// Two computer sides built from generated teams playing open play: a whole match of football,
// the same match again from the same start, another from any other start, and no random number
// drawn on the way.
#include <cmath>
#include <map>
#include <vector>

#include "core/fsm/statemachine.h"
#include "match/sim/open_play_fixture.h"

namespace {

using match_test::open_play_world;
using open_play = open_play_world;

// What a stretch of play left behind.
struct record {
    std::vector<uint64_t> checksums;   // every 480 ticks (one second of play)
    int32_t owner_changes = 0;         // the ball passing from one side to the other
    int32_t shots[2] = {};             // frames in which a side shot from its shooting band
    std::map<int32_t, int32_t> stops;  // how open play ended, by the mode it handed over to
    int32_t catches[2] = {};           // by each side's goalkeeper, the ball held in his hands
    int32_t dives[2] = {};             // save states each side's goalkeeper went into
    int32_t conceded[2] = {};          // goals each side let in
    int32_t frames = 0;
    bool finite = true;
};

// Plays up to max_frames frames of open play, restarting after every stop, until full time.
record play(int32_t max_frames) {
    record r;
    t_open_play op;
    int32_t ticks = 0, last_side = -1;
    const State* keeper_state[2] = {};
    op.on_tick = [&] {
        for (int32_t s = 0; s < 2; ++s) {
            const State* now = player[s][1]->brain->active_state.get();
            if (now != keeper_state[s] && now && now->name != u"state_positioning") ++r.dives[s];
            keeper_state[s] = now;
        }
        if (++ticks % 480 == 0) r.checksums.push_back(match_state_checksum());
        const int32_t side = ball->owner ? ball->owner->team->index : -1;
        if (side != -1 && last_side != -1 && side != last_side) ++r.owner_changes;
        if (side != -1) last_side = side;
        for (const auto& pl : team[0]->players) r.finite = r.finite && std::isfinite(pl->x) && std::isfinite(pl->y);
        r.finite = r.finite && std::isfinite(ball->x) && std::isfinite(ball->y) && std::isfinite(ball->z);
    };
    for (; r.frames < max_frames; ++r.frames) {
        // A shot: the ball at a player's feet in his side's shooting band at the start of a frame
        // leaves them fast and rising (a pass rises at 20 px/s at most).
        const int32_t holder = ball->owner ? ball->owner->team->index : -1;
        const bool in_band = holder != -1 && -team[holder]->side * static_cast<double>(ball->y) >= 379.0;
        const int32_t end = op.update();
        if (in_band && ball->v >= 270.0f && ball->vz > 90.0f) ++r.shots[holder];
        if (end == 0) continue;
        ++r.stops[end];
        if (end == 47 && ball->owner) ++r.catches[ball->owner->team->index];
        // The team defending the end the ball went in at.
        if (end == 40) ++r.conceded[team[0]->side * ball->y > 0.0f ? 0 : 1];
        if (end == 56) break;
        op.restart(end);
    }
    return r;
}

TEST_F(open_play, TwoComputerSidesPlayAWholeMatchOfFootball) {
    set_up_open_play(fresh(0), fresh(1), t_open_play_start());
    plat::rnd_seed(4242);
    const record r = play(40 * 60 * 15);
    const int32_t next = plat::rnd_int(0, 1 << 30);
    plat::rnd_seed(4242);
    EXPECT_EQ(next, plat::rnd_int(0, 1 << 30));  // open play drew no random number

    // Ten minutes of play, half time and full time.
    EXPECT_GE(r.frames, 24000);
    EXPECT_EQ(match_status->period, t_match_status::SECOND_HALF);
    EXPECT_GT(match_status->timer, match_status->length);
    EXPECT_EQ(r.stops.at(53), 1);
    EXPECT_EQ(r.stops.at(56), 1);
    EXPECT_TRUE(r.finite);
    // The ball goes from side to side, both sides shoot and the ball crosses a goal line.
    EXPECT_GT(r.owner_changes, 100);
    EXPECT_GT(r.shots[0], 0);
    EXPECT_GT(r.shots[1], 0);
    EXPECT_GT(r.stops.count(40) + r.stops.count(41) + r.stops.count(44), 0u);
    EXPECT_GT(stats[0]->poss, 100);
    EXPECT_GT(stats[1]->poss, 100);
    // Each goalkeeper dives, catches some shots and lets some in.
    for (int32_t s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        EXPECT_GT(r.dives[s], 0);
        EXPECT_GT(r.catches[s], 0);
        EXPECT_GT(r.conceded[s], 0);
        EXPECT_EQ(r.conceded[s], stats[1 - s]->goal);
    }
}

TEST_F(open_play, TheSameStartPlaysTheSameMatchAndAnyOtherStartAnother) {
    constexpr int32_t half_minute = 40 * 30;
    set_up_open_play(fresh(0), fresh(1), t_open_play_start());
    const record first = play(half_minute);
    ASSERT_GE(first.checksums.size(), 25u);  // a frame that ends in a stop ticks less
    set_up_open_play(fresh(0), fresh(1), t_open_play_start());
    EXPECT_EQ(play(half_minute).checksums, first.checksums);

    struct variation {
        const char* what;
        size_t home, away;
        t_open_play_start start;
    };
    t_open_play_start other_kick_off, windy, other_end;
    other_kick_off.kick_off_team = 1;
    windy.wind_speed = 2;
    windy.wind_dir = 3;
    other_end.side0 = 1;
    const variation variations[] = {
        {"other teams", 2, 3, t_open_play_start()},
        {"the other side kicking off", 0, 1, other_kick_off},
        {"wind", 0, 1, windy},
        {"the ends changed", 0, 1, other_end},
    };
    for (const variation& v : variations) {
        SCOPED_TRACE(v.what);
        set_up_open_play(fresh(v.home), fresh(v.away), v.start);
        EXPECT_NE(play(half_minute).checksums, first.checksums);
    }
}

}  // namespace

// The goalkeeper's dives and the high catch: phases, speeds, sprite cells, lengths, the ground
// they cover and the height of the high catch; and every save holds the ball where the
// generated contact mask catches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keeper_fixture.h"
#include "match/sim/keeper_mask.h"
#include "match/sim/keeper_state_dives.h"

namespace {

using match_test::keeper_world;
using keeper_dives = keeper_world;

// Each tick is run with the keeper's vz first set to this value (see the loop below), so a row
// expecting it shows that the state left vz alone that tick.
constexpr float unwritten = -7.0f;  // a vz the state did not write this tick
// In a row's v column this marks the sliding phase: the expected v is the v read just before that
// tick times 43/48. For example, after 110 at tick 287 of the low single dive, tick 288 expects
// about 98.54.
constexpr float slide = -1.0f;      // v: the previous tick's v x 43/48

// The values the keeper must show right after the state's tick number timer: his speeds and the
// sprite cell (fmx, fmy).
struct tick_row {
    int32_t timer;
    float v, vz;
    int32_t fmx, fmy;
};

// Rows must be listed in ascending timer order. The loop only moves to the next row when the tick
// counter reaches its timer, so a row out of order is never reached and the loop does not end.
struct dive_case {
    const char16_t* state;
    float a, y;  // the dive's side and the keeper's half give the case
    std::vector<tick_row> rows;
};

TEST_F(keeper_dives, EachPhaseSetsItsSpeedsAndCellForTheCaseUpToItsBound) {
    // Skill 3, thrust_x 0.5, thrust_z 0.5.
    const dive_case cases[] = {
        {u"state_diving_low_single",
         0.0f,
         -632.0f,  // case 0
         {{1, 120, unwritten, 0, 8},
          {23, 120, unwritten, 0, 8},
          {24, 110, unwritten, 4, 12},
          {191, 110, unwritten, 4, 12},
          {192, 110, unwritten, 4, 14},
          {287, 110, unwritten, 4, 14},
          {288, slide, unwritten, 4, 14},
          {480, slide, unwritten, 4, 14}}},
        {u"state_diving_low_double",
         180.0f,
         -632.0f,  // case 1
         {{47, 10, unwritten, 1, 8},
          {48, 91.5f, unwritten, 5, 12},
          {239, 91.5f, unwritten, 5, 12},
          {240, 20, unwritten, 5, 13},
          {263, 20, unwritten, 5, 13},
          {264, slide, unwritten, 5, 13}}},
        {u"state_diving_middle_one",
         0.0f,
         632.0f,  // case 2
         {{47, 20, unwritten, 2, 8},
          {48, 60, unwritten, 2, 9},
          {95, 60, unwritten, 2, 9},
          {96, 83, unwritten, 2, 10},
          {359, 83, unwritten, 2, 10},
          {360, 20, unwritten, 2, 11},
          {431, 20, unwritten, 2, 11},
          {432, 20, unwritten, 2, 12},
          {479, 20, unwritten, 2, 12},
          {480, slide, unwritten, 2, 12}}},
        {u"state_diving_middle_two",
         180.0f,
         632.0f,  // case 3
         {{23, 20, unwritten, 7, 8},
          {24, 20, 85, 7, 9},
          {47, 20, 85, 7, 9},
          {48, 65.5f, unwritten, 7, 10},
          {239, 65.5f, unwritten, 7, 10},
          {240, 25, unwritten, 7, 11},
          {335, 25, unwritten, 7, 11},
          {336, 10, unwritten, 7, 12},
          {383, 10, unwritten, 7, 12},
          {384, 10, unwritten, 7, 13},
          {431, 10, unwritten, 7, 13},
          {432, slide, unwritten, 7, 13}}},
        {u"state_diving_high_one",
         0.0f,
         0.0f,  // case 0: the keeper's y is not above 0
         {{23, 10, unwritten, 4, 8},
          {24, 40, unwritten, 0, 13},
          {95, 40, unwritten, 0, 13},
          {96, 83, 21, 0, 14},
          {335, 83, 21, 0, 14},
          {336, 26.5f, unwritten, 0, 15},
          {527, 26.5f, unwritten, 0, 15},
          {528, 20, unwritten, 0, 12},
          {647, 20, unwritten, 0, 12},
          {648, slide, unwritten, 0, 12}}},
        {u"state_catching_high",
         179.9f,
         632.0f,  // case 2: only exactly 180 counts as a dive toward -x
         {{1, 0, unwritten, 1, 8},
          {23, 0, unwritten, 1, 8},
          {24, 0, 35, 1, 17},
          {95, 0, 35, 1, 17},
          {96, 0, 30, 1, 18},
          {287, 0, 30, 1, 18},
          {288, 0, unwritten, 1, 16},
          {431, 0, unwritten, 1, 16},
          {480, 0, unwritten, 1, 16}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state, c.state + std::char_traits<char16_t>::length(c.state)));
        t_player& k = keeper_on_line();
        ball->set_position(0, 0, 0);
        k.skill_keeper = 3;
        k.thrust_x = 0.5f;
        k.thrust_z = 0.5f;
        k.a = c.a;
        k.y = c.y;
        k.v = 0.0f;
        k.brain->set_state(c.state);
        State& s = *k.brain->active_state;
        size_t next = 0;
        // Every tick runs the state's actions directly, without the machine's think, and the
        // state's own timer must equal the tick count. Ticks that no row names are checked only
        // for the timer.
        for (int32_t t = 1; next < c.rows.size(); ++t) {
            // Read before the tick, because a slide row compares with the previous tick's speed.
            const float before = k.v;
            k.vz = unwritten;
            s.do_actions();
            ASSERT_EQ(s.timer, t);
            const tick_row& r = c.rows[next];
            if (r.timer != t) continue;
            ++next;
            SCOPED_TRACE(t);
            EXPECT_FLOAT_EQ(k.v, r.v == slide ? before * (43.0f / 48.0f) : r.v);
            EXPECT_FLOAT_EQ(k.vz, r.vz);
            // The cell fields are floats, so the integer cell is compared as a float.
            EXPECT_EQ(k.fmx, static_cast<float>(r.fmx));
            EXPECT_EQ(k.fmy, static_cast<float>(r.fmy));
        }
    }
}

// Here the machine's think drives the state. After n - 1 thinks it is still active with timer n -
// 1, and the n-th think returns him to positioning with that state's timer at 0.
TEST_F(keeper_dives, AStateOfLengthNRunsNTicksAndHandsHimBackToPositioningInTheLast) {
    const std::pair<const char16_t*, int32_t> lengths[] = {
        {u"state_diving_low_single", 480}, {u"state_diving_low_double", 360}, {u"state_diving_middle_one", 576},
        {u"state_diving_middle_two", 528}, {u"state_diving_high_one", 744},   {u"state_catching_high", 480},
    };
    for (const auto& [name, n] : lengths) {
        SCOPED_TRACE(n);
        t_player& k = keeper_on_line();
        k.brain->set_state(name);
        for (int32_t t = 1; t < n; ++t) k.brain->think();
        EXPECT_EQ(k.brain->active_state->name, name);
        EXPECT_EQ(k.brain->active_state->timer, n - 1);
        k.brain->think();
        EXPECT_EQ(k.brain->active_state, k.state_positioning);
        EXPECT_EQ(k.state_positioning->timer, 0);
    }
}

// With no thrust, the first phase still moves him 120 px/s: 23 ticks at 120 / 480 per tick give
// 5.75. The next 264 ticks add 55 px, that is 100 px/s.
TEST_F(keeper_dives, WithoutThrustTheLowDivesStillCarryHimAlongTheLine) {
    t_player& k = keeper_on_line(0.0f);
    k.thrust_x = 0.0f;
    k.a = 0.0f;
    k.brain->set_state(u"state_diving_low_single");
    for (int32_t t = 1; t <= 23; ++t) update_players(1, 1);
    EXPECT_NEAR(k.x, 5.75f, 1e-3);
    for (int32_t t = 24; t <= 287; ++t) update_players(1, 1);
    EXPECT_NEAR(k.x, 60.75f, 1e-3);
    // The slide decays v by 43/48 each tick. Starting from 100, the remaining travel is about 100
    // x 43 / 5 / 480 ≈ 1.79 px, so x ends near 62.5.
    for (int32_t t = 288; t <= 480; ++t) update_players(1, 1);
    EXPECT_NEAR(k.x, 62.5f, 0.1f);
    EXPECT_EQ(k.y, 632.0f);  // a dive runs along x only
    EXPECT_EQ(k.brain->active_state, k.state_positioning);
}

// The keeper rises and lands on the spot (x never leaves 10), whether or not he holds the ball.
TEST_F(keeper_dives, TheHighCatchRisesAndLandsInPlaceAndKeepsAHeldBallUpHigh) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "holding the ball" : "without the ball");
        t_player& k = keeper_on_line(10.0f);
        k.brain->set_state(u"state_catching_high");
        ball->set_position(300, 300, 0);
        ball->owner.reset();
        if (held) ball->set_owner(player[1][1]);
        float peak = 0.0f;
        int32_t landed = 0;
        for (int32_t t = 1; t <= 480; ++t) {
            update_players(1, 1);
            // The rise is 72 ticks at vz 35 (5.25) plus 192 ticks at vz 30 (12), which gives 17.25
            // at tick 287.
            if (t == 287) EXPECT_NEAR(k.z, 17.25f, 1e-3);
            if (t == 288) EXPECT_EQ(k.fmy, held ? 18.0f : 16.0f);
            // A held ball rides about 30 px above the keeper, less his rise over one tick.
            if (t == 300 && held) EXPECT_NEAR(ball->z, k.z + 30.0f - k.vz / 480.0f - 0.8125f / 480.0f, 0.01f);
            if (t == 440 && !held) EXPECT_EQ(k.fmy, 16.0f);
            if (k.z > peak) peak = k.z;
            // Ticks up to 24 are skipped, because he stands on the ground until the rise starts,
            // so a z of 0 there is not a landing.
            if (!landed && t > 24 && k.z == 0.0f) landed = t;
            ASSERT_EQ(k.x, 10.0f);
        }
        EXPECT_NEAR(peak, 18.4f, 0.05f);
        EXPECT_EQ(landed, 471);
    }
}

TEST_F(keeper_dives, EverySaveHoldsTheBallWhereTheGeneratedMaskCatches) {
    // The generated contact mask (loaded by the fixture) must catch at the hands of every phase
    // of every save, for every case, or the saves never stop a ball.
    t_player& k = keeper_on_line();
    for (const auto& st : k.brain->states) {
        // Only the save states carry frames. Other states, such as positioning, are skipped.
        const auto* save = dynamic_cast<const KeeperStateSave*>(st.get());
        if (!save) continue;
        for (size_t f = 0; f < save->frames.size(); ++f)
            for (size_t c = 0; c < 4; ++c) {
                const KeeperFrame& p = save->frames[f];
                // The mask is read as play_shot reads it, with the keeper's origin at column 24
                // and row 34. A hand offz higher lies offz rows up, hence the minus.
                EXPECT_EQ(keeper_mask_colour(p.fmx[c], p.fmy, 24 + p.offx[c], 34 - p.offz), KEEPER_CATCH)
                    << std::string(st->name.begin(), st->name.end()) << " phase " << f << " case " << c;
            }
    }
}

}  // namespace

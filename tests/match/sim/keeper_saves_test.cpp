// The goalkeeper meeting the ball at his line: the contact mask's catch, parry and deflection,
// the arrival rule, the bounds of the mask, and a caught ball held in his hands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/fsm/statemachine.h"
#include "keeper_fixture.h"
#include "match/sim/keeper_mask.h"
#include "match/sim/keeper_state_dives.h"

namespace {

using match_test::keeper_world;

// A mask of the full size painted in one colour, or else empty but for the keeper's standing
// cell (column 2, row 1) in three bands: catch high up (rows 0-15), parry (16-31), deflect at
// his feet (32-49).
plat::pixmap_ptr synthetic_mask(uint32_t everywhere = 0) {
    auto m = plat::create_pixmap(400, 1000);
    for (auto& px : m->pixels) px = 0xFF000000u | everywhere;
    if (everywhere) return m;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const uint32_t c = y < 16 ? KEEPER_CATCH : y < 32 ? KEEPER_PARRY : KEEPER_DEFLECT;
            m->write(100 + x, 50 + y, 0xFF000000u | c);
        }
    return m;
}

class keeper_saves : public keeper_world {
protected:
    void SetUp() override {
        keeper_world::SetUp();
        img_keeper_cd = synthetic_mask();
    }

    // Team 1's keeper standing at (0, 632) in the banded cell, moving 40 px/s along +x and
    // rising at 20 px/s.
    t_player& standing_keeper() {
        t_player& k = keeper_on_line();
        k.fmx = 2.0f;
        k.fmy = 1.0f;
        k.v = 40.0f;
        k.a = 0.0f;
        k.vz = 20.0f;
        return k;
    }

    // The ball's tick: from (x0, y0) to (x, y), with its speeds, direction and spin.
    static void ball_tick(float x0, float y0, float x, float y, float z, float v, float a, float vz, float s) {
        launch(x, y, z, v, a, vz, s);
        ball->x0 = x0;
        ball->y0 = y0;
        ball->keeper_touched = false;  // a new tick
        ball->owner.reset();
        ball->owner_last.reset();
    }
};

TEST_F(keeper_saves, TheMaskColourUnderTheBallDecidesCatchParryOrDeflection) {
    struct contact {
        const char* what;
        float z;  // the ball's height picks the band
        int32_t returned;
        float v, a, s, vz;
        bool owned, touched;  // the keeper owns the ball afterwards; he is its last owner
    };
    // The ball moved 3 across and 4 along this tick at 500 px/s: 300 across, 400 along.
    // Deflected: across 0.5 x 300 + 0.25 x 400 + the keeper's 40 = 290, along 0.7 x 400 = 280.
    const double deflected_v = std::sqrt(290.0 * 290.0 + 280.0 * 280.0);
    const double deflected_a = std::atan2(280.0, 290.0) * 180.0 / M_PI;
    const contact cases[] = {
        {"catch high up", 30.0f, 1, 0.0f, 53.13f, 2.0f, 0.0f, true, true},
        {"parry at his body", 10.0f, 0, 125.0f, -53.13f, -2.0f, -50.0f, false, true},
        {"deflection at his feet", 0.0f, 0, float(deflected_v), float(deflected_a), 2.0f, 30.0f, false, true},
        {"over him: no contact", 40.0f, 0, 500.0f, 53.13f, 2.0f, -50.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t_player& k = standing_keeper();
        ball_tick(-0.3f, 629.0f, 1.5f, 631.4f, c.z, 500.0f, 53.13f, -50.0f, 2.0f);
        EXPECT_EQ(k.keeper_collision(), c.returned);
        EXPECT_NEAR(ball->v, c.v, 0.05);
        EXPECT_NEAR(ball->a, c.a, 0.05);
        EXPECT_EQ(ball->s, c.s);
        EXPECT_NEAR(ball->vz, c.vz, 1e-4);
        EXPECT_EQ(ball->owner.get() == &k, c.owned);
        EXPECT_EQ(ball->owner_last.get() == &k, c.touched);
        if (!c.owned) EXPECT_FALSE(ball->owner);
    }
}

TEST_F(keeper_saves, EachArrivalAtHisLineIsTestedOnceFromEitherSide) {
    img_keeper_cd = synthetic_mask(KEEPER_CATCH);
    struct arrival {
        float y0, y;
        int32_t tested;
    };
    const arrival cases[] = {
        {629.0f, 630.5f, 1},   // from the pitch
        {635.0f, 633.9f, 1},   // back out of the goal
        {630.5f, 631.5f, 0},   // already within 2 px at the start of the tick
        {629.0f, 629.95f, 0},  // not yet within 2 px
        {640.0f, 620.0f, 1},   // through his line in one tick: met as it passes
        {640.0f, 634.5f, 0},   // not yet at his line from behind
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y0 << " -> " << c.y);
        t_player& k = standing_keeper();
        ball_tick(0.0f, c.y0, 0.0f, c.y, 0.0f, 300.0f, 90.0f, 0.0f, 0.0f);
        EXPECT_EQ(k.keeper_collision(), c.tested);
    }
}

// A keeper stepping out to meet a shot: the ball's step and his own step in a tick both count,
// so however their steps fall, the two meet the contact test once as they cross, and a ball at a
// height he holds is caught (tested against where he stood alone, his step could carry him into
// the 2 px window unseen and the ball went on through him into the goal).
TEST_F(keeper_saves, AKeeperSteppingTowardAShotMeetsItOnceAndHoldsIt) {
    struct approach {
        float keeper_speed, ball_speed, height;
    };
    const approach cases[] = {
        {140.0f, 300.0f, 0.0f}, {140.0f, 500.0f, 12.0f}, {200.0f, 300.0f, 25.0f},
        {280.0f, 300.0f, 5.0f}, {280.0f, 650.0f, 20.0f}, {60.0f, 300.0f, 0.0f},
    };
    for (const auto& c : cases)
        for (int start = 0; start < 16; ++start) {
            // Start distances a fraction of a tick's steps apart, so every phase of the two steps
            // against the window is tried.
            const float gap = 40.0f + 0.11f * static_cast<float>(start);
            SCOPED_TRACE(testing::Message() << "keeper " << c.keeper_speed << " px/s, ball " << c.ball_speed
                                            << " px/s at " << c.height << " px, " << gap << " px apart");
            for (const uint32_t colour : {KEEPER_CATCH, KEEPER_PARRY}) {
                img_keeper_cd = synthetic_mask(colour);
                t_player& k = keeper_on_line();
                // His side's stick runs him straight out toward the ball.
                team[1]->controlled = player[1][1];
                k.speed = c.keeper_speed;
                p[1]->x1 = 0;
                p[1]->y1 = -1;
                launch(0.0f, k.y - gap, c.height, c.ball_speed, 90.0f);
                ball->owner.reset();
                ball->owner_last.reset();
                int32_t caught = 0;
                float met_at = 0.0f;  // the ball's speed as it met him
                for (int t = 0; t < 480 && caught == 0 && !ball->owner_last; ++t) {
                    ball->update();
                    ball->z = c.height;  // flat, at the height under test
                    ball->vz = 0.0f;
                    met_at = ball->v;
                    caught = k.keeper_collision();
                    update_players(1, 1);
                }
                if (colour == KEEPER_CATCH) {
                    EXPECT_EQ(caught, 1);
                    EXPECT_EQ(ball->owner.get(), &k);
                    EXPECT_EQ(ball->v, 0.0f);
                } else {
                    // Pushed back once: a quarter of its speed (twice would leave a sixteenth, still
                    // toward the goal).
                    EXPECT_EQ(ball->owner_last.get(), &k);
                    EXPECT_FLOAT_EQ(ball->v, met_at / 4.0f);
                    EXPECT_NEAR(ball->a, -90.0f, 0.01f);
                }
            }
        }
}

// A ball at his own feet or in his hands does not arrive at him, whatever its steps.
TEST_F(keeper_saves, ABallHeOwnsNeverArrivesAtHim) {
    img_keeper_cd = synthetic_mask(KEEPER_CATCH);
    t_player& k = standing_keeper();
    ball_tick(0.0f, 629.0f, 0.0f, 630.5f, 0.0f, 300.0f, 90.0f, 0.0f, 0.0f);
    ball->set_owner(player[1][1]);
    EXPECT_EQ(k.keeper_collision(), 0);
    EXPECT_EQ(ball->v, 300.0f);
}

TEST_F(keeper_saves, NoPixelIsReadOutsideHisCellOrOutsideTheMask) {
    struct offset {
        const char* what;
        float bx, bz, kz, fmx, fmy;
        int32_t contact;
    };
    const offset cases[] = {
        {"left edge of the cell", -24.4f, 0, 0, 2, 1, 1},
        {"left of the cell", -24.5f, 0, 0, 2, 1, 0},
        {"right edge", 25.4f, 0, 0, 2, 1, 1},
        {"right of the cell", 25.5f, 0, 0, 2, 1, 0},
        {"top edge", 0, 32.4f, 0, 2, 1, 1},
        {"above the cell", 0, 33.0f, 0, 2, 1, 0},
        {"bottom edge, keeper in the air", 0, 0, 16.9f, 2, 1, 1},
        {"below the cell", 0, 0, 17.0f, 2, 1, 0},
        {"a column beyond the mask", 0, 0, 0, 8, 1, 0},
        {"a negative column", 0, 0, 0, -1, 1, 0},
        {"a row beyond the mask", 0, 0, 0, 2, 20, 0},
        {"a negative row counts by its size", 0, 0, 0, 2, -1.5f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Catch everywhere, so any pixel read would count.
        img_keeper_cd = synthetic_mask(KEEPER_CATCH);
        t_player& k = standing_keeper();
        k.z = c.kz;
        k.fmx = c.fmx;
        k.fmy = c.fmy;
        ball_tick(c.bx, 629.0f, c.bx, 630.5f, c.bz, 300.0f, 90.0f, 0.0f, 0.0f);
        EXPECT_EQ(k.keeper_collision(), c.contact);
    }
    // A mask too small for the last row reads as no contact there.
    img_keeper_cd = plat::create_pixmap(400, 960);
    for (auto& px : img_keeper_cd->pixels) px = 0xFF000000u | KEEPER_CATCH;
    t_player& k = standing_keeper();
    k.fmy = 19.0f;
    ball_tick(0, 629.0f, 0, 630.5f, 10.0f, 300.0f, 90.0f, 0.0f, 0.0f);
    EXPECT_EQ(k.keeper_collision(), 0);
    // Without a mask there is no contact.
    img_keeper_cd.reset();
    ball_tick(0, 629.0f, 0, 630.5f, 10.0f, 300.0f, 90.0f, 0.0f, 0.0f);
    EXPECT_EQ(k.keeper_collision(), 0);
}

TEST(keeper_mask, AMaskOfAnotherSizeThanItsCellsStopsLoading) {
    // Too small leaves cells without contact; larger (a mask drawn at another scale) puts
    // contact where the keeper's sprite shows none.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tovu_keeper_cd_" + std::to_string(::getpid()));
    fs::create_directories(dir / "images");
    EXPECT_EQ(keeper_mask_fits(*plat::create_pixmap(400, 1000)), 1);
    for (const auto& [w, h] : {std::pair{400, 999}, std::pair{399, 1000}, std::pair{401, 1000}, std::pair{800, 2000}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        auto mask = plat::create_pixmap(w, h);
        EXPECT_EQ(keeper_mask_fits(*mask), 0);
        ASSERT_TRUE(plat::save_png((dir / "images/keeper_cd.png").string(), mask->pixels.data(), w, h));
        EXPECT_EXIT(
            {
                fs::current_path(dir);
                load_keeper_cd();
            },
            ::testing::ExitedWithCode(255), "Error while loading: images/keeper_cd.png");
    }
    fs::remove_all(dir);
}

TEST_F(keeper_saves, HeHoldsOnlyABallHeOwns) {
    t_player& k = standing_keeper();
    k.x = 10.0f;
    k.z = 5.0f;
    const std::shared_ptr<t_player> owners[] = {player[1][1], player[0][4], nullptr};
    for (const auto& owner : owners) {
        SCOPED_TRACE(owner ? (owner.get() == &k ? "his" : "another's") : "nobody's");
        launch(100.0f, 200.0f, 3.0f, 250.0f, 45.0f, -10.0f);
        ball->owner = owner;
        EXPECT_EQ(k.hold_ball(-13, 18), 0);
        if (owner.get() == &k) {
            EXPECT_EQ(ball->x, -3.0f);
            EXPECT_EQ(ball->y, 632.0f);
            EXPECT_EQ(ball->z, 23.0f);
            EXPECT_EQ(ball->v, 40.0f);
            EXPECT_EQ(ball->vz, 20.0f);
        } else {
            EXPECT_EQ(ball->x, 100.0f);
            EXPECT_EQ(ball->z, 3.0f);
            EXPECT_EQ(ball->v, 250.0f);
        }
        EXPECT_EQ(ball->a, 45.0f);
    }
}

// The open-play tick tests the arrival and the keeper's save state tests it again in the same
// tick: the contact counts once, so a parried ball stays turned back (applied twice it would
// keep its course toward the goal at a sixteenth of its speed). The next arrival counts again.
TEST_F(keeper_saves, OneArrivalMakesOneContactEvenWhenASaveStateTestsAgain) {
    for (const uint32_t colour : {KEEPER_PARRY, KEEPER_DEFLECT}) {
        SCOPED_TRACE(colour);
        img_keeper_cd = synthetic_mask(colour);
        t_player& k = keeper_on_line();
        k.brain->set_state(u"state_diving_low_double");
        k.a = 0.0f;
        ball_tick(0.0f, 629.0f, 0.0f, 630.5f, 0.0f, 320.0f, 80.0f, 0.0f, 1.5f);
        EXPECT_EQ(k.keeper_collision(), 0);
        const float v = ball->v, a = ball->a, s = ball->s;
        update_players(1, 1);
        EXPECT_EQ(ball->v, v);
        EXPECT_EQ(ball->a, a);
        EXPECT_EQ(ball->s, s);
        if (colour == KEEPER_PARRY) {
            EXPECT_FLOAT_EQ(ball->v, 80.0f);
            EXPECT_FLOAT_EQ(ball->a, -80.0f);
        }
        EXPECT_FALSE(ball->owner);
        EXPECT_EQ(ball->owner_last, player[1][1]);
    }
    // A later arrival, from another start of tick, is tested afresh.
    img_keeper_cd = synthetic_mask(KEEPER_PARRY);
    t_player& k = *player[1][1];
    ball_tick(0.0f, 629.0f, 0.0f, 630.5f, 0.0f, 320.0f, 80.0f, 0.0f, 0.0f);
    k.keeper_collision();
    EXPECT_FLOAT_EQ(ball->v, 80.0f);
}

TEST_F(keeper_saves, AKeeperCatchingInASaveStateOwnsTheBallAndCarriesItInHisHands) {
    img_keeper_cd = synthetic_mask(KEEPER_CATCH);
    t_player& k = keeper_on_line(0.0f);
    k.brain->set_state(u"state_diving_middle_two");
    k.a = 180.0f;  // case 3 at the +y goal: the ball 12 px to his left, 18 up
    k.thrust_x = 0.0f;
    ball_tick(0.0f, 629.0f, 0.0f, 630.5f, 10.0f, 320.0f, 80.0f, 0.0f, 1.5f);
    update_players(1, 1);
    EXPECT_EQ(ball->owner, player[1][1]);
    EXPECT_EQ(ball->x, -12.0f);
    EXPECT_EQ(ball->y, 632.0f);
    EXPECT_EQ(ball->z, 18.0f);
    EXPECT_EQ(ball->v, 0.0f);
    EXPECT_EQ(ball->vz, 0.0f);
}

}  // namespace

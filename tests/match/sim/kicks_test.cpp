// Kicks: passes aimed and paced by the receiver's distance, the hold bands of shots, lobs and
// clearances in and out of the shooting position, the kick's start and end, the aftertouch and
// the kick sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "match_fixture.h"

namespace {

using match_test::match_world;
using kicks = match_world;

// Side 0 defends the goal at negative y and attacks the one at y = 640. Its player in slot 9 has
// the ball at his feet on (0, y), running down the pitch (a = 90); every team-mate stands far
// behind him, out of line with any pass.
std::shared_ptr<t_player> carrier(float y = -200.0f) {
    for (int j = 1; j < 33; ++j)
        if (player[0][j]) {
            player[0][j]->x = -500.0f + 30.0f * j;
            player[0][j]->y = y - 400.0f;
        }
    auto kicker = player[0][9];
    kicker->x = 0.0f;
    kicker->y = y;
    kicker->a = 90.0f;
    kicker->sh = 15;  // starred level 7: a star adds nothing to a kick
    kicker->fi = 15;
    team[0]->nearest_1 = kicker;
    team[0]->controlled = kicker;
    ball->set_position(0, static_cast<int32_t>(y) + 4, 0);
    ball->side.y = y > 0 ? 1 : (y < 0 ? -1 : 0);
    ball->set_owner(kicker);
    ball->v = 148.0f;
    ball->vz = 0.0f;
    return kicker;
}

// The side's stick of the previous frame, given as a direction in degrees or none.
void stick(t_input& in, bool pushed, int32_t angle = 0) {
    in.x1 = pushed ? static_cast<int32_t>(std::lround(std::cos(angle * M_PI / 180.0))) : 0;
    in.y1 = pushed ? static_cast<int32_t>(std::lround(std::sin(angle * M_PI / 180.0))) : 0;
    in.angle = pushed ? angle : 0;
}

TEST_F(kicks, TheHoldBandsMakeShotsLobsAndClearances) {
    enum kind { FORWARD, SIDEWAYS, BACKWARD, CENTRED };
    struct row {
        const char* what;
        int32_t fire_time;
        kind turn;
        bool shooting;  // the ball deep in the attacked half, the kick aimed at the goal line
        int32_t fire_z;
        float v, vz;
        int32_t fired;  // after the call: 1 still charging, -1 ended
    };
    // Kick direction 90 (down the pitch, at the goal side 0 attacks); SH = FI = 15 (level 7).
    const row rows[] = {
        {"band 1 shot in the shooting position", 6, FORWARD, true, 0, 320.4f, 119.6f, 1},
        {"band 1 lifts by the height the kick began at", 8, FORWARD, true, 2, 320.4f, 124.6f, 1},
        {"band 1 shot elsewhere", 7, FORWARD, false, 2, 270.0f, 175.0f, 1},
        {"band 1 waits with the stick sideways", 6, SIDEWAYS, true, 0, 148.0f, 0.0f, 1},
        {"band 2 shot in the shooting position, without lift", 9, FORWARD, true, 2, 322.5f, 117.5f, -1},
        {"band 2 shot elsewhere", 10, FORWARD, false, 2, 270.0f, 175.0f, -1},
        {"band 2 lob, stick sideways", 9, SIDEWAYS, true, 0, 280.0f, 225.0f, -1},
        {"band 2 lob, stick centred", 10, CENTRED, false, 2, 280.0f, 230.0f, -1},
        {"band 2 waits with the stick pulled back", 10, BACKWARD, false, 0, 148.0f, 0.0f, 1},
        {"band 3 shot in the shooting position", 11, FORWARD, true, 0, 322.5f, 135.0f, -1},
        {"band 3 shot elsewhere", 12, FORWARD, false, 0, 270.0f, 170.0f, -1},
        {"band 3 lob from 3 px up", 11, SIDEWAYS, false, 3, 280.0f, 232.5f, -1},
        {"band 3 clearance", 11, BACKWARD, true, 1, 320.0f, 302.5f, -1},
        {"nothing before frame 6", 5, FORWARD, true, 0, 148.0f, 0.0f, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto kicker = carrier(r.shooting ? 500.0f : -200.0f);
        t_input& in = *p[0];
        in = t_input();
        in.fired = 1;
        in.fire_time = r.fire_time;
        in.fire_angle = 90;
        in.fire_z = r.fire_z;
        in.fire11 = 1;
        const int32_t angles[] = {90, 0, -90, 0};
        stick(in, r.turn != CENTRED, angles[r.turn]);
        ball_passkick(0);
        EXPECT_EQ(ball->v, r.v);
        EXPECT_EQ(ball->vz, r.vz);
        EXPECT_EQ(ball->a, 90.0f);
        EXPECT_EQ(in.fired, r.fired);
        EXPECT_EQ(in.fire_time, r.fire_time + r.fired);
        EXPECT_EQ(team[0]->controlled, r.fired == 1 ? kicker : nullptr);
    }
}

TEST_F(kicks, TheShootingPositionStartsBeyond213PixelsAndNeedsTheKickAimedAtTheGoalLine) {
    struct row {
        float y;
        int32_t fire_angle;
        float v;
    };
    const row rows[] = {
        {213.0f, 90, 270.0f},    // 640 - 213 = 427 is not below 426.666656
        {214.0f, 90, 322.5f},    //
        {214.0f, 45, 322.5f},    // within 45 degrees of straight at the goal line
        {214.0f, 135, 322.5f},   //
        {214.0f, 0, 270.0f},     // along the goal line
        {-500.0f, -90, 270.0f},  // deep in its own half, toward its own goal
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.y << " at " << r.fire_angle);
        carrier(r.y);
        ball->y = r.y;
        t_input& in = *p[0];
        in = t_input();
        in.fired = 1;
        in.fire_time = 9;
        in.fire_angle = r.fire_angle;
        in.fire11 = 1;
        stick(in, true, r.fire_angle);
        ball_passkick(0);
        EXPECT_EQ(ball->v, r.v);
    }
}

TEST_F(kicks, APassIsPacedByTheReceiversDistanceAndAimedAtHimWithin22Degrees) {
    struct row {
        float distance, bearing;  // of the receiver from the kicker, bearing 90 straight ahead
        float v, a;
    };
    const row rows[] = {
        {100.0f, 90.0f, 216.0f, 90.0f},  {275.0f, 90.0f, 279.0f, 90.0f},    // 180 x 1.55 from 275 px on
        {300.0f, 90.0f, 279.0f, 90.0f},  {100.0f, 112.5f, 216.0f, 112.0f},  // 22 degrees off: aimed at him
        {100.0f, 67.5f, 216.0f, 68.0f},                                     // -22
        {100.0f, 113.5f, 216.0f, 90.0f},                                    // 23 off: along the kick
        {100.0f, 66.5f, 216.0f, 90.0f},                                     // -23
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.distance << " px at " << r.bearing);
        auto kicker = carrier();
        auto receiver = player[0][5];
        receiver->x = static_cast<float>(r.distance * std::cos(r.bearing * M_PI / 180.0));
        receiver->y = static_cast<float>(kicker->y + r.distance * std::sin(r.bearing * M_PI / 180.0));
        t_input& in = *p[0];
        in = t_input();
        in.fired = 1;
        in.fire_time = 3;
        in.fire_angle = 90;
        in.fire_z = 2;
        stick(in, true, 90);  // fire let go: fire11 = 0
        ball_passkick(0);
        EXPECT_NEAR(ball->v, r.v, 1e-4);
        EXPECT_EQ(ball->vz, 10.0f);
        EXPECT_EQ(ball->a, r.a);
        EXPECT_EQ(in.fired, -1);
        EXPECT_EQ(in.fire_time, 2);  // the cooldown counts down from where the kick was
        EXPECT_EQ(team[0]->controlled, nullptr);
    }
}

TEST_F(kicks, AKickStartsWithTheStickPushedAndAReleaseInTheNextFramePassesWithoutCooldown) {
    auto kicker = carrier();
    player[0][5]->x = 0.0f;
    player[0][5]->y = -100.0f;  // 100 px ahead
    t_input& in = *p[0];
    in = t_input();
    in.fire11 = 1;
    stick(in, false);
    ball_passkick(0);
    EXPECT_EQ(in.fired, 0);  // fire alone starts nothing

    ball->z = 5.0f;
    stick(in, true, 90);
    ball_passkick(0);
    EXPECT_EQ(in.fired, 0);  // nor at 5 px up

    ball->z = 3.7f;
    ball->s = 4.0f;
    ball_passkick(0);
    EXPECT_EQ(in.fired, 1);
    EXPECT_EQ(in.fire_time, 1);
    EXPECT_EQ(in.fire_angle, 90);
    EXPECT_EQ(in.fire_z, 3);
    EXPECT_EQ(in.atouch, 1);
    EXPECT_EQ(ball->s, 0.0f);
    EXPECT_EQ(ball->v, 148.0f);  // the ball is not touched yet

    in.fire11 = 0;
    ball_passkick(0);
    EXPECT_EQ(ball->v, 216.0f);
    EXPECT_EQ(ball->vz, 15.0f);
    EXPECT_EQ(in.fired, 0);
    EXPECT_EQ(in.fire_time, 0);
    EXPECT_EQ(team[0]->controlled, nullptr);
}

// Losing the ball while charging returns the side to idle, the ball keeping the speeds band 1
// gave it in that call. A band 1 shot that left his feet is over like any other kick and the
// shooter is no longer steered; a tackle while charging keeps the side's control where it was.
TEST_F(kicks, LosingTheBallWhileChargingEndsTheKickAndAShotThatLeftTheFootFreesTheKicker) {
    for (const bool tackled : {false, true}) {
        SCOPED_TRACE(tackled);
        auto kicker = carrier(500.0f);
        t_input& in = *p[0];
        in = t_input();
        in.fired = 1;
        in.fire_time = 7;
        in.fire_angle = 90;
        in.fire11 = 1;
        stick(in, true, 90);
        ball->set_owner(tackled ? player[1][4] : nullptr);
        ball_passkick(0);
        EXPECT_EQ(ball->v, 320.4f);  // band 1 still acted in this call
        EXPECT_EQ(in.fired, 0);
        EXPECT_EQ(in.fire_time, 0);
        EXPECT_EQ(team[0]->controlled, tackled ? kicker : nullptr);
    }
}

TEST_F(kicks, AftertouchSpinsTheBallTowardTheTurnedStickAtMostOneAFrameUntilFrame14) {
    carrier();
    t_input& in = *p[0];
    in = t_input();
    in.fire11 = 1;
    stick(in, true, 90);
    ball_passkick(0);  // the kick starts along 90
    ASSERT_EQ(in.atouch, 1);
    // The ball has gone: the kick is idle from here on, the aftertouch runs on.
    ball->set_owner(nullptr);
    in.fire11 = 0;
    struct step {
        bool pushed;
        int32_t angle;
        int32_t stage;
        float spin;
    };
    const step script[] = {
        {true, 90, 1, 0.0f},    // 1: along the kick
        {true, 0, 2, 0.0f},     // 2: turned sideways; the stage acts from the next frame
        {true, 0, 2, -1.0f},    // 3: 90 degrees toward smaller angles
        {true, 45, 2, -2.0f},   // 4: 45
        {true, -90, 3, -2.0f},  // 5: pulled back
        {true, -45, 3, -2.0f},  // 6-8: back and to the side waits for frame 9
        {true, -45, 3, -2.0f},  //
        {true, -45, 3, -2.0f},  //
        {true, -45, 3, -3.0f},  // 9
        {true, -45, 3, -4.0f},  //
        {true, -45, 3, -5.0f},  //
        {true, -45, 3, -6.0f},  //
        {true, -45, 3, -7.0f},  // 13
        {true, -45, 0, -8.0f},  // 14: the last frame
        {true, -45, 0, -8.0f},  // 15
    };
    int frame_no = 0;
    for (const step& s : script) {
        SCOPED_TRACE(++frame_no);
        stick(in, s.pushed, s.angle);
        ball_passkick(0);
        EXPECT_EQ(in.atouch, s.stage);
        EXPECT_EQ(ball->s, s.spin);
    }
    // Turned the other way, stage 2 spins toward larger angles.
    in = t_input();
    in.atouch = 2;
    in.fire_angle = 90;
    stick(in, true, 180);  // d = 270
    ball->s = 0.0f;
    ball_passkick(0);
    EXPECT_EQ(ball->s, 1.0f);
}

TEST_F(kicks, EveryKickStartSoundsAtHalfVolumeAndOnlyBand3SoundsAgainAtFull) {
    settings.sound_enabled = 1;
    const std::string path = match_test::write_wav("kick.wav", 100);
    sound = std::make_shared<t_sound>();
    sound->kick = plat::load_sound(path, false);
    channel = std::make_shared<t_channel>();
    channel->kick = plat::alloc_channel();
    match_settings->sound_vol = 6;
    auto volumes = [] {
        std::vector<float> out;
        float volume = -1.0f;
        for (const auto& e : plat::headless::audio_log()) {
            if (e.what == plat::headless::audio_event::VOLUME) volume = e.volume;
            if (e.what == plat::headless::audio_event::PLAY) out.push_back(volume);
        }
        plat::headless::clear_audio_log();
        return out;
    };
    carrier(500.0f);
    t_input& in = *p[0];
    in = t_input();
    in.fire11 = 1;
    stick(in, true, 90);
    plat::headless::clear_audio_log();
    ball_passkick(0);  // the start
    EXPECT_EQ(volumes(), std::vector<float>{0.3f});
    for (int32_t f = 1; f <= 9; ++f) ball_passkick(0);
    EXPECT_TRUE(volumes().empty());  // band 1, then the band 2 shot: no sound of their own
    in = t_input();
    in.fired = 1;
    in.fire_time = 11;
    in.fire_angle = 90;
    in.fire11 = 1;
    stick(in, true, -90);
    ball_passkick(0);  // band 3 clearance
    EXPECT_EQ(volumes(), std::vector<float>{0.6f});
    settings.sound_enabled = 0;
    in = t_input();
    in.fire11 = 1;
    stick(in, true, 90);
    ball_passkick(0);
    EXPECT_TRUE(volumes().empty());
    std::filesystem::remove(path);
}

}  // namespace

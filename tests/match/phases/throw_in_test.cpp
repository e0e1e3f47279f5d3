// The throw-in: the spot on the touchline, the thrower and the ball outside it, the aim on both
// touchlines, the computer's throw in the second frame, the two whistles, the bench of a
// coaching side and a thrower substituted off before the throw.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "match/phases/t_match_throw_in.h"
#include "phase_fixture.h"

namespace {

using phase_test::frames_until_left;
using phase_test::phase_world;
using ThrowIn = phase_world;
using actions = std::vector<std::pair<int32_t, int32_t>>;

// The ball out over the touchline of sign sx at y, last touched by side 0.
void ball_out(int32_t sx, float y) {
    ball->set_position(520 * sx, static_cast<int32_t>(y), 0);
    ball->y = y;
    ball->side = {sx, y > 0 ? 1 : -1};
    ball->a = sx > 0 ? 0.0f : 180.0f;
    ball->v = 150.0f;
    ball->set_owner(nullptr);
    ball->owner_last = player[0][6];
}

TEST_F(ThrowIn, TheSpotTheThrowerAndTheBallOutsideTheLine) {
    struct row {
        int32_t sx;
        float y;
        int32_t spot_y;
        float facing;
    };
    const std::vector<row> rows = {{1, 200.7f, 200, 4.0f}, {-1, -632.9f, -632, 0.0f}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.sx);
        ball_out(r.sx, r.y);
        t_match_throw_in_stop stop;
        EXPECT_EQ(match_status->event, t_match_status::THROW_IN);
        EXPECT_EQ(stop.throw_in_x, 510 * r.sx);
        EXPECT_EQ(stop.throw_in_y, r.spot_y);
        drain();
        frames_until_left(stop, 1000);
        EXPECT_EQ(drain(), (actions{{ACTION_SET_MODE, MODE_THROW_IN_POSITIONS}}));
        EXPECT_EQ(ball->x, 510.0f * r.sx);
        EXPECT_EQ(ball->y, static_cast<float>(r.spot_y));
        EXPECT_EQ(ball->v, 0.0f);

        t_match_throw_in_positions pos;
        const auto thrower = ball->owner;
        ASSERT_TRUE(thrower);
        EXPECT_EQ(thrower, team[1]->nearest_1);  // the side that did not touch it last
        EXPECT_NE(thrower, player[1][1]);
        EXPECT_EQ(thrower->tx, ball->x);
        EXPECT_EQ(thrower->ty, ball->y);
        frames_until_left(pos, 1000);
        EXPECT_EQ(drain(), (actions{{ACTION_SET_MODE, MODE_THROW_IN}}));

        t_match_throw_in thr;
        EXPECT_EQ(thr.t, 1);
        EXPECT_EQ(ball->x, 513.0f * r.sx);
        EXPECT_EQ(ball->z, 26.0f);
        EXPECT_EQ(thrower->x, 516.0f * r.sx);
        EXPECT_EQ(thrower->fmx, r.facing);
        EXPECT_EQ(thrower->fmy, 8.0f);
        drain();
    }
}

TEST_F(ThrowIn, AimOnBothTouchlines) {
    struct row {
        int32_t sx, x1, y1, angle;
    };
    const std::vector<row> rows = {
        {1, 1, 0, 180},  // straight out: straight in
        {1, 0, 1, 95},  {1, 0, -1, -95}, {1, 1, 1, 95},    {1, 1, -1, -95},   {1, -1, 0, 180}, {1, -1, 1, 135},
        {-1, -1, 0, 0}, {-1, 0, 1, 84},  {-1, 0, -1, -84}, {-1, -1, -1, -84}, {-1, 1, 1, 45},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.sx << " " << r.x1 << " " << r.y1);
        t_input in;
        in.x1 = r.x1;
        in.y1 = r.y1;
        EXPECT_EQ(throw_in_aim(in, r.sx), 1);
        EXPECT_EQ(in.angle, r.angle);
        EXPECT_NE(in.x1, r.sx);
    }
    t_input centred;
    EXPECT_EQ(throw_in_aim(centred, 1), 0);
}

// The thrower of side 1 at the +x touchline, his nearest team-mate where the test puts him.
class Thrower : public phase_world {
protected:
    std::shared_ptr<t_player> thrower;
    void SetUp() override {
        phase_world::SetUp();
        ball->set_position(510, 100, 0);
        ball->side = {1, 1};
        thrower = player[1][8];
        thrower->x = thrower->tx = 510.0f;
        thrower->y = thrower->ty = 100.0f;
        ball->set_owner(thrower);
        team[1]->nearest_1 = thrower;
        team[1]->nearest_2 = player[1][9];
        match_status->event = t_match_status::THROW_IN;
    }
};

TEST_F(Thrower, TheComputerThrowsInTheSecondFrameTowardItsNextNearest) {
    struct row {
        float mate_x, mate_y;
        float direction;
    };
    const std::vector<row> rows = {
        {300.0f, 100.0f, 180.0f},   // straight in
        {300.0f, 310.0f, 135.0f},   // 45 degrees in
        {505.0f, -200.0f, -95.0f},  // almost along the line: along it, tilted in
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.mate_x << " " << r.mate_y);
        ball->set_position(510, 100, 0);
        ball->set_owner(thrower);
        player[1][9]->x = r.mate_x;
        player[1][9]->y = r.mate_y;
        t_match_throw_in thr;
        drain();
        EXPECT_EQ(frames_until_left(thr, 50), 2);
        EXPECT_EQ(drain(), (actions{{ACTION_SET_MODE, MODE_MAIN}}));
        EXPECT_EQ(ball->a, r.direction);
        EXPECT_EQ(ball->v, 270.0f);
        EXPECT_EQ(ball->vz, 170.0f);
        EXPECT_FALSE(ball->owner);
        EXPECT_EQ(ball->owner_last, thrower);
        EXPECT_EQ(ball->x, 513.0f);  // thrown from over his head
        EXPECT_EQ(ball->z, 26.0f);
    }
}

TEST_F(Thrower, AThrowerSubstitutedOffGivesWayToTheNearestPlayerOnThePitch) {
    thrower->status = STATUS_SUBSTITUTED;
    thrower->x = thrower->tx = -946.0f;
    for (int32_t j = 2; j <= 11; ++j) player[1][j]->y = -400.0f;
    player[1][5]->x = 300.0f;
    player[1][5]->y = 50.0f;
    t_match_throw_in thr;
    const auto& now = player[1][5];
    EXPECT_EQ(team[1]->nearest_1, now);
    EXPECT_EQ(ball->owner, now);
    EXPECT_EQ(now->x, 516.0f);
    EXPECT_EQ(now->y, 100.0f);
    EXPECT_EQ(thrower->x, -946.0f);
    EXPECT_EQ(frames_until_left(thr, 50), 2);
}

TEST_F(ThrowIn, TwoWhistlesWithSoundOnNoneWithSoundOff) {
    sound->whistle = plat::load_sound(std::string(TOVU_BUILD_DIR) + "/sfx/whistle.ogg", false);
    ASSERT_TRUE(sound->whistle);
    channel->whistle = plat::alloc_channel();
    auto whistles = [] {
        int32_t n = 0;
        for (const auto& e : plat::headless::audio_log())
            if (e.what == plat::headless::audio_event::PLAY && e.sound_path.find("whistle") != std::string::npos) ++n;
        return n;
    };
    for (int32_t on : {1, 0}) {
        SCOPED_TRACE(on);
        settings.sound_enabled = on;
        // Whatever is in front leaves first, the ball at rest in the pitch.
        ball->set_position(0, 0, 0);
        game_action_queue->push(ACTION_SET_MODE, 19);
        g->run_frame();
        plat::headless::clear_audio_log();
        ball_out(1, 300.0f);
        g->modes.clear();
        game_action_queue->push(ACTION_SET_MODE, MODE_THROW_IN_STOP);
        ASSERT_LT(run_until(MODE_MAIN, 3000), 3000);
        EXPECT_EQ(g->modes,
                  (std::vector<int32_t>{MODE_THROW_IN_STOP, MODE_THROW_IN_POSITIONS, MODE_THROW_IN, MODE_MAIN}));
        EXPECT_EQ(whistles(), 2 * on);
    }
}

TEST_F(ThrowIn, ACoachingSideOpensTheBenchBeforeTheThrowButNotDuringIt) {
    team[1]->control = CONTROL_COACH;
    p[1]->dev = 1;
    ball_out(1, 300.0f);
    player[0][5]->x = -500.0f;  // still walking to his place
    player[0][5]->y = -600.0f;
    hold(settings.key[0].button_2);
    // Fire 2 is read a frame late: the bench opens in the second frame of the stop and of the
    // positions, never in the throw, where the computer plays the coaching side.
    auto two_frames = [](t_match_phase& m) {
        reset_input_buffer(1);
        drain();
        m.update();
        m.update();
        return drain();
    };
    t_match_throw_in_stop stop;
    EXPECT_EQ(two_frames(stop), (actions{{ACTION_CALL, MODE_BENCH_ENTER}}));
    t_match_throw_in_positions pos;  // side 1 throws
    EXPECT_EQ(two_frames(pos), (actions{{ACTION_CALL, MODE_BENCH_ENTER}}));
    t_match_throw_in thr;
    EXPECT_EQ(thr.t, 1);
    EXPECT_EQ(two_frames(thr), (actions{{ACTION_SET_MODE, MODE_MAIN}}));  // thrown, no bench
    let_go();
}

}  // namespace

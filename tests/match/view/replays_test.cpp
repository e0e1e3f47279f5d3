// The instant replay and the highlights: the steering speeds, the step through the ring and the
// ways back with and without fades, the latches of keys held at the start, the highlight bank's
// round trip, the slots shown and the move from one highlight to the next.
#include <gtest/gtest.h>

#include "match/view/match_highlights.h"
#include "match/view/t_match_replay.h"
#include "match/view/t_match_show_highlight.h"
#include "view_fixture.h"

namespace view_test {
namespace {

class replays : public view_world {
protected:
    void SetUp() override {
        view_world::SetUp();
        settings.key[0].button_1 = 'A';
        settings.key[0].button_2 = 'S';
        settings.key[1].button_1 = 'K';
        settings.key[1].button_2 = 'L';
        settings.key[0].key_left = 37;
        settings.key[0].key_up = 38;
        settings.key[0].key_right = 39;
        settings.key[0].key_down = 40;
        p[0]->dev = 1;
        p[1]->dev = 2;
        team[0]->control = CONTROL_PLAYER;
        team[1]->control = CONTROL_PLAYER;
    }
};

// One frame of a replay or a show; the frame ends when it is shown.
template <class M>
void step(M& m) {
    m.update();
    plat::present();
}

TEST_F(replays, SteeringSpeedTable) {
    struct row {
        int32_t x1, y1, speed;
    };
    for (const row& r : {row{0, 0, 0}, row{1, 0, 12}, row{-1, 0, -12}, row{0, -1, 2}, row{0, 1, -2}, row{1, -1, 6},
                         row{1, 1, 18}, row{-1, -1, -18}, row{-1, 1, -6}}) {
        EXPECT_EQ(replay_steering_speed(r.x1, r.y1), r.speed) << r.x1 << ", " << r.y1;
    }
}

TEST_F(replays, PlaysToTheNewestTickAndReturnsWithoutFades) {
    frame = 100;
    t_match_replay r;
    EXPECT_EQ(r.frame0, 100);
    EXPECT_EQ(frame, 101);  // the oldest tick until the first update
    EXPECT_EQ(r.display_controlled_player, 0);
    EXPECT_EQ(r.display_time, 0);
    step(r);
    EXPECT_EQ(r.position, 12);
    EXPECT_EQ(frame, 112);
    for (int k = 1; k < 256; ++k) {
        EXPECT_TRUE(game_action_queue->empty()) << k;
        step(r);
    }
    EXPECT_EQ(r.position, 3072);
    EXPECT_EQ(frame, 100);
    EXPECT_EQ(queued(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_RETURN, 0}}));
}

TEST_F(replays, LeftEarlyWithFadesAndSlowMotionHalvesTheStep) {
    t_match_replay r;
    hold(KEY_R);
    step(r);
    EXPECT_EQ(r.slow_motion, 1);
    EXPECT_EQ(r.position, 6);
    step(r);  // held: no new switch
    EXPECT_EQ(r.position, 12);
    hold('A');  // fire 1 of side 0
    step(r);
    EXPECT_EQ(queued(), (std::vector<std::pair<int32_t, int32_t>>{
                            {ACTION_FADE_OUT, 0}, {ACTION_RETURN, 0}, {ACTION_FADE_IN, 0}}));
}

TEST_F(replays, KeysHeldAtCreationAreNotPresses) {
    hold(KEY_R);
    hold(KEY_P);
    hold('S');
    t_match_replay r;
    for (int k = 0; k < 3; ++k) step(r);
    EXPECT_EQ(r.slow_motion, 0);
    EXPECT_EQ(r.paused, 0);
    EXPECT_EQ(r.advanced, 0);
    EXPECT_EQ(r.position, 36);
    // Released and pressed again, they act.
    let_go(KEY_P);
    let_go('S');
    step(r);
    hold(KEY_P);
    step(r);
    EXPECT_EQ(r.paused, 1);
    const int32_t pos = r.position;
    step(r);
    EXPECT_EQ(r.position, pos);  // paused: the picture stands
}

TEST_F(replays, SteeringBothSidesInOneFrameGoesToSideOneAndClampsAtTheEnds) {
    t_match_replay r;
    hold('S');
    hold('L');
    step(r);
    EXPECT_EQ(r.advanced, 1);
    EXPECT_EQ(r.requesting_team, 1);
    // Side 1 has key set 2 with no direction keys: the stick stands, and so does the picture.
    EXPECT_EQ(r.speed, 0);
    EXPECT_EQ(r.position, 1);  // raised to the oldest tick
    let_go('S');
    let_go('L');
    step(r);
    // A press of the other side does not take the stick back.
    hold('S');
    step(r);
    EXPECT_EQ(r.advanced, 1);
    let_go('S');
    hold('L');
    step(r);
    EXPECT_EQ(r.advanced, 0);
    EXPECT_EQ(r.speed, 12);
}

TEST_F(replays, SteeredBackwardStopsAtTheOldestTickAndForwardDoesNotEnd) {
    t_match_replay r;
    hold('S');
    hold(37);  // left on key set 1
    for (int k = 0; k < 4; ++k) step(r);
    EXPECT_EQ(r.requesting_team, 0);
    EXPECT_EQ(r.speed, -12);
    EXPECT_EQ(r.position, 1);
    EXPECT_EQ(r.speedx, 0);
    EXPECT_EQ(r.speedy, 1);
    let_go(37);
    hold(39);  // right
    for (int k = 0; k < 300; ++k) step(r);
    EXPECT_EQ(r.position, 3072);
    EXPECT_TRUE(game_action_queue->empty());  // steered: reaching the end does not leave
    // Handing the stick back at the newest tick ends the replay at once, without fades.
    let_go('S');
    step(r);
    hold('S');
    step(r);
    EXPECT_EQ(queued(), (std::vector<std::pair<int32_t, int32_t>>{{ACTION_RETURN, 0}}));
}

TEST_F(replays, HighlightRoundTripThroughTheBank) {
    frame = 3000;
    for (int r = 0; r < 512; ++r) {
        const size_t t = static_cast<size_t>((3000 + 6 * r) % 3072);
        ball->data[t] =
            t_data{static_cast<float>(-r), static_cast<float>(r - 700), static_cast<float>(r % 50), r % 4, 0};
        player[0][1]->data[t] = t_data{-480.0f, 600.0f, 9.0f, 7, 19};
        player[1][11]->data[t] = t_data{static_cast<float>(r), -640.0f, 0.0f, 3, r % 20};
        vcamera_x[t] = r;
        vcamera_y[t] = 1400 - r;
    }
    record_action();
    EXPECT_EQ(hl_recorded, 1);
    // Wipe the ring, then write the highlight back from another start.
    std::vector<t_data> keeper_before = player[0][1]->data;
    for (auto& d : ball->data) d = t_data{};
    for (auto& d : player[0][1]->data) d = t_data{0, 0, 33.0f, 0, 0};
    for (auto& d : player[1][11]->data) d = t_data{};
    vcamera_x.fill(0);
    vcamera_y.fill(0);
    load_highlight(0, 10);
    for (int r : {0, 1, 255, 511}) {
        const size_t t = static_cast<size_t>((10 + 6 * r) % 3072);
        EXPECT_EQ(ball->data[t].x, -r) << r;
        EXPECT_EQ(ball->data[t].y, r - 700) << r;
        EXPECT_EQ(ball->data[t].z, r % 50) << r;
        EXPECT_EQ(ball->data[t].fmx, r % 4) << r;
        EXPECT_EQ(player[0][1]->data[t].x, -480.0f);
        EXPECT_EQ(player[0][1]->data[t].y, 600.0f);
        EXPECT_EQ(player[0][1]->data[t].fmx, 7);
        EXPECT_EQ(player[0][1]->data[t].fmy, 19);
        EXPECT_EQ(player[0][1]->data[t].z, 33.0f);  // heights are not part of a highlight
        EXPECT_EQ(player[1][11]->data[t].x, r);
        EXPECT_EQ(player[1][11]->data[t].fmy, r % 20);
        EXPECT_EQ(vcamera_x[t], r);
        EXPECT_EQ(vcamera_y[t], 1400 - r);
    }
    EXPECT_EQ(ball->data[11].x, 0.0f);  // the ticks between records keep what they held
    EXPECT_EQ(frame, 3000);
}

TEST_F(replays, ShowPicksTheSlotsOldestFirstAndSaysWhere) {
    struct row {
        int32_t recorded, n, slot;
    };
    // From the 31st recording on, the oldest kept highlight is the one after the newest.
    for (const row& r : {row{3, 0, 0}, row{3, 2, 2}, row{30, 0, 0}, row{30, 29, 29}, row{31, 0, 1}, row{31, 28, 29},
                         row{31, 29, 0}, row{35, 0, 5}, row{35, 24, 29}, row{35, 25, 0}, row{35, 29, 4}}) {
        hl_recorded = r.recorded;
        current_highlight = r.n;
        testing::internal::CaptureStdout();
        t_match_show_highlight show;
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "current highlight: " + std::to_string(r.n) + ", offset = " + std::to_string(r.slot * 73216) + "\n")
            << r.recorded << " recorded, highlight " << r.n;
        EXPECT_EQ(show.display_time, 0);
        EXPECT_EQ(show.display_score, 1);
    }
}

TEST_F(replays, RecordingFillsThirtySlotsThenOverwritesTheOldest) {
    frame = 0;
    for (int k = 0; k < 32; ++k) {
        ball->data[0].x = static_cast<float>(k);  // record 0 of each highlight tells it apart
        record_action();
    }
    EXPECT_EQ(hl_recorded, 32);
    EXPECT_EQ(bnk_highlights->peek_short(0), 30);           // slot 0: the 31st
    EXPECT_EQ(bnk_highlights->peek_short(73216), 31);       // slot 1: the 32nd
    EXPECT_EQ(bnk_highlights->peek_short(2 * 73216), 2);    // slot 2: still the 3rd
    EXPECT_EQ(bnk_highlights->peek_short(29 * 73216), 29);  // slot 29: the 30th
}

TEST_F(replays, ShowMovesToTheNextHighlightOrBackToTheEnd) {
    hl_recorded = 2;
    current_highlight = 0;
    frame = 50;
    testing::internal::CaptureStdout();
    {
        t_match_show_highlight show;
        hold(KEY_R);
        step(show);
        EXPECT_EQ(show.slow_motion, 1);
        EXPECT_EQ(show.position, 6);
        for (int k = 1; k < 511; ++k) step(show);
        EXPECT_EQ(show.position, 3066);
        EXPECT_TRUE(game_action_queue->empty());
        step(show);
        EXPECT_EQ(frame, 50);
        EXPECT_EQ(current_highlight, 1);
        EXPECT_EQ(queued(), (std::vector<std::pair<int32_t, int32_t>>{
                                {ACTION_FADE_OUT, 0}, {ACTION_SET_MODE, 68}, {ACTION_FADE_IN, 0}}));
    }
    game_action_queue->clear();
    let_go(KEY_R);
    {
        // The next show starts at normal speed and, as the last one, goes back to the end screen.
        t_match_show_highlight show;
        EXPECT_EQ(show.slow_motion, 0);
        for (int k = 0; k < 256; ++k) step(show);
        EXPECT_EQ(show.position, 3072);
        EXPECT_EQ(current_highlight, 2);
        EXPECT_EQ(queued(), (std::vector<std::pair<int32_t, int32_t>>{
                                {ACTION_FADE_OUT, 0}, {ACTION_SET_MODE, 67}, {ACTION_FADE_IN, 0}}));
    }
    testing::internal::GetCapturedStdout();
    // Esc leaves at once.
    game_action_queue->clear();
    current_highlight = 0;
    testing::internal::CaptureStdout();
    t_match_show_highlight show;
    testing::internal::GetCapturedStdout();
    hold(KEY_ESC);
    step(show);
    EXPECT_EQ(queued(), (std::vector<std::pair<int32_t, int32_t>>{
                            {ACTION_FADE_OUT, 0}, {ACTION_SET_MODE, 67}, {ACTION_FADE_IN, 0}}));
    EXPECT_EQ(current_highlight, 0);
}

}  // namespace
}  // namespace view_test

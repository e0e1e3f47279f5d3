// Half time, full time, extra time and the end of the match: how long each stop and wait lasts,
// the clock, period, ends and kick-off team each leaves, the keys they answer, and the end screen.
#include <gtest/gtest.h>

#include "match/phases/t_match_end.h"
#include "match/phases/t_match_end_positions.h"
#include "match/phases/t_match_half_time_positions.h"
#include "match/phases/t_match_half_time_wait.h"
#include "match/phases/t_match_period_stop.h"
#include "phase_fixture.h"

namespace {

using phase_test::phase_world;
using actions = std::vector<std::pair<int32_t, int32_t>>;

// A phase that counts its calls to leave the match instead of leaving it.
template <class Phase>
class counting : public Phase {
public:
    // Replaces leaving the match with a counter and returns 0, so the fixture's world stays in
    // place and a test can check how often the phase would have left.
    int32_t quit_match() override {
        ++quits;
        return 0;
    }
    int32_t quits = 0;
};

// Updates a phase until it queues something or leaves; the number of updates.
int32_t frames_to_leave(t_match_phase& m, int32_t max = 20000) {
    // Stops at the first queued action because a phase queues its next mode in the frame it
    // finishes, so the count is the number of frames it ran; the queue must be empty on entry, or
    // 0 comes back; max is returned if neither happens.
    int32_t n = 0;
    while (!m.has_left() && game_action_queue->empty() && n < max) {
        m.update();
        ++n;
    }
    return n;
}

using PeriodEnd = phase_world;

// Two consecutive phases with the clock past half time (90100 ms of the fixture's 180000): the
// stop hands over to the half-time positions, and the wait starts the second half.
TEST_F(PeriodEnd, StopsLast121FramesAndTheHalfTimeWait251) {
    match_status->timer = 90100;
    t_match_half_time_stop stop;
    EXPECT_EQ(frames_to_leave(stop), 121);
    EXPECT_EQ(drain(), (actions{{ACTION_SET_MODE, MODE_HALF_TIME_POSITIONS}}));
    EXPECT_EQ(match_status->timer, 90100);  // the stop leaves the clock as open play left it
    EXPECT_EQ(match_status->period, 1);

    t_match_half_time_wait wait;
    EXPECT_EQ(frames_to_leave(wait), 251);
    EXPECT_EQ(drain(), (actions{{ACTION_SET_MODE, MODE_STARTING_POSITIONS}}));
    EXPECT_EQ(match_status->period, t_match_status::SECOND_HALF);
}

TEST_F(PeriodEnd, HalfTimeSetsTheClockAndSendsTheTeamsOff) {
    match_status->timer = 90100;
    team[0]->controlled = player[0][4];
    t_match_half_time_positions m;
    // The constructor alone sets the clock to half the length, 180000 * 45 / 90 = 90000, dropping
    // the 100 ms that open play ran over.
    EXPECT_EQ(match_status->timer, 90000);
    EXPECT_EQ(match_status->period, t_match_status::UNDEFINED);
    EXPECT_EQ(match_status->event, t_match_status::HALF_TIME);
    EXPECT_EQ(m.display_statistics, 1);
    EXPECT_EQ(team[0]->controlled, nullptr);
    const int32_t n = frames_to_leave(m);
    // Walking off the pitch takes some frames, so the phase never leaves at once.
    EXPECT_GT(n, 10);
    EXPECT_EQ(drain(), (actions{{ACTION_SET_MODE, MODE_HALF_TIME_WAIT}}));
    // Eleven pairs beyond the touchline, the goalkeepers walking like the others.
    for (int32_t j = 1; j <= 11; ++j)
        for (int32_t i = 0; i < 2; ++i) {
            // Player j ends at x = 510 + 20 * j, for example 530 for j = 1 and 730 for j = 11, all
            // past the touchline at 510.
            EXPECT_NEAR(player[i][j]->x, 510 + 20 * j, 0.5f);
            EXPECT_NEAR(player[i][j]->y, 0.0f, 0.5f);
        }
}

TEST_F(PeriodEnd, TheSecondHalfIsKickedOffByTheTeamThatLostTheToss) {
    struct row {
        int32_t toss, kick_off_before, kicks_off;
    };
    // Each row expects 1 - toss, whatever kick_off_before was, and the wait's constructor swaps
    // the ends.
    for (const auto& r : std::vector<row>{{0, 0, 1}, {0, 1, 1}, {1, 0, 0}, {1, 1, 0}}) {
        match_status->coin_toss = r.toss;
        match_status->kick_off_team = r.kick_off_before;  // after the last goal of the half
        team[0]->side = -1;
        team[1]->side = 1;
        t_match_half_time_wait m;
        EXPECT_EQ(match_status->kick_off_team, r.kicks_off);
        EXPECT_EQ(team[0]->side, 1);
        EXPECT_EQ(team[1]->side, -1);
    }
}

TEST_F(PeriodEnd, EscStartsTheSecondHalfInTheWaitAndLeavesTheMatchBeforeIt) {
    // The key is held once and stays down for all three phases; the drains clear whatever a
    // constructor queued, so only the update's own actions are compared.
    hold(KEY_ESC);
    counting<t_match_half_time_stop> stop;
    stop.update();
    EXPECT_EQ(stop.quits, 1);
    counting<t_match_half_time_positions> positions;
    drain();
    positions.update();
    EXPECT_EQ(positions.quits, 1);
    counting<t_match_half_time_wait> wait;
    drain();
    wait.update();
    // In the wait, Esc starts the second half instead of leaving the match.
    EXPECT_EQ(wait.quits, 0);
    EXPECT_EQ(drain(), (actions{{ACTION_SET_MODE, MODE_STARTING_POSITIONS}}));
    EXPECT_EQ(match_status->period, t_match_status::SECOND_HALF);
}

TEST_F(PeriodEnd, ClockPeriodAndEventOfEachStop) {
    struct row {
        int32_t minutes, mode;
        int32_t timer_at_start, event_at_start;  // -1: left as open play left it
        // For a 3-minute match the stops set the clock to 180000 (full time and the start of extra
        // time), 210000 (180000 plus a sixth) and 240000 (four thirds); the 10-minute rows scale
        // this to 600000, 700000 and 800000.
        int32_t next, timer_after, period_after;
    };
    const std::vector<row> rows = {
        {3, MODE_FULL_TIME_STOP, 180000, t_match_status::FULL_TIME, MODE_END_POSITIONS, 180000, 2},
        {3, MODE_EXTRA_TIME_STOP, -1, -1, MODE_STARTING_POSITIONS, 180000, 3},
        {3, MODE_HALF_EXTRA_TIME_STOP, -1, -1, MODE_STARTING_POSITIONS, 210000, 4},
        {3, MODE_FULL_EXTRA_TIME_STOP, 240000, t_match_status::FULL_EXTRA_TIME, MODE_END_POSITIONS, 240000, 4},
        {10, MODE_FULL_TIME_STOP, 600000, t_match_status::FULL_TIME, MODE_END_POSITIONS, 600000, 2},
        {10, MODE_EXTRA_TIME_STOP, -1, -1, MODE_STARTING_POSITIONS, 600000, 3},
        {10, MODE_HALF_EXTRA_TIME_STOP, -1, -1, MODE_STARTING_POSITIONS, 700000, 4},
        {10, MODE_FULL_EXTRA_TIME_STOP, 800000, t_match_status::FULL_EXTRA_TIME, MODE_END_POSITIONS, 800000, 4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.minutes << " min, mode " << r.mode);
        match_status->length = r.minutes * 60000;
        // 123456 is an arbitrary clock value, so any value a stop keeps or sets shows up in the
        // checks.
        match_status->timer = 123456;
        match_status->event = t_match_status::IN_GAME;
        // The period open play ends before each stop.
        match_status->period = r.mode == MODE_FULL_TIME_STOP || r.mode == MODE_EXTRA_TIME_STOP ? 2
                               : r.mode == MODE_HALF_EXTRA_TIME_STOP                           ? 3
                                                                                               : 4;
        // An owned ball and a controlled player are set so the checks below can show that each
        // stop's construction clears both.
        ball->owner = player[0][7];
        team[1]->controlled = player[1][7];
        auto m = std::dynamic_pointer_cast<t_match_phase>(g->new_mode(r.mode));
        EXPECT_EQ(match_status->timer, r.timer_at_start < 0 ? 123456 : r.timer_at_start);
        EXPECT_EQ(match_status->event, r.event_at_start < 0 ? t_match_status::IN_GAME : r.event_at_start);
        EXPECT_EQ(ball->owner, nullptr);
        EXPECT_EQ(team[1]->controlled, nullptr);
        // Every stop runs 121 frames, the same as the half-time stop.
        EXPECT_EQ(frames_to_leave(*m), 121);
        EXPECT_EQ(drain(), (actions{{ACTION_SET_MODE, r.next}}));
        EXPECT_EQ(match_status->timer, r.timer_after);
        EXPECT_EQ(match_status->period, r.period_after);
    }
}

TEST_F(PeriodEnd, ExtraTimeDrawsTheTossBeforeTheEnds) {
    for (int32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // Draws the toss, then an end for team 0 (3 - 2 * 1 = 1, 3 - 2 * 2 = -1), in the same
        // order as the phase; reseeding before the stop's 121st update makes that update draw the
        // same values.
        plat::rnd_seed(seed);
        const int32_t toss = plat::rnd_int(0, 1);
        const int32_t side0 = 3 - 2 * plat::rnd_int(1, 2);
        match_status->period = 2;
        t_match_extra_time_stop m;
        for (int32_t k = 0; k < 120; ++k) m.update();
        plat::rnd_seed(seed);
        m.update();
        ASSERT_TRUE(m.has_left());
        drain();
        EXPECT_EQ(match_status->coin_toss, toss);
        EXPECT_EQ(match_status->kick_off_team, toss);
        EXPECT_EQ(team[0]->side, side0);
        EXPECT_EQ(team[1]->side, -side0);
        EXPECT_EQ(ball->x, 0.0f);
        EXPECT_EQ(ball->v, 0.0f);
    }
}

TEST_F(PeriodEnd, TheSecondPeriodOfExtraTimeGoesToTheTeamThatLostTheNewToss) {
    for (int32_t toss : {0, 1}) {
        for (int32_t after_goal : {0, 1}) {
            match_status->coin_toss = toss;
            // Whoever kicked off after a goal in the first period is ignored: the kick-off goes to
            // 1 - toss, and the ends swap from 1 / -1 to -1 / 1.
            match_status->kick_off_team = after_goal;
            team[0]->side = 1;
            team[1]->side = -1;
            match_status->period = 3;
            t_match_half_extra_time_stop m;
            frames_to_leave(m);
            drain();
            EXPECT_EQ(match_status->kick_off_team, 1 - toss);
            EXPECT_EQ(team[0]->side, -1);
            EXPECT_EQ(team[1]->side, 1);
        }
    }
}

TEST_F(PeriodEnd, OnlyTheFinalStopsLetPlayersLeaveThePitch) {
    struct row {
        int32_t mode;
        bool leaves;
    };
    for (const auto& r : std::vector<row>{{MODE_HALF_TIME_STOP, false},
                                          {MODE_FULL_TIME_STOP, true},
                                          {MODE_EXTRA_TIME_STOP, false},
                                          {MODE_HALF_EXTRA_TIME_STOP, false},
                                          {MODE_FULL_EXTRA_TIME_STOP, true}}) {
        SCOPED_TRACE(r.mode);
        // Player 6 starts at x 500 and walks toward 700; after 40 frames only the final stops have
        // let him get past 560.
        player[0][6]->x = 500.0f;
        player[0][6]->tx = 700.0f;
        player[0][6]->ty = player[0][6]->y;
        auto m = std::dynamic_pointer_cast<t_match_phase>(g->new_mode(r.mode));
        for (int32_t k = 0; k < 40; ++k) m->update();
        drain();
        EXPECT_EQ(player[0][6]->x > 560.0f, r.leaves);
    }
}

TEST_F(PeriodEnd, FinalStopsNeverOpenTheBench) {
    // Team 0 is player-controlled through device 1, so its fire 2 is the key that opens the bench.
    team[0]->control = CONTROL_PLAYER;
    p[0]->dev = 1;
    hold(settings.key[0].button_2);
    for (int32_t mode :
         {MODE_FULL_TIME_STOP, MODE_EXTRA_TIME_STOP, MODE_HALF_EXTRA_TIME_STOP, MODE_FULL_EXTRA_TIME_STOP}) {
        auto m = std::dynamic_pointer_cast<t_match_phase>(g->new_mode(mode));
        drain();
        // Two updates are run, so a fire 2 that is read a frame late would still be caught.
        m->update();
        m->update();
        EXPECT_TRUE(drain().empty()) << mode;
    }
    // The half-time stop opens it, at once: fire 2 was read in the frame before.
    t_match_half_time_stop h;
    drain();
    h.update();
    EXPECT_EQ(drain(), (actions{{ACTION_CALL, MODE_BENCH_ENTER}}));
}

TEST_F(PeriodEnd, EndPositionsLeaveTheGoalkeepersToThemselves) {
    match_status->period = 2;
    ball->set_position(100, 100, 0);
    t_match_end_positions m;
    // The constructor resets the period to 0, centres the ball and turns on the statistics
    // display.
    EXPECT_EQ(match_status->period, 0);
    EXPECT_EQ(ball->x, 0.0f);
    EXPECT_EQ(m.display_statistics, 1);
    frames_to_leave(m);
    EXPECT_EQ(drain(), (actions{{ACTION_SET_MODE, MODE_END}}));
    // Team 1's outfield players line up past the touchline at 510 + 20 * j, like at half time.
    for (int32_t j = 2; j <= 11; ++j) EXPECT_NEAR(player[1][j]->x, 510 + 20 * j, 0.5f);
    EXPECT_EQ(player[1][1]->tx, 530.0f);  // set, but a goalkeeper does not walk to it
    EXPECT_LT(player[1][1]->x, 500.0f);
}

TEST_F(PeriodEnd, EndScreen) {
    counting<t_match_end> timeout;
    EXPECT_EQ(match_status->period, 0);
    // Each update advances the clock 12 ticks: 800 frames reach exactly 9600, which is not past
    // the limit, so the screen quits on the 801st.
    EXPECT_EQ(frames_to_leave(timeout), 801);  // 9612 ticks > 9600
    EXPECT_EQ(timeout.quits, 1);

    // H with nothing recorded does nothing; with a highlight it shows them from the first.
    hold(KEY_H);
    counting<t_match_end> h;
    h.update();
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(h.quits, 0);
    // With two highlights recorded and the counter at 1, H fades out, switches to the highlights
    // show, fades in and rewinds the counter to 0.
    hl_recorded = 2;
    current_highlight = 1;
    h.update();
    EXPECT_EQ(drain(), (actions{{ACTION_FADE_OUT, 0}, {ACTION_SET_MODE, MODE_SHOW_HIGHLIGHT}, {ACTION_FADE_IN, 0}}));
    EXPECT_EQ(current_highlight, 0);
    let_go();

    // Fire 1 still held when the highlights hand back to a new end screen leaves at once.
    p[1]->dev = 2;
    hold(settings.key[1].button_1);
    counting<t_match_end> back;
    back.update();
    EXPECT_EQ(back.quits, 1);
}

}  // namespace

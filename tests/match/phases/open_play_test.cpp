// Open play: the line calls (goal, corner, goal kick, throw-in) at their exact edges and in their
// order, the end of each period and the results it hands to a league or a cup, and the crowd's
// groan at a near miss.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/lib_sound.h"
#include "match/phases/t_match_main.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_sound.h"
#include "model/t_cup.h"
#include "model/t_league.h"
#include "model/t_match.h"
#include "phase_fixture.h"

namespace {

using phase_test::phase_world;
using OpenPlay = phase_world;
using actions = std::vector<std::pair<int32_t, int32_t>>;

TEST(OpenPlayLines, GoalLineCallsAtTheirEdges) {
    struct row {
        float x, z;
        bool defender_last;
        int32_t call;
    };
    const std::vector<row> rows = {
        {-71.9f, 10.0f, false, CALL_GOAL},  // truncated toward zero: -71
        {71.0f, 10.0f, true, CALL_GOAL},   {72.0f, 10.0f, false, CALL_GOAL_KICK},
        {72.0f, 10.0f, true, CALL_CORNER}, {-300.0f, 0.0f, true, CALL_CORNER},
        {0.0f, 33.0f, false, CALL_GOAL},   {0.0f, 33.01f, false, CALL_GOAL_KICK},
        {0.0f, 33.01f, true, CALL_CORNER},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << " " << r.z << " " << r.defender_last);
        EXPECT_EQ(goal_line_call(r.x, r.z, r.defender_last), r.call);
    }
    // Over the line once y times the side the tick began on reaches 644.
    EXPECT_EQ(over_goal_line(643.99f, 1), 0);
    EXPECT_EQ(over_goal_line(644.0f, 1), 1);
    EXPECT_EQ(over_goal_line(-644.0f, -1), 1);
    EXPECT_EQ(over_goal_line(644.0f, -1), 0);
    EXPECT_EQ(over_touchline(514.0f), 0);
    EXPECT_EQ(over_touchline(-514.0f), 0);
    EXPECT_EQ(over_touchline(514.01f), 1);
    EXPECT_EQ(over_touchline(-514.01f), 1);
}

TEST_F(OpenPlay, BallOutOfPlayInATick) {
    // team[0] defends the -y end and attacks +y.
    struct row {
        float x, y, a;
        int32_t last_touch_team;  // -1 nobody
        int32_t mode, event, goals0, goals1;
    };
    const std::vector<row> rows = {
        {0.0f, 641.0f, 90.0f, 0, MODE_GOAL, t_match_status::GOAL, 1, 0},
        {0.0f, 641.0f, 90.0f, 1, MODE_GOAL, t_match_status::GOAL, 1, 0},  // own goal: still team 0's
        {0.0f, -641.0f, 270.0f, 1, MODE_GOAL, t_match_status::GOAL, 0, 1},
        {200.0f, 641.0f, 90.0f, 1, MODE_CORNER_STOP, t_match_status::CORNER, 0, 0},
        {200.0f, 641.0f, 90.0f, 0, MODE_GOAL_KICK_STOP, t_match_status::GOAL_KICK, 0, 0},
        {200.0f, 641.0f, 90.0f, -1, MODE_GOAL_KICK_STOP, t_match_status::GOAL_KICK, 0, 0},
        {-200.0f, -641.0f, 270.0f, 0, MODE_CORNER_STOP, t_match_status::CORNER, 0, 0},
        {512.0f, 100.0f, 0.0f, 0, MODE_THROW_IN_STOP, t_match_status::IN_GAME, 0, 0},
        {-512.0f, 100.0f, 180.0f, 0, MODE_THROW_IN_STOP, t_match_status::IN_GAME, 0, 0},
        // Over both lines in one tick, clear of the corner flag: the goal line is judged first.
        {513.95f, 643.95f, 45.0f, 0, MODE_GOAL_KICK_STOP, t_match_status::GOAL_KICK, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << " " << r.y << " " << r.last_touch_team);
        *stats[0] = t_stats{};
        *stats[1] = t_stats{};
        t_match_main m;
        drain();
        ball->set_position(0, 0, 0);
        ball->x = r.x;
        ball->y = r.y;
        ball->a = r.a;
        ball->v = r.x > 513.0f ? 100.0f : 300.0f;
        ball->owner = nullptr;
        ball->owner_last = r.last_touch_team >= 0 ? player[r.last_touch_team][8] : nullptr;
        m.update();
        EXPECT_EQ(drain(), (actions{{ACTION_SET_MODE, r.mode}}));
        EXPECT_EQ(match_status->event, r.event);
        EXPECT_EQ(stats[0]->goal, r.goals0);
        EXPECT_EQ(stats[1]->goal, r.goals1);
        EXPECT_EQ(stats[0]->shot, r.goals0);
        EXPECT_EQ(stats[1]->shot, r.goals1);
    }
}

// A kick still charging when play stops (the shot went in within the frame it left the foot)
// ends with the stop: otherwise it would act on the ball again when play restarts, and a scorer's
// kick would take the kick-off away from the other side.
TEST_F(OpenPlay, PlayStoppingEndsEveryKickInProgress) {
    struct probe : t_match_main {
        using t_match_main::stop_play;
    };
    for (const int32_t mode : {MODE_GOAL, MODE_CORNER_STOP, MODE_GOAL_KICK_STOP, MODE_THROW_IN_STOP, MODE_KEEPER_STOP}) {
        SCOPED_TRACE(mode);
        probe m;
        drain();
        for (int32_t s = 0; s < 2; ++s) {
            p[s]->fired = s == 0 ? 1 : -1;
            p[s]->fire_time = 4;
            p[s]->atouch = 2;
            p[s]->atouch_time = 4;
        }
        m.stop_play(mode);
        EXPECT_EQ(drain(), (actions{{ACTION_SET_MODE, mode}}));
        for (int32_t s = 0; s < 2; ++s) {
            EXPECT_EQ(p[s]->fired, 0);
            EXPECT_EQ(p[s]->fire_time, 0);
            EXPECT_EQ(p[s]->atouch, 0);
            EXPECT_EQ(p[s]->atouch_time, 0);
        }
    }
}

TEST(OpenPlayPeriods, LimitsForEachPeriod) {
    struct row {
        int32_t minutes, period, limit;
    };
    const std::vector<row> rows = {
        {3, 1, 90000},   {3, 2, 180000},  {3, 3, 210000},  {3, 4, 240000},
        {10, 1, 300000}, {10, 2, 600000}, {10, 3, 700000}, {10, 4, 800000},
    };
    for (const auto& r : rows)
        EXPECT_EQ(period_limit(r.period, r.minutes * 60000), r.limit) << r.minutes << " " << r.period;
}

TEST(OpenPlayPeriods, ThePeriodEndsOnlyWithTheBallMovingTowardHalfwayAwayFromTheGoals) {
    struct row {
        int32_t timer, zone_x, zone_y;
        float y, y0;
        int32_t over;
    };
    const std::vector<row> rows = {
        {90000, 0, 1, 200.0f, 201.0f, 0},  // the clock must be beyond the limit
        {90025, 0, 1, 200.0f, 201.0f, 1},     {90025, 0, -1, -200.0f, -201.0f, 1},
        {90025, 0, 1, 201.0f, 200.0f, 0},                                        // moving away from halfway
        {90025, 0, 1, 200.0f, 200.0f, 0},                                        // still
        {90025, 1, 3, 600.0f, 601.0f, 0},                                        // in front of a goal
        {90025, -1, -3, -600.0f, -601.0f, 0}, {90025, 2, 3, 600.0f, 601.0f, 1},  // beside it
        {90025, 1, 2, 400.0f, 401.0f, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.timer << " " << r.zone_x << " " << r.zone_y << " " << r.y);
        EXPECT_EQ(period_over(r.timer, 90000, r.zone_x, r.zone_y, r.y, r.y0), r.over);
    }
}

// The end of a period in competitions: who gets which result, and the phase that follows.
TEST_F(OpenPlay, EndOfPeriodResults) {
    calendar[0] = 0;
    calendar[1] = 1;
    struct row {
        int32_t comp;  // -1 friendly, 0 league, 1 cup
        int32_t period, goals0, goals1, penalties;
        int32_t mode;
        std::vector<int32_t> result;
        int32_t with_extra_time;
        bool shoot_out;
    };
    const std::vector<row> rows = {
        {-1, 1, 1, 0, 0, MODE_HALF_TIME_STOP, {}, 0, false},
        {-1, 2, 1, 0, 0, MODE_FULL_TIME_STOP, {}, 0, false},
        {0, 1, 1, 0, 0, MODE_HALF_TIME_STOP, {}, 0, false},  // a league result only at full time
        {0, 2, 2, 1, 0, MODE_FULL_TIME_STOP, {2, 1}, 0, false},
        {1, 2, 2, 1, 0, MODE_FULL_TIME_STOP, {2, 1}, 0, false},
        {1, 2, 1, 1, 0, MODE_EXTRA_TIME_STOP, {1, 1}, 0, false},
        {1, 3, 1, 1, 0, MODE_HALF_EXTRA_TIME_STOP, {1, 1}, 0, false},  // the 90 minutes' result stands
        {1, 4, 3, 1, 0, MODE_FULL_EXTRA_TIME_STOP, {3, 1}, 1, false},
        {1, 4, 1, 1, 1, MODE_FULL_EXTRA_TIME_STOP, {1, 1}, 1, true},
    };
    testing::internal::CaptureStdout();  // the cup's progress lines
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.comp << " period " << r.period);
        std::shared_ptr<t_match> fixture;
        auto list = std::make_shared<t_team_list>(t_team_list{team[0], team[1]});
        league.reset();
        cup.reset();
        competition.reset();
        menu->status = r.comp < 0 ? 1 : 2;
        if (r.comp == 0) {
            league = std::make_shared<t_league>();
            league->number_of_teams = 2;
            league->rounds = 1;
            league->initialize(list);
            competition = league;
            fixture = league->get_match();
        } else if (r.comp == 1) {
            cup = std::make_shared<t_cup>();
            cup->set_rounds(1);
            cup->round[0].penalties = r.penalties;
            cup->initialize(list);
            competition = cup;
            fixture = cup->get_match();
            // Extra time is played after a level 90 minutes.
            if (r.period > 2) cup->set_result(r.goals0, r.goals1, 0);
        }
        stats[0]->goal = r.goals0;
        stats[1]->goal = r.goals1;
        match_status->period = r.period;
        match_status->timer = period_limit(r.period, match_status->length);
        t_match_main m;
        drain();
        ball->set_position(0, 300, 0);
        ball->a = 270.0f;  // toward halfway
        ball->v = 200.0f;
        ball->update_zone();
        m.update();
        EXPECT_EQ(drain(), (actions{{ACTION_SET_MODE, r.mode}}));
        if (fixture) {
            EXPECT_EQ(fixture->result, r.result);
            EXPECT_EQ(fixture->includes_extra_time, r.with_extra_time);
            EXPECT_EQ(fixture->result_penalties.size() == 2, r.shoot_out);
        }
    }
    testing::internal::GetCapturedStdout();
    league.reset();
    cup.reset();
    competition.reset();
}

TEST_F(OpenPlay, NearMissGroansOncePerEntry) {
    settings.sound_enabled = 1;
    sound = std::make_shared<t_sound>();
    channel = std::make_shared<t_channel>();
    sound->missgoal = plat::load_sound(std::string(TOVU_BUILD_DIR) + "/sfx/missgoal.ogg", false);
    ASSERT_TRUE(sound->missgoal);
    channel->missgoal = plat::alloc_channel();
    auto groans = [] {
        int32_t n = 0;
        for (const auto& e : plat::headless::audio_log())
            if (e.what == plat::headless::audio_event::PLAY && e.sound_path.find("missgoal") != std::string::npos) ++n;
        return n;
    };
    plat::headless::clear_audio_log();
    // Across the mouth of the +y goal, 10 px short of the line, and back again.
    t_match_main m;
    ball->set_position(-150, 630, 0);
    ball->a = 0.0f;
    ball->v = 400.0f;
    for (int32_t k = 0; k < 30 && !m.has_left(); ++k) m.update();
    EXPECT_EQ(groans(), 1);
    EXPECT_EQ(m.missed_goal, 0);  // out of the zone again on the far side
    ball->set_position(150, 630, 0);
    ball->a = 180.0f;
    ball->v = 400.0f;
    for (int32_t k = 0; k < 30 && !m.has_left(); ++k) m.update();
    EXPECT_EQ(groans(), 2);
    sound.reset();
    channel.reset();
}

}  // namespace

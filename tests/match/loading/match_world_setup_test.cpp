// The match world: the random draws in their order, the weather's intensity and caps, the values
// tied to the screen width, the pitch physics, the history ring's start, the pitch objects and
// the one call that sets a whole match up for tools.
#include "match/loading/match_world_setup.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "loading_fixture.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_coach.h"
#include "match/sim/t_flagpost.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_sound.h"
#include "match/sim/t_wind.h"
#include "match/view/t_camera.h"
#include "model/t_league.h"
#include "platform/system.h"

namespace {

using loading_test::loading_files;
using loading_test::loading_world;
using loading_test::make_team;

// A stand-in generator: answers the scripted values in turn (the range's low end once they run
// out) and records every range asked for.
struct recorder {
    // Scripted values, handed out in the order the draws are asked for.
    std::vector<int32_t> answers;
    // Every (lo, hi) range asked for, in call order; its size is also the index of the next
    // answer.
    std::vector<std::pair<int32_t, int32_t>> asked;
    // The returned function captures this recorder by pointer, so the recorder must outlive every
    // use of the draw.
    t_draw draw() {
        return [this](int32_t lo, int32_t hi) {
            // Read the count before recording, so the first call answers answers[0].
            size_t k = asked.size();
            asked.emplace_back(lo, hi);
            return k < answers.size() ? answers[k] : lo;
        };
    }
};

using sides_and_conditions = loading_world;

// Across the three rows the expected draw order is: team side, bench side, pitch (0..8, only for
// pitch 9), weather (0..3, only for effect 4) with its intensity (1..16), wind direction (0..7),
// time (0..1, only for time 2) and last the coin toss.
TEST_F(sides_and_conditions, DrawsComeInOrderAndOnlyForRandomChoices) {
    struct row {
        const char* name;
        int32_t pitch, weather, time;
        std::vector<int32_t> answers;
        std::vector<std::pair<int32_t, int32_t>> asked;
    };
    const std::vector<row> rows = {
        {"everything random",
         9,
         4,
         2,
         {2, 1, 6, 1, 5, 3, 1, 1},
         {{1, 2}, {1, 2}, {0, 8}, {0, 3}, {1, 16}, {0, 7}, {0, 1}, {0, 1}}},
        {"nothing random", 4, 1, 0, {1, 2, 7, 0}, {{1, 2}, {1, 2}, {0, 7}, {0, 1}}},
        {"random weather only", 3, 4, 1, {1, 1, 3, 1, 0, 1}, {{1, 2}, {1, 2}, {0, 3}, {1, 16}, {0, 7}, {0, 1}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        match_settings->pitch_type = r.pitch;
        match_settings->weather_effect = r.weather;
        match_settings->weather_intensity = 2;
        match_settings->time = r.time;
        recorder rec{r.answers, {}};
        set_sides_and_conditions(rec.draw());
        EXPECT_EQ(rec.asked, r.asked);
        // Each draw lands where it belongs.
        EXPECT_EQ(team[0]->side, 3 - 2 * r.answers[0]);
        EXPECT_EQ(team[1]->side, -team[0]->side);
        EXPECT_EQ(bench_side, 3 - 2 * r.answers[1]);
        // The wind draw is third from last when a time draw sits between it and the coin toss,
        // otherwise second from last; in the first row, eight answers put it at index 5, giving 3.
        EXPECT_EQ(wind->dir, r.answers[r.answers.size() - (r.time == 2 ? 3 : 2)]);
        EXPECT_EQ(match_status->coin_toss, r.answers.back());
        EXPECT_EQ(match_status->kick_off_team, match_status->coin_toss);
    }
    // The drawn pitch lives in grass; the settings keep RANDOM for a replayed match, while the
    // drawn time and weather are written back.
    EXPECT_EQ(grass->grass_type, 3);
    match_settings->pitch_type = 9;
    match_settings->weather_effect = 4;
    match_settings->time = 2;
    // These answers draw pitch 6, weather 2, intensity draw 2 (light), wind 0, time 1 and coin
    // toss 0.
    recorder rec{{1, 1, 6, 2, 2, 0, 1, 0}, {}};
    set_sides_and_conditions(rec.draw());
    EXPECT_EQ(grass->grass_type, 6);
    EXPECT_EQ(match_settings->pitch_type, 9);
    EXPECT_EQ(match_settings->weather_effect, 2);
    EXPECT_EQ(match_settings->time, 1);
}

TEST_F(sides_and_conditions, RandomWeatherIntensityAndItsCaps) {
    // Strong 1 draw in 16, light 6, none 9; 2 and 8 are the halves rounded away from zero.
    for (int32_t r = 1; r <= 16; ++r) EXPECT_EQ(random_weather_intensity(r), r == 1 ? 2 : (r <= 7 ? 1 : 0)) << r;

    struct row {
        // effect is the drawn weather, r the intensity draw, and weather_max the options' cap.
        int32_t pitch, effect, r, weather_max;
        // The expected intensity after the pitch and the cap have limited it, the sky it implies,
        // and the wind speed.
        int32_t intensity, sky, wind_speed;
    };
    const std::vector<row> rows = {
        {5, 1, 1, 2, 0, 0, 0},                         // dry: no rain, clear sky
        {5, 3, 1, 2, 0, 0, 0},                         // dry: no fog
        {5, 0, 1, 2, 2, 0, 2},                         // wind blows strong anywhere, under a clear sky
        {4, 2, 1, 2, 0, 0, 0},                         // normal: no snow
        {0, 2, 1, 2, 1, 1, 0},                         // frozen: light snow at most
        {0, 1, 3, 2, 0, 0, 0},                         // frozen: no rain
        {1, 1, 1, 2, 2, 1, 0},                         // muddy: strong rain, cloudy
        {3, 1, 1, 2, 1, 1, 0},                         // soft: light rain at most
        {7, 2, 4, 2, 1, 1, 0},                         // snowed: light snow drawn
        {1, 1, 1, 1, 1, 1, 0},                         // the options' LIGHT caps a strong draw
        {1, 3, 1, 0, 0, 0, 0},                         // weather OFF: nothing, whatever the effect
        {1, 0, 1, 0, 0, 0, 0}, {8, 3, 9, 2, 0, 0, 0},  // a draw of none
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.pitch << " " << r.effect << " " << r.r << " " << r.weather_max);
        match_settings->pitch_type = r.pitch;
        match_settings->weather_effect = 4;
        match_settings->time = 0;
        settings.weather_max = r.weather_max;
        // The pitch and time are fixed here, so the draws are: two sides, weather, intensity, wind
        // direction and coin toss.
        recorder rec{{1, 1, r.effect, r.r, 0, 0}, {}};
        set_sides_and_conditions(rec.draw());
        EXPECT_EQ(match_settings->weather_effect, r.effect);
        EXPECT_EQ(match_settings->weather_intensity, r.intensity);
        EXPECT_EQ(match_settings->sky, r.sky);
        EXPECT_EQ(wind->speed, r.wind_speed);
    }

    // A weather chosen on the presentation screen is taken as it stands, on any pitch.
    match_settings->pitch_type = 5;
    // Effect 1 is not the random choice 4, so no intensity is drawn and neither the dry pitch nor
    // weather_max 0 changes the given intensity.
    match_settings->weather_effect = 1;
    match_settings->weather_intensity = 2;
    match_settings->sky = 1;
    settings.weather_max = 0;
    // With no answers every draw returns its low end, so this recorder makes each draw take its
    // smallest value.
    recorder rec;
    set_sides_and_conditions(rec.draw());
    EXPECT_EQ(std::make_tuple(match_settings->weather_intensity, match_settings->sky, wind->speed),
              std::make_tuple(2, 1, 0));
}

TEST_F(sides_and_conditions, ValuesTiedToTheScreenWidth) {
    struct row {
        int32_t width, bench_x, camera_x;
    };
    const std::vector<row> rows = {
        {640, -362, 530}, {800, -290, 450}, {1024, -189, 338}, {1280, -74, 210}, {1600, 69, 50}, {1680, 105, 10},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.width);
        screen_w = r.width;
        recorder rec;
        set_sides_and_conditions(rec.draw());
        EXPECT_EQ(bench_status->target_x, r.bench_x);
        EXPECT_EQ(bench_status->target_y, -20);
        start_history_ring();
        EXPECT_EQ(vcamera_x[0], r.camera_x);
        // The ring starts filled with the same camera x at both ends, so early look-backs see the
        // start position.
        EXPECT_EQ(vcamera_x[3071], r.camera_x);
        EXPECT_EQ(camera->x, static_cast<float>(r.camera_x));
    }
}

TEST_F(sides_and_conditions, ClockRulesAndCountersStartAfresh) {
    settings.length = 2;
    settings.substitutions = 4;
    settings.bench_size = 3;
    settings.sound_vol = 7;
    settings.commentary = 0;
    settings.auto_replay = 0;
    // Stale values from an earlier match, each of which set_sides_and_conditions is expected to
    // clear.
    stats[0] = std::make_shared<t_stats>();
    stats[0]->goal = 3;
    score[1] = u"OLD 12";
    g_goal_list.push_back(std::make_shared<t_goal>());
    team[1]->subs_count = 2;
    team[0]->controlled = team[0]->players[4];
    message_timer = 99;
    recorder rec;
    set_sides_and_conditions(rec.draw());

    // A length setting of 2 comes out as a 7-minute match, counted in milliseconds.
    EXPECT_EQ(match_status->length, 7 * 60 * 1000);
    EXPECT_EQ(std::make_tuple(match_status->timer, match_status->period, match_status->event),
              std::make_tuple(0, 1, 0));
    EXPECT_EQ(std::make_tuple(match_settings->substitutions, match_settings->bench_size), std::make_tuple(4, 3));
    EXPECT_EQ(std::make_tuple(match_settings->sound_vol, match_settings->commentary, match_settings->auto_replay),
              std::make_tuple(7, 0, 0));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(team[i]->index, static_cast<int32_t>(i));
        EXPECT_FALSE(team[i]->controlled || team[i]->nearest_1 || team[i]->nearest_2);
        EXPECT_EQ(team[i]->subs_count, 0);
        EXPECT_EQ(stats[i]->poss, 1);
        EXPECT_EQ(stats[i]->goal + stats[i]->shot + stats[i]->corn, 0);
        EXPECT_TRUE(score[i].empty());
    }
    EXPECT_TRUE(g_goal_list.empty());
    EXPECT_EQ(message_timer, 0);
    // Only the ball is a sprite at this stage; the players and pitch objects are added later by
    // make_pitch_objects.
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0], ball);
    EXPECT_EQ(std::make_tuple(ball->x, ball->y, ball->z, ball->v), std::make_tuple(0.0f, 0.0f, 0.0f, 0.0f));

    // A competition takes its own rules; any other status keeps what the match settings hold.
    menu->status = 2;
    // Status 2 with a competition takes the substitution and bench rules from the competition
    // instead of the settings.
    competition = std::make_shared<t_league>();
    competition->substitutions = 1;
    competition->bench_size = 2;
    set_sides_and_conditions(rec.draw());
    EXPECT_EQ(std::make_tuple(match_settings->substitutions, match_settings->bench_size), std::make_tuple(1, 2));
    menu->status = 3;
    set_sides_and_conditions(rec.draw());
    EXPECT_EQ(std::make_tuple(match_settings->substitutions, match_settings->bench_size), std::make_tuple(1, 2));
}

using pitch_physics = loading_world;

// Relative to the dry pitch values, strong rain takes 0.1 off friction and 6 off bounce, and light
// rain takes 0.05 and 3. Light snow adds 0.05 friction and takes 2 off bounce, and strong snow
// adds 0.1 and takes 4 off. The two shades depend on the pitch alone.
TEST_F(pitch_physics, FrictionAndBounceByPitchAndWeather) {
    struct row {
        int32_t pitch, effect, intensity;
        float friction;
        int32_t bounce, sha1, sha2;
    };
    const std::vector<row> rows = {
        {0, 0, 0, 0.2f, 70, 0x58584C, 0x3C3C34},
        {1, 0, 0, 0.6f, 55, 0x5C3800, 0x442C00},
        {2, 0, 0, 0.3f, 60, 0x486C00, 0x3C5800},
        {3, 0, 0, 0.5f, 60, 0x3C5800, 0x2C4400},
        {4, 0, 0, 0.4f, 65, 0x486C00, 0x3C5800},
        {5, 0, 0, 0.3f, 65, 0x486C00, 0x3C5800},
        {6, 0, 0, 0.3f, 70, 0x684C00, 0x463C00},
        {7, 0, 0, 0.2f, 70, 0x58584C, 0x3C3C34},   // snowed is frozen
        {8, 0, 0, 0.5f, 60, 0x3C5800, 0x2C4400},   // white is soft
        {1, 1, 2, 0.5f, 49, 0x5C3800, 0x442C00},   // muddy, strong rain
        {3, 1, 1, 0.45f, 57, 0x3C5800, 0x2C4400},  // soft, light rain: 0.05 off, not 1
        {0, 2, 1, 0.25f, 68, 0x58584C, 0x3C3C34},  // frozen, light snow
        {7, 2, 2, 0.3f, 66, 0x58584C, 0x3C3C34},   // snowed, strong snow
        {4, 0, 2, 0.4f, 65, 0x486C00, 0x3C5800},   // wind and fog change nothing
        {4, 3, 2, 0.4f, 65, 0x486C00, 0x3C5800},
        {2, 1, 0, 0.3f, 60, 0x486C00, 0x3C5800},  // rain of intensity 0 changes nothing
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.pitch << " " << r.effect << " " << r.intensity);
        // A fresh grass for each row, so no friction or bounce carries over from the row before.
        grass = std::make_shared<t_grass>();
        grass->grass_type = r.pitch;
        match_settings->weather_effect = r.effect;
        match_settings->weather_intensity = r.intensity;
        set_pitch_physics();
        // A float comparison, because sums such as 0.5 - 0.05 need not be exact.
        EXPECT_FLOAT_EQ(grass->friction, r.friction);
        EXPECT_EQ(grass->bounce, r.bounce);
        EXPECT_EQ(std::make_tuple(grass->sha1, grass->sha2), std::make_tuple(r.sha1, r.sha2));
    }
}

using history_ring_start = loading_world;

TEST_F(history_ring_start, OnlyTheMatchSquadsLoseTheirEarlierTicks) {
    for (int32_t bench : {2, 5}) {
        SCOPED_TRACE(bench);
        match_settings->bench_size = bench;
        menu->status = 0;
        for (size_t side = 0; side < 2; ++side)
            for (auto& p : team[side]->players) p->data[100] = t_data{1.0f, 2.0f, 3.0f, 4, 5};
        // Only the player[] slot is emptied; team->players still holds this player, and its
        // history is expected to keep the marker.
        player[1][9].reset();  // an empty place is never read
        recorder rec;
        set_sides_and_conditions(rec.draw());
        ball->data[100] = t_data{7.0f, 7.0f, 7.0f, 1, 1};
        vcamera_y[5] = 99;
        // With no camera, start_history_ring has to create one.
        camera.reset();
        hl_recorded = 4;
        start_history_ring();

        EXPECT_EQ(ball->data[100].x, 0.0f);
        EXPECT_EQ(vcamera_y[5], 0);
        EXPECT_EQ(hl_recorded, 0);
        ASSERT_TRUE(camera);
        EXPECT_EQ(std::make_tuple(camera->y, camera->vx, camera->vy, camera->offx, camera->offy),
                  std::make_tuple(0.0f, 0.0f, 0.0f, 0, 0));
        for (size_t side = 0; side < 2; ++side)
            for (size_t j = 1; j <= 16; ++j) {
                const auto& p = team[side]->players[j - 1];
                // The squad is places 1 to 11 + bench, minus the emptied slot; with a bench of 2
                // that is 13 places.
                const bool in_squad = j <= static_cast<size_t>(11 + bench) && !(side == 1 && j == 9);
                EXPECT_EQ(p->data[100].x, in_squad ? 0.0f : 1.0f) << side << " " << j;
                EXPECT_EQ(p->data[100].fmy, in_squad ? 0 : 5);
            }
        // Restores the emptied slot for the next bench size.
        loading_test::fill_line_ups();
    }
}

using pitch_objects = loading_world;

TEST_F(pitch_objects, SpritesInDrawingOrderAndCoachesOnTheirBenches) {
    match_settings->bench_size = 2;
    menu->status = 0;
    player[0][4].reset();
    for (int32_t side_of_bench : {1, -1}) {
        SCOPED_TRACE(side_of_bench);
        // A bench draw of 1 puts the bench on side 1, and a draw of 2 puts it on side -1.
        recorder rec{{1, side_of_bench == 1 ? 1 : 2}, {}};
        set_sides_and_conditions(rec.draw());
        ASSERT_EQ(bench_side, side_of_bench);
        make_pitch_objects();
        // The ball, places 1 to 13 of each side (one empty), two goal pieces, four flags, two coaches.
        ASSERT_EQ(sprites.size(), 1u + 25u + 2u + 4u + 2u);
        EXPECT_EQ(sprites[0], ball);
        EXPECT_EQ(sprites[1], player[0][1]);
        EXPECT_EQ(sprites[3], player[0][3]);
        // Place 4 is empty, so the sprite after place 3 is place 5.
        EXPECT_EQ(sprites[4], player[0][5]);
        // The ball plus twelve sprites from side 0 put side 1's first place at index 13.
        EXPECT_EQ(sprites[13], player[1][1]);
        EXPECT_EQ(sprites[25], player[1][13]);
        std::vector<std::tuple<int32_t, int32_t, int32_t>> places;
        for (size_t k = 26; k < sprites.size(); ++k)
            places.emplace_back(sprites[k]->x, sprites[k]->y, sprites[k]->offset);
        // The two coaches trade y positions when the bench changes sides.
        const int32_t upper = side_of_bench == 1 ? -166 : 70;
        const int32_t lower = side_of_bench == 1 ? 70 : -166;
        EXPECT_EQ(places, (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{-72, -640, 50},
                                                                              {-68, -661, 11},
                                                                              {-510, -640, 0},
                                                                              {-510, 640, 0},
                                                                              {510, -640, 0},
                                                                              {510, 640, 0},
                                                                              {-546, upper, 0},
                                                                              {-546, lower, 0}}));
        // Indices 26 and 27 hold the goal pieces, 28 to 31 the flags and 32 and 33 the coaches.
        EXPECT_EQ(sprites[26], goal_tops[0]);
        EXPECT_EQ(sprites[28], flagposts[0]);
        EXPECT_EQ(sprites[32], coach[0]);
        EXPECT_EQ(sprites[33], coach[1]);
        EXPECT_EQ(coach[0]->status + coach[0]->fmx + coach[0]->timer, 0);
    }
}

using match_for_tools = loading_files;

TEST_F(match_for_tools, OneCallSetsUpTheSameWorldForTheSameSeed) {
    auto home = make_team(18);
    auto away = make_team(16, 1, 20);
    match_settings->pitch_type = 9;
    match_settings->weather_effect = 4;
    match_settings->time = 2;
    // With no menu, and bench_size 0 in the match settings, the setup has to fall back to the
    // friendly settings.
    menu.reset();
    match_settings->bench_size = 0;  // a match without bench rules takes the friendly's
    set_up_match(home, away, 77, {1280, 960, false});

    EXPECT_EQ(team[0], home);
    // Places are counted from 1, so place 18 is the home team's 18th player, at index 17.
    EXPECT_EQ(player[0][18], home->players[17]);
    EXPECT_EQ(player[1][16], away->players[15]);
    // The away side has only 16 players, so place 17 stays empty.
    EXPECT_FALSE(player[1][17]);
    EXPECT_EQ(std::make_tuple(screen_w, screen_h), std::make_tuple(1280, 960));
    EXPECT_EQ(match_settings->bench_size, settings.bench_size);
    // 850 - 1280 / 2, as in the screen-width rows.
    EXPECT_EQ(vcamera_x[0], 210);
    ASSERT_TRUE(img_keeper_cd);
    EXPECT_EQ(sprites.size(), 1u + 2u * 16u + 8u);
    // Without the assets nothing is dressed and nothing sounds, but every record exists.
    EXPECT_FALSE(ball->img || player[0][2]->img || coach[0]->img || flagposts[3]->img);
    ASSERT_TRUE(sound && channel);
    EXPECT_FALSE(sound->crowd || channel->crowd || chn_comm || comm_goal[0]);

    // The final rnd_int call also checks that the generator sits at the same point after both
    // setups.
    auto conditions = [] {
        return std::make_tuple(team[0]->side, bench_side, grass->grass_type, match_settings->weather_effect,
                               match_settings->weather_intensity, wind->dir, match_settings->time,
                               match_status->coin_toss, grass->friction, plat::rnd_int(0, 1000000));
    };
    const auto first = conditions();
    // The weather and time the first match drew are kept, as for a replayed match.
    match_settings->pitch_type = 9;
    match_settings->weather_effect = 4;
    match_settings->time = 2;
    // Seed 77 restarts the generator, so each draw, and the rnd_int that follows, should repeat.
    set_up_match(home, away, 77, {1280, 960, false});
    EXPECT_EQ(conditions(), first);
}

}  // namespace

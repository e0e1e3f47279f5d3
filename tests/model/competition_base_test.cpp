// Match settings, the weather and season tables, the competition base and the fixture text.
#include <gtest/gtest.h>

#include <set>

#include "competition_fixtures.h"
#include "model/data_pitch_and_sun.h"
#include "model/data_weather_cap.h"
#include "model/t_cup.h"
#include "model/t_league.h"
#include "model/t_match.h"
#include "model/t_match_settings.h"
#include "platform/system.h"

using namespace comp_test;

// Every listed field must be zero right after default construction.
TEST(CompetitionBase, MatchSettingsStartAllZero) {
    t_match_settings s;
    EXPECT_EQ(s.sound_vol + s.commentary + s.auto_replay + s.time + s.sky + s.pitch_type + s.weather_effect +
                  s.weather_intensity + s.substitutions + s.bench_size,
              0);
}

// The first index is one of 9 pitch types and the second is the weather (wind, rain, snow, fog).
// Zero forbids that weather, and 1 or 2 gives the strongest level allowed.
TEST(CompetitionBase, WeatherCapAllowsWeatherOnlyWhereThePitchSuitsIt) {
    for (int p = 0; p < 9; ++p) EXPECT_EQ(weather_cap[p][0], 2) << p;  // strong wind everywhere
    std::set<int> rain, snow, fog;
    for (int p = 0; p < 9; ++p) {
        if (weather_cap[p][1]) rain.insert(p);
        if (weather_cap[p][2]) snow.insert(p);
        if (weather_cap[p][3]) fog.insert(p);
    }
    EXPECT_EQ(rain, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(weather_cap[3][1], 1);  // soft: light rain only
    EXPECT_EQ(snow, (std::set<int>{0, 7, 8}));
    EXPECT_EQ(weather_cap[0][2], 1);  // frozen: light snow only
    EXPECT_EQ(fog, (std::set<int>{1, 2, 3, 4, 6, 7, 8}));
}

// Each month's row gives a percentage chance for each of the 9 pitch types.
TEST(CompetitionBase, PitchChancesSumTo100EveryMonth) {
    for (int m = 0; m < 12; ++m) {
        int sum = 0;
        for (int p = 0; p < 9; ++p) sum += pitch_and_sun[m][p];
        EXPECT_EQ(sum, 100) << m;
    }
}

TEST(CompetitionBase, NewCompetitionDefaults) {
    // Labels translate to themselves while this object lives, so the checks below compare the
    // dictionary keys.
    translations tr;
    t_league l;
    EXPECT_EQ(l.typ, 0);
    EXPECT_EQ(l.byseason, 1);
    EXPECT_EQ(l.season_start, 7);
    EXPECT_EQ(l.season_end, 4);
    EXPECT_EQ(l.pitch_type, 9);
    EXPECT_EQ(l.substitutions, 3);
    EXPECT_EQ(l.bench_size, 5);
    EXPECT_EQ(l.time, 0);
    EXPECT_EQ(utf8(l.get_byseason_label()), "SEASON");
    l.byseason = 0;
    EXPECT_EQ(utf8(l.get_byseason_label()), "PITCH TYPE");
    EXPECT_EQ(utf8(l.get_time_label()), "DAY");
    l.time = 1;
    EXPECT_EQ(utf8(l.get_time_label()), "NIGHT");
    l.time = 2;
    // A time value other than 0 or 1 gives an empty label.
    EXPECT_EQ(utf8(l.get_time_label()), "");
    t_cup c;
    EXPECT_EQ(c.typ, 1);
}

// Seeded so the draws repeat from run to run. After 2000 draws, the pitch types seen are exactly
// those with a non-zero chance that month: every one is reached and none is zero.
TEST(CompetitionBase, PitchTypeBySeasonNeverDrawsAZeroChance) {
    plat::rnd_seed(7);
    t_league l;
    l.current_month = 7;  // AUGUST
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(l.get_pitch_type());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6}));
    l.current_month = 0;  // JANUARY: never dry
    seen.clear();
    for (int i = 0; i < 2000; ++i) seen.insert(l.get_pitch_type());
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 6, 7, 8}));
}

// With byseason 0 and the default pitch_type 9, every type from 0 to 8 turns up in 500 draws. Any
// pitch_type below 9 is returned every time.
TEST(CompetitionBase, FixedOrRandomPitchType) {
    plat::rnd_seed(3);
    t_league l;
    l.byseason = 0;
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(l.get_pitch_type());
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 8);
    l.pitch_type = 4;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(l.get_pitch_type(), 4);
}

TEST(CompetitionBase, RestartClearsOnlyTheProgress) {
    t_cup c;
    c.ended = 1;
    c.current_round = 2;
    c.current_match = 3;
    c.current_month = 5;
    // Calls the base restart directly, so only its reset is tested: the round, match and ended
    // flag are cleared and the month is kept.
    c.t_competition::restart();
    EXPECT_EQ(c.ended, 0);
    EXPECT_EQ(c.current_round, 0);
    EXPECT_EQ(c.current_match, 0);
    EXPECT_EQ(c.current_month, 5);
}

TEST(CompetitionBase, FixtureText) {
    t_match m;
    // With no teams, the "A vs B" part is empty, and RESULT appears only once a result is set.
    EXPECT_EQ(utf8(m.ToString()), " STATUS: ");
    m.teams = {make_team(u"A"), make_team(u"B")};
    EXPECT_EQ(utf8(m.ToString()), "team A vs team B STATUS: ");
    m.result = {2, 1};
    EXPECT_EQ(utf8(m.ToString()), "team A vs team B RESULT: 2:1 STATUS: ");
    m.status = u"x";
    EXPECT_EQ(utf8(m.ToString()), "team A vs team B RESULT: 2:1 STATUS: x");
}

// The walk-out: the two lines of each team and the benches, the 20 still seconds that end it,
// the camera held for the first 480 ticks, fire 1, and the team sheets' frame, title and venue.
#include <gtest/gtest.h>

#include <set>

#include "core/lib_language.h"
#include "match/phases/t_match_intro.h"
#include "model/t_league.h"
#include "phase_fixture.h"

namespace {

using phase_test::phase_world;
using Intro = phase_world;

TEST_F(Intro, SixInTheFirstLineLedByTheGoalkeeperAndFiveInTheSecond) {
    for (int32_t side : {1, -1}) {
        for (int32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << "side " << side << " seed " << seed);
            team[0]->side = side;
            plat::rnd_seed(seed);
            assign_walk_out_lines(0);
            std::set<std::pair<float, float>> first, second;
            for (int32_t j = 1; j <= 11; ++j)
                (player[0][j]->flag == 0 ? first : second).insert({player[0][j]->tx, player[0][j]->ty});
            EXPECT_EQ(player[0][1]->flag, 0);
            std::set<std::pair<float, float>> want_first, want_second;
            for (int32_t a = 0; a < 6; ++a)
                want_first.insert({330.0f + 15 * a, static_cast<float>((60 + 2 * a) * side - 20)});
            for (int32_t b = 0; b < 5; ++b)
                want_second.insert({337.0f + 15 * b, static_cast<float>((60 + 2 * b) * side)});
            EXPECT_EQ(first, want_first);
            EXPECT_EQ(second, want_second);
        }
    }
    // Side +1 stands at y 40..50 and 60..68; side -1 at -80..-90 and -60..-68.
    EXPECT_EQ(player[0][1]->ty, -80.0f);
}

TEST_F(Intro, StartersBeyondTheTouchlineAndSubstitutesOnTheirBench) {
    bench_side = 1;
    t_match_intro m;
    EXPECT_EQ(match_status->event, t_match_status::PRESENTATION);
    EXPECT_EQ(light, 255);
    EXPECT_EQ(m.display_time, 0);
    EXPECT_EQ(m.display_wind_vane, 0);
    EXPECT_EQ(player[0][1]->x, 494.0f);
    EXPECT_EQ(player[0][11]->x, 634.0f);
    EXPECT_EQ(player[0][5]->y, 10.0f);  // 20 + 10 x side -1
    EXPECT_EQ(player[1][5]->y, 30.0f);
    EXPECT_EQ(player[0][1]->speed, 158.0f);
    EXPECT_EQ(player[0][12]->status, STATUS_BENCH);
    EXPECT_EQ(player[0][12]->x, -546.0f);
    EXPECT_EQ(player[0][12]->y, -152.0f);
    EXPECT_EQ(player[0][13]->y, -138.0f);
    EXPECT_EQ(player[1][12]->y, 84.0f);
    EXPECT_EQ(player[1][13]->y, 98.0f);
    bench_side = -1;
    t_match_intro swapped;
    EXPECT_EQ(player[0][12]->y, 84.0f);
    EXPECT_EQ(player[1][12]->y, -152.0f);
}

TEST_F(Intro, EndsAfter9600StillTicksWithTheCameraHeldAtFirst) {
    t_match_intro m;
    drain();
    int32_t ticks = 0, arrived = -1;
    std::vector<int32_t> camera_y;
    while (!m.has_left() && ticks < 40000) {
        const int32_t dly = m.dly;
        m.update();
        ticks += TICKS_PER_FRAME;
        for (int32_t k = TICKS_PER_FRAME - 1; k >= 0; --k) camera_y.push_back(vcamera_y[(frame - k + 3072) % 3072]);
        if (arrived < 0 && m.dly > dly) arrived = ticks - (m.dly - dly);
    }
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_STARTING_POSITIONS}}), drain());
    // The frame in which the count reaches 9600 ends it: nobody has moved since they arrived.
    EXPECT_GE(m.dly, INTRO_STILL_TICKS);
    EXPECT_LT(m.dly, INTRO_STILL_TICKS + TICKS_PER_FRAME);
    EXPECT_EQ(m.dly, ticks - arrived);
    EXPECT_GT(arrived, 400);  // the walk in took a while
    for (int32_t k = 0; k < 479; ++k) ASSERT_EQ(camera_y[k], 0) << k;
    EXPECT_GT(camera_y[490], 0);  // from the 480th tick the view slides toward the centre spot
}

TEST_F(Intro, Fire1OfEitherSideEndsItAtOnce) {
    p[1]->dev = 2;
    t_match_intro m;
    drain();
    m.update();
    EXPECT_TRUE(drain().empty());
    hold(settings.key[1].button_1);
    m.update();
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{ACTION_SET_MODE, MODE_STARTING_POSITIONS}}), drain());
    EXPECT_EQ(m.dly, 0);  // still walking in
}

TEST_F(Intro, TeamSheetGeometryAt640x400) {
    const t_roster_layout r = roster_layout(640, 400);
    EXPECT_EQ(r.x, 13);
    EXPECT_EQ(r.y, 20);
    EXPECT_EQ(r.w, 612);
    EXPECT_EQ(r.h, 366);
    EXPECT_EQ(r.shadow_x, 15);
    EXPECT_EQ(r.shadow_y, 22);
    EXPECT_EQ(r.row_y[0], 159);
    for (int32_t k = 1; k < 11; ++k) EXPECT_EQ(r.row_y[k] - r.row_y[k - 1], 16) << k;
    // The frame grows with the screen: 0.2 px of margin per pixel over 640 x 400.
    const t_roster_layout big = roster_layout(1680, 1050);
    EXPECT_EQ(big.x, 13 + 208);
    EXPECT_EQ(big.y, 20 + 130);
    EXPECT_EQ(big.x + big.w, 1680 - big.x - 2);  // the frame sits 2 px left of the middle, as its shadow's
}

TEST_F(Intro, TitleAndVenue) {
    auto saved = dictionary;
    dictionary = std::make_shared<t_dictionary>();
    dictionary->map[u"FRIENDLY"] = u"AMICHEVOLE";
    menu->status = 1;
    EXPECT_EQ(roster_title(), u"AMICHEVOLE");
    auto l = std::make_shared<t_league>();
    l->name = u"SUNDAY LEAGUE";
    competition = l;
    menu->status = 2;
    EXPECT_EQ(roster_title(), u"SUNDAY LEAGUE");
    competition.reset();
    dictionary = saved;

    struct row {
        std::u16string stadium, city, venue;
    };
    const std::vector<row> rows = {{u"PARK", u"TOWN", u"PARK, TOWN"}, {u"", u"TOWN", u""}, {u"PARK", u"", u""}};
    for (const auto& r : rows) {
        team[0]->stadium = r.stadium;
        team[0]->city = r.city;
        team[1]->stadium = u"AWAY GROUND";
        team[1]->city = u"AWAY TOWN";
        EXPECT_EQ(roster_venue(), r.venue);
    }
}

}  // namespace

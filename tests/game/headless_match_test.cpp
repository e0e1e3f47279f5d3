// Whole computer-against-computer matches without a picture: the same seed plays the same match
// (its state checksums the values this build recorded), and a team that is not there is named
// without playing.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>

#include "game_fixture.h"
#include "model/lib_data.h"

namespace {

using headless_match = game_test::game_world;

// The modes of a whole friendly, open play and its stops left out.
std::vector<int32_t> outline(const std::vector<int32_t>& modes) {
    std::vector<int32_t> out;
    for (int32_t m : modes)
        if (m == 19 || m == 31 || m == 36 || (m >= 53 && m <= 56) || m >= 66) out.push_back(m);
    return out;
}

std::string hex(const std::vector<uint64_t>& v) {
    std::string s;
    for (uint64_t x : v) {
        char b[24];
        std::snprintf(b, sizeof b, "0x%016" PRIx64 ", ", x);
        s += b;
    }
    return s;
}

TEST_F(headless_match, SameSeedSameMatchAndTheRecordedChecksums) {
    t_headless_match m;
    m.home = "eng:0";
    m.away = "eng#" + std::to_string(scan_team_file(u"eng").at(3).number);
    m.seed = 11;
    m.weather_effect = 1;  // rain reseeds the generator in every frame's side effects
    m.weather_intensity = 1;
    m.checksum_every = 2000;
    const t_headless_result a = play_headless_match(*g, m);
    ASSERT_TRUE(a.error.empty()) << a.error;
    EXPECT_EQ(a.road.stalled, 0);
    EXPECT_TRUE(a.road.finite);
    EXPECT_EQ(outline(a.road.modes), (std::vector<int32_t>{31, 36, 53, 54, 55, 56, 66, 67, 19}));
    EXPECT_EQ(a.scorers.size(), static_cast<size_t>(a.goals[0] + a.goals[1]));

    // The same match again in the same program: the teams read afresh, the ring from its start.
    const t_headless_result b = play_headless_match(*g, m);
    EXPECT_EQ(b.checksums, a.checksums);
    EXPECT_EQ(b.checksum, a.checksum);
    EXPECT_EQ(b.scorers, a.scorers);

    // What this build plays. A change to how a match goes changes these on purpose, in the same
    // commit, saying why.
    const std::vector<uint64_t> recorded = {0xdbf2c516400c0823, 0xc8417587a29219ea, 0xb4685bf76cffd56a,
                                            0xdb1e8a9d30ecf1b6, 0x0a040ebbd56a01b6, 0xb160af690412bb84};
    EXPECT_EQ(a.checksums, recorded) << hex(a.checksums);
}

TEST_F(headless_match, ATeamThatIsNotThereIsNamed) {
    struct row {
        const char* home;
        const char* away;
        const char* error;
    };
    const std::vector<row> rows = {
        {"zzz:0", "eng:1", "no team file data/team_zzz.qzt"},
        {"eng:0", "eng:999", "data/team_eng.qzt holds "},
        {"eng#0", "eng:1", "no team number 0 in data/team_eng.qzt"},
        {"eng", "eng:1", "a team is KEY:PLACE or KEY#NUMBER, not eng"},
        {"../x:1", "eng:1", "a team is KEY:PLACE or KEY#NUMBER, not ../x:1"},
        {"eng:1x", "eng:1", "a team is KEY:PLACE or KEY#NUMBER, not eng:1x"},
    };
    for (const auto& r : rows) {
        t_headless_match m;
        m.home = r.home;
        m.away = r.away;
        const t_headless_result res = play_headless_match(*g, m);
        EXPECT_EQ(res.error.rfind(r.error, 0), 0u) << r.home << " " << r.away << ": " << res.error;
        EXPECT_TRUE(res.road.modes.empty());
    }
}

}  // namespace

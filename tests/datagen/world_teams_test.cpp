// The generated team files of the fictional world, read back through the game's own reader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/common.h"
#include "model/data_hair_cuts.h"
#include "model/data_kit_colors.h"
#include "model/lib_data.h"
#include "model/t_team.h"
#include "platform/image.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

const fs::path DATA = fs::path(TOVU_BUILD_DIR);
const fs::path SOURCE_TABLES = fs::path(TOVU_TEST_FIXTURES) / ".." / ".." / "tools" / "datagen" / "tables" / "world";

const std::set<std::string> CONFEDERATIONS = {"UEF", "CNC", "CNM", "CAF", "AFC", "OFC"};
// The national-team files are keyed by the confederation codes in lower case.
const std::set<std::string> NATIONAL_KEYS = {"uef", "cnc", "cnm", "caf", "afc", "ofc"};

// The nationality codes of the world's nation table (first field of every line).
std::set<std::string> nation_codes() {
    std::set<std::string> codes;
    std::ifstream in(SOURCE_TABLES / "nations.txt");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') codes.insert(line.substr(0, 3));
    return codes;
}

// What the editors accept, upper-cased: A-Z, digits, blank, apostrophe, hyphen, full stop and
// the Latin-1 capitals.
bool editor_text(const std::u16string& s) {
    for (char16_t c : s) {
        bool ok = (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ' || c == u'\'' || c == u'-' ||
                  c == u'.' || (c >= 192 && c <= 223 && c != 215);
        if (!ok) return false;
    }
    return true;
}

std::string narrow(const std::u16string& s) { return plat::u16_to_latin1(s); }

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

class WorldTeams : public ::testing::Test {
protected:
    fs::path old_cwd;
    void SetUp() override {
        if (!fs::exists(DATA / "data" / "team_cus.qzt")) GTEST_SKIP() << "no world generated in " << DATA;
        old_cwd = fs::current_path();
        fs::current_path(DATA);
    }
    void TearDown() override {
        if (!old_cwd.empty()) fs::current_path(old_cwd);
    }
    // Keys of the world's team files: the club leagues, the six national-team files and "cus".
    static std::vector<std::string> keys() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(DATA / "data")) {
            std::string n = e.path().filename().string();
            if (n.size() == 12 && n.rfind("team_", 0) == 0 && e.path().extension() == ".qzt")
                out.push_back(n.substr(5, 3));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Every team of every file loads without a fatal message and keeps the game's ranges.
TEST_F(WorldTeams, EveryTeamLoadsWithinTheGameRanges) {
    const std::set<std::string> nations = nation_codes();
    ASSERT_EQ(nations.size(), 62u);
    std::map<std::string, std::set<int>> numbers_by_country;  // emblems are found by country + number
    int files = 0, teams = 0, players = 0;
    std::set<int> hair_seen, styles_seen;
    for (const std::string& key : keys()) {
        ++files;
        const std::u16string ext = plat::latin1_to_u16(key);
        const bool national_file = NATIONAL_KEYS.count(key) > 0;
        const bool custom = key == "cus";
        std::vector<t_team_entry> entries = scan_team_file(ext);
        ASSERT_FALSE(entries.empty()) << key;
        std::set<int> numbers;
        int max_division = 0;
        std::set<int> divisions;
        for (const t_team_entry& en : entries) {
            SCOPED_TRACE(key + " team " + std::to_string(en.number));
            EXPECT_TRUE(numbers.insert(en.number).second) << "number twice in the file";
            t_team t;
            t.ext = ext;
            t.number = en.number;
            load_team(t);
            ++teams;
            EXPECT_EQ(t.name, en.name);
            EXPECT_EQ(t.division, en.division);
            const std::string country = narrow(t.country);
            EXPECT_EQ(t.national, national_file ? 1 : 0);
            if (national_file) {
                EXPECT_TRUE(CONFEDERATIONS.count(country)) << country;
            } else {
                EXPECT_TRUE(nations.count(country)) << country;
            }
            EXPECT_TRUE(numbers_by_country[country].insert(t.number).second) << "number twice for " << country;
            EXPECT_TRUE(fs::exists(DATA / "images/flags/small" / (lower(narrow(t.country)) + ".png")));
            if (national_file || custom) {
                EXPECT_EQ(t.division, 1);
            }
            divisions.insert(t.division);
            max_division = std::max(max_division, t.division);
            EXPECT_GE(t.tactics, 0);
            EXPECT_LE(t.tactics, 11);
            // Texts within the editors' limits and characters.
            EXPECT_LE(t.name.size(), 16u);
            EXPECT_FALSE(t.name.empty());
            EXPECT_LE(t.coach_name.size(), 22u);
            EXPECT_LE(t.city.size(), 15u);
            EXPECT_LE(t.stadium.size(), 15u);
            for (const std::u16string* s : {&t.name, &t.coach_name, &t.city, &t.stadium})
                EXPECT_TRUE(editor_text(*s)) << narrow(*s);
            // Kits.
            EXPECT_GE(t.kit_count, 3);
            EXPECT_LE(t.kit_count, 5);
            for (const auto& k : t.kits) {
                styles_seen.insert(k->style);
                for (int c : {k->shirt1, k->shirt2, k->shorts, k->socks}) EXPECT_TRUE(c >= 0 && c <= 22);
                EXPECT_NE(k->shirt1, k->shirt2);
            }
            EXPECT_NE(t.kits[0]->shirt1, t.kits[1]->shirt1) << "home and away differ";
            // Squad: a keeper first and one on the bench, numbers unique, a real spread of roles.
            EXPECT_GE(t.size, 18);
            EXPECT_LE(t.size, 22);
            ASSERT_EQ(t.size, static_cast<int32_t>(t.players.size()));
            EXPECT_EQ(t.players[0]->pt, 0);
            EXPECT_EQ(t.players[11]->pt, 0);
            std::set<int> shirts;
            int roles[8] = {};
            for (size_t i = 0; i < t.players.size(); ++i) {
                const t_player& p = *t.players[i];
                ++players;
                ++roles[p.pt];
                EXPECT_TRUE(shirts.insert(p.nr).second) << "shirt " << p.nr << " twice";
                EXPECT_TRUE(p.nr >= 1 && p.nr <= 99);
                if (i < 11) {
                    EXPECT_LE(p.nr, 11);
                }
                if (i >= 11) {
                    EXPECT_GE(p.nr, 12);
                }
                EXPECT_TRUE(nations.count(narrow(p.nat))) << narrow(p.nat);
                EXPECT_TRUE(fs::exists(DATA / "images/flags/small" / (lower(narrow(p.nat)) + ".png")));
                EXPECT_FALSE(p.name.empty());
                EXPECT_FALSE(p.surname.empty());
                EXPECT_LE(p.name.size(), 14u);
                EXPECT_LE(p.surname.size(), 14u);
                EXPECT_TRUE(editor_text(p.name) && editor_text(p.surname))
                    << narrow(p.name) << " " << narrow(p.surname);
                hair_seen.insert(hair_cut[static_cast<size_t>(p.ht)]);
                EXPECT_TRUE(p.hc >= 0 && p.hc <= 8);
                EXPECT_TRUE(p.sk >= 0 && p.sk <= 6);
                EXPECT_TRUE(p.price >= 0 && p.price <= 49);
                if (p.pt == 0) {
                    EXPECT_TRUE(p.price >= 14 && p.price <= 45);
                    EXPECT_EQ(p.pa + p.sh + p.he + p.ta + p.bc + p.sp + p.fi, 0);
                } else {
                    int sum = 0;
                    for (int v : {p.pa, p.sh, p.he, p.ta, p.bc, p.sp, p.fi}) sum += v % 8;
                    EXPECT_EQ(p.price, sum) << "the editor recomputes an outfield price as the sum of levels";
                }
            }
            EXPECT_EQ(roles[0], 2);
            EXPECT_GE(roles[1] + roles[2] + roles[3], 5);  // backs
            EXPECT_GE(roles[4] + roles[5] + roles[6], 4);  // midfield
            EXPECT_GE(roles[7], 2);                        // attack
        }
        // Club divisions are numbered 1..D without gaps (0 is "NO LEAGUE").
        for (int d = 1; d <= max_division; ++d) EXPECT_TRUE(divisions.count(d)) << key << " division " << d;
        if (!national_file && !custom) {
            EXPECT_GE(std::count_if(entries.begin(), entries.end(), [](auto& e) { return e.division == 1; }), 16);
            EXPECT_LE(max_division, 3);
        }
        if (national_file) {
            EXPECT_GE(entries.size(), 8u);
            EXPECT_LE(entries.size(), 24u);
        }
        if (custom) {
            EXPECT_GE(entries.size(), 64u) << "enough custom teams for a cup of six rounds";
            for (int n : {313, 317, 338}) EXPECT_TRUE(numbers.count(n)) << "custom team " << n;
        }
    }
    EXPECT_EQ(files, 32 + 6 + 1);
    EXPECT_GT(teams, 800);
    EXPECT_GT(players, 16000);
    EXPECT_EQ(hair_seen.size(), 42u) << "every hair cut is worn";
    EXPECT_EQ(styles_seen.size(), 21u) << "every kit style is worn";
}

// A national team's first kit wears its flag: the shirt's colours are near colours that cover a
// good part of the country's flag.
TEST_F(WorldTeams, NationalTeamsPlayTheirFirstKitInTheirFlagsColours) {
    std::map<std::string, std::string> code_of;  // national team name -> nationality code
    std::ifstream in(SOURCE_TABLES / "nations.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        for (std::string x; std::getline(ss, x, '|');) f.push_back(x);
        ASSERT_GE(f.size(), 3u) << line;
        code_of[f[2]] = f[0];
    }
    auto share_near = [](const plat::image_ptr& flag, int32_t colour) {
        int near = 0, all = 0;
        for (uint32_t p : flag->frame->pixels) {
            if ((p >> 24) == 0) continue;
            ++all;
            const int dr = int(p >> 16 & 255) - (colour >> 16 & 255), dg = int(p >> 8 & 255) - (colour >> 8 & 255),
                      db = int(p & 255) - (colour & 255);
            if (dr * dr + dg * dg + db * db < 90 * 90) ++near;
        }
        return all ? double(near) / all : 0.0;
    };
    int checked = 0;
    for (const std::string& key : NATIONAL_KEYS) {
        for (const t_team_entry& en : scan_team_file(plat::latin1_to_u16(key))) {
            t_team t;
            t.ext = plat::latin1_to_u16(key);
            t.number = en.number;
            load_team(t);
            const std::string name = narrow(t.name);
            SCOPED_TRACE(name);
            ASSERT_TRUE(code_of.count(name));
            plat::image_ptr flag =
                plat::load_image((DATA / "images/flags/small" / (lower(code_of[name]) + ".png")).string(), 0);
            ASSERT_TRUE(flag);
            const double first = share_near(flag, kit_color[size_t(t.kits[0]->shirt1)][0]);
            EXPECT_GE(first, 0.15);
            // A flag of one colour (its emblem a few pixels at this size) leaves the second free.
            if (first < 0.9) {
                EXPECT_GE(share_near(flag, kit_color[size_t(t.kits[0]->shirt2)][0]), 0.03);
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 62);
}

// Every entry of every language's team table names a team file of the world, and every
// nationality the world uses is in the flags table.
TEST_F(WorldTeams, TeamTableAndFlagsTableListTheWorld) {
    int tables = 0;
    for (const auto& e : fs::directory_iterator(DATA / "data/tables")) {
        if (e.path().extension() != ".qzc") continue;
        ++tables;
        for (auto& t : team_tab) t.reset();
        load_team_table_file(e.path().stem().string() + ".po");
        std::set<std::string> listed;
        for (size_t i = 1; i < team_tab.size(); ++i) {
            if (!team_tab[i]) continue;
            const std::string key = narrow(team_tab[i]->ext);
            listed.insert(key);
            EXPECT_TRUE(fs::is_regular_file(DATA / "data" / ("team_" + key + ".qzt"))) << key;
            EXPECT_EQ(team_tab[i]->confederation == 6, NATIONAL_KEYS.count(key) > 0) << key;
        }
        for (const std::string& key : keys()) {
            if (key == "cus") continue;  // the custom teams are loaded by their key alone
            EXPECT_TRUE(listed.count(key)) << key << " is not in " << e.path().filename();
        }
    }
    EXPECT_GE(tables, 1);
    load_flags_table();
    // The player editor steps nationalities over the first 204 entries only, so every code the
    // world gives its players must stand there or an edited player could never get it back.
    std::map<std::string, size_t> cell;
    for (size_t i = 0; i < flags_table.size(); ++i) cell.emplace(narrow(flags_table[i]), i);
    for (const std::string& code : nation_codes()) {
        ASSERT_TRUE(cell.count(code)) << code;
        EXPECT_LT(cell[code], 204u) << code;
    }
}

// The team files hold nothing the fixed-column layout cannot carry, and the lines the game's
// writer makes are byte for byte as it would write them: a section saved unchanged stays the same.
TEST_F(WorldTeams, SavingATeamUnchangedKeepsTheFileBytes) {
    const fs::path dir = fs::temp_directory_path() / ("tovu_world_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    fs::copy_file(DATA / "data/team_ita.qzt", dir / "data/team_ita.qzt");
    fs::current_path(dir);
    auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const std::string before = bytes("data/team_ita.qzt");
    for (int number : {1, 20, 54}) {
        t_team t;
        t.ext = u"ita";
        t.number = number;
        load_team(t);
        backup_file("data/team_ita.qzt", "data/team_ita.qz0");
        save_team(t);
    }
    EXPECT_EQ(bytes("data/team_ita.qzt"), before);
    fs::current_path(DATA);
    fs::remove_all(dir);
}

}  // namespace

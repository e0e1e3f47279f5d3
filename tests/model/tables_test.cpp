// The team table, the flags table and the calendar file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/common.h"
#include "core/lib_language.h"
#include "model/lib_data.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in its own empty folder, named after the process and the test. The folder becomes
// the working directory because the loaders open relative paths, and the global tables are emptied
// so that nothing from an earlier test leaks in.
struct game_folder {
    fs::path path;
    fs::path old;
    game_folder() {
        old = fs::current_path();
        path = fs::temp_directory_path() / ("tovu_tables_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path / "data/tables");
        fs::create_directories(path / "data/calendars");
        fs::create_directories(path / "images");
        fs::create_directories(path / "language");
        fs::current_path(path);
        for (auto& t : team_tab) t.reset();
        for (auto& n : nations) n.clear();
        for (auto& f : flags_table) f.clear();
        calendar.fill(0);
    }
    ~game_folder() {
        // The old working directory is restored before the folder is removed, so later tests do
        // not run inside a deleted path.
        fs::current_path(old);
        fs::remove_all(path);
    }
};

// Binary mode writes CR LF and the two-byte units exactly as given.
void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// UTF-16LE bytes with a byte-order mark; lines joined with CR LF.
std::string utf16_file(const std::vector<std::u16string>& lines) {
    std::string s = "\xFF\xFE";
    for (const auto& l : lines) {
        for (char16_t u : l + u"\r\n") {
            // Each 16-bit unit goes out low byte first after the FF FE mark, which is
            // little-endian order.
            s.push_back(static_cast<char>(u & 0xFF));
            s.push_back(static_cast<char>(u >> 8));
        }
    }
    return s;
}

// A round-robin calendar of every size by the circle method: n teams (one resting when n is odd).
std::string circle_calendar() {
    std::string bytes;
    for (int n = 2; n <= 24; ++n) {
        // An odd n is padded to an even m, and any pair that names the padding team is skipped as
        // that round's rest. For n = 3, round 0 pairs 0-3, which is dropped, and 1-2.
        int m = n + (n % 2);
        std::vector<int> ring(m);
        for (int i = 0; i < m; ++i) ring[i] = i;
        for (int round = 0; round < m - 1; ++round) {
            for (int i = 0; i < m / 2; ++i) {
                int a = ring[i], b = ring[m - 1 - i];
                if (a >= n || b >= n) continue;
                bytes.push_back(static_cast<char>(a));
                bytes.push_back(static_cast<char>(b));
            }
            // Index 0 stays fixed while the rest turn one step: the last element moves to index 1
            // and the others shift right.
            std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
        }
    }
    return bytes;
}

}  // namespace

TEST(TeamTable, SectionsSlotsKeysAndNames) {
    game_folder g;
    put("language/english.po", "");
    put("language/zulu.po", "");
    put("data/tables/english.qzc",
        utf16_file({u">UEFA", u"ZRL ZARELIA", u"abc  PADDED NAME   ", u"lng A NAME LONGER THAN EIGHTEEN", u"",
                    u">CONCACAF", u"k1x K ONE", u"k2x K TWO", u">", u">", u">", u">", u">NATIONALS", u"ne1 NATIONS ONE",
                    u">", u"zzz AFTER THE END"}));
    dictionary = std::make_shared<t_dictionary>();  // lists the language files
    // Sections open with '>' and number confederations from 0: two named ones, four empty ones,
    // NATIONALS as 6, then a lone '>' that ends the table, so the line after it fills no slot.
    // Slots start at 1, keys come back lowercased, padded names are trimmed, long names are cut to
    // 18 characters, and the blank line takes no slot.
    EXPECT_EQ(load_team_table(0), 0);
    struct row {
        int slot;
        const char16_t* ext;
        int confederation;
        const char16_t* name;
    };
    for (const row& r :
         {row{1, u"zrl", 0, u"ZARELIA"}, row{2, u"abc", 0, u"PADDED NAME"}, row{3, u"lng", 0, u"A NAME LONGER THAN"},
          row{4, u"k1x", 1, u"K ONE"}, row{5, u"k2x", 1, u"K TWO"}, row{6, u"ne1", 6, u"NATIONS ONE"}}) {
        SCOPED_TRACE(r.slot);
        ASSERT_TRUE(team_tab[r.slot]);
        EXPECT_EQ(team_tab[r.slot]->ext, r.ext);
        EXPECT_EQ(team_tab[r.slot]->confederation, r.confederation);
        EXPECT_EQ(nations[r.slot], r.name);
    }
    EXPECT_FALSE(team_tab[0]);
    EXPECT_FALSE(team_tab[7]);
    EXPECT_EQ(ext2index(u"ne1"), 6);
}

TEST(TeamTable, ALanguageChangeKeepsSlotsAndAvail) {
    game_folder g;
    put("data/tables/english.qzc",
        utf16_file({u">", u"aaa ONE", u"bbb TWO", u">", u">", u">", u">", u">", u">", u">"}));
    put("data/tables/other.qzc", utf16_file({u">", u"aaa UNO", u">", u">", u">", u">", u">", u">", u">"}));
    load_team_table_file("english.po");
    team_tab[1]->avail = 1;
    // A second language replaces only the names it lists: avail survives, slot 1 takes UNO, and
    // slot 2, absent there, keeps TWO.
    load_team_table_file("other.po");
    EXPECT_EQ(team_tab[1]->avail, 1);
    EXPECT_EQ(nations[1], u"UNO");
    EXPECT_EQ(nations[2], u"TWO");
}

TEST(TeamTable, UnsafeKeysNameNoFile) {
    game_folder g;
    put("data/tables/x.qzc",
        utf16_file({u">", u"../ UP", u"a b BLANK", u"ok1 FINE", u">", u">", u">", u">", u">", u">", u">"}));
    load_team_table_file("x.po");
    // A key holding a slash or a space is stored as empty, while its name is still read.
    EXPECT_EQ(team_tab[1]->ext, u"");
    EXPECT_EQ(team_tab[2]->ext, u"");
    EXPECT_EQ(team_tab[3]->ext, u"ok1");
    EXPECT_EQ(nations[1], u"UP");
}

TEST(TeamTable, OverflowStopsAtTheLastSlot) {
    game_folder g;
    std::vector<std::u16string> lines = {u">"};
    for (int i = 0; i < 300; ++i) lines.push_back(u"k" + std::u16string(1, u'a' + i % 26) + u"1 N");
    for (int i = 0; i < 7; ++i) lines.push_back(u">");
    put("data/tables/big.qzc", utf16_file(lines));
    load_team_table_file("big.po");
    // Entry i of the loop fills slot i+1, so slot 255 holds i = 254, and 'a' + 254 % 26 gives 'u'.
    // The remaining 45 entries are dropped and slot 0 stays empty.
    EXPECT_EQ(team_tab[255]->ext, u"ku1");  // entry 255 of the file
    EXPECT_EQ(nations[0], u"");
}

TEST(TeamTable, MissingOrUnfinishedFileStops) {
    game_folder g;
    // A missing file and a file that ends before all its sections both exit with code 255.
    EXPECT_EXIT(load_team_table_file("none.po"), ::testing::ExitedWithCode(255), "Cannot load: data/tables/none.qzc");
    put("data/tables/short.qzc", utf16_file({u">", u"aaa ONE", u">"}));
    EXPECT_EXIT(load_team_table_file("short.po"), ::testing::ExitedWithCode(255), "Error reading from stream");
}

TEST(FlagsTable, LfAndCrLfLinesGiveTheSameCodes) {
    for (const std::string& file : {std::string("ZRL\nab \nQQQ\n"), std::string("ZRL\r\nab \r\nQQQ\r\n")}) {
        game_folder g;
        put("images/flags_t.txt", file);
        // Codes keep their trailing space, and the slot after the last line stays empty.
        EXPECT_EQ(load_flags_table(), 0);
        EXPECT_EQ(flags_table[0], u"ZRL");
        EXPECT_EQ(flags_table[1], u"ab ");
        EXPECT_EQ(flags_table[2], u"QQQ");
        EXPECT_EQ(flags_table[3], u"");
    }
}

TEST(FlagsTable, OverflowAndDamage) {
    game_folder g;
    std::string big;
    for (int i = 0; i < 300; ++i) big += (i < 256 ? "AAA\n" : "ZZZ\n");
    put("images/flags_t.txt", big);
    load_flags_table();
    // Only the first 256 lines are kept, so slot 255 is the last AAA and no ZZZ line lands.
    EXPECT_EQ(flags_table[255], u"AAA");
    put("images/flags_t.txt", "ABC\nDE");
    // A file ending on a two-character line with no newline stops the program, as does a missing
    // file.
    EXPECT_EXIT(load_flags_table(), ::testing::ExitedWithCode(255), "Error reading from stream");
    fs::remove("images/flags_t.txt");
    EXPECT_EXIT(load_flags_table(), ::testing::ExitedWithCode(255), "Invalid file: flags_t.txt!");
}

TEST(Calendar, EveryPairOnceForEveryLeagueSize) {
    game_folder g;
    std::string bytes = circle_calendar();
    // Sizes 2 to 24 hold n(n-1)/2 pairs of two bytes each: the sum of n squared from 2 to 24,
    // 4899, less the sum of n, 299, gives 4600.
    ASSERT_EQ(bytes.size(), 4600u);
    put("data/calendars/calendars.bin", bytes + "x");  // a longer file reads its first 4600 bytes
    EXPECT_EQ(load_calendars(), 0);
    for (int n = 2; n <= 24; ++n) {
        SCOPED_TRACE(n);
        std::set<std::pair<int, int>> pairs;
        for (int m = 0; m < n * (n - 1) / 2; ++m) {
            // calendar_start(n) is where league n begins; its n(n-1)/2 matches must each name two
            // distinct teams and cover every pair once.
            int a = calendar[calendar_start(n) + 2 * m], b = calendar[calendar_start(n) + 2 * m + 1];
            EXPECT_NE(a, b);
            pairs.insert({std::min(a, b), std::max(a, b)});
        }
        EXPECT_EQ(pairs.size(), static_cast<size_t>(n * (n - 1) / 2));
    }
    // The block for 24 teams ends exactly at byte 4600, the last byte that is read.
    EXPECT_EQ(calendar_start(24) + 24 * 23, 4600);
}

TEST(Calendar, ShortMissingOrOutOfRangeFilesStop) {
    game_folder g;
    EXPECT_EXIT(load_calendars(), ::testing::ExitedWithCode(255), " file not found: data/calendars/calendars.bin");
    std::string bytes = circle_calendar();
    put("data/calendars/calendars.bin", bytes.substr(0, 4599));
    EXPECT_EXIT(load_calendars(), ::testing::ExitedWithCode(255), "Error reading from stream");
    // Offset 3 of the five-team block is the second team of the second match, and 5 is out of
    // range for teams 0 to 4.
    bytes[calendar_start(5) + 3] = 5;  // names a sixth team in a league of five
    put("data/calendars/calendars.bin", bytes);
    EXPECT_EXIT(load_calendars(), ::testing::ExitedWithCode(255),
                "Invalid calendar file: data/calendars/calendars.bin");
    // calendar still holds the zeros that game_folder put there, so the rejected file left no
    // partial data.
    EXPECT_EQ(calendar[0], 0);  // nothing was taken from the damaged file
}

// Team files: reading, browsing, the backup copy and the writer; the team table, the flags
// table and the calendar.
#include "model/lib_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/common.h"
#include "model/t_team.h"
#include "platform/failing_saves.h"

namespace fs = std::filesystem;

namespace {

// Runs a test inside a fresh folder holding "data/", as the game runs beside its data.
struct game_folder {
    fs::path path;
    fs::path old;
    game_folder() {
        old = fs::current_path();
        path = fs::temp_directory_path() / ("tovu_model_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path / "data");
        fs::current_path(path);
    }
    ~game_folder() {
        fs::current_path(old);
        fs::remove_all(path);
    }
};

void put(const std::string& path, const std::string& bytes) {
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string get(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string fixture(const std::string& name) { return get(std::string(TOVU_TEST_FIXTURES) + "/model/" + name); }

std::shared_ptr<t_team> load(const std::u16string& ext, int number) {
    auto t = std::make_shared<t_team>();
    t->ext = ext;
    t->number = number;
    load_team(*t);
    return t;
}

// A player line in the writer's layout.
std::string player_line(int i, int nr, const std::string& surname, int pt, int price, const std::string& cells) {
    auto f = [](const std::string& s, size_t w) { return (s + std::string(w, ' ')).substr(0, w); };
    std::string ord = (i < 10 ? "0" : "") + std::to_string(i);
    return ord + ":       " + f(std::to_string(nr), 8) + f("ODO", 14) + f(surname, 14) + f("ZRL", 6) +
           f(std::to_string(pt), 6) + f("501", 6) + f("1", 6) + f("2", 6) + f(std::to_string(price), 6) + cells;
}

// The lines of a sound section with n players; tests break single lines of it.
std::vector<std::string> section_lines(const std::string& number, int n = 16) {
    std::vector<std::string> l = {"#TEAM     " + number,
                                  "Country  :ZRL",
                                  "Name     :KESTRA UNITED",
                                  "Tactics  :2",
                                  "Division :1",
                                  "CoachName:M. OLLERBY",
                                  "CoachType:0",
                                  "City     :KESTRA",
                                  "Stadium  :OLD MILL",
                                  "StadiumID:0",
                                  "",
                                  "KITS______Type___First__Second_Shorts_Socks",
                                  "Home      1      2      3      4      5      ",
                                  "Away      6      7      8      9      10     ",
                                  "Third     11     12     13     14     15     ",
                                  "Change1   ",
                                  "Change2   ",
                                  "Goalie1   0      0      0      0      0",
                                  "Goalie2   0      0      0      0      0",
                                  "",
                                  "PLAYERS___Number__Name__________Surname_______Nat___Role__HType_HCol__Skin__Price_"
                                  "PA__SH__HE__TA__BC__SP__FI"};
    l.push_back(player_line(1, 1, "KEEPMAN", 0, 35, "0   0   0   0   0   0   0   "));
    for (int i = 2; i <= n; ++i) l.push_back(player_line(i, i, "FIELDER", 3, 14, "2   2   2   2   2   2   2   "));
    l.push_back("");
    l.push_back("");
    return l;
}

std::string join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

}  // namespace

// --- reading ------------------------------------------------------------------------------------

TEST(TeamFile, ReadsAHandMadeSection) {
    game_folder g;
    put("data/team_zrl.qzt", fixture("team_zrl.qzt"));
    auto t = load(u"ZRL", 42);  // the key as the menus may hold it, in capitals
    EXPECT_EQ(t->country, u"ZRL");
    EXPECT_EQ(t->national, 0);
    EXPECT_EQ(t->name, u"ORVALE ATHLETIC");
    EXPECT_EQ(t->tactics, 17);
    EXPECT_EQ(t->division, 1);
    EXPECT_EQ(t->coach_name, u"P. DANNEROT");
    EXPECT_EQ(t->city, u"ORVALE");
    EXPECT_EQ(t->stadium, u"NORTH PARK");
    EXPECT_EQ(t->ext, u"ZRL");

    // Home and Away filled, Third blank, Change1 filled: three kits, Change1 in the third slot.
    ASSERT_EQ(t->kit_count, 3);
    ASSERT_EQ(t->kits.size(), 3u);
    EXPECT_EQ(t->kits[0]->style, 3);
    EXPECT_EQ(t->kits[0]->shirt1, 12);
    EXPECT_EQ(t->kits[0]->socks, 12);
    EXPECT_EQ(t->kits[2]->style, 2);
    EXPECT_EQ(t->kits[2]->shirt1, 20);

    ASSERT_EQ(t->size, 17);
    ASSERT_EQ(t->players.size(), 17u);
    const t_player& gk = *t->players[0];
    EXPECT_EQ(gk.team, t.get());
    EXPECT_EQ(gk.surname, u"KELLOMAN");
    EXPECT_EQ(gk.pt, 0);
    EXPECT_EQ(gk.price, 20);
    EXPECT_EQ(gk.skill_keeper, 2);
    EXPECT_EQ(gk.ht, 9);  // code 501
    EXPECT_EQ(gk.skills, u"");

    const t_player& mid = *t->players[1];
    EXPECT_EQ(mid.ta, 13);  // "5*"
    EXPECT_EQ(mid.skill_keeper, 0);
    EXPECT_EQ(mid.ht, 2);  // code 201
    EXPECT_EQ(mid.skills.size(), 7u);

    // Stars, an unknown hair code and inner blanks.
    const t_player& odd = *t->players[2];
    EXPECT_EQ(odd.name, u"LEO VAN");
    EXPECT_EQ(odd.surname, u"DE BERG  ELM");
    EXPECT_EQ(odd.pa, 15);
    EXPECT_EQ(odd.sh, 8);
    EXPECT_EQ(odd.he, 5);
    EXPECT_EQ(odd.ta, 0);
    EXPECT_EQ(odd.ht, 0);
    EXPECT_EQ(odd.hc, 8);
    EXPECT_EQ(odd.sk, 9);
    EXPECT_EQ(odd.price, 49);

    // A line of blanks only is a player with empty names and zero values.
    const t_player& blank = *t->players[3];
    EXPECT_EQ(blank.name, u"");
    EXPECT_EQ(blank.nr, 0);
    EXPECT_EQ(blank.pt, 0);
}

TEST(TeamFile, SectionNumbersCountriesAndShortLines) {
    game_folder g;
    put("data/team_zrl.qzt", fixture("team_zrl.qzt"));
    auto seven = load(u"zrl", 7);  // "  7" in columns 11..13
    EXPECT_EQ(seven->national, 1);
    EXPECT_EQ(seven->country, u"UEF");
    EXPECT_EQ(seven->name, u"");    // the name line stops before column 11
    EXPECT_EQ(seven->division, 0);  // nothing after the label
    EXPECT_EQ(seven->tactics, 3);
    EXPECT_EQ(seven->city, u"");
    EXPECT_EQ(seven->kit_count, 5);
    EXPECT_EQ(seven->kits[4]->shirt1, 22);

    auto eight = load(u"zrl", 8);  // "8  " in columns 11..13
    EXPECT_EQ(eight->country, u"uef");
    EXPECT_EQ(eight->national, 0);
    EXPECT_EQ(eight->division, 12);  // only columns 11 and 12

    auto nine = load(u"zrl", 9);  // the file ends right after its last player line
    EXPECT_EQ(nine->country, u"ZR");
    EXPECT_EQ(nine->national, 0);
    EXPECT_EQ(nine->size, 16);
    EXPECT_EQ(nine->players.back()->nr, 16);
}

TEST(TeamFile, FirstOfTwoSectionsWithTheSameNumberWins) {
    game_folder g;
    put("data/team_zrl.qzt", fixture("team_zrl.qzt"));
    auto t = load(u"zrl", 42);
    EXPECT_EQ(t->name, u"ORVALE ATHLETIC");
    EXPECT_EQ(t->size, 17);
    EXPECT_EQ(t->players.size(), 17u);
}

TEST(TeamFile, ReloadingKeepsControlAndReplacesTheSquad) {
    game_folder g;
    put("data/team_zrl.qzt", fixture("team_zrl.qzt"));
    auto t = load(u"zrl", 7);
    auto old_player = t->players[0];
    t->control = 3;
    t->dev = 2;
    t->kit = 1;
    t->number = 42;
    load_team(*t);
    EXPECT_EQ(t->control, 3);
    EXPECT_EQ(t->dev, 2);
    EXPECT_EQ(t->kit, 1);
    EXPECT_EQ(t->size, 17);
    EXPECT_EQ(t->players.size(), 17u);
    EXPECT_EQ(old_player->team, nullptr);
}

TEST(TeamFile, HashInsideALineIsText) {
    game_folder g;
    auto a = section_lines("001");
    a[8] = "Stadium  :X#TEAM    005";  // would read as team 5 if a "#" opened a section anywhere
    auto b = section_lines("002");
    b[23] = player_line(3, 3, "#MEHARA", 3, 14, "2   2   2   2   2   2   2   ");
    put("data/team_abc.qzt", join(a) + join(b));
    auto e = scan_team_file(u"abc");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[1].number, 2);
    EXPECT_EQ(load(u"abc", 1)->stadium, u"X#TEAM    005");
    auto t = load(u"abc", 2);
    EXPECT_EQ(t->size, 16);
    EXPECT_EQ(t->players[2]->surname, u"#MEHARA");
    EXPECT_EXIT(load(u"abc", 5), ::testing::ExitedWithCode(255), "Invalid team file: data/team_abc.qzt");
}

TEST(TeamFile, PlayersPast32ArePassedOver) {
    game_folder g;
    auto a = section_lines("001", 35);
    auto b = section_lines("002");
    put("data/team_abc.qzt", join(a) + join(b));
    auto t = load(u"abc", 1);
    EXPECT_EQ(t->size, 32);
    EXPECT_EQ(t->players.size(), 32u);
    EXPECT_EQ(t->players.back()->nr, 32);
    EXPECT_EQ(load(u"abc", 2)->size, 16);
}

TEST(TeamFile, DamagedSectionsStopWithTheFilesMessage) {
    struct damage {
        const char* what;
        size_t line;
        std::string text;
    };
    const std::vector<damage> cases = {
        {"tactics past the last slot", 3, "Tactics  :18"},
        {"kit style past the sheets", 12, "Home      21     2      3      4      5      "},
        {"kit colour past the table", 13, "Away      6      23     8      9      10     "},
        {"fewer than three kits", 14, "Third     "},
        {"role past the table", 22, player_line(2, 2, "X", 8, 14, "2   2   2   2   2   2   2   ")},
        {"hair colour past the table", 22,
         player_line(2, 2, "X", 3, 14, "2   2   2   2   2   2   2   ").replace(64, 2, "9 ")},
        {"price past the table", 22, player_line(2, 2, "X", 3, 50, "2   2   2   2   2   2   2   ")},
        {"skill level past 7", 22, player_line(2, 2, "X", 3, 14, "8   2   2   2   2   2   2   ")},
        {"fewer than 16 players", 36, ""},
    };
    for (const damage& d : cases) {
        SCOPED_TRACE(d.what);
        game_folder g;
        auto lines = section_lines("001");
        lines[d.line] = d.text;
        put("data/team_abc.qzt", join(lines));
        EXPECT_EXIT(load(u"abc", 1), ::testing::ExitedWithCode(255), "^Invalid team file: data/team_abc.qzt\n$");
    }
}

TEST(TeamFile, MissingFileNumberOrUnsafeKeyStops) {
    game_folder g;
    put("data/team_abc.qzt", join(section_lines("001")));
    EXPECT_EXIT(load(u"xyz", 1), ::testing::ExitedWithCode(255), "Invalid team file: data/team_xyz.qzt");
    EXPECT_EXIT(load(u"abc", 2), ::testing::ExitedWithCode(255), "Invalid team file: data/team_abc.qzt");
    put("team_abc.qzt", join(section_lines("001")));
    EXPECT_EXIT(load(u"../abc", 1), ::testing::ExitedWithCode(255), "Invalid team file");
    // A file of nothing but a truncated section: short lines, no kits, no players.
    put("data/team_cut.qzt", "#TEAM     001\r\nCountry  :Z");
    EXPECT_EXIT(load(u"cut", 1), ::testing::ExitedWithCode(255), "Invalid team file: data/team_cut.qzt");
}

TEST(TeamFile, ScanListsSectionsWithNameAndDivision) {
    game_folder g;
    put("data/team_zrl.qzt", fixture("team_zrl.qzt"));
    auto e = scan_team_file(u"zrl");
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].number, 42);
    EXPECT_EQ(e[0].name, u"ORVALE ATHLETIC");
    EXPECT_EQ(e[0].division, 1);
    EXPECT_EQ(e[1].number, 7);
    EXPECT_EQ(e[2].division, 123);  // the browsing screens read three columns
    EXPECT_EQ(e[4].name, u"TAIL END");
    EXPECT_EXIT(scan_team_file(u"nop"), ::testing::ExitedWithCode(255), "Invalid team file: data/team_nop.qzt");
}

TEST(TeamFile, CheckedLoadRefusesASquadOutside16To32NamingFileAndTeam) {
    game_folder g;
    put("data/team_abc.qzt", join(section_lines("001", 15)) + join(section_lines("002", 33)) +
                                 join(section_lines("003", 16)) + join(section_lines("004", 32)));
    const std::pair<int, const char*> refused[] = {
        {1, "data/team_abc.qzt, team 1 has 15 players \\(a team has 16 to 32\\)"},
        {2, "data/team_abc.qzt, team 2 has 33 players"},
        {9, "data/team_abc.qzt, team 9 is not there"},
    };
    for (const auto& [number, message] : refused) {
        auto t = std::make_shared<t_team>();
        t->ext = u"abc";
        t->number = number;
        EXPECT_EXIT(load_checked_team(*t), ::testing::ExitedWithCode(255), message);
    }
    for (int number : {3, 4}) {
        auto t = std::make_shared<t_team>();
        t->ext = u"abc";
        t->number = number;
        load_checked_team(*t);
        EXPECT_EQ(t->size, number == 3 ? 16 : 32);
    }
}

TEST(TeamFile, CheckedLoadNamesAPlayerLineHoldingANul) {
    // A NUL would end the line early and count its rest as one more player: the line is named
    // instead, wherever the NUL stands in it.
    game_folder g;
    auto at_name = section_lines("001", 16);
    at_name[21 + 4][20] = '\0';  // inside the fifth player's name
    auto at_start = section_lines("002", 32);
    at_start[21 + 31][0] = '\0';  // the last player line, which would read as the end of the list
    put("data/team_abc.qzt", join(at_name) + join(at_start));
    const std::pair<int, const char*> refused[] = {
        {1, "^Invalid team file: data/team_abc.qzt, team 1: player line 5 holds a NUL byte\n$"},
        {2, "^Invalid team file: data/team_abc.qzt, team 2: player line 32 holds a NUL byte\n$"},
    };
    for (const auto& [number, message] : refused) {
        auto t = std::make_shared<t_team>();
        t->ext = u"abc";
        t->number = number;
        EXPECT_EXIT(load_checked_team(*t), ::testing::ExitedWithCode(255), message);
    }
}

TEST(TeamFile, ANulInASectionIsRefusedNamingItsLineByEveryReaderOfThatLine) {
    // A NUL reads as a line end, so every later line of the section would move up one: the rest
    // of a name read as the tactics, the players' header as one more player. Each reader refuses
    // the lines it reads instead (the team list those it lists, an emblem those it is made from)
    // and names the line: a player line by its place in the list, any other by its place in the
    // section, the "#" line being line 1. The sound team before it reads as ever.
    struct nul_case {
        const char* what;
        size_t line;  // index in section_lines, 0 the "#" line
        std::string text;
        const char* named;
        bool listed;      // the team list still reads the section
        bool has_emblem;  // an emblem is still made from it
    };
    using namespace std::string_literals;
    const std::string player5 = player_line(5, 5, "FIELDER", 3, 14, "2   2   2   2   2   2   2   ");
    const std::vector<nul_case> cases = {
        {"the name", 2, "Name     :KES\0TRA UNITED"s, "line 3 of its section", false, false},
        {"the end of the name", 2, "Name     :KESTRA UNITED\0"s, "line 3 of its section", false, false},
        {"the \"#\" line past the number", 0, "#TEAM     002 \0"s, "line 1 of its section", false, false},
        {"the division", 4, "Division :1\0"s, "line 5 of its section", false, false},
        {"the coach's name", 5, "CoachName:M.\0OLLERBY"s, "line 6 of its section", true, false},
        {"the home kit", 12, "Home      1      2  \0   3      4      5      "s, "line 13 of its section", true, false},
        {"the second goalkeeper's kit", 18, "Goalie2   0\0"s, "line 19 of its section", true, true},
        {"the players' header", 20, "PLAYERS___Number\0"s, "line 21 of its section", true, true},
        {"a player line", 25, player5.substr(0, 20) + '\0' + player5.substr(21), "player line 5", true, true},
        {"the line that ends the list", 37, std::string(1, '\0'), "player line 17", true, true},
    };
    for (const nul_case& c : cases) {
        SCOPED_TRACE(c.what);
        game_folder g;
        auto damaged = section_lines("002");
        damaged[c.line] = c.text;
        put("data/team_abc.qzt", join(section_lines("001")) + join(damaged));
        const std::string message =
            std::string("^Invalid team file: data/team_abc.qzt, team 2: ") + c.named + " holds a NUL byte\n$";
        EXPECT_EXIT(load(u"abc", 2), ::testing::ExitedWithCode(255), message);
        auto checked = std::make_shared<t_team>();
        checked->ext = u"abc";
        checked->number = 2;
        EXPECT_EXIT(load_checked_team(*checked), ::testing::ExitedWithCode(255), message);
        EXPECT_EQ(load(u"abc", 1)->name, u"KESTRA UNITED");
        if (c.listed) {
            const auto e = scan_team_file(u"abc");
            ASSERT_EQ(e.size(), 2u);
            EXPECT_EQ(e[1].number, 2);
            EXPECT_EQ(e[1].name, u"KESTRA UNITED");
            EXPECT_EQ(e[1].division, 1);
        } else {
            EXPECT_EXIT(scan_team_file(u"abc"), ::testing::ExitedWithCode(255), message);
        }
        const auto emblems = read_emblem_fields(u"abc");
        EXPECT_EQ(emblems.count(1), 1u);
        EXPECT_EQ(emblems.count(2), c.has_emblem ? 1u : 0u);
        if (c.has_emblem) {
            EXPECT_EQ(emblems.at(2).home.socks, 5);
        }
        // The other team of the file edited and saved: the damaged one keeps its NUL where it
        // was (through the backup), so it is refused as before rather than read moved.
        auto edited = load(u"abc", 1);
        ASSERT_EQ(backup_file("data/team_abc.qzt", "data/team_abc.qz0"), "");
        edited->coach_name = u"A.NEWMAN";
        ASSERT_EQ(save_team(*edited), "");
        EXPECT_EQ(load(u"abc", 1)->coach_name, u"A.NEWMAN");
        EXPECT_EXIT(load(u"abc", 2), ::testing::ExitedWithCode(255), message);
    }
}

TEST(TeamFile, EmblemFieldsKeepValuesInTheirTablesAndTheFirstSectionOfANumber) {
    game_folder g;
    auto national = section_lines("001");
    national[1] = "Country  :UEF";
    auto damaged = section_lines("002");
    damaged[12] = "Home      25     2      30     4      22";  // style and second colour out of their tables
    auto later = section_lines("001");
    later[1] = "Country  :XYZ";
    put("data/team_abc.qzt", join(national) + join(damaged) + join(later));
    const auto fields = read_emblem_fields(u"abc");
    ASSERT_EQ(fields.size(), 2u);
    const t_emblem_fields& a = fields.at(1);
    EXPECT_EQ(a.country, u"UEF");
    EXPECT_EQ(a.national, 1);
    EXPECT_EQ((std::array<int32_t, 5>{a.home.style, a.home.shirt1, a.home.shirt2, a.home.shorts, a.home.socks}),
              (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
    const t_emblem_fields& b = fields.at(2);
    EXPECT_EQ(b.national, 0);
    EXPECT_EQ((std::array<int32_t, 5>{b.home.style, b.home.shirt1, b.home.shirt2, b.home.shorts, b.home.socks}),
              (std::array<int32_t, 5>{0, 2, 0, 4, 22}));
    EXPECT_TRUE(read_emblem_fields(u"nop").empty());  // a missing file lists no emblem and goes on
    EXPECT_TRUE(read_emblem_fields(u"../abc").empty());
}

TEST(TeamFile, PathsLowerTheKey) {
    EXPECT_EQ(team_file_path(u"CUS"), "data/team_cus.qzt");
    EXPECT_EQ(team_backup_path(u"CUS"), "data/team_cus.qz0");
    EXPECT_TRUE(is_safe_key(u"ne1"));
    for (const char16_t* k : {u"", u"..", u"a/b", u"a b", u"a\\b"}) EXPECT_FALSE(is_safe_key(k));
}

TEST(TeamFile, CustomKeyInCapitalsFindsTheLowerCaseFile) {
    game_folder g;
    put("data/team_cus.qzt", join(section_lines("313")));
    auto t = load(u"CUS", 313);
    EXPECT_EQ(t->name, u"KESTRA UNITED");
}

// --- backup and writer --------------------------------------------------------------------------

TEST(TeamBackup, CopiesLinesWithCrLf) {
    game_folder g;
    struct row {
        std::string in, out;
    };
    for (const row& r : {row{"a\nb\n", "a\r\nb\r\n"}, row{"a\r\nb", "a\r\nb\r\n"}, row{"", ""},
                         row{std::string("a\0b\n", 4), std::string("a\0b\r\n", 5)}, row{"x\r\r\ny", "x\r\ny\r\n"}}) {
        put("src.qzt", r.in);
        put("dst.qz0", "old contents that are longer");
        backup_file("src.qzt", "dst.qz0");
        EXPECT_EQ(get("dst.qz0"), r.out);
    }
    // Failures are returned for the screen to show; the game goes on.
    EXPECT_EQ(backup_file("none.qzt", "dst.qz0"), "Cannot read:none.qzt");
    {
        taken_temp_names taken("blocked.qz0");
        EXPECT_EQ(backup_file("src.qzt", "blocked.qz0"), "Cannot save:blocked.qz0");
        EXPECT_FALSE(fs::exists("blocked.qz0"));
    }
    EXPECT_EQ(backup_file("src.qzt", "blocked.qz0"), "");
}

TEST(TeamBackup, TakesThePermissionsOfTheFileItCopies) {
    // A team file the user keeps private must not leave a copy that every user can read, whatever
    // the umask and whatever backup was there before. The owner may always write the backup, so
    // that the next one can replace it.
    game_folder g;
    using p = fs::perms;
    const p rw = p::owner_read | p::owner_write;
    const p shared = rw | p::group_read | p::others_read;
    struct row {
        const char* what;
        p team;
        std::optional<p> old_backup;
        p backup;
    };
    const row rows[] = {
        {"private, first backup", rw, std::nullopt, rw},
        {"shared, first backup", shared, std::nullopt, shared},
        {"private over a shared backup", rw, shared, rw},
        {"shared over a private backup", shared, rw, shared},
        {"the group may read", rw | p::group_read, shared, rw | p::group_read},
        {"read-only", p::owner_read | p::group_read, std::nullopt, rw | p::group_read},
    };
    const mode_t old_umask = ::umask(022);
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        put("data/team_abc.qzt", join(section_lines("001")));
        fs::permissions("data/team_abc.qzt", r.team);
        fs::remove("data/team_abc.qz0");
        if (r.old_backup) {
            put("data/team_abc.qz0", "an older backup");
            fs::permissions("data/team_abc.qz0", *r.old_backup);
        }
        EXPECT_EQ(backup_file("data/team_abc.qzt", "data/team_abc.qz0"), "");
        EXPECT_EQ(fs::status("data/team_abc.qz0").permissions(), r.backup);
        EXPECT_EQ(get("data/team_abc.qz0"), join(section_lines("001")));
        EXPECT_EQ(backup_file("data/team_abc.qzt", "data/team_abc.qz0"), "");  // the next team opened
        EXPECT_EQ(fs::status("data/team_abc.qzt").permissions(), r.team);
    }
    ::umask(old_umask);
}

TEST(TeamWriter, WrittenTeamReadsBackIdentically) {
    game_folder g;
    put("data/team_zrl.qzt", fixture("team_zrl.qzt"));
    for (int number : {42, 7, 8, 9}) {
        SCOPED_TRACE(number);
        auto t = load(u"zrl", number);
        backup_file("data/team_zrl.qzt", "data/team_zrl.qz0");
        t->name = u"RENAMED";
        t->players[1]->pa = 15;
        t->players[1]->surname = u"A-VERY-LONG-SURNAME";
        t->players[1]->order_skills();
        save_team(*t);
        auto r = load(u"zrl", number);
        EXPECT_EQ(r->name, u"RENAMED");
        for (auto f : {&t_team::country, &t_team::coach_name, &t_team::city, &t_team::stadium})
            EXPECT_EQ((*r).*f, (*t).*f);
        EXPECT_EQ(r->national, t->national);
        EXPECT_EQ(r->tactics, t->tactics);
        EXPECT_EQ(r->division, t->division);
        ASSERT_EQ(r->kit_count, t->kit_count);
        for (int k = 0; k < t->kit_count; ++k) {
            const t_kit &a = *t->kits[k], &b = *r->kits[k];
            EXPECT_EQ(std::tie(a.style, a.shirt1, a.shirt2, a.shorts, a.socks),
                      std::tie(b.style, b.shirt1, b.shirt2, b.shorts, b.socks));
        }
        ASSERT_EQ(r->size, t->size);
        for (int i = 0; i < t->size; ++i) {
            const t_player &a = *t->players[i], &b = *r->players[i];
            EXPECT_EQ(b.surname, i == 1 ? u"A-VERY-LONG-SU" : a.surname);  // cut to 14
            EXPECT_EQ(std::tie(a.name, a.nat, a.nr, a.pt, a.ht, a.hc, a.sk, a.price, a.skill_keeper, a.skills),
                      std::tie(b.name, b.nat, b.nr, b.pt, b.ht, b.hc, b.sk, b.price, b.skill_keeper, b.skills));
            EXPECT_EQ(std::tie(a.pa, a.sh, a.he, a.ta, a.bc, a.sp, a.fi),
                      std::tie(b.pa, b.sh, b.he, b.ta, b.bc, b.sp, b.fi));
        }
    }
}

TEST(TeamWriter, WritesTheLayoutExactly) {
    game_folder g;
    auto lines = section_lines("001", 16);
    std::string original = join(lines);
    put("data/team_abc.qzt", original);
    auto t = load(u"abc", 1);
    backup_file("data/team_abc.qzt", "data/team_abc.qz0");
    save_team(*t);
    // A section in the writer's own layout comes back byte for byte.
    EXPECT_EQ(get("data/team_abc.qzt"), original);

    t->players[0]->pa = 12;  // a goalkeeper's skills are written as 0 and cleared in memory
    t->players[1]->pa = 15;
    t->players[1]->sh = 3;
    t->new_kit()->style = 9;
    save_team(*t);
    std::string s = get("data/team_abc.qzt");
    EXPECT_EQ(t->players[0]->pa, 0);
    EXPECT_NE(s.find("\r\n01:       1       ODO           KEEPMAN       ZRL   0     501   1     2     35    0   0   0 "
                     "  0   0   0   0   \r\n"),
              std::string::npos);
    EXPECT_NE(s.find("02:       2       ODO           FIELDER       ZRL   3     501   1     2     14    7*  3   2 "),
              std::string::npos);
    EXPECT_NE(s.find("\r\nChange1   9      0      0      0      0      \r\nChange2   \r\n"), std::string::npos);
    EXPECT_NE(s.find("\r\n10:       10      "), std::string::npos);
}

TEST(TeamWriter, ReplacesOnlyThatSectionAndKeepsHashLines) {
    game_folder g;
    std::string head = "anything before\r\n";
    auto a = section_lines("001 first  ");
    auto b = section_lines("002 middle");
    b[6] = "CoachType:7";  // rewritten as the constant
    auto c = section_lines("003 last");
    c.push_back("trailing text kept with its section");
    std::string before = head + join(a);
    std::string after = join(c);
    put("data/team_abc.qzt", before + join(b) + after);
    auto t = load(u"abc", 2);
    backup_file("data/team_abc.qzt", "data/team_abc.qz0");
    t->name = u"NEW NAME";
    save_team(*t);
    std::string s = get("data/team_abc.qzt");
    ASSERT_GE(s.size(), before.size() + after.size());
    EXPECT_EQ(s.substr(0, before.size()), before);
    EXPECT_EQ(s.substr(s.size() - after.size()), after);
    std::string mid = s.substr(before.size(), s.size() - before.size() - after.size());
    EXPECT_EQ(mid.substr(0, 20), "#TEAM     002 middle");
    EXPECT_NE(mid.find("Name     :NEW NAME\r\n"), std::string::npos);
    EXPECT_NE(mid.find("CoachType:0\r\n"), std::string::npos);
    EXPECT_EQ(mid.substr(mid.size() - 6), "\r\n\r\n\r\n");

    // Saving the last section drops whatever followed it in the backup.
    auto last = load(u"abc", 3);
    backup_file("data/team_abc.qzt", "data/team_abc.qz0");
    save_team(*last);
    std::string s3 = get("data/team_abc.qzt");
    EXPECT_EQ(s3.find("trailing text"), std::string::npos);
    EXPECT_EQ(s3.substr(s3.size() - 4), "\r\n\r\n");
}

TEST(TeamWriter, HashInsideALineNeitherEndsNorGrowsASection) {
    // A damaged or hand-edited file with "#" inside a surname: saving any of its teams rewrites
    // that team alone, and the file keeps its size however often it is saved.
    auto a = section_lines("001");
    auto b = section_lines("002");
    b[23] = player_line(3, 3, "#MEHARA", 3, 14, "2   2   2   2   2   2   2   ");
    auto c = section_lines("003");
    const std::string original = join(a) + join(b) + join(c);
    std::string mended = original;
    mended.replace(mended.find("#MEHARA"), 8, "MEHARA  ");  // a "#" in a text is saved as a blank
    for (int number : {1, 2, 3}) {
        SCOPED_TRACE(number);
        game_folder g;
        put("data/team_abc.qzt", original);
        for (int round = 0; round < 2; ++round) {
            auto t = load(u"abc", number);
            backup_file("data/team_abc.qzt", "data/team_abc.qz0");
            save_team(*t);
        }
        EXPECT_EQ(get("data/team_abc.qzt"), number == 2 ? mended : original);
        EXPECT_EQ(scan_team_file(u"abc").size(), 3u);
    }
}

TEST(TeamWriter, FailuresLeaveTheTeamFileWhole) {
    game_folder g;
    std::string original = join(section_lines("001")) + join(section_lines("002"));
    put("data/team_abc.qzt", original);
    auto t = load(u"abc", 2);

    // No backup yet. Each failure is returned for the screen to show; the game goes on.
    EXPECT_EQ(save_team(*t), "Function save_team: cannot access file team.abc.qz0");
    EXPECT_EQ(get("data/team_abc.qzt"), original);

    // A backup that lacks the team's number: reported, nothing written.
    put("data/team_abc.qz0", join(section_lines("001")));
    EXPECT_EQ(save_team(*t), "Function save_team: no team 2 in team_abc.qz0");
    EXPECT_EQ(get("data/team_abc.qzt"), original);

    // The new file cannot be written: the old one stays whole.
    backup_file("data/team_abc.qzt", "data/team_abc.qz0");
    t->name = u"LOST?";
    {
        taken_temp_names taken("data/team_abc.qzt");
        EXPECT_EQ(save_team(*t), "Function save_team:  cannot save file team_abc.qzt");
        EXPECT_EQ(get("data/team_abc.qzt"), original);
        EXPECT_EQ(t->name, u"LOST?");
    }

    // A team file the user made read-only is not replaced: the save fails the usual way.
    fs::permissions("data/team_abc.qzt", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(save_team(*t), "Function save_team:  cannot save file team_abc.qzt");
    EXPECT_EQ(get("data/team_abc.qzt"), original);
    EXPECT_EQ(fs::status("data/team_abc.qzt").permissions(), fs::perms::owner_read | fs::perms::group_read);

    // Once the file can be written, the same team saves, keeping the file's permissions.
    fs::permissions("data/team_abc.qzt", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(save_team(*t), "");
    EXPECT_NE(get("data/team_abc.qzt").find("LOST?"), std::string::npos);
    EXPECT_EQ(fs::status("data/team_abc.qzt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(TeamWriter, StructuralCharactersInTextsBecomeBlanks) {
    game_folder g;
    put("data/team_abc.qzt", join(section_lines("001")) + join(section_lines("002")));
    auto t = load(u"abc", 1);
    backup_file("data/team_abc.qzt", "data/team_abc.qz0");
    t->name = u"NO#1\r\nFC";
    t->players[2]->surname = std::u16string(u"ZE") + char16_t(0x123);  // low byte is "#"
    save_team(*t);
    auto r = load(u"abc", 1);
    EXPECT_EQ(r->name, u"NO 1  FC");
    EXPECT_EQ(r->players[2]->surname, u"ZE");
    EXPECT_EQ(load(u"abc", 2)->size, 16);
    EXPECT_EQ(scan_team_file(u"abc").size(), 2u);
}

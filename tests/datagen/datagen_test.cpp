// The generated data set: the generator repeats itself byte for byte, every file has the shape
// the game reads, and the game's own loaders take every file without a fatal message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/datagen/gettext_scan.h"
#include "core/common.h"
#include "core/lib_image.h"
#include "core/lib_language.h"
#include "core/lib_main.h"
#include "core/t_game.h"
#include "model/lib_data.h"
#include "model/t_tactics.h"
#include "platform/backend.h"
#include "platform/image.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

using bytes = std::vector<uint8_t>;

// The generator tool, its output folders and the copied game data are all taken from this build
// folder.
const fs::path kBuild = TOVU_BUILD_DIR;
// The game sources and the generator's tables sit two folders above the fixtures folder. kSources
// is scanned for gettext keys and is also passed to the generator.
const fs::path kSources = fs::path(TOVU_TEST_FIXTURES) / ".." / ".." / "src";
const fs::path kTables = fs::path(TOVU_TEST_FIXTURES) / ".." / ".." / "tools" / "datagen" / "tables";

bytes slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Returns the file's bytes unchanged as a string, with no newline translation, so searches for
// "\r\n" in team files work.
std::string text_of(const fs::path& p) {
    bytes b = slurp(p);
    return std::string(b.begin(), b.end());
}

// Every regular file under dir, by path relative to it.
std::map<std::string, bytes> tree(const fs::path& dir) {
    // Files are keyed by their path relative to dir, so two runs written to different folders can
    // be compared file by file. Map order also makes the comparison independent of directory
    // iteration order.
    std::map<std::string, bytes> out;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out[fs::relative(e.path(), dir).string()] = slurp(e.path());
    return out;
}

fs::path temp_dir(const std::string& name) {
    // The process id in the name keeps separate test processes out of each other's folders. Any
    // existing folder is wiped first, so leftovers from an earlier run cannot pass as fresh
    // output.
    fs::path d = fs::temp_directory_path() / ("tovu_datagen_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Decodes UTF-16LE after the two bytes of the byte-order mark.
std::u16string utf16_after_bom(const bytes& b) {
    std::u16string s;
    // Decoding starts at byte 2 whether or not those bytes hold a mark. Each pair is read low byte
    // first, so 0x41 0x00 gives u'A'. An odd last byte is dropped.
    for (size_t i = 2; i + 1 < b.size(); i += 2) s.push_back(char16_t(b[i] | (b[i + 1] << 8)));
    return s;
}

std::vector<std::u16string> split_lines(const std::u16string& s) {
    // Splits on \n and removes a trailing \r, so CRLF and LF files read alike. Empty lines inside
    // the text are kept, but a final newline adds no empty line: "a\r\nb\r\n" gives two lines.
    std::vector<std::u16string> lines;
    std::u16string cur;
    for (char16_t c : s) {
        if (c == u'\n') {
            if (!cur.empty() && cur.back() == u'\r') cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

// The chunks of a PNG file in order: type and data.
std::vector<std::pair<std::string, bytes>> png_chunks(const bytes& b) {
    // Reading starts after the 8-byte PNG signature. Each chunk is a 4-byte big-endian length, a
    // 4-byte type, n data bytes and a 4-byte CRC, hence the step of 12+n. The loop stops once
    // fewer than 12 bytes remain, and CRCs are not returned.
    std::vector<std::pair<std::string, bytes>> out;
    for (size_t pos = 8; pos + 12 <= b.size();) {
        uint32_t n = uint32_t(b[pos] << 24 | b[pos + 1] << 16 | b[pos + 2] << 8 | b[pos + 3]);
        out.emplace_back(std::string(b.begin() + long(pos) + 4, b.begin() + long(pos) + 8),
                         bytes(b.begin() + long(pos) + 8, b.begin() + long(pos) + 8 + n));
        pos += 12 + n;
    }
    return out;
}

// Literal keys the game's sources pass to gettext.
std::set<std::string> source_keys() {
    // Only .cpp and .h files are scanned. The set drops keys that appear in several files.
    std::set<std::string> keys;
    for (auto& e : fs::recursive_directory_iterator(kSources)) {
        auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::string t = text_of(e.path());
        for (std::string& k : gettext_literals(t)) keys.insert(k);
    }
    return keys;
}

std::vector<std::string> languages() {
    // Language names are the stems of the .po files, sorted. The tests treat the first name as the
    // default language.
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(kBuild / "language"))
        if (e.path().extension() == ".po") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// msgid -> msgstr of a language file, read as the game reads it (translation on the next line).
std::map<std::string, std::string> po_pairs(const fs::path& p) {
    std::map<std::string, std::string> m;
    std::vector<std::string> lines;
    std::stringstream ss(text_of(p));
    for (std::string l; std::getline(ss, l);) lines.push_back(l);
    // Returns the text between the first and the last double quote. A line with one quote or none
    // gives an empty string. For example, msgid "SAVE" gives SAVE.
    auto quoted = [](const std::string& l) {
        size_t a = l.find('"'), b = l.rfind('"');
        return a == std::string::npos || a == b ? std::string() : l.substr(a + 1, b - a - 1);
    };
    // Only a line starting with msgid opens a pair, and the next line must start with msgstr. The
    // i++ skips that msgstr line so it is never read as a key. A duplicate msgid keeps the last
    // translation.
    for (size_t i = 0; i < lines.size(); i++)
        if (lines[i].rfind("msgid", 0) == 0) {
            EXPECT_LT(i + 1, lines.size());
            EXPECT_EQ(lines[i + 1].rfind("msgstr \"", 0), 0u) << "after " << lines[i];
            m[quoted(lines[i])] = i + 1 < lines.size() ? quoted(lines[i + 1]) : "";
            i++;
        }
    return m;
}

// A working folder with a copy of the generated data, as the game finds it beside itself.
class generated_data : public ::testing::Test {
protected:
    // dir is this test's private copy of the data; old_cwd is the directory to return to.
    fs::path dir, old_cwd;
    void SetUp() override {
        // The skip comes before dir is set, so TearDown sees an empty dir and does nothing.
        if (!fs::exists(kBuild / "language")) GTEST_SKIP() << "no data generated in " << kBuild;
        old_cwd = fs::current_path();
        dir = temp_dir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Only the folders that exist are copied. The working directory then moves into the copy,
        // so the game's loaders, which use relative paths, read the copy and can never change the
        // build's own data.
        for (const char* folder : {"data", "images", "language", "keycodes", "tactics", "music", "sfx"})
            if (fs::exists(kBuild / folder)) fs::copy(kBuild / folder, dir / folder, fs::copy_options::recursive);
        fs::current_path(dir);
    }
    void TearDown() override {
        if (dir.empty()) return;
        // The working directory is restored before the copy is removed, so the process never stays
        // inside a deleted directory.
        fs::current_path(old_cwd);
        fs::remove_all(dir);
    }
};

}  // namespace

TEST(Datagen, GivesTheSameBytesOnEveryRun) {
    const fs::path tool = kBuild / "tools" / "tovu_datagen";
    if (!fs::exists(tool)) GTEST_SKIP() << "no generator at " << tool;
    fs::path a = temp_dir("run_a"), b = temp_dir("run_b");
    // Both runs at once, each in its own process.
    const std::string both = "sh -c '" + tool.string() + " " + a.string() + " & p=$!; " + tool.string() + " " +
                             b.string() + "; r=$?; wait $p && exit $r'";
    ASSERT_EQ(std::system(both.c_str()), 0);
    auto ta = tree(a), tb = tree(b);
    // Requiring more than 100 files keeps two empty or truncated outputs from comparing as equal.
    ASSERT_GT(ta.size(), 100u);
    ASSERT_EQ(ta.size(), tb.size());
    for (auto& [name, content] : ta) {
        ASSERT_TRUE(tb.count(name)) << name;
        EXPECT_TRUE(content == tb[name]) << name << " differs between two runs";
    }
    fs::remove_all(a);
    fs::remove_all(b);
}

// A mistake in the text tables stops the generator with a message naming it, so the build fails
// instead of shipping a file the game cannot use; a stale translation only warns.
TEST(Datagen, RefusesTablesTheGameCouldNotUse) {
    const fs::path tool = kBuild / "tools" / "tovu_datagen";
    if (!fs::exists(tool)) GTEST_SKIP() << "no generator at " << tool;
    // Each case gives a table file relative to the tables folder and the text to append to it. It
    // also gives the data family passed to the generator, a piece of the message expected on
    // stderr, and whether the exit status must be nonzero.
    struct bad_table {
        const char* file;
        const char* append;
        const char* family;
        const char* message;
        bool fails;
    };
    const bad_table cases[] = {
        {"lang/espanol.txt", "msgid \"NO SUCH KEY\"\nmsgstr \"NINGUNA\"\n", "languages", "no screen uses: NO SUCH KEY",
         false},
        {"lang/espanol.txt", "msgid \"SAVE\"\nmsgstr \"GUARDAR \xE2\x82\xAC\"\n", "languages",
         "characters the fonts lack", true},
        {"keynames/espanol.txt", "37 | CURSOR A LA IZQUIERDA\n", "keycodes", "longer than 15", true},
        {"team_table.txt", "ENG | ENGLAND | INGLATERRA\n", "team_tables", "3 lower-case letters", true},
        {"flags.txt", "XYZ | h red ; wavy blue\n", "flags", "unknown layer wavy", true},
    };
    for (const bad_table& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case gets a fresh copy of the tables, so a bad line from one case never reaches the
        // next.
        fs::path tables = temp_dir("tables"), out = temp_dir("out");
        fs::copy(kTables, tables, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The newline written first keeps the appended rows on their own line even when the file
        // lacks a final newline.
        std::ofstream(tables / c.file, std::ios::app) << "\n" << c.append;
        fs::path log = out / "log.txt";
        // The generator takes the output folder, the tables, the sources and the family, in that
        // order. Its stderr goes to the log so the message can be searched.
        std::string cmd = tool.string() + " " + (out / "data").string() + " " + tables.string() + " " +
                          kSources.string() + " " + c.family + " 2> " + log.string();
        // The warning-only case must still exit with zero, yet its message is checked just the
        // same as the failing cases.
        EXPECT_EQ(std::system(cmd.c_str()) != 0, c.fails);
        EXPECT_NE(text_of(log).find(c.message), std::string::npos) << text_of(log);
        fs::remove_all(tables);
        fs::remove_all(out);
    }
}

// A rebuild of the data keeps a team file the player edited in the game; a team file nobody
// touched follows the generator (here one whose name pools changed since the last build), and a
// deleted one comes back.
TEST(Datagen, ARebuildKeepsTeamFilesEditedInTheGame) {
    const fs::path tool = kBuild / "tools" / "tovu_datagen";
    if (!fs::exists(tool)) GTEST_SKIP() << "no generator at " << tool;
    fs::path old_tables = temp_dir("old_tables"), out = temp_dir("rebuilt"), fresh = temp_dir("fresh");
    fs::copy(kTables, old_tables, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The old tables differ from the current ones in one pool name, ALDEO changed to ALDEA. The 12
    // is the length of "first=ALDEO,".
    std::string pools = text_of(old_tables / "world" / "pools.txt");
    ASSERT_NE(pools.find("first=ALDEO,"), std::string::npos);
    pools.replace(pools.find("first=ALDEO,"), 12, "first=ALDEA,");
    std::ofstream(old_tables / "world" / "pools.txt", std::ios::binary | std::ios::trunc) << pools;
    auto generate = [&tool](const fs::path& into, const fs::path& tables) {
        const std::string cmd = tool.string() + " " + into.string() + " " + tables.string() + " " + kSources.string() +
                                " world 2> " + (into / "log.txt").string();
        return std::system(cmd.c_str());
    };
    ASSERT_EQ(generate(fresh, kTables), 0);
    ASSERT_EQ(generate(out, old_tables), 0);
    // More than one team file must differ between the old and current tables. Otherwise the later
    // check that untouched files follow the generator would prove nothing.
    int older = 0;
    for (const auto& e : fs::directory_iterator(fresh / "data"))
        if (e.path().extension() == ".qzt" && slurp(out / "data" / e.path().filename()) != slurp(e.path())) ++older;
    ASSERT_GT(older, 1) << "the older tables give other team files";

    // The team editor saves a renamed team; another team file is deleted.
    const fs::path edited = out / "data" / "team_cus.qzt";
    std::string team = text_of(edited);
    ASSERT_NE(team.find("#Team no. 300\r\nCountry  :"), std::string::npos);
    // The name value starts 10 characters after the "Name     :" label, which is searched from
    // team 300's header onward. It is replaced up to the following CRLF.
    const size_t name_at = team.find("Name     :", team.find("#Team no. 300")) + 10;
    team.replace(name_at, team.find("\r\n", name_at) - name_at, "MY OWN CLUB");
    std::ofstream(edited, std::ios::binary | std::ios::trunc) << team;
    // This file is deleted to check that the next build restores it. The comparison loop below
    // covers it because it walks the fresh output.
    fs::remove(out / "data" / "team_uef.qzt");

    // The rebuild uses the current tables and writes into the same folder, over the files made
    // from the old tables.
    ASSERT_EQ(generate(out, kTables), 0);
    EXPECT_NE(text_of(out / "log.txt").find("keeping"), std::string::npos) << "the build says what it kept";
    EXPECT_EQ(text_of(edited), team);
    int followed = 0;
    // Every other .qzt file must now equal the fresh build's copy. That covers files made from the
    // old pools and the restored team_uef.qzt.
    for (const auto& e : fs::directory_iterator(fresh / "data")) {
        const std::string name = e.path().filename().string();
        if (name == "team_cus.qzt" || e.path().extension() != ".qzt") continue;
        EXPECT_TRUE(slurp(out / "data" / name) == slurp(e.path())) << name;
        ++followed;
    }
    EXPECT_GT(followed, 20);
    // Once deleted, the edited file comes back as generated.
    fs::remove(edited);
    ASSERT_EQ(generate(out, kTables), 0);
    // With the edited file gone, the rebuild writes it anew, and it matches the fresh copy byte
    // for byte.
    EXPECT_TRUE(slurp(edited) == slurp(fresh / "data" / "team_cus.qzt"));
    for (const fs::path& d : {old_tables, out, fresh}) fs::remove_all(d);
}

TEST_F(generated_data, StartUpLoadsEverythingWithoutAFatalMessage) {
    // The body runs in a child process, so a fatal message that ends the process shows up as a
    // wrong exit code. Exit code 3 means one of the checked globals stayed unset. The empty
    // pattern accepts any stderr output.
    EXPECT_EXIT(
        {
            plat::init_headless();
            game = std::make_shared<t_game>();
            bool ok = img_ucode10 && img_ucode14 && img_arrow && tactics_array[17] && !flags_table[203].empty();
            std::exit(ok ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(generated_data, EveryLanguageLoadsWithAllKeysKeyNamesAndTeamTable) {
    dictionary = std::make_shared<t_dictionary>();
    ASSERT_GE(dictionary->language_files.size(), 2u);
    EXPECT_EQ(dictionary->language_files[0], u"english.po");  // the default language sorts first
    // The key list is the literal gettext keys from the sources plus five keys added here by hand.
    std::set<std::string> keys = source_keys();
    for (auto& row : std::vector<std::string>{"SWEEP", "USER", "G // code for: GOALKEEPER", "JANUARY", "RANDOM"})
        keys.insert(row);
    std::set<std::u16string> first_language_keys;
    for (int32_t n = 0; n < int32_t(dictionary->language_files.size()); n++) {
        SCOPED_TRACE(plat::u16_to_utf8(dictionary->language_files[size_t(n)]));
        dictionary->map.clear();  // each file on its own: a key missing here must show
        dictionary->fetch_language(n);
        // Each language file must translate its own name key.
        EXPECT_FALSE(gettext(u"// THIS LANGUAGE NAME //").empty());
        for (const std::string& k : keys) EXPECT_FALSE(gettext(plat::utf8_to_u16(k)).empty()) << k;
        // Every translation is drawable by the bitmap fonts.
        for (auto& [k, v] : dictionary->map)
            for (char16_t c : v) EXPECT_TRUE((c >= 32 && c <= 126) || (c >= 160 && c <= 255)) << plat::u16_to_utf8(k);
        // The first file's keys are recorded, and every later file must contain each of them.
        if (n == 0)
            for (auto& [k, v] : dictionary->map) first_language_keys.insert(k);
        else
            for (auto& k : first_language_keys) EXPECT_TRUE(dictionary->map.count(k)) << plat::u16_to_utf8(k);
        // The name tables are rebuilt from the language just loaded. Tactic name 12 must contain
        // no slash, and no player type may be empty.
        set_tactics_names();
        set_player_types();
        set_months_names();
        EXPECT_EQ(tactics_name[12].find(u'/'), std::u16string::npos);
        for (auto& t : player_type) EXPECT_FALSE(t.empty());
        if (n > 0) {
            for (auto& m : month_name) EXPECT_GT(m.size(), 3u);  // the info screens cut them to 3
        }

        // keycode is indexed by code-1. The first list must be active and the second inactive, and
        // every key name must be non-empty and at most 15 characters.
        load_keycodes(n);
        for (int code : {37, 38, 39, 40, 188, 190, 65, 67, 83, 86, 87, 90})
            EXPECT_EQ(keycode[size_t(code - 1)].active, 1) << "key " << code;
        for (int code : {9, 13, 27, 112, 164}) EXPECT_EQ(keycode[size_t(code - 1)].active, 0) << "key " << code;
        for (auto& k : keycode) {
            EXPECT_FALSE(k.name.empty());
            EXPECT_LE(k.name.size(), 15u);
        }

        // Resetting every slot first means no entry left from the previous language can pass.
        // Slots 1 to 255 are checked; each confederation must be within 0..6, and each of the
        // seven sections needs at least one team.
        for (auto& t : team_tab) t.reset();
        load_team_table(n);
        int per_section[7] = {};
        int entries = 0;
        for (size_t i = 1; i < 256; i++) {
            if (!team_tab[i]) continue;
            entries++;
            ASSERT_GE(team_tab[i]->confederation, 0);
            ASSERT_LE(team_tab[i]->confederation, 6);
            per_section[team_tab[i]->confederation]++;
            EXPECT_TRUE(is_safe_key(team_tab[i]->ext)) << plat::u16_to_utf8(team_tab[i]->ext);
            EXPECT_FALSE(nations[i].empty());
        }
        for (int s = 0; s < 7; s++) EXPECT_GT(per_section[s], 0) << "section " << s;
        EXPECT_LE(entries, 255);
    }
}

TEST_F(generated_data, FontsFlagsCalendarAndPresetsLoadThroughTheGame) {
    load_ucode_table(10);
    load_ucode_table(14);
    // Control codes 0–31 must have width 0, and codes 127–159 are skipped. Every other code needs
    // a positive width of at most 13 in the 10-pixel font and at most 17 in the 14-pixel font.
    for (int32_t c = 0; c < 32; c++) EXPECT_EQ(ucode_10[size_t(c)], 0);
    for (int32_t c = 32; c < 256; c++) {
        if (c >= 127 && c < 160) continue;
        EXPECT_GT(ucode_10[size_t(c)], 0) << c;
        EXPECT_LE(ucode_10[size_t(c)], 13) << c;
        EXPECT_GT(ucode_14[size_t(c)], 0) << c;
        EXPECT_LE(ucode_14[size_t(c)], 17) << c;
    }
    // The same string must measure wider in the 14-pixel font than in the 10-pixel one.
    EXPECT_GT(ucode_width(u"4-4-2 ×", 14), ucode_width(u"4-4-2 ×", 10));

    load_flags_table();
    std::set<std::u16string> codes;
    // All 204 flag codes must be three characters long. Each lowercased code names a small flag
    // that must be 24×12.
    for (size_t i = 0; i < 204; i++) {
        ASSERT_EQ(flags_table[i].size(), 3u) << i;
        codes.insert(flags_table[i]);
        std::string lower;
        for (char16_t c : flags_table[i]) lower.push_back(char(std::tolower(int(c))));
        image_ptr small = load_image("images/flags/small", lower + ".png", 0, 0);
        EXPECT_EQ(small->width(), 24) << lower;
        EXPECT_EQ(small->height(), 12) << lower;
    }
    EXPECT_EQ(codes.size(), 204u);  // unique
    // The confederation flags must load as well.
    for (const char* confed : {"uef", "cnc", "cnm", "caf", "afc", "ofc"})
        EXPECT_TRUE(load_image("images/flags/small", std::string(confed) + ".png", 0, 0)) << confed;

    load_calendars();
    // The circle method's own order, as documented for the file.
    const int head[] = {1, 0, 2, 1, 0, 2, 1, 0, 3, 0, 2, 1, 1, 3, 0, 2, 3, 2, 1, 0};
    for (size_t i = 0; i < std::size(head); i++) EXPECT_EQ(calendar[i], head[i]) << "byte " << i;
    // The block for 24 teams starts at calendar_start(24) and must open with these bytes.
    const int block24[] = {0x17, 0x00, 0x16, 0x01, 0x02, 0x15, 0x14, 0x03};
    for (size_t i = 0; i < std::size(block24); i++) EXPECT_EQ(calendar[size_t(calendar_start(24)) + i], block24[i]);
    // For each size n from 2 to 24, the fixtures are stored as byte pairs from calendar_start(n).
    // There must be n(n-1)/2 of them, each pair of teams once. For example, n=4 gives 6 fixtures
    // over 3 days of 2.
    for (int32_t n = 2; n <= 24; n++) {
        std::set<std::pair<int, int>> pairs;
        int per_day = n / 2;
        for (int32_t m = 0; m < n * (n - 1) / 2; m++) {
            int a = calendar[size_t(calendar_start(n) + 2 * m)], b = calendar[size_t(calendar_start(n) + 2 * m + 1)];
            ASSERT_LT(a, n);
            ASSERT_LT(b, n);
            ASSERT_NE(a, b);
            EXPECT_TRUE(pairs.insert({std::min(a, b), std::max(a, b)}).second) << n << ": pair twice";
        }
        EXPECT_EQ(int(pairs.size()), n * (n - 1) / 2);
        // Matchdays: no team twice within each group of n/2 fixtures.
        for (int32_t d = 0; d * per_day < n * (n - 1) / 2; d++) {
            std::set<int> seen;
            for (int k = 0; k < per_day; k++) {
                int m = d * per_day + k;
                EXPECT_TRUE(seen.insert(calendar[size_t(calendar_start(n) + 2 * m)]).second) << n << " day " << d;
                EXPECT_TRUE(seen.insert(calendar[size_t(calendar_start(n) + 2 * m + 1)]).second) << n << " day " << d;
            }
        }
    }

    // The order matters: a file's position in this list must equal its based_on value.
    const char* presets[] = {"T442", "T541", "T451",    "T532", "T352",    "T433",
                             "T424", "T343", "TLIBERO", "T523", "TATTACK", "TDEFEND"};
    for (int slot = 0; slot < 12; slot++) {
        std::string path = std::string("tactics/preset/") + presets[slot] + ".TAC";
        EXPECT_EQ(fs::file_size(path), 370u) << path;
        t_tactics t;
        t.load_file(path);
        EXPECT_EQ(t.based_on, slot) << path;
        std::map<int32_t, int> ids;
        // Places 1 to 10 are checked. A pairs value of 255 means unpaired; every other id must be
        // at most 4 and be used by exactly two places.
        for (int s = 1; s <= 10; s++) {
            if (t.pairs[size_t(s)] != 255) ids[t.pairs[size_t(s)]]++;
            for (int z = 0; z < 35; z++) {
                // Each target must fall within a 68×80 grid measured from (-476,-600). For
                // example, x=476 gives column 14 and y=600 gives row 15, the largest allowed.
                int cx = (t.target[size_t(s)][size_t(z)].x + 476) / 68,
                    ry = (t.target[size_t(s)][size_t(z)].y + 600) / 80;
                EXPECT_LE(cx, 14) << path;
                EXPECT_LE(ry, 15) << path;
            }
            // A paired place mirrors its partner in the mirrored zone.
            if (t.pairs[size_t(s)] != 255) {
                int p = t.get_paired(s);
                for (int z = 0; z < 35; z++) {
                    // Zones form a 5-wide, 7-high grid, with column zx from -2 to 2 and row zy
                    // from -3 to 3. A mirrored zone keeps its row and flips its column. For
                    // example, z=0 (zx -2, zy -3) mirrors to 4, and z=17 mirrors to itself.
                    int zx = z % 5 - 2, zy = z / 5 - 3, mz = (-zx + 2) + 5 * (zy + 3);
                    EXPECT_EQ(t.target[size_t(s)][size_t(z)].x, -t.target[size_t(p)][size_t(mz)].x) << path;
                    EXPECT_EQ(t.target[size_t(s)][size_t(z)].y, t.target[size_t(p)][size_t(mz)].y) << path;
                }
            }
        }
        // With the ball in the centre circle the team stands between the two penalty areas and out
        // of shooting range (the last 261 px before the goal line): forwards waiting there would
        // get every clearance of the other keeper and shoot at once. It moves up the pitch with
        // the ball, and with the ball in front of the other goal someone is in range.
        int32_t front = -600;
        // Zone 17 is the centre column's middle row and zone 32 is its last row. The inner loop
        // compares neighbouring rows of the centre column, zones 2 to 32, so a place's y never
        // decreases from one row to the next.
        for (int s = 1; s <= 10; s++) {
            EXPECT_GT(t.target[size_t(s)][17].y, -466) << path << " place " << s;
            EXPECT_LT(t.target[size_t(s)][17].y, 379) << path << " place " << s;
            for (int zy = -3; zy < 3; zy++)
                EXPECT_LE(t.target[size_t(s)][size_t(17 + 5 * zy)].y, t.target[size_t(s)][size_t(22 + 5 * zy)].y)
                    << path << " place " << s << " zone row " << zy;
            front = std::max(front, t.target[size_t(s)][32].y);
        }
        EXPECT_GE(front, 379) << path;
        // Each pair id must stay within 0..4 and be shared by exactly two places.
        for (auto& [id, count] : ids) {
            EXPECT_LE(id, 4) << path;
            EXPECT_EQ(count, 2) << path;
        }
    }
    EXPECT_TRUE(fs::is_directory("tactics"));
}

TEST_F(generated_data, PicturesHaveTheSizesMasksAndColoursTheScreensExpect) {
    // A picture entry gives the file name and its expected width and height. A width of 0 means
    // the size is not checked.
    struct pic {
        const char* file;
        int w, h;
        bool alpha;  // real transparency in the file
    };
    const pic pics[] = {
        {"ucode_10.png", 832, 272, true},       {"ucode_14.png", 1024, 368, true}, {"arrow.png", 0, 0, true},
        {"board.png", 276, 320, false},         {"pieces.png", 40, 28, true},      {"number.png", 80, 10, true},
        {"stars.png", 64, 160, true},           {"skill.png", 256, 26, true},      {"controls.png", 72, 36, true},
        {"block.png", 14, 14, false},           {"light.png", 141, 46, false},     {"pitches.png", 470, 46, false},
        {"weather.png", 517, 46, false},        {"scroll.png", 32, 32, true},      {"flags_t.png", 336, 187, false},
        {"tactics_board.png", 396, 576, false},
    };
    for (const pic& p : pics) {
        SCOPED_TRACE(p.file);
        // Every picture is loaded the same way, with 0x0000FF as the last argument. A zero width
        // in the table skips the size check.
        image_ptr img = load_image("images", p.file, 1, 0x0000FF);
        ASSERT_TRUE(img);
        if (p.w) {
            EXPECT_EQ(img->width(), p.w);
            EXPECT_EQ(img->height(), p.h);
        }
        bool any_clear = false;
        // Counts pixels whose alpha byte is zero. This must match the alpha flag both ways, so a
        // picture marked opaque may have no clear pixel at all.
        for (uint32_t px : img->frame->pixels) any_clear = any_clear || (px >> 24) == 0;
        EXPECT_EQ(any_clear, p.alpha);
    }
    // The board fits the line-up screen and the team editor.
    image_ptr board = load_image("images", "board.png", 0, 0);
    EXPECT_LE(board->width(), 276);
    EXPECT_LE(board->height(), 323);

    // The 10-pixel font is a palette picture holding the exact glyph colour and a background
    // made transparent by tRNS, so it works under any mask and can be palette-patched.
    for (const char* font : {"images/ucode_10.png", "images/ucode_14.png"}) {
        // The first three chunks must be IHDR, PLTE and tRNS. In the PNG format, byte 9 of the
        // IHDR data is the colour type.
        auto chunks = png_chunks(slurp(font));
        ASSERT_GE(chunks.size(), 4u);
        EXPECT_EQ(chunks[0].first, "IHDR");
        EXPECT_EQ(chunks[0].second[9], 3) << font;  // colour type: palette
        EXPECT_EQ(chunks[1].first, "PLTE");
        EXPECT_EQ(chunks[2].first, "tRNS");
        const bytes& pal = chunks[1].second;
        bool has_ink = false;
        // Each 3-byte palette entry is read as a 24-bit colour. The palette must hold the ink
        // colour 0xFCFCFC and none of the three listed colours.
        for (size_t i = 0; i + 2 < pal.size(); i += 3) {
            uint32_t c = uint32_t(pal[i] << 16 | pal[i + 1] << 8 | pal[i + 2]);
            has_ink = has_ink || c == 0xFCFCFC;
            EXPECT_NE(c, 0x00F700u);
            EXPECT_NE(c, 0xFF3399u);
            EXPECT_NE(c, 0xFCFC00u);
        }
        EXPECT_TRUE(has_ink) << font;
        // The first tRNS byte is the alpha of palette entry 0, and it must be zero.
        EXPECT_EQ(chunks[2].second[0], 0) << font;  // entry 0, the background, is clear
    }
    // Glyph ink is exactly the template colour; the caret "_" and "×" have glyphs.
    image_ptr f10 = load_image("images", "ucode_10.png", 1, 0x00F700);
    // Glyphs sit in 13×17 cells, 64 per row. Code 65 starts at (13,17) and 215 at (299,51). The
    // test counts pixels exactly equal to opaque 0xFCFCFC in each cell's top-left 12×16, and needs
    // more than 3.
    for (int code : {65, 95, 215, 201}) {  // A, the caret _, ×, É
        int ink = 0;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 12; x++)
                ink += f10->frame->read(13 * (code % 64) + x, 17 * (code / 64) + y) == 0xFFFCFCFCu;
        EXPECT_GT(ink, 3) << code;
    }

    // Digits: ink of "1" within 4 pixels, the others within 6, from the cell's left edge.
    image_ptr numbers = load_image("images", "number.png", 9, 0x0000FF);
    // Digits sit in 8-pixel cells. The rightmost opaque column plus one gives the ink width.
    for (int d = 0; d < 10; d++) {
        int right = -1;
        for (int y = 0; y < 10; y++)
            for (int x = 0; x < 8; x++)
                if (numbers->frame->read(8 * d + x, y) >> 24) right = std::max(right, x);
        EXPECT_EQ(right + 1, d == 1 ? 4 : 6) << "digit " << d;
    }

    // The flag sheet is opaque, never the mask colour, with the unknown flag at (0,176).
    image_ptr sheet = load_image("images", "flags_t.png", 0, 0xFF3399);
    // Every pixel of the flag sheet must have alpha 0xFF and a colour other than 0xFF3399.
    for (uint32_t px : sheet->frame->pixels) {
        EXPECT_EQ(px >> 24, 0xFFu);
        EXPECT_NE(px & 0xFFFFFF, 0xFF3399u);
    }
    // This pixel lies inside the unknown flag and must not be opaque black.
    EXPECT_NE(sheet->frame->read(10, 181), 0xFF000000u);
}

TEST_F(generated_data, BackgroundsAreDistinctDarkJpegs) {
    const char* names[] = {
        "menu_main.jpg",         "menu_friendly.jpg", "menu_game_options.jpg", "menu_match_options.jpg",
        "menu_control.jpg",      "menu_edit.jpg",     "menu_competition.jpg",  "menu_match_presentation.jpg",
        "menu_edit_players.jpg", "menu_set_team.jpg", "menu_edit_team.jpg"};
    std::set<uint64_t> looks;
    for (const char* n : names) {
        SCOPED_TRACE(n);
        // The first two bytes must be the JPEG start marker, and this is checked before the
        // picture is decoded.
        bytes raw = slurp(fs::path("images/backgrounds") / n);
        ASSERT_GT(raw.size(), 4u);
        EXPECT_EQ(raw[0], 0xFF);
        EXPECT_EQ(raw[1], 0xD8);  // JPEG
        image_ptr img = load_image("images/backgrounds", n, 0, 0);
        ASSERT_EQ(img->width(), 1024);
        ASSERT_EQ(img->height(), 768);
        double luma = 0;
        uint64_t sig = 0;
        // Every 4th pixel in each direction is sampled, 256×192 samples in all. Their average luma
        // with weights 0.299/0.587/0.114 must lie between 8 and 90 on a 0–255 scale.
        for (int y = 0; y < 768; y += 4)
            for (int x = 0; x < 1024; x += 4) {
                uint32_t p = img->frame->read(x, y);
                luma += 0.299 * ((p >> 16) & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * (p & 255);
                // The signature keeps only the top three bits of each channel, via the 0xE0E0E0
                // mask, and folds them in with ×31. Two pictures alike at that coarse level get
                // the same signature.
                sig = sig * 31 + (p & 0xE0E0E0);
            }
        luma /= 256.0 * 192.0;
        EXPECT_LT(luma, 90.0) << "too bright for white text";
        EXPECT_GT(luma, 8.0) << "a black screen";
        looks.insert(sig);
    }
    // The set must hold one signature per name, so no two backgrounds look alike.
    EXPECT_EQ(looks.size(), std::size(names));
}

TEST(Datagen, TablesListEveryKeyTheSourcesTranslate) {
    // The language files hold every key of the sources, in every language.
    if (!fs::exists(kBuild / "language")) GTEST_SKIP();
    // The raw .po files are checked directly. Every source key must appear in every language, the
    // language-name key must be translated, and no file may start with the UTF-8 mark EF BB BF.
    std::set<std::string> keys = source_keys();
    for (const std::string& lang : languages()) {
        auto pairs = po_pairs(kBuild / "language" / (lang + ".po"));
        for (const std::string& k : keys) EXPECT_TRUE(pairs.count(k)) << lang << ": " << k;
        EXPECT_FALSE(pairs["// THIS LANGUAGE NAME //"].empty()) << lang;
        bytes raw = slurp(kBuild / "language" / (lang + ".po"));
        ASSERT_GE(raw.size(), 3u);
        EXPECT_FALSE(raw[0] == 0xEF && raw[1] == 0xBB && raw[2] == 0xBF) << lang << " starts with a byte-order mark";
    }
}

TEST(Datagen, EveryLanguageButTheDefaultTranslatesEveryKey) {
    // English shows its keys (an empty translation); every other language has a text of its own
    // for each, and a text equal to its key only for a word the two languages write alike.
    if (!fs::exists(kBuild / "language")) GTEST_SKIP();
    // The five keys listed in same_word may keep their English text in another language.
    const std::set<std::string> same_word = {"NORMAL", "FINAL", "NO", "AUDIO", "ASIA"};
    const std::vector<std::string> langs = languages();
    ASSERT_GE(langs.size(), 2u);
    for (const std::string& lang : langs) {
        if (lang == langs.front()) continue;  // the default language
        // In every non-default language, each pair needs a non-empty text that differs from its
        // key, unless the key is in same_word.
        for (const auto& [key, text] : po_pairs(kBuild / "language" / (lang + ".po"))) {
            EXPECT_FALSE(text.empty()) << lang << " leaves untranslated: " << key;
            EXPECT_TRUE(text != key || same_word.count(key)) << lang << " keeps the English: " << key;
        }
    }
}

TEST(Datagen, KeyNameAndTeamTableFilesKeepTheirColumns) {
    if (!fs::exists(kBuild / "keycodes")) GTEST_SKIP();
    for (const std::string& lang : languages()) {
        // A .qzk file must start with FF FE, the UTF-16LE byte-order mark.
        bytes raw = slurp(kBuild / "keycodes" / (lang + ".qzk"));
        ASSERT_GE(raw.size(), 2u);
        EXPECT_EQ(raw[0], 0xFF);
        EXPECT_EQ(raw[1], 0xFE);
        auto lines = split_lines(utf16_after_bom(raw));
        ASSERT_EQ(lines.size(), 257u) << lang;  // header + key codes 1..256
        EXPECT_EQ(plat::u16_to_utf8(lines[65]), "   65A               1");
        for (size_t i = 1; i < lines.size(); i++) {
            // Each line is 22 characters: the code right-aligned in columns 0–4, the name padded
            // in columns 5–19, a space, then 0 or 1. So "   65A               1" is code 65, name
            // A, active 1. The 15-column name field matches the 15-character limit.
            ASSERT_EQ(lines[i].size(), 22u) << lang << " line " << i;
            EXPECT_EQ(lines[i][20], u' ');
            EXPECT_TRUE(lines[i][21] == u'0' || lines[i][21] == u'1');
        }

        // In the team table, lines starting with > are headers, and there must be 8 of them. Every
        // other row must have a space at index 3 and at most 18 characters after its first four.
        raw = slurp(kBuild / "data" / "tables" / (lang + ".qzc"));
        auto rows = split_lines(utf16_after_bom(raw));
        int headers = 0;
        for (auto& r : rows) {
            ASSERT_FALSE(r.empty());
            if (r[0] == u'>') {
                headers++;
                continue;
            }
            ASSERT_GE(r.size(), 5u);
            EXPECT_EQ(r[3], u' ');
            EXPECT_LE(r.size() - 4, 18u);
        }
        EXPECT_EQ(headers, 8) << lang;
    }
}

// Tactics: the 370-byte file, checks on damaged files, pairing, the undo stack and the dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>

#include "model/data_tactics_files.h"
#include "model/t_tactics.h"

namespace fs = std::filesystem;

namespace {

struct tac_dir {
    fs::path path;
    tac_dir() {
        path = fs::temp_directory_path() / ("tovu_tactics_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~tac_dir() { fs::remove_all(path); }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

using bytes = std::vector<uint8_t>;

void put(const std::string& path, const bytes& b) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
}

bytes get(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return bytes(std::istreambuf_iterator<char>(f), {});
}

// A sound file: name "4-4-2", every target byte from 0 to 255 somewhere, slots 1-4 and 2-3
// paired, based_on 11.
bytes sound_file() {
    bytes b(370, 0);
    const std::string name = "4-4-2";
    std::copy(name.begin(), name.end(), b.begin());
    for (int i = 0; i < 350; ++i) b[9 + i] = uint8_t(i * 7 % 256);
    const uint8_t pairs[10] = {0, 1, 1, 0, 255, 255, 2, 255, 2, 255};
    std::copy(pairs, pairs + 10, b.begin() + 359);
    b[369] = 11;
    return b;
}

}  // namespace

TEST(Tactics, NewHasEmptyNameZeroTargetsAndEverySlotPaired) {
    t_tactics t;
    EXPECT_EQ(t.name, u"");
    EXPECT_EQ(t.based_on, 0);
    for (int s = 0; s < 11; ++s) {
        EXPECT_EQ(t.target[s][17], (t_vec2d{0, 0}));
        EXPECT_EQ(t.is_paired(s), 1);  // every id 0 until loaded or copied
    }
}

TEST(Tactics, TargetBytesDecodeToTheGrid) {
    tac_dir d;
    bytes b = sound_file();
    b[9] = 0x00;                // slot 1, zone 0
    b[9 + 35 + 17] = 0xE7;      // slot 2, zone 17
    b[9 + 35 * 9 + 34] = 0xFF;  // slot 10, zone 34: grid column 15 exists only in files
    put(d / "T.TAC", b);
    t_tactics t;
    t.load_file(d / "T.TAC");
    EXPECT_EQ(t.target[1][0], (t_vec2d{-476, -600}));
    EXPECT_EQ(t.target[2][17], (t_vec2d{476, -40}));
    EXPECT_EQ(t.target[10][34], (t_vec2d{544, 600}));
    EXPECT_EQ(t.name, u"4-4-2");
    EXPECT_EQ(t.based_on, 11);
}

TEST(Tactics, LoadAndSaveRoundTripByteForByte) {
    tac_dir d;
    bytes b = sound_file();
    put(d / "IN.TAC", b);
    t_tactics t;
    t.load_file(d / "IN.TAC");
    t.save_file(d / "OUT.TAC");
    EXPECT_EQ(get(d / "OUT.TAC"), b);
    // Saving over an existing file replaces it whole.
    t.name = u"X";
    t.save_file(d / "OUT.TAC");
    bytes again = get(d / "OUT.TAC");
    ASSERT_EQ(again.size(), 370u);
    EXPECT_EQ(again[0], 'X');
    EXPECT_EQ(again[1], 0);
}

TEST(Tactics, NameBytesLoadAndSave) {
    tac_dir d;
    struct {
        bytes name_bytes;       // offsets 0 to 8 of the file
        std::u16string set;     // name given before saving ("" keeps the loaded one)
        std::u16string loaded;  // name after loading
        bytes saved;            // offsets 0 to 8 after saving
    } cases[] = {
        // A zero at offset 3 ends the name whatever follows; saving writes zeros after it.
        {{'A', 'B', 'C', 0, 'x', 'y', 'z', 1, 2}, u"", u"ABC", {'A', 'B', 'C', 0, 0, 0, 0, 0, 0}},
        // Nine characters leave no zero byte.
        {{'N', 'I', 'N', 'E', 'C', 'H', 'A', 'R', 'S'},
         u"",
         u"NINECHARS",
         {'N', 'I', 'N', 'E', 'C', 'H', 'A', 'R', 'S'}},
        // Codes 128 to 255 come back unchanged.
        {{0xD1, 0xFF, 0x80, 0, 0, 0, 0, 0, 0}, u"", u"\u00D1\u00FF\u0080", {0xD1, 0xFF, 0x80, 0, 0, 0, 0, 0, 0}},
        // A longer name keeps its first nine characters; a code above 255 keeps its low 8 bits.
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, u"TWELVE_CHARS", u"", {'T', 'W', 'E', 'L', 'V', 'E', '_', 'C', 'H'}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, u"\u0141x", u"", {0x41, 'x', 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        bytes b = sound_file();
        std::copy(c.name_bytes.begin(), c.name_bytes.end(), b.begin());
        put(d / "N.TAC", b);
        t_tactics t;
        t.load_file(d / "N.TAC");
        EXPECT_EQ(t.name, c.loaded);
        if (!c.set.empty()) t.name = c.set;
        t.save_file(d / "S.TAC");
        bytes s = get(d / "S.TAC");
        EXPECT_EQ(bytes(s.begin(), s.begin() + 9), c.saved);
        EXPECT_TRUE(std::equal(s.begin() + 9, s.end(), b.begin() + 9));  // the rest is untouched
    }
}

TEST(Tactics, SavingWritesOffGridTargetsByTruncatingDivision) {
    tac_dir d;
    t_tactics t;
    t.pairs.fill(255);
    t.target[1][0] = {67, 39};     // 67 / 68 = 0 -> column 7; (39 / 40 + 15) / 2 = 7
    t.target[1][1] = {-67, -41};   // -67 / 68 = 0 -> column 7; (-1 + 15) / 2 = 7
    t.target[1][2] = {-476, 600};  // column 0, row 15
    t.save_file(d / "G.TAC");
    bytes s = get(d / "G.TAC");
    EXPECT_EQ(s[9], 0x77);
    EXPECT_EQ(s[10], 0x77);
    EXPECT_EQ(s[11], 0x0F);
    EXPECT_EQ(s[9 + 3], 0x77);  // (0, 0) is the centre of the grid
}

TEST(Tactics, LoadLeavesTheGoalkeeperSlotAlone) {
    tac_dir d;
    put(d / "T.TAC", sound_file());
    t_tactics t;
    t.target[0][5] = {12, 34};
    t.pairs[0] = 3;
    t.load_file(d / "T.TAC");
    EXPECT_EQ(t.target[0][5], (t_vec2d{12, 34}));
    EXPECT_EQ(t.pairs[0], 3);
}

// A damaged file is repaired while it is read, so no screen can index a table with it or stop
// on a partner that is not there.
TEST(Tactics, DamagedPairsAndBasedOnAreRepaired) {
    tac_dir d;
    using pair_row = std::array<uint8_t, 10>;
    struct {
        pair_row file;
        pair_row loaded;
    } cases[] = {
        {{0, 1, 1, 0, 255, 255, 2, 255, 2, 255}, {0, 1, 1, 0, 255, 255, 2, 255, 2, 255}},  // sound
        {{0, 255, 255, 255, 255, 255, 255, 255, 255, 255}, {255, 255, 255, 255, 255, 255, 255, 255, 255, 255}},
        {{3, 3, 3, 255, 1, 1, 255, 255, 255, 255}, {255, 255, 255, 255, 1, 1, 255, 255, 255, 255}},
        {{7, 7, 4, 4, 200, 200, 255, 255, 255, 255}, {255, 255, 4, 4, 255, 255, 255, 255, 255, 255}},
        {{0, 0, 0, 0, 1, 1, 1, 1, 2, 2}, {255, 255, 255, 255, 255, 255, 255, 255, 2, 2}},
    };
    for (const auto& c : cases) {
        bytes b = sound_file();
        std::copy(c.file.begin(), c.file.end(), b.begin() + 359);
        put(d / "P.TAC", b);
        t_tactics t;
        t.load_file(d / "P.TAC");
        for (int s = 1; s <= 10; ++s) {
            EXPECT_EQ(t.pairs[s], c.loaded[s - 1]) << "slot " << s;
            if (t.is_paired(s)) {
                EXPECT_EQ(t.pairs[t.get_paired(s)], t.pairs[s]);
            }
        }
    }
    for (int raw : {0, 11, 12, 255}) {
        bytes b = sound_file();
        b[369] = uint8_t(raw);
        put(d / "B.TAC", b);
        t_tactics t;
        t.based_on = 5;
        t.load_file(d / "B.TAC");
        EXPECT_EQ(t.based_on, raw <= 11 ? raw : 0);
    }
}

// A file that cannot be read, or is too short, is refused whole: read_file reports it and changes
// nothing, load_file (the files the game starts with) stops with its message.
TEST(TacticsDeathTest, FilesThatCannotBeReadAreRefusedWhole) {
    tac_dir d;
    bytes shorter = sound_file();
    shorter.pop_back();
    put(d / "SHORT.TAC", shorter);
    put(d / "EMPTY.TAC", {});
    fs::create_directories(d.path / "DIR.TAC");
    for (const char* name : {"MISSING.TAC", "DIR.TAC", "SHORT.TAC", "EMPTY.TAC"}) {
        t_tactics t;
        t.name = u"KEPT";
        t.based_on = 3;
        t.pairs[4] = 1;
        t.target[2][9] = {68, 80};
        EXPECT_FALSE(t.read_file(d / name)) << name;
        EXPECT_EQ(t.name, u"KEPT");
        EXPECT_EQ(t.based_on, 3);
        EXPECT_EQ(t.pairs[4], 1);
        EXPECT_EQ(t.target[2][9], (t_vec2d{68, 80}));
        EXPECT_EXIT(t.load_file(d / name), ::testing::ExitedWithCode(255), "Cannot load from: " + d / name);
    }
    // Bytes past the tactics are not read.
    bytes longer = sound_file();
    longer.push_back(7);
    put(d / "LONG.TAC", longer);
    t_tactics t;
    EXPECT_TRUE(t.read_file(d / "LONG.TAC"));
    EXPECT_EQ(t.based_on, 11);
}

TEST(Tactics, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    tac_dir d;
    t_tactics t;
    t.name = u"NEW";
    EXPECT_FALSE(t.save_file(d / "nowhere/X.TAC"));
    EXPECT_FALSE(fs::exists(d.path / "nowhere"));
    put(d / "OLD.TAC", sound_file());
    fs::create_directories(d.path / "BLOCKED.TAC");  // a name the file cannot take
    EXPECT_FALSE(t.save_file(d / "BLOCKED.TAC"));
    EXPECT_TRUE(fs::is_directory(d.path / "BLOCKED.TAC"));
    EXPECT_TRUE(t.save_file(d / "OLD.TAC"));
    EXPECT_EQ(get(d / "OLD.TAC")[0], 'N');
    for (auto& e : fs::directory_iterator(d.path))
        EXPECT_TRUE(e.path().filename() == "OLD.TAC" || e.path().filename() == "BLOCKED.TAC") << e.path();
}

TEST(Tactics, PairingMakesAndBreaksPairs) {
    auto with_pairs = [](std::array<int32_t, 10> p) {
        t_tactics t;
        std::copy(p.begin(), p.end(), t.pairs.begin() + 1);
        return t;
    };
    const int32_t U = 255;
    // Two partners become unpaired.
    t_tactics t = with_pairs({0, U, U, 0, U, U, U, U, U, U});
    t.add_delete_pair(1, 4);
    EXPECT_EQ(t.pairs[1], U);
    EXPECT_EQ(t.pairs[4], U);
    // a paired with c and b paired with d: c and d lose their partners, a and b take the smallest free id.
    t = with_pairs({0, 1, U, 0, 1, 2, 2, U, U, U});
    t.add_delete_pair(1, 2);
    EXPECT_EQ(t.pairs[1], 0);
    EXPECT_EQ(t.pairs[2], 0);
    EXPECT_EQ(t.pairs[4], U);
    EXPECT_EQ(t.pairs[5], U);
    EXPECT_EQ(t.pairs[6], 2);
    // Two unpaired slots while ids 0 and 1 are taken get id 2.
    t = with_pairs({0, 0, 1, 1, U, U, U, U, U, U});
    t.add_delete_pair(7, 9);
    EXPECT_EQ(t.pairs[7], 2);
    EXPECT_EQ(t.pairs[9], 2);
    EXPECT_EQ(t.get_paired(7), 9);
    EXPECT_EQ(t.get_paired(9), 7);
    // The goalkeeper's entry takes no part.
    t.pairs[0] = 3;
    t.add_delete_pair(5, 6);
    EXPECT_EQ(t.pairs[5], 3);
    EXPECT_EQ(t.pairs[0], 3);
    // A partner shared by two other slots answers with the lower one.
    t = with_pairs({4, U, 4, U, U, 4, U, U, U, U});
    EXPECT_EQ(t.get_paired(6), 1);
    EXPECT_EQ(t.get_paired(1), 3);
}

TEST(TacticsDeathTest, PartnerOfAnUnpairedOrLoneSlotStopsTheProgram) {
    t_tactics t;
    t.pairs.fill(255);
    t.pairs[2] = 1;
    EXPECT_EXIT(t.get_paired(3), ::testing::ExitedWithCode(255), "this player is not paired");
    EXPECT_EXIT(t.get_paired(2), ::testing::ExitedWithCode(255), "paired player not found");
}

TEST(Tactics, CopyTakesEverythingButTheGoalkeeperSlot) {
    t_tactics a;
    a.name = u"COPY";
    a.based_on = 7;
    a.pairs.fill(255);
    a.pairs[0] = 1;
    a.target[0][3] = {1, 1};
    a.target[10][34] = {476, 600};
    a.target[1][0] = {-476, -600};
    t_tactics b;
    b.target[0][3] = {9, 9};
    b.copy(a);
    EXPECT_EQ(b.name, u"COPY");
    EXPECT_EQ(b.based_on, 7);
    EXPECT_EQ(b.target[10][34], (t_vec2d{476, 600}));
    EXPECT_EQ(b.target[1][0], (t_vec2d{-476, -600}));
    EXPECT_EQ(b.pairs[5], 255);
    EXPECT_EQ(b.pairs[0], 0);
    EXPECT_EQ(b.target[0][3], (t_vec2d{9, 9}));
    a.target[10][34] = {0, 0};  // the copy owns its points
    EXPECT_EQ(b.target[10][34], (t_vec2d{476, 600}));
}

TEST(Tactics, UndoStackKeepsCopiesMostRecentFirst) {
    t_tactics_stack stack;
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(stack.pop(), nullptr);
    EXPECT_TRUE(stack.empty());

    t_tactics t;
    t.name = u"FIRST";
    t.target[3][17] = {68, 80};
    stack.push(t);
    t.name = u"SECOND";
    t.target[3][17] = {0, 0};
    stack.push(t);
    t.name = u"CHANGED";

    auto top = stack.pop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name, u"SECOND");
    auto first = stack.pop();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, u"FIRST");
    EXPECT_EQ(first->target[3][17], (t_vec2d{68, 80}));
    EXPECT_TRUE(stack.empty());
}

TEST(Tactics, DumpListsZonesPairsAndBasedOn) {
    t_tactics t;
    t.name = u"LONGNAME99";
    t.pairs.fill(255);
    t.pairs[1] = t.pairs[4] = 0;
    t.pairs[2] = t.pairs[3] = 4;
    t.based_on = 11;
    t.target[1][0] = {-476, -600};
    t.target[2][0] = {544, 600};
    std::u16string dump = t.ToString();
    std::vector<std::u16string> lines;
    for (size_t at = 0, nl; (nl = dump.find(u'\n', at)) != std::u16string::npos; at = nl + 1)
        lines.push_back(dump.substr(at, nl - at));
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[0], u"LONGNAME ");
    EXPECT_EQ(lines[1], u"00: 00-00 15-15 07-07 07-07 07-07 07-07 07-07 07-07 07-07 07-07");
    EXPECT_EQ(lines[35], u"34: 07-07 07-07 07-07 07-07 07-07 07-07 07-07 07-07 07-07 07-07");
    EXPECT_EQ(lines[36], u"Pairs: 01 05 05 01 00 00 00 00 00 00");
    EXPECT_EQ(lines[37], u"Based on: 11");
    t.name = u"AB";
    EXPECT_EQ(t.ToString().substr(0, 10), u"AB       \n");
}

TEST(Tactics, UserFileNamesStayInTheTacticsFolder) {
    struct {
        std::u16string name;
        std::string path;
    } cases[] = {
        {u"MY442", "tactics/MY442.TAC"},
        {u"", "tactics/.TAC"},
        {u"USER 1", "tactics/USER 1.TAC"},
        {u"../../x", "tactics/.._.._x.TAC"},
        {u"..", "tactics/...TAC"},
        {u"/etc/a", "tactics/_etc_a.TAC"},
        {u"a\\b:c", "tactics/a_b_c.TAC"},
        {std::u16string(u"a\nb\0c", 5), "tactics/a_b_c.TAC"},
        {u"\u00D1O", "tactics/\xC3\x91O.TAC"},
    };
    for (const auto& c : cases) EXPECT_EQ(tactics_user_path(c.name), c.path);
}

// The presets the game ships with, as generated into the build folder.
TEST(Tactics, PresetsLoadAsSoundFormationsAndRoundTrip) {
    const fs::path folder = fs::path(TOVU_BUILD_DIR) / "tactics/preset";
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    tac_dir d;
    for (int slot = 0; slot < 12; ++slot) {
        const std::string path = (fs::path(TOVU_BUILD_DIR) / tactics_preset_path(slot)).string();
        bytes raw = get(path);
        ASSERT_EQ(raw.size(), 370u) << path;
        t_tactics t;
        t.load_file(path);
        EXPECT_EQ(t.based_on, slot) << path;
        EXPECT_LE(t.name.size(), 9u);
        for (int s = 1; s <= 10; ++s) {
            for (int z = 0; z < 35; ++z) {
                EXPECT_LE(tactics_grid_column(t.target[s][z]), 14) << path;
                EXPECT_LE(tactics_grid_row(t.target[s][z]), 15) << path;
            }
            EXPECT_EQ(raw[358 + s], t.pairs[s]) << path << " slot " << s;  // nothing needed repair
        }
        t.save_file(d / "P.TAC");
        EXPECT_EQ(get(d / "P.TAC"), raw) << path;
    }
}

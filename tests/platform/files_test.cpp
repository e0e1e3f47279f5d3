// Streams, banks, folders and safe writes.
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/failing_saves.h"
#include "platform/io_internal.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a folder named after the process id and the test name, so separate test
// processes do not share one. It is emptied first in case an earlier run with the same id left it
// behind, and it is removed with its contents at the end.
struct temp_dir {
    fs::path path;
    temp_dir() {
        path = fs::temp_directory_path() / ("tovu_files_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~temp_dir() { fs::remove_all(path); }
    // Joins a name onto the folder and returns the result as a string, the form the plat calls
    // take.
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

// Writes in binary mode so no line ends are translated. The stream is a temporary that closes at
// the end of the statement, so the file is complete before the next line runs.
void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Reads the whole file as bytes; a missing file yields an empty string.
std::string get(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Lists the folder's entry names, so a test can prove that no temporary file was left behind.
std::set<std::string> names_in(const temp_dir& d) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(d.path)) names.insert(e.path().filename().string());
    return names;
}

}  // namespace

TEST(Files, FileTypeTellsNoneFileAndFolder) {
    temp_dir d;
    put(d / "a.txt", "x");
    EXPECT_EQ(plat::file_type(d / "a.txt"), plat::FILE_PLAIN);
    EXPECT_EQ(plat::file_type(d.path.string()), plat::FILE_FOLDER);
    EXPECT_EQ(plat::file_type(d / "missing"), plat::FILE_NONE);
    EXPECT_EQ(plat::file_type(""), plat::FILE_NONE);
}

TEST(Files, ReadDirListsEntriesAndEmptyForMissingFolder) {
    temp_dir d;
    put(d / "one.TAC", "1");
    auto names = plat::read_dir(d.path.string());
    EXPECT_NE(std::find(names.begin(), names.end(), "one.TAC"), names.end());
    EXPECT_TRUE(plat::read_dir(d / "nope").empty());
}

// The bytes are 34 12 for the short, 78 56 34 12 for the int and FF for the byte, then text.
// read_line drops both CRLF and LF endings, and a last line with no ending still comes back whole
// before eof.
TEST(Files, StreamReadsLittleEndianAndLines) {
    temp_dir d;
    put(d / "s.bin", std::string("\x34\x12\x78\x56\x34\x12\xFF", 7) + "ab\r\ncd\nlast");
    auto s = plat::read_stream(d / "s.bin");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->read_short(), 0x1234);
    EXPECT_EQ(s->read_int(), 0x12345678);
    EXPECT_EQ(s->read_byte(), 255);
    EXPECT_EQ(s->read_line(), "ab");
    EXPECT_EQ(s->read_line(), "cd");
    EXPECT_EQ(s->read_line(), "last");
    EXPECT_TRUE(s->eof());
    EXPECT_FALSE(plat::read_stream(d / "missing"));
}

// Three bytes cannot supply a four-byte int. The read ends the process with exit code 255 and the
// message, which EXPECT_EXIT checks in a child process.
TEST(Files, ReadingPastTheEndIsFatal) {
    auto b = std::make_shared<plat::bank>(std::vector<uint8_t>{1, 2, 3});
    auto s = plat::stream::over_bank(b);
    EXPECT_EXIT(s->read_int(), ::testing::ExitedWithCode(255), "Error reading from stream");
}

// Writing leaves the position at the end, hence the seek back to 0. The two-byte and three-byte
// UTF-8 sequences each decode to one 16-bit unit, and CRLF ends the line.
TEST(Files, Utf8LineDecodesToSixteenBitUnits) {
    auto b = std::make_shared<plat::bank>();
    auto s = plat::stream::over_bank(b);
    s->write_bytes("A\xC3\xA9\xE2\x82\xAC\r\nZ", 10);
    s->seek(0);
    EXPECT_EQ(s->read_utf8_line(), u"A\u00E9\u20AC");
    EXPECT_EQ(s->read_utf8_line(), u"Z");
}

// Nothing reaches the disk until close. The 13 bytes are "hello", CR LF, the short 0x4142
// little-endian as 42 41, and -1 as four FF bytes. A path in a missing folder is accepted when
// opened, but close then reports false.
TEST(Files, WriteStreamWritesCrLfOnCloseAndReportsFailure) {
    temp_dir d;
    auto s = plat::write_stream(d / "out.txt");
    s->write_line("hello");
    s->write_short(0x4142);
    s->write_int(-1);
    EXPECT_EQ(plat::file_type(d / "out.txt"), plat::FILE_NONE);  // nothing written before close
    EXPECT_TRUE(s->close());
    EXPECT_EQ(get(d / "out.txt"), std::string("hello\r\n\x42\x41\xFF\xFF\xFF\xFF", 13));
    EXPECT_EQ(names_in(d), std::set<std::string>{"out.txt"});

    auto bad = plat::write_stream(d / "no_such_folder/out.txt");
    bad->write_line("x");
    EXPECT_FALSE(bad->close());
}

// The inner scope lifts the write limit before the retry, so the second save can succeed. The
// failed save must leave neither a changed file nor a temporary file.
TEST(Files, FailedSaveLeavesTheOldFileWhole) {
    temp_dir d;
    put(d / "team.qzt", "old contents");
    {
        full_disk full;
        EXPECT_FALSE(plat::write_file_atomic(d / "team.qzt", "new", 3));
    }
    EXPECT_EQ(get(d / "team.qzt"), "old contents");
    EXPECT_EQ(names_in(d), std::set<std::string>{"team.qzt"});  // no temporary file left
    EXPECT_TRUE(plat::write_file_atomic(d / "team.qzt", "new", 3));
    EXPECT_EQ(get(d / "team.qzt"), "new");
}

TEST(Files, ASaveKeepsTheFilesPermissionsAndNeverReplacesAReadOnlyFile) {
    // The mode bits decide, also for root, whom permissions do not stop.
    temp_dir d;
    using p = fs::perms;
    struct row {
        const char* what;
        p mode;
        bool saved;
    };
    const row rows[] = {
        {"private", p::owner_read | p::owner_write, true},
        {"shared with the group", p::owner_read | p::owner_write | p::group_read | p::group_write, true},
        {"read-only", p::owner_read | p::group_read | p::others_read, false},
        {"no permissions at all", p::none, false},
    };
    // Each row starts from a fresh file. A file the owner may write is replaced with its mode
    // kept, and one without owner write stays as it was. Either way the mode is unchanged and no
    // temporary remains.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        put(d / "team.qzt", "old contents");
        fs::permissions(d / "team.qzt", r.mode);
        EXPECT_EQ(plat::write_file_atomic(d / "team.qzt", "new", 3), r.saved);
        EXPECT_EQ(fs::status(d / "team.qzt").permissions(), r.mode);
        EXPECT_EQ(names_in(d), std::set<std::string>{"team.qzt"});  // no temporary file left
        // Restores owner read and write so get can read the file even when the row took every
        // permission away.
        fs::permissions(d / "team.qzt", p::owner_read | p::owner_write);
        EXPECT_EQ(get(d / "team.qzt"), r.saved ? "new" : "old contents");
        fs::remove(d / "team.qzt");
    }
}

// With umask 022 a new file gets 0644, the shared set; with 077 it gets 0600.
TEST(Files, ACopyTakesItsOriginalsPermissionsAndANewFileFollowsTheUmask) {
    temp_dir d;
    using p = fs::perms;
    const p rw = p::owner_read | p::owner_write;
    const p shared = rw | p::group_read | p::others_read;
    // The umask is process-wide, so the old value is kept and restored at the end of the test.
    const mode_t old_umask = ::umask(022);
    EXPECT_TRUE(plat::write_file_atomic(d / "wide.ini", "x", 1));
    EXPECT_EQ(fs::status(d / "wide.ini").permissions(), shared);
    ::umask(077);
    EXPECT_TRUE(plat::write_file_atomic(d / "narrow.ini", "x", 1));
    EXPECT_EQ(fs::status(d / "narrow.ini").permissions(), rw);
    ::umask(022);

    // A copy has its original's bits, the owner's write bit added so that it can be replaced in
    // turn, as a new file and over an older copy of other bits.
    struct row {
        const char* what;
        p original, copy;
    };
    put(d / "team.qzt", "original");
    // The fourth argument names the original. The "private again" row saves over a copy that has
    // wider bits and checks that they narrow back. The read-only original 0440 gives a 0640 copy,
    // with owner write added.
    for (const row& r : {row{"private", rw, rw}, row{"shared", shared, shared}, row{"private again", rw, rw},
                         row{"read-only", p::owner_read | p::group_read, rw | p::group_read}}) {
        SCOPED_TRACE(r.what);
        fs::permissions(d / "team.qzt", r.original);
        EXPECT_TRUE(plat::write_file_atomic(d / "team.qz0", "copy", 4, d / "team.qzt"));
        EXPECT_EQ(fs::status(d / "team.qz0").permissions(), r.copy);
        EXPECT_EQ(get(d / "team.qz0"), "copy");
    }
    // Without its original a copy is not made, and the older copy stays whole.
    EXPECT_FALSE(plat::write_file_atomic(d / "team.qz0", "lost", 4, d / "gone.qzt"));
    // The failed copy from a missing original left the earlier copy's contents and left no
    // temporary file.
    EXPECT_EQ(get(d / "team.qz0"), "copy");
    EXPECT_EQ(names_in(d), (std::set<std::string>{"wide.ini", "narrow.ini", "team.qzt", "team.qz0"}));
    ::umask(old_umask);
}

// The name source answers AAAAAA on its first call and BBBBBB after it, so a link at .tmp-AAAAAA
// makes the save move on to its second name. call is static because a captureless lambda cannot
// capture a local, and it is reset for each case so every save starts from AAAAAA.
TEST(Files, LinksAtTemporaryNamesRedirectNothing) {
    temp_dir d;
    put(d / "outside", "not the game's");
    // At the fixed name older saves used, at the name a save is about to try, and at a name of
    // the stale kind: the save makes a file of its own and leaves every link and its target be.
    struct {
        const char* name;
        const char* link;
    } cases[] = {{"fixed name", "T.TAC.tmp"}, {"next name", "T.TAC.tmp-AAAAAA"}, {"stale kind", "T.TAC.tmp-zzzzzz"}};
    static int call = 0;
    plat::detail::set_temp_name_source([]() -> std::string { return ++call == 1 ? "AAAAAA" : "BBBBBB"; });
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        call = 0;
        fs::create_symlink(d / "outside", d / c.link);
        EXPECT_TRUE(plat::write_file_atomic(d / "T.TAC", "tactics", 7));
        EXPECT_EQ(get(d / "T.TAC"), "tactics");
        EXPECT_EQ(get(d / "outside"), "not the game's");
        EXPECT_TRUE(fs::is_symlink(d / c.link));
        fs::remove(d / c.link);
        fs::remove(d / "T.TAC");
    }
    // Restores the default name source so later tests draw real names.
    plat::detail::set_temp_name_source(nullptr);
}

// Stale temporaries are this file's name plus ".tmp-" and six characters. The two of that shape
// go; another file's temporary, the seven-character "toolong" and the locked one stay.
TEST(Files, StaleTemporaryFilesOfThatFileGoAtTheNextSave) {
    temp_dir d;
    for (const char* name : {"team.qzt.tmp-k1ll3d", "team.qzt.tmp-0ld000", "other.qzt.tmp-k1ll3d",
                             "team.qzt.tmp-toolong", "team.qzt.tmp-held00"})
        put(d / name, "partial");
    // A save in progress holds its temporary file: that one is not stale.
    int held = ::open((d / "team.qzt.tmp-held00").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // An exclusive flock marks the file as held by a save in progress.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_TRUE(plat::write_file_atomic(d / "team.qzt", "new", 3));
    ::close(held);
    EXPECT_EQ(names_in(d), (std::set<std::string>{"team.qzt", "other.qzt.tmp-k1ll3d", "team.qzt.tmp-toolong",
                                                  "team.qzt.tmp-held00"}));
}

// Parent and child each save their own content 100 times at once. The child's exit status is its
// failure count, 0 when every save succeeded. Afterwards the file is one whole version, never a
// mix, and no temporary remains.
TEST(Files, TwoProgramsSavingOneFileBothSucceed) {
    temp_dir d;
    const std::string path = d / "tovu_vevudu.ini";
    const std::string mine(3000, 'p'), theirs(5000, 'c');
    auto save_many = [&](const std::string& bytes) {
        int failures = 0;
        for (int i = 0; i < 100; ++i) failures += !plat::write_file_atomic(path, bytes.data(), bytes.size());
        return failures;
    };
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit skips the atexit handlers and buffered output the child inherited from the parent.
    if (child == 0) ::_exit(save_many(theirs));
    EXPECT_EQ(save_many(mine), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string last = get(path);
    EXPECT_TRUE(last == mine || last == theirs);
    EXPECT_EQ(names_in(d), std::set<std::string>{"tovu_vevudu.ini"});
}

// After the pokes the bytes are EF BE FE FF 01 02 03 04. The big-endian int at 4 overwrote the
// upper half of -2, while bytes 0 and 1 still read as 0xBEEF. holds(5, 4) would need byte 8 of an
// 8-byte bank.
TEST(Files, BankAccessIsLittleEndianAndBoundsChecked) {
    plat::bank b(8);
    b.poke_short(0, 0xBEEF);
    b.poke_int(2, -2);
    b.poke_int_be(4, 0x01020304);
    EXPECT_EQ(b.peek_byte(0), 0xEF);
    EXPECT_EQ(b.peek_short(0), 0xBEEF);
    EXPECT_EQ(b.peek_int_be(4), 0x01020304u);
    EXPECT_TRUE(b.holds(4, 4));
    EXPECT_FALSE(b.holds(5, 4));
    EXPECT_FALSE(b.holds(-1, 1));
    EXPECT_EXIT(b.peek_byte(8), ::testing::ExitedWithCode(255), "Bank access out of range");
    EXPECT_EXIT(b.poke_int(6, 0), ::testing::ExitedWithCode(255), "Bank access out of range");
}

// over_bank(nullptr) gives an empty stream that grows as it is written. Copying 10000 bytes in
// 4096-byte chunks takes 4096, 4096 and a final 1808.
TEST(Files, BankStreamGrowsAndCopies) {
    auto src = plat::stream::over_bank(std::make_shared<plat::bank>(std::vector<uint8_t>(10000, 7)));
    auto dst = plat::stream::over_bank(nullptr);
    plat::copy_stream(*src, *dst, 4096);
    EXPECT_EQ(dst->size(), 10000u);
    EXPECT_EQ(dst->buffer()->peek_byte(9999), 7);
}

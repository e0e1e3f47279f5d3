// Streams, banks, folders and safe writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

struct temp_dir {
    fs::path path;
    temp_dir() {
        path = fs::temp_directory_path() / ("tovu_files_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~temp_dir() { fs::remove_all(path); }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string get(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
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

TEST(Files, ReadingPastTheEndIsFatal) {
    auto b = std::make_shared<plat::bank>(std::vector<uint8_t>{1, 2, 3});
    auto s = plat::stream::over_bank(b);
    EXPECT_EXIT(s->read_int(), ::testing::ExitedWithCode(255), "Error reading from stream");
}

TEST(Files, Utf8LineDecodesToSixteenBitUnits) {
    auto b = std::make_shared<plat::bank>();
    auto s = plat::stream::over_bank(b);
    s->write_bytes("A\xC3\xA9\xE2\x82\xAC\r\nZ", 10);
    s->seek(0);
    EXPECT_EQ(s->read_utf8_line(), u"A\u00E9\u20AC");
    EXPECT_EQ(s->read_utf8_line(), u"Z");
}

TEST(Files, WriteStreamWritesCrLfOnCloseAndReportsFailure) {
    temp_dir d;
    auto s = plat::write_stream(d / "out.txt");
    s->write_line("hello");
    s->write_short(0x4142);
    s->write_int(-1);
    EXPECT_EQ(plat::file_type(d / "out.txt"), plat::FILE_NONE);  // nothing written before close
    EXPECT_TRUE(s->close());
    EXPECT_EQ(get(d / "out.txt"), std::string("hello\r\n\x42\x41\xFF\xFF\xFF\xFF", 13));
    EXPECT_FALSE(fs::exists(d / "out.txt.tmp"));

    auto bad = plat::write_stream(d / "no_such_folder/out.txt");
    bad->write_line("x");
    EXPECT_FALSE(bad->close());
}

TEST(Files, FailedSaveLeavesTheOldFileWhole) {
    temp_dir d;
    put(d / "team.qzt", "old contents");
    // A folder squatting on the temporary name makes the write fail before the rename.
    fs::create_directories(d / "team.qzt.tmp");
    EXPECT_FALSE(plat::write_file_atomic(d / "team.qzt", "new", 3));
    EXPECT_EQ(get(d / "team.qzt"), "old contents");
    fs::remove_all(d / "team.qzt.tmp");
    EXPECT_TRUE(plat::write_file_atomic(d / "team.qzt", "new", 3));
    EXPECT_EQ(get(d / "team.qzt"), "new");
}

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

TEST(Files, BankStreamGrowsAndCopies) {
    auto src = plat::stream::over_bank(std::make_shared<plat::bank>(std::vector<uint8_t>(10000, 7)));
    auto dst = plat::stream::over_bank(nullptr);
    plat::copy_stream(*src, *dst, 4096);
    EXPECT_EQ(dst->size(), 10000u);
    EXPECT_EQ(dst->buffer()->peek_byte(9999), 7);
}

// Glyph width tables, text measuring and wrapping, typed-name characters, CRC-32 and banks.
#include "core/lib_main.h"

#include "core_test_util.h"

namespace {

// Base setup runs before the width tables are saved and zeroed, and base teardown runs after they
// are restored, so every test starts from advance 0 for all codes and leaves the global tables as
// it found them.
class FontTables : public core_test::in_temp_dir {
protected:
    void SetUp() override {
        in_temp_dir::SetUp();
        saved10 = ucode_10;
        saved14 = ucode_14;
        ucode_10.fill(0);
        ucode_14.fill(0);
    }
    void TearDown() override {
        ucode_10 = saved10;
        ucode_14 = saved14;
        in_temp_dir::TearDown();
    }
    // Both tables hold 1536 entries, but the tests below expect loading to fill only codes 0 to
    // 1023.
    std::array<int32_t, 1536> saved10{}, saved14{};
};

// Index k is width k, so any value taken mod 24 picks a character from this string.
const char digits[] = "0123456789ABCDEFGHIJKLMN";  // width characters for 0 to 23

// 16 lines of 64 width characters in 8 blocks separated by a blank; code c gets c mod 24.
std::string table_text(const std::string& line_end) {
    std::string s;
    // Row r, block b, position k holds code 64r + 8b + k; row 1, block 2, position 3 is code 83
    // and gets digits[83 % 24], the character B.
    for (int r = 0; r < 16; ++r) {
        for (int b = 0; b < 8; ++b) {
            for (int k = 0; k < 8; ++k) s += digits[(64 * r + 8 * b + k) % 24];
            if (b < 7) s += ' ';
        }
        s += line_end;
    }
    return s;
}

}  // namespace

TEST_F(FontTables, WidthTableReadsTheSameWithAnyLineEnd) {
    put("images/ucode_10.txt", table_text("\n"));
    put("images/ucode_14.txt", table_text("\r\n"));
    load_ucode_table(10);
    load_ucode_table(14);
    // Both line ends must give the same widths: the size 10 table was written with LF, the size 14
    // table with CRLF.
    for (int c = 0; c < 1024; ++c) {
        ASSERT_EQ(ucode_10[c], c % 24) << c;
        ASSERT_EQ(ucode_14[c], c % 24) << c;
    }
    // Code 1024 lies beyond the 16 by 64 table and keeps the 0 from SetUp.
    EXPECT_EQ(ucode_10[1024], 0);

    // 128 lines of one block each, ended by LF, are read the same.
    std::string blocks;
    // Eight width characters per line, each line ended by LF, with no blanks between blocks.
    for (int c = 0; c < 1024; ++c) {
        blocks += digits[c % 24];
        if (c % 8 == 7) blocks += '\n';
    }
    put("images/ucode_10.txt", blocks);
    ucode_10.fill(0);
    load_ucode_table(10);
    for (int c = 0; c < 1024; ++c) ASSERT_EQ(ucode_10[c], c % 24) << c;
}

TEST_F(FontTables, WidthCharactersAndShortTables) {
    // Row 0, block 0: 9 A N O a blank ; and ~; the rest of the table is cut after block 0 of row 15.
    std::string t = table_text("\n");
    // Characters outside the 24 width characters read as 30, as the expected widths show, and so
    // does the blank placed inside a block.
    t.replace(0, 8, "9ANOa ;~");
    // Each row is 64 width characters, 7 blanks and an LF, so 72 characters; the last row starts
    // 72 characters before the end.
    const size_t row15 = t.size() - 72;  // 64 characters, 7 blanks and LF
    put("images/ucode_14.txt", t.substr(0, row15 + 8));
    load_ucode_table(14);
    const int32_t want[8] = {9, 10, 23, 30, 30, 30, 30, 30};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(ucode_14[k], want[k]) << k;
    // Code 960 is 64 times 15, the first code of row 15.
    EXPECT_EQ(ucode_14[960], 960 % 24);  // the last row's first block is read
    EXPECT_EQ(ucode_14[968], 0);         // the rest of that row keeps advance 0

    // The file ends after row 14's last block, without that row's LF, and loading is expected to
    // stop the program.
    put("images/ucode_10.txt", t.substr(0, row15 - 1));
    EXPECT_EXIT(load_ucode_table(10), ::testing::ExitedWithCode(255), "Error reading from stream");
    put("images/ucode_10.txt", t.substr(0, row15 + 5));  // ends inside a block
    EXPECT_EXIT(load_ucode_table(10), ::testing::ExitedWithCode(255), "Error reading from stream");
    std::filesystem::remove("images/ucode_10.txt");
    EXPECT_EXIT(load_ucode_table(10), ::testing::ExitedWithCode(255), "File not found: ucode_10.txt!");

    // EXPECT_EXIT runs each load in a child process, so ucode_10 is still all 0 here, while
    // ucode_14 keeps the widths loaded above; size 12 fills neither table.
    put("images/ucode_12.txt", table_text("\n"));
    load_ucode_table(12);  // read, nothing stored
    EXPECT_EQ(ucode_10[1], 0);
    EXPECT_EQ(ucode_14[1], 10);
}

TEST_F(FontTables, WidthMeasuresTheFirstLine) {
    ucode_10[u'A'] = 7;
    ucode_10[u'B'] = 5;
    ucode_10[13] = 3;
    ucode_10[10] = 4;
    ucode_14[u'A'] = 11;
    EXPECT_EQ(ucode_width(u"", 10), 0);
    EXPECT_EQ(ucode_width(u"AB", 10), 12);
    EXPECT_EQ(ucode_width(u"AB\r\nAAAA", 10), 12);
    // 7 + 4 + 5 + 3 + 7 = 26: only the CR LF pair ends the measured line.
    EXPECT_EQ(ucode_width(u"A\nB\rA", 10), 7 + 4 + 5 + 3 + 7);  // lone LF and CR have advances
    EXPECT_EQ(ucode_width(u"AA", 14), 22);
    EXPECT_EQ(ucode_width(u"AA", 12), 0);
    // Codes 1024 and above add 0 to the width.
    EXPECT_EQ(ucode_width(std::u16string(u"A") + char16_t(1024) + char16_t(1535) + char16_t(60000), 10), 7);
    EXPECT_EQ(ucode_height(10), 16);
    // Sizes other than 10 and 14 give height 0, as they give width 0.
    EXPECT_EQ(ucode_height(14), 26);
    EXPECT_EQ(ucode_height(0), 0);
}

// In these cases a line is cut after the first comma at which its length reaches the limit: at 17,
// "SMITH 12, 34, 56," is exactly 17 characters; at 20 the cut waits for the comma at 21. The limit
// counts from the start of each line, and the next line keeps the blank.
TEST(TextHelpers, LimitStringWrapsCommaLists) {
    const std::pair<std::u16string, int32_t> in[] = {
        {u"SMITH 12, 34, 56, 78, 90", 20},
        {u"SMITH 12, 34, 56, 78, 90", 17},
        {u"JONES 5\r\nSMITH 12, 34, 56, 78, 90", 17},
        {u"A, B", 10},
        {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0", 10},
        {u"", 5},
    };
    const std::u16string out[] = {
        u"SMITH 12, 34, 56, 78,\r\n 90",
        u"SMITH 12, 34, 56,\r\n 78, 90",
        u"JONES 5\r\nSMITH 12, 34, 56,\r\n 78, 90",
        u"A, B",
        u"\r\n\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ0",
        u"",
    };
    const int32_t rows[] = {2, 2, 3, 1, 3, 1};
    for (size_t i = 0; i < std::size(in); ++i) {
        const std::u16string got = limit_string(in[i].first, in[i].second);
        EXPECT_EQ(got, out[i]) << i;
        EXPECT_EQ(rows_counter(got), rows[i]) << i;
    }
}

TEST(TextHelpers, RowsAndInsertion) {
    EXPECT_EQ(rows_counter(u""), 1);
    EXPECT_EQ(rows_counter(u"A\r\nB\nC"), 3);
    // A lone CR starts no row, but a lone LF does.
    EXPECT_EQ(rows_counter(u"A\r\n"), 1);  // a final line break adds no row
    EXPECT_EQ(rows_counter(u"A\rB"), 1);
    EXPECT_EQ(insert_string(u"XY", u"ABC", 0), u"XYABC");
    EXPECT_EQ(insert_string(u"XY", u"ABC", 2), u"ABXYC");
    EXPECT_EQ(insert_string(u"XY", u"ABC", 3), u"ABCXY");
    // A position past the end appends.
    EXPECT_EQ(insert_string(u"XY", u"ABC", 9), u"ABCXY");
}

TEST(TextHelpers, TypedNameCharacters) {
    for (int32_t c : {32, 39, 45, 46, 48, 57, 65, 90, 97, 122, 192, 215, 233, 255}) EXPECT_EQ(is_char(c), 1) << c;
    for (int32_t c : {0, 33, 47, 58, 64, 91, 95, 96, 123, 191, 256, 8364}) EXPECT_EQ(is_char(c), 0) << c;
    // Codes 224 to 255 move down by 32, 181 becomes 924, and all other codes are returned as they
    // are.
    const std::pair<int32_t, char16_t> up[] = {{233, 201}, {247, 215}, {255, 223}, {224, 192}, {97, 65},   {122, 90},
                                               {200, 200}, {181, 924}, {65, 65},   {32, 32},   {300, 300}, {170, 170}};
    for (auto [c, want] : up) EXPECT_EQ(upper_case(c), std::u16string(1, want)) << c;
}

TEST(Crc, StandardCrc32OverABankStretch) {
    crc_init(crc_table);
    EXPECT_EQ(crc_table[1], 0x77073096u);
    EXPECT_EQ(crc_table[255], 0x2D02EF8Du);
    const std::string text = "xx123456789yy";
    plat::bank b(std::vector<uint8_t>(text.begin(), text.end()));
    // 0xCBF43926 is the CRC-32 check value of "123456789"; the arguments are start 2 and length 9,
    // and a length of 0 or below gives 0.
    EXPECT_EQ(crc_bank(b, 2, 9, crc_table), 0xCBF43926u);
    EXPECT_EQ(crc_bank(b, 2, 0, crc_table), 0u);
    EXPECT_EQ(crc_bank(b, 2, -4, crc_table), 0u);

    // A PNG end chunk: length, type, no data, CRC over the type stored after it.
    plat::bank iend(std::vector<uint8_t>{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});
    // The CRC covers only the 4 type bytes at offset 4 and must equal the big-endian word stored
    // at offset 8.
    EXPECT_EQ(crc_bank(iend, 4, 0 + 4, crc_table), iend.peek_int_be(8));
}

TEST(Banks, SignedShortsAndSixteenBitStrings) {
    EXPECT_EQ(short2c2(0), 0);
    EXPECT_EQ(short2c2(32767), 32767);
    EXPECT_EQ(short2c2(32768), -32768);
    EXPECT_EQ(short2c2(65535), -1);

    plat::bank b(12);
    for (int i = 0; i < 12; ++i) b.poke_byte(i, 0xEE);
    // The offset counts 16-bit units: position 3 writes from byte 6, each character low byte
    // first, and the bytes around it stay 0xEE.
    write_bank(b, 3, u"AB");
    const uint8_t want[12] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0x41, 0x00, 0x42, 0x00, 0xEE, 0xEE};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(b.peek_byte(i), want[i]) << i;
    write_bank(b, 5, u"\u20AC");
    EXPECT_EQ(b.peek_short(10), 0x20AC);
}

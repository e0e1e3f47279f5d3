// The shared random generator, number parsing, text conversion and the fatal path.
#include <gtest/gtest.h>

#include "platform/system.h"
#include "platform/text.h"

// The same seed repeats the same sequence, and both bounds are reachable; with the bounds
// reversed, as in (9, 2), the result still falls between them.
TEST(System, RandomIsRepeatableForASeedAndStaysInRange) {
    plat::rnd_seed(1);
    std::vector<int> a;
    for (int i = 0; i < 100; ++i) a.push_back(plat::rnd_int(-3, 3));
    plat::rnd_seed(1);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(plat::rnd_int(-3, 3), a[i]);
    bool seen_lo = false, seen_hi = false;
    for (int v : a) {
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
        seen_lo |= v == -3;
        seen_hi |= v == 3;
    }
    EXPECT_TRUE(seen_lo && seen_hi);  // both ends are included
    EXPECT_EQ(plat::rnd_int(5, 5), 5);
    int r = plat::rnd_int(9, 2);
    EXPECT_TRUE(r >= 2 && r <= 9);
}

// Leading blanks are skipped, then an optional sign; $ starts hexadecimal and % binary, and
// parsing stops at the first character that is not a digit; for example "%102" reads "10" as 2;
// values wrap to 32 bits, so 4294967297 (2^32+1) gives 1 and 2147483648 gives INT32_MIN.
TEST(System, StrToIntFollowsTheFileRules) {
    struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"42", 42},       {"  -17xyz", -17}, {"+8", 8},          {"$ff", 255},         {"%101", 5},
        {"abc", 0},       {"", 0},           {"12 34", 12},      {"4294967297", 1},    {"-", 0},
        {"\t7", 7},       {"$", 0},          {"%102", 2},        {"2147483648", INT32_MIN},
    };
    for (auto& c : cases) {
        EXPECT_EQ(plat::str_to_int(std::string_view(c.text)), c.value) << c.text;
        // The UTF-16 overload must parse exactly like the byte version.
        EXPECT_EQ(plat::str_to_int(plat::latin1_to_u16(c.text)), c.value) << c.text;
    }
}

TEST(System, DegreeTrigonometry) {
    EXPECT_NEAR(plat::sin_deg(90), 1.0, 1e-12);
    EXPECT_NEAR(plat::cos_deg(180), -1.0, 1e-12);
    EXPECT_NEAR(plat::atan2_deg(1, 1), 45.0, 1e-12);
    EXPECT_NEAR(plat::atan2_deg(0, -1), 180.0, 1e-12);
}

TEST(System, TextConversions) {
    EXPECT_EQ(plat::latin1_to_u16("\xC9T\xC9"), u"\u00C9T\u00C9");
    // A character above 0xFF has no Latin-1 byte and becomes '?'.
    EXPECT_EQ(plat::u16_to_latin1(u"A\u00E9\u20AC"), "A\xE9?");
    EXPECT_EQ(plat::utf8_to_u16("a\xF0\x9F\x98\x80z"), u"az");  // 4-byte sequences are dropped
    // A NUL byte ends the UTF-8 conversion, even inside the view.
    EXPECT_EQ(plat::utf8_to_u16(std::string_view("ab\0cd", 5)), u"ab");
    EXPECT_EQ(plat::u16_to_utf8(u"\u00E9\u20AC"), "\xC3\xA9\xE2\x82\xAC");
}

TEST(System, FatalWritesTheMessageAndExits255) {
    // fatal writes its message and exits the process with code 255.
    EXPECT_EXIT(plat::fatal("Cannot load from: x"), ::testing::ExitedWithCode(255), "Cannot load from: x");
}

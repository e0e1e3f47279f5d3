// Rounding, distances, range steps, list and string helpers.
#include "core/lib_misc.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <list>
#include <random>
#include <string>
#include <vector>

TEST(LibMisc, F2IntRoundsHalvesAwayFromZero) {
    const std::pair<float, int32_t> cases[] = {
        {2.5f, 3}, {-2.5f, -3}, {1.5f, 2},        {-1.5f, -2},  {0.5f, 1},   {-0.5f, -1},
        {0.0f, 0}, {-0.4f, 0},  {0.49999997f, 0}, {2.4999f, 2}, {-7.6f, -8}, {1e6f, 1000000},
    };
    // 0.49999997f is the float just below 0.5 and must give 0; adding 0.5f to it in float
    // arithmetic rounds to 1.
    for (auto [x, want] : cases) EXPECT_EQ(F2Int(x), want) << x;
    EXPECT_EQ(F2Int(1e20f), INT32_MAX);  // held at the end of the range, never undefined
    // The low end is held at minus INT32_MAX, not at INT32_MIN.
    EXPECT_EQ(F2Int(-1e20f), -INT32_MAX);
    EXPECT_EQ(F2Int(std::nanf("")), 0);
}

TEST(LibMisc, SmallRemaindersAreFmodToTheBit) {
    // The match wraps directions and animation phases with these divisors; any rounding apart
    // from fmod's would change how a match goes.
    std::mt19937_64 gen(7);
    for (double m : {360.0, 4.0, 3.0, 1.0, 206.0, 184.0}) {
        const double inf = std::numeric_limits<double>::infinity();
        std::vector<double> xs = {0.0, -0.0, m / 3, -m / 7, 5 * m, 1e-300, 1e300, -1e300, inf, -inf};
        // Each multiple of m from 1 to 4, on both signs, is tried with its two nearest doubles.
        for (double edge : {m, 2 * m, 3 * m, 4 * m})
            for (double e : {edge, -edge})
                for (double x : {e, std::nextafter(e, 0.0), std::nextafter(e, 2 * e)}) xs.push_back(x);
        std::uniform_real_distribution<double> wide(-5 * m, 5 * m), fine(-1e-6, 1e-6);
        for (int k = 0; k < 20000; ++k) xs.push_back(wide(gen));
        for (int k = 0; k < 2000; ++k) xs.push_back(std::round(wide(gen)) + fine(gen));  // near whole numbers
        // Comparing bits, not values, also demands the same sign of zero and the same NaN that
        // fmod gives for an infinite x.
        for (double x : xs)
            EXPECT_EQ(std::bit_cast<uint64_t>(fmod_small(x, m)), std::bit_cast<uint64_t>(std::fmod(x, m)))
                << x << " mod " << m;
        EXPECT_TRUE(std::isnan(fmod_small(std::nan(""), m)));
    }
}

TEST(LibMisc, Distances) {
    EXPECT_FLOAT_EQ(hypo(3, 4), 5);
    EXPECT_FLOAT_EQ(dist(1, 1, 4, 5), 5);
    EXPECT_FLOAT_EQ(dist(-7.5f, 2, -7.5f, 2), 0);
}

TEST(LibMisc, RangeTestsAndSteps) {
    struct {
        int32_t v, a, b, want;
    } in[] = {{5, 10, 0, 1}, {10, 10, 0, 1}, {11, 0, 10, 0}, {3, 3, 3, 1}, {-1, 0, 10, 0}, {0, 10, 0, 1}};
    for (auto c : in) EXPECT_EQ(is_in(c.v, c.a, c.b), c.want) << c.v << " " << c.a << " " << c.b;

    struct {
        int32_t v, lo, hi, step, want;
    } rot[] = {{5, 0, 5, 1, 0},  {0, 0, 5, -1, 5}, {1, 1, 99, -1, 99}, {99, 1, 99, 1, 1}, {0, 0, 2, 7, 1},
               {0, 0, 2, -3, 0}, {5, -2, 2, 1, 1}, {-2, -2, 2, -1, 2}, {3, 0, 7, 0, 3},   {4, 4, 4, 1, 4}};
    for (auto c : rot) EXPECT_EQ(rotate(c.v, c.lo, c.hi, c.step), c.want) << c.v << " " << c.lo << " " << c.hi;

    EXPECT_EQ(slide(9, 0, 10, 5), 10);
    EXPECT_EQ(slide(0, 0, 10, -1), 0);
    // 5 is first raised to lo, 8, then lowered to hi, 3.
    EXPECT_EQ(slide(5, 8, 3, 0), 3);  // hi is applied last
    EXPECT_EQ(slide(40, 0, 100, 10), 50);
}

TEST(LibMisc, ListHelpers) {
    std::list<std::u16string> abc = {u"A", u"B", u"C"};
    EXPECT_EQ(*list_nth(abc, 0), u"A");
    EXPECT_EQ(*list_nth(abc, 2), u"C");
    swap_elements(abc, 2, 2);
    EXPECT_EQ(abc, (std::list<std::u16string>{u"A", u"B", u"C"}));
    swap_elements(abc, 0, 2);
    EXPECT_EQ(abc, (std::list<std::u16string>{u"C", u"B", u"A"}));
    // Indexes are counted from 0, and one outside the list on either side stops the program.
    EXPECT_EXIT(list_nth(abc, 3), ::testing::ExitedWithCode(255), "element not found!");
    EXPECT_EXIT(list_nth(abc, -1), ::testing::ExitedWithCode(255), "element not found!");
}

TEST(LibMisc, ShuffleDrawsTwoNumbersPerElement) {
    // The generator after a shuffle of c values is where it is after 2c draws of 0 .. c-1.
    for (int c : {0, 1, 3}) {
        std::vector<int> v(c);
        for (int i = 0; i < c; ++i) v[i] = i;
        plat::rnd_seed(7);
        shuffle_list(v);
        const int32_t after_shuffle = plat::rnd_int(0, 1000000);
        plat::rnd_seed(7);
        // The shuffle is replayed as c swaps of two drawn indexes; with c = 0 nothing is drawn.
        std::vector<int> expect = v;
        for (int i = 0; i < c; ++i) expect[i] = i;
        for (int k = 0; k < c; ++k) {
            int i = plat::rnd_int(0, c - 1);
            int j = plat::rnd_int(0, c - 1);
            std::swap(expect[i], expect[j]);
        }
        EXPECT_EQ(plat::rnd_int(0, 1000000), after_shuffle) << c;
        EXPECT_EQ(v, expect) << c;
    }
}

TEST(LibMisc, StringCutting) {
    EXPECT_EQ(first_word(u"RB // code for: RIGHT BACK"), u"RB");
    EXPECT_EQ(first_word(u"WHOLE"), u"WHOLE");
    // The result stops at the first blank, so a leading blank gives an empty word.
    EXPECT_EQ(first_word(u" LEADING"), u"");
    EXPECT_EQ(first_word(u""), u"");
    EXPECT_EQ(first_word(u"TAB\tONLY"), u"TAB\tONLY");  // only the blank counts

    // The result, suffix included, is at most n characters: 2 kept plus 3 makes 5; with n = 28, 25
    // are kept.
    EXPECT_EQ(truncate(u"ABCDEFGHIJ", 5, u"..."), u"AB...");
    EXPECT_EQ(truncate(u"ABCDE", 5, u"..."), u"ABCDE");
    // When n is shorter than the suffix, only the suffix is returned.
    EXPECT_EQ(truncate(u"ABC", 2, u"..."), u"...");
    EXPECT_EQ(truncate(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 28, u"..."), u"ABCDEFGHIJKLMNOPQRSTUVWXY...");
}

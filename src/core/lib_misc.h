// Small helpers used all over the game: rounding, distances, range steps for option buttons,
// list utilities and string cutting.
#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "platform/system.h"

// The nearest integer, halves rounded away from zero (2.5 gives 3, -2.5 gives -3). Inline: the
// match rounds positions and directions with it tens of millions of times a match.
inline int32_t F2Int(float x) {
    const int32_t s = x > 0 ? 1 : (x < 0 ? -1 : 0);
    // In double precision: a float sum would turn 0.49999997 + 0.5 into 1.
    const double m = std::fabs(static_cast<double>(x)) + 0.5;
    // Out of the int range (or not a number) the result is held at the range's end rather than
    // left undefined.
    if (!(m < 2147483648.0)) return s == 0 ? 0 : s * INT32_MAX;
    return s * static_cast<int32_t>(m);
}
// The square root of a * a + b * b.
inline float hypo(float a, float b) {
    const double da = a, db = b;
    return static_cast<float>(std::sqrt(da * da + db * db));
}
// The distance between (x1, y1) and (x2, y2).
inline float dist(float x1, float y1, float x2, float y2) { return hypo(x2 - x1, y2 - y1); }
// std::fmod(x, m) for m > 0, to the same bit: a dividend under 4 m either way is reduced by one
// or two subtractions of m or 2 m, which are exact there, so the result is exactly the remainder
// fmod gives (also its sign, and -0 for a negative multiple); others, infinities and NaN go to
// fmod itself. For the angles and animation phases the match wraps every tick.
inline double fmod_small(double x, double m) {
    double r = std::fabs(x);
    if (!(r < 4.0 * m)) return std::fmod(x, m);
    if (r >= 2.0 * m) r -= 2.0 * m;
    if (r >= m) r -= m;
    return std::copysign(r, x);
}
// 1 when v lies between a and b inclusive, whichever is the smaller.
int32_t is_in(int32_t v, int32_t a, int32_t b);
// v moved by step inside lo .. hi, wrapping around at both ends (option buttons that cycle).
int32_t rotate(int32_t v, int32_t lo, int32_t hi, int32_t step);
// v moved by step and clamped to lo .. hi; hi wins when lo > hi.
int32_t slide(int32_t v, int32_t lo, int32_t hi, int32_t step);
// The units of s before its first blank (s whole when it has none).
std::u16string first_word(const std::u16string& s);
// s cut to n units ending in tail when it is longer than n; tail alone when n <= length of tail.
std::u16string truncate(const std::u16string& s, int32_t n, const std::u16string& tail);

// The element at position n of a list (any sequence with begin() and size()), counted from 0.
// A position outside the list stops the program.
template <class List>
auto list_nth(List& list, int32_t n) {
    const auto count = static_cast<int64_t>(list.size());
    if (n < 0 || n >= count) plat::fatal("element not found!");
    return std::next(list.begin(), n);
}

// Exchanges the values at positions i and j; the elements stay in place.
template <class List>
void swap_elements(List& list, int32_t i, int32_t j) {
    auto a = list_nth(list, i);
    auto b = list_nth(list, j);
    if (a != b) std::swap(*a, *b);
}

// Reorders the list by count random exchanges, drawing i then j from the shared generator each
// time (2 x count draws); not a uniform permutation, but repeatable for a seed.
template <class List>
void shuffle_list(List& list) {
    const auto c = static_cast<int32_t>(list.size());
    for (int32_t k = 0; k < c; ++k) {
        int32_t i = plat::rnd_int(0, c - 1);
        int32_t j = plat::rnd_int(0, c - 1);
        swap_elements(list, i, j);
    }
}

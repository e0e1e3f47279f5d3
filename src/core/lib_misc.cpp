// Numeric and string helpers.
#include "core/lib_misc.h"

#include <algorithm>
#include <cmath>

int32_t F2Int(float x) {
    const int32_t s = x > 0 ? 1 : (x < 0 ? -1 : 0);
    // In double precision: a float sum would turn 0.49999997 + 0.5 into 1.
    const double m = std::fabs(static_cast<double>(x)) + 0.5;
    // Out of the int range (or not a number) the result is held at the range's end rather than
    // left undefined.
    if (!(m < 2147483648.0)) return s == 0 ? 0 : s * INT32_MAX;
    return s * static_cast<int32_t>(m);
}

float hypo(float a, float b) {
    const double da = a, db = b;
    return static_cast<float>(std::sqrt(da * da + db * db));
}

float dist(float x1, float y1, float x2, float y2) { return hypo(x2 - x1, y2 - y1); }

int32_t is_in(int32_t v, int32_t a, int32_t b) {
    if (a < b) return a <= v && v <= b ? 1 : 0;
    return b <= v && v <= a ? 1 : 0;
}

int32_t rotate(int32_t v, int32_t lo, int32_t hi, int32_t step) {
    // In 64 bits so that no range or step of the callers can overflow; the remainder keeps the
    // sign of d, as the callers' steps (-1, 0, +1) never make d negative.
    const int64_t n = static_cast<int64_t>(hi) - lo + 1;
    if (n <= 0) return v;
    const int64_t d = static_cast<int64_t>(v) - lo + n + step;
    return static_cast<int32_t>(lo + d % n);
}

int32_t slide(int32_t v, int32_t lo, int32_t hi, int32_t step) {
    const int64_t moved = static_cast<int64_t>(v) + step;
    return static_cast<int32_t>(std::min<int64_t>(hi, std::max<int64_t>(lo, moved)));
}

std::u16string first_word(const std::u16string& s) {
    const auto blank = s.find(u' ');
    return blank == std::u16string::npos ? s : s.substr(0, blank);
}

std::u16string truncate(const std::u16string& s, int32_t n, const std::u16string& tail) {
    if (static_cast<int64_t>(s.size()) <= n) return s;
    const int64_t keep = static_cast<int64_t>(n) - static_cast<int64_t>(tail.size());
    if (keep <= 0) return tail;
    return s.substr(0, static_cast<size_t>(keep)) + tail;
}

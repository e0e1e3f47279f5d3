// Numeric and string helpers.
#include "core/lib_misc.h"

#include <algorithm>
#include <cmath>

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

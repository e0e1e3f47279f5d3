// Fatal path, output, the shared random generator, degree maths, number parsing and the heap.
#include "platform/system.h"

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/memory.h"

namespace plat {

namespace {
void (*fatal_hook)(const std::string&) = nullptr;
}

void set_fatal_hook(void (*hook)(const std::string& msg)) { fatal_hook = hook; }

void fatal(const std::string& msg, int status) {
    // The hook runs before anything is written, so a hook that throws leaves no message on
    // standard error and the process goes on.
    if (fatal_hook) fatal_hook(msg);
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", msg.c_str());
    std::fflush(stderr);
    // _exit runs no static destructors or atexit handlers and flushes no stdio buffers, which is
    // why both streams are flushed by hand above, stdout first so its lines come before the
    // message.
    _exit(status);
}

void print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void print_error(const std::string& line) {
    // Flushing stdout first keeps the lines already printed ahead of this one when both streams go
    // to the same terminal or file.
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

// xorshift64* seeded through splitmix64: small, fast and the same on every machine.
namespace {
uint64_t rnd_state = 0x9E3779B97F4A7C15ull;

uint64_t rnd_next() {
    rnd_state ^= rnd_state >> 12;
    rnd_state ^= rnd_state << 25;
    rnd_state ^= rnd_state >> 27;
    return rnd_state * 2685821657736338717ull;
}
}  // namespace

void rnd_seed(int32_t seed) {
    uint64_t z = static_cast<uint64_t>(static_cast<uint32_t>(seed)) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // A zero state would make every shift-and-xor step yield zero forever, so it is replaced by 1.
    rnd_state = z ? z : 1;
}

int32_t rnd_int(int32_t lo, int32_t hi) {
    if (lo > hi) std::swap(lo, hi);
    // Worked in 64 bits so the widest range, INT32_MIN to INT32_MAX, gives a span of 2^32 without
    // overflow; for lo 3 and hi 5 the span is 3 and the result is 3 + r % 3.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int32_t>(lo + static_cast<int64_t>(rnd_next() % span));
}

float rnd_float(float lo, float hi) {
    // The top 53 bits of the draw, scaled to a fraction u in [0, 1).
    double u = static_cast<double>(rnd_next() >> 11) * (1.0 / 9007199254740992.0);
    return static_cast<float>(lo + (hi - lo) * u);
}

double sin_deg(double deg) { return std::sin(deg * std::numbers::pi / 180.0); }
double cos_deg(double deg) { return std::cos(deg * std::numbers::pi / 180.0); }
double atan2_deg(double y, double x) { return std::atan2(y, x) * 180.0 / std::numbers::pi; }

namespace {
template <typename S>
int32_t parse_int(const S& s) {
    size_t i = 0, n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) ++i;
    bool neg = false;
    if (i < n && (s[i] == '-' || s[i] == '+')) {
        neg = s[i] == '-';
        ++i;
    }
    uint32_t base = 10;
    if (i < n && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i < n && s[i] == '%') {
        base = 2;
        ++i;
    }
    uint32_t v = 0;
    for (; i < n; ++i) {
        uint32_t c = static_cast<uint32_t>(s[i]);
        uint32_t d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            break;
        // Letters a to f pass the tests above whatever the base, so this ends the number: "12a"
        // reads 12, "%102" reads 2 and "$1F" reads 31.
        if (d >= base) break;
        v = v * base + d;  // unsigned, so it wraps at 32 bits
    }
    // Negating in unsigned arithmetic wraps instead of overflowing, so "-2147483648" gives
    // INT32_MIN.
    return static_cast<int32_t>(neg ? 0u - v : v);
}
}  // namespace

int32_t str_to_int(std::string_view s) { return parse_int(s); }
int32_t str_to_int(std::u16string_view s) { return parse_int(s); }

// glibc's uordblks is the byte total of the blocks in use.
int64_t mem_allocated() { return static_cast<int64_t>(mallinfo2().uordblks); }

void give_back_free_memory() { malloc_trim(0); }

}  // namespace plat

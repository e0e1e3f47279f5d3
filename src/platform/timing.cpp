// The millisecond clock, the sleep and the tick source, on real time (the game) or on virtual
// time (headless: nothing sleeps, waits move the clock).
#include "platform/timing.h"

#include <time.h>

#include <chrono>
#include <thread>

#include "platform/io_internal.h"

namespace plat {

namespace {

bool g_virtual = false;
int64_t g_virtual_ms = 0;

// Milliseconds kept within 0..INT32_MAX, so the game may take their absolute value.
int32_t fold_ms(int64_t ms) { return static_cast<int32_t>(ms & 0x7FFFFFFF); }

class real_timer : public timer {
public:
    explicit real_timer(int hz)
        : period_(std::chrono::nanoseconds(1000000000LL / hz)), start_(std::chrono::steady_clock::now()) {}

    int wait() override {
        int64_t now = ticks_now();
        if (now <= last_) {
            // Sleep to the next tick only; ticks missed earlier are not made up.
            std::this_thread::sleep_until(start_ + period_ * (last_ + 1));
            now = ticks_now();
            if (now <= last_) now = last_ + 1;
        }
        int passed = static_cast<int>(now - last_);
        last_ = now;
        return passed;
    }

private:
    int64_t ticks_now() const { return (std::chrono::steady_clock::now() - start_) / period_; }

    std::chrono::nanoseconds period_;
    std::chrono::steady_clock::time_point start_;
    int64_t last_ = 0;
};

// Ticks fall at start + ceil(k * 1000 / hz) virtual milliseconds.
class virtual_timer : public timer {
public:
    explicit virtual_timer(int hz) : hz_(hz), start_(g_virtual_ms) {}

    int wait() override {
        int64_t now = ticks_now();
        if (now <= last_) {
            // Jump the clock to the next tick.
            int64_t next = last_ + 1;
            int64_t at = start_ + (next * 1000 + hz_ - 1) / hz_;
            if (at > g_virtual_ms) g_virtual_ms = at;
            now = ticks_now();
        }
        int passed = static_cast<int>(now - last_);
        last_ = now;
        return passed;
    }

private:
    int64_t ticks_now() const { return (g_virtual_ms - start_) * hz_ / 1000; }

    int64_t hz_;
    int64_t start_;
    int64_t last_ = 0;
};

}  // namespace

namespace detail {

void use_real_time() { g_virtual = false; }

void use_virtual_time(int64_t start_ms) {
    g_virtual = true;
    g_virtual_ms = start_ms;
}

int64_t virtual_now_ms() { return g_virtual_ms; }

void advance_virtual_ms(int64_t ms) {
    if (ms > 0) g_virtual_ms += ms;
}

}  // namespace detail

int32_t millisecs() {
    if (g_virtual) return fold_ms(g_virtual_ms);
    // System uptime rather than time since start, so the random seed taken from it differs
    // from run to run.
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return fold_ms(static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000);
}

void delay(int ms) {
    if (ms <= 0) return;
    if (g_virtual) {
        g_virtual_ms += ms;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::unique_ptr<timer> create_timer(int hz) {
    if (hz < 1) hz = 1;
    if (g_virtual) return std::make_unique<virtual_timer>(hz);
    return std::make_unique<real_timer>(hz);
}

}  // namespace plat

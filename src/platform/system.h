// Process-wide services of the platform layer: the one fatal path, standard output,
// the shared random generator, degree trigonometry and number parsing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Writes msg and a newline to standard error and ends the program with exit status 255 (or
// the status given). Nothing is saved on this path.
[[noreturn]] void fatal(const std::string& msg, int status = 255);
// For a harness that feeds many inputs to the readers in one process: the hook is called with
// the message before fatal ends the program, and may throw to end the current input instead.
// Null, as the game has it, leaves fatal as it is.
void set_fatal_hook(void (*hook)(const std::string& msg));

// One line to standard output (the game's few log lines: "quit", warnings, cup progress).
void print(const std::string& line);
// One line to standard error: a failure the game goes on after (a user's file not saved).
void print_error(const std::string& line);

// The one shared pseudo-random generator. Deterministic for a given seed on every machine.
void rnd_seed(int32_t seed);
// An integer from lo to hi, both included; the bounds may come in either order.
int32_t rnd_int(int32_t lo, int32_t hi);
// A float in [lo, hi).
float rnd_float(float lo, float hi);

// Trigonometry in degrees.
double sin_deg(double deg);
double cos_deg(double deg);
// atan2 in degrees, -180 to 180.
double atan2_deg(double y, double x);

// Text to number as the settings and team files need it: leading white space skipped, an
// optional sign, "$" hexadecimal, "%" binary or decimal digits, stopping at the first invalid
// character; 0 when there are no digits; the value wraps at 32 bits.
int32_t str_to_int(std::string_view s);
int32_t str_to_int(std::u16string_view s);

// Bytes held by the program's heap (the debug read-out).
int64_t mem_allocated();

}  // namespace plat

// A checksum of the running match's state, so that two runs from the same start can be compared
// tick by tick and the first tick at which they part found.
#pragma once

#include <cstdint>

// 64-bit FNV-1a over the state that decides how a match goes on: the ball (flight, spin, zone,
// prediction, owners), every player of both teams (position, movement, target, sprite cell,
// status), each side's controlled and nearest players and its input with the kick state, the
// ring index, the match status and the statistics. Floats count by their bits.
uint64_t match_state_checksum();

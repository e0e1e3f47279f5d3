// The highlight bank: 30 slots of 512 records, one for every sixth tick of the history ring, so a
// highlight holds the last 3072 ticks (6.4 s) of the ball, the 22 players on the pitch and the
// camera. Values are stored little-endian as 16-bit whole pixels and bytes for sprite cells.
#pragma once

#include <cstdint>

inline constexpr int32_t HL_SLOTS = 30;
inline constexpr int32_t HL_RECORDS = 512;
inline constexpr int32_t HL_RECORD_BYTES = 143;
inline constexpr int32_t HL_SLOT_BYTES = HL_RECORDS * HL_RECORD_BYTES;  // 73216
inline constexpr int32_t HL_BANK_BYTES = HL_SLOTS * HL_SLOT_BYTES;      // 2196480

// Stores the ring, from the current tick on in steps of 6 ticks, as the next highlight: slot
// hl_recorded, or hl_recorded mod 30 from the 31st on (the oldest is overwritten); then counts it.
int32_t record_action();
// The bank slot of the n-th highlight still kept (0 the oldest) after `recorded` recordings.
int32_t highlight_slot(int32_t n, int32_t recorded);
// Writes the highlight at byte offset o back into the ring: record r into tick (start + 6 r)
// mod 3072, for the ball (x, y, z, column), players 1..11 of both sides (x, y, column, row; their
// heights stay) and the camera. The ticks in between keep what they held.
void load_highlight(int32_t o, int32_t start);

// The keys that act on the match as a whole: P pauses, Space stores a highlight, F5 and F6 lower
// and raise the sound volume, F8, F10 and F12 switch commentary, crowd chants and automatic
// replays. Each acts once per press and reports what it did in the on-screen message.
#pragma once

#include <cstdint>
#include <string>

// Key codes of the match keys (Windows virtual-key numbering).
inline constexpr int32_t KEY_P = 80;
inline constexpr int32_t KEY_R = 82;
inline constexpr int32_t KEY_SPACE = 32;
inline constexpr int32_t KEY_F5 = 116;
inline constexpr int32_t KEY_F6 = 117;
inline constexpr int32_t KEY_F8 = 119;
inline constexpr int32_t KEY_F10 = 121;
inline constexpr int32_t KEY_F12 = 123;

// Once a frame in the match phases that read the keys, before any simulation tick. A key acts in
// the first call that finds it held after one that found it up. The pause holds the game inside
// this call until every key is released and then P or either side's fire button 1 is pressed.
int32_t read_function_keys();
// The volume message: the label, " <", a bar for each step up to vol and blanks to 10, ">".
std::u16string volume_message(int32_t vol);

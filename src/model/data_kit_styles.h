// The words that name the pictures of each kit style.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int32_t KIT_STYLES = 21;

// Entry s is the word of kit style s (0..20): "plain", "col_sleeves", ...
extern const std::array<const char*, KIT_STYLES> kit_style_word;

// The word of a kit style; the empty word for a style outside 0..20.
std::string style_word(int32_t style);

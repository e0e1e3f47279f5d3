// The built-in 8x16 font, rendered at build time (tools/fontgen) and compiled in.
#pragma once

namespace plat {

// 256 glyphs of 16 rows, one byte a row, the leftmost pixel in the top bit. Codes 32 to 255
// (Latin-1) carry glyphs; the control codes are blank.
constexpr int builtin_font_glyphs = 256;
constexpr int builtin_font_height = 16;
extern const unsigned char builtin_font_8x16[builtin_font_glyphs * builtin_font_height];

}  // namespace plat

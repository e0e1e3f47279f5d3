// Text in the two bitmap fonts (advance tables, measuring, drawing, the comma wrap of scorer
// lists, typed-name characters) and the CRC-32 and bank helpers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/image.h"

// The line break of every multi-line text.
inline const std::u16string CRLF = u"\r\n";

// Advance in pixels of each character code in the 10-pixel and 14-pixel fonts. Entries 0 to
// 1023 come from the glyph width tables; 1024 and up stay 0.
extern std::array<int32_t, 1536> ucode_10;
extern std::array<int32_t, 1536> ucode_14;

// Reads "images/ucode_" + n + ".txt" into ucode_10 (n = 10) or ucode_14 (n = 14); for any
// other n the file is read and nothing stored.
void load_ucode_table(int32_t n);
// The advance of text up to its first CR LF, in the font of charset 10 or 14; 0 for others.
int32_t ucode_width(const std::u16string& text, int32_t charset);
// The height a widget sized by its caption gets: 16 for charset 10, 26 for 14, else 0.
int32_t ucode_height(int32_t charset);
// The size in pixels of the font sheet "images/ucode_" + charset + ".png" the text is drawn
// from, 64 x 16 cells at the font's pitch: 832 x 272 for charset 10, 1024 x 368 for 14; 0 for
// others.
int32_t font_sheet_width(int32_t charset);
int32_t font_sheet_height(int32_t charset);

// align: -1 the text ends at x, 0 it is centred on x, 1 it starts at x. Glyphs take the
// platform's current colour, opacity and blend.
// 10-pixel font; every CR LF starts a new line 14 pixels lower, aligned on x by its own width.
void text10u(const std::u16string& text, int32_t x, int32_t y, const plat::image_ptr& font, int32_t align);
// 14-pixel font, one line (CR and LF are drawn as glyphs).
void text14u(const std::u16string& text, int32_t x, int32_t y, const plat::image_ptr& font, int32_t align);

// text with CR LF inserted after commas so that the lines of a comma-separated list stay near
// n characters (the match panel's scorer lists).
std::u16string limit_string(std::u16string text, int32_t n);
// The first pos units of text, then insertion, then the rest (pos held within the text).
std::u16string insert_string(const std::u16string& insertion, const std::u16string& text, int32_t pos);
// 1 plus the number of LF among all characters but the last.
int32_t rows_counter(const std::u16string& text);
// 1 when a typed character may enter a name: blank ' - . digits letters and 192 to 255.
int32_t is_char(int32_t code);
// The one-character text a typed character becomes: names are typed in capitals.
std::u16string upper_case(int32_t code);

// --- CRC-32 and banks -----------------------------------------------------------------------
// The table of the standard CRC-32 (the one of PNG and zlib), filled at start-up.
extern std::array<uint32_t, 256> crc_table;
void crc_init(std::array<uint32_t, 256>& table);
// CRC-32 of len bytes of the bank from start on; 0 for len <= 0.
uint32_t crc_bank(const plat::bank& b, int32_t start, int32_t len, const std::array<uint32_t, 256>& table);
// A 16-bit value read as two's complement: v below 32768 unchanged, else v - 65536.
int32_t short2c2(int32_t v);
// Stores the string's 16-bit units from byte 2 x pos on, low byte first; no length, no end mark.
void write_bank(plat::bank& b, int32_t pos, const std::u16string& s);

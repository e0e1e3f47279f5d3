// Text in the game is a sequence of 16-bit code units (std::u16string): lengths, positions,
// truncation and sorting all count units. These helpers convert at the edges.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Latin-1 bytes (team files, file names) to 16-bit units, one unit a byte.
std::u16string latin1_to_u16(std::string_view s);
// 16-bit units to Latin-1 bytes; units above 255 become '?'.
std::string u16_to_latin1(std::u16string_view s);
// UTF-8 to 16-bit units: sequences of 1 to 3 bytes; longer sequences and broken bytes are
// skipped; a NUL ends the text.
std::u16string utf8_to_u16(std::string_view s);
// 16-bit units (surrogates passed through as single units) to UTF-8, for printing.
std::string u16_to_utf8(std::u16string_view s);

}  // namespace plat

// Conversions between the game's 16-bit text and bytes.
#include "platform/text.h"

namespace plat {

std::u16string latin1_to_u16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    // Iterating as unsigned char keeps bytes 128 to 255 from sign-extending, so byte 0xE9 becomes
    // unit 0xE9.
    for (unsigned char c : s) out.push_back(c);
    return out;
}

std::string u16_to_latin1(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char16_t c : s) out.push_back(c < 256 ? static_cast<char>(c) : '?');
    return out;
}

std::u16string utf8_to_u16(std::string_view s) {
    std::u16string out;
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = s[i];
        // A NUL byte ends the text even when the view runs on past it.
        if (c == 0) break;
        if (c < 0x80) {
            out.push_back(c);
            i += 1;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < n && (s[i + 1] & 0xC0) == 0x80) {
            // For C3 A9, (0x03 << 6) | 0x29 gives 0xE9; the i + 1 < n test sends a sequence cut
            // off at the end to the skip branch instead of reading past it.
            out.push_back(static_cast<char16_t>(((c & 0x1F) << 6) | (s[i + 1] & 0x3F)));
            i += 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < n && (s[i + 1] & 0xC0) == 0x80 && (s[i + 2] & 0xC0) == 0x80) {
            // E2 82 AC carries 4, 6 and 6 bits: 0x2 << 12, 0x02 << 6 and 0x2C give 0x20AC.
            out.push_back(static_cast<char16_t>(((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F)));
            i += 3;
        } else {
            // A 4-byte sequence or a broken byte: skip the lead byte and its continuation bytes.
            i += 1;
            while (i < n && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        }
    }
    return out;
}

std::string u16_to_utf8(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            // The reverse of the three-byte decoding: 0x20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace plat

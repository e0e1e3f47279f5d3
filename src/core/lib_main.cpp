// Bitmap-font text and the CRC-32 and bank helpers.
#include "core/lib_main.h"

#include <string_view>

#include "platform/system.h"
#include "platform/video.h"

std::array<int32_t, 1536> ucode_10{};
std::array<int32_t, 1536> ucode_14{};
std::array<uint32_t, 256> crc_table{};

namespace {

// Codes from here on have no glyph in the sheets: they draw nothing and advance 0.
constexpr int32_t glyph_codes = 1024;

struct font_layout {
    int32_t glyph_w, glyph_h;  // the part of a cell that is drawn
    int32_t pitch_x, pitch_y;  // cell pitch in the sheet, 64 cells a row
    const std::array<int32_t, 1536>& advance;
};

const font_layout font10{12, 16, 13, 17, ucode_10};
const font_layout font14{16, 22, 16, 23, ucode_14};

int32_t advance_of(const std::array<int32_t, 1536>& table, char16_t c) { return c < glyph_codes ? table[c] : 0; }

// Width of the text up to its first CR LF.
int32_t line_width(std::u16string_view text, const std::array<int32_t, 1536>& table) {
    int32_t w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') break;
        w += advance_of(table, text[i]);
    }
    return w;
}

int32_t pen_start(int32_t x, int32_t w, int32_t align) {
    if (align == -1) return x - w;
    // Centring truncates toward zero: width 9 at x = 2 starts at -2.
    if (align == 0) return static_cast<int32_t>(x - 0.5 * w);
    return x;
}

void draw_glyph(const plat::image& font, const font_layout& f, char16_t c, int32_t px, int32_t y) {
    if (c >= glyph_codes) return;
    const int32_t sx = f.pitch_x * (c % 64);
    const int32_t sy = f.pitch_y * (c / 64);
    // A sheet smaller than the layout: a cell that does not lie wholly inside it is skipped.
    if (sx + f.glyph_w > font.width() || sy + f.glyph_h > font.height()) return;
    plat::draw_image_rect(font, static_cast<float>(px), static_cast<float>(y), static_cast<float>(f.glyph_w),
                          static_cast<float>(f.glyph_h), static_cast<float>(sx), static_cast<float>(sy),
                          static_cast<float>(f.glyph_w), static_cast<float>(f.glyph_h));
}

// Decodes one width character: 0-9 give 0 to 9, A-N give 10 to 23, every other byte 30.
int32_t width_char(int b) {
    if (b >= '0' && b <= '9') return b - '0';
    if (b >= 'A' && b <= 'N') return b - 'A' + 10;
    return 30;
}

}  // namespace

void load_ucode_table(int32_t n) {
    const std::string name = "ucode_" + std::to_string(n) + ".txt";
    auto s = plat::read_stream("images/" + name);
    if (!s) plat::fatal("File not found: " + name + "!");
    std::array<int32_t, 1536>* table = n == 10 ? &ucode_10 : (n == 14 ? &ucode_14 : nullptr);
    // 16 rows of 8 blocks of 8 width characters; one byte after each block is skipped (the
    // blank or line end), and one more after a row whose end was CR, so LF and CR LF files
    // read the same.
    for (int r = 0; r < 16; ++r) {
        int skipped = -1;
        for (int b = 0; b < 8; ++b) {
            for (int k = 0; k < 8; ++k) {
                const int32_t w = width_char(s->read_byte());
                if (table) (*table)[64 * r + 8 * b + k] = w;
            }
            skipped = -1;
            if (s->eof()) break;  // a table may end right after a block of its last row
            skipped = s->read_byte();
        }
        if (skipped == '\r' && !s->eof()) s->read_byte();
    }
}

int32_t ucode_width(const std::u16string& text, int32_t charset) {
    if (charset == 10) return line_width(text, ucode_10);
    if (charset == 14) return line_width(text, ucode_14);
    return 0;
}

int32_t ucode_height(int32_t charset) {
    if (charset == 10) return 16;
    if (charset == 14) return 26;
    return 0;
}

int32_t font_sheet_width(int32_t charset) {
    if (charset != 10 && charset != 14) return 0;
    return 64 * (charset == 10 ? font10 : font14).pitch_x;
}

int32_t font_sheet_height(int32_t charset) {
    if (charset != 10 && charset != 14) return 0;
    return (glyph_codes / 64) * (charset == 10 ? font10 : font14).pitch_y;
}

void text10u(const std::u16string& text, int32_t x, int32_t y, const plat::image_ptr& font, int32_t align) {
    std::u16string_view rest(text);
    // Lines are 14 pixels apart although glyphs are 16 high: the later line covers the earlier.
    for (;; y += 14) {
        int32_t px = pen_start(x, line_width(rest, ucode_10), align);
        size_t i = 0;
        for (; i < rest.size(); ++i) {
            const char16_t c = rest[i];
            if (c == u'\r' && i + 1 < rest.size() && rest[i + 1] == u'\n') break;
            if (font) draw_glyph(*font, font10, c, px, y);
            px += advance_of(ucode_10, c);
        }
        if (i >= rest.size()) return;
        rest = rest.substr(i + 2);
    }
}

void text14u(const std::u16string& text, int32_t x, int32_t y, const plat::image_ptr& font, int32_t align) {
    int32_t px = pen_start(x, line_width(text, ucode_14), align);
    for (char16_t c : text) {
        if (font) draw_glyph(*font, font14, c, px, y);
        px += advance_of(ucode_14, c);
    }
}

std::u16string insert_string(const std::u16string& insertion, const std::u16string& text, int32_t pos) {
    const size_t at = pos < 0 ? 0 : std::min(static_cast<size_t>(pos), text.size());
    return text.substr(0, at) + insertion + text.substr(at);
}

std::u16string limit_string(std::u16string text, int32_t n) {
    // Positions count from 1 in the growing text, but the scan stops at the original length:
    // the last two characters of the result are left unscanned for each break inserted.
    const size_t length = text.size();
    size_t last_comma = 0;
    int32_t count = 0;
    for (size_t i = 1; i <= length; ++i) {
        ++count;
        const char16_t c = text[i - 1];
        if (c == u'\r' && i < text.size() && text[i] == u'\n') {
            ++i;
            count = 0;
        }
        if (c == u',') last_comma = i;
        if (count > n) {
            text = insert_string(CRLF, text, static_cast<int32_t>(last_comma));
            count = 0;
        }
    }
    return text;
}

int32_t rows_counter(const std::u16string& text) {
    int32_t rows = 1;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'\n') ++rows;
    return rows;
}

int32_t is_char(int32_t code) {
    if (code == 32 || code == 39 || code == 45 || code == 46) return 1;
    if ((code >= 48 && code <= 57) || (code >= 65 && code <= 90) || (code >= 97 && code <= 122)) return 1;
    return code >= 192 && code <= 255 ? 1 : 0;
}

std::u16string upper_case(int32_t code) {
    int32_t u = code;
    if (code >= 224 && code <= 255) {
        u = code - 32;  // Latin-1 small letters to capitals; also 247 to 215 and 255 to 223
    } else if (code >= 97 && code <= 122) {
        u = code - 32;
    } else if (code == 181) {
        u = 924;  // micro sign to capital mu
    }
    return std::u16string(1, static_cast<char16_t>(u));
}

void crc_init(std::array<uint32_t, 256>& table) {
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        table[n] = c;
    }
}

uint32_t crc_bank(const plat::bank& b, int32_t start, int32_t len, const std::array<uint32_t, 256>& table) {
    if (len <= 0) return 0;
    uint32_t c = 0xFFFFFFFFu;
    for (int64_t p = start; p < static_cast<int64_t>(start) + len; ++p) {
        c = table[(c ^ static_cast<uint32_t>(b.peek_byte(p))) & 255] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

int32_t short2c2(int32_t v) { return v < 32768 ? v : v - 65536; }

void write_bank(plat::bank& b, int32_t pos, const std::u16string& s) {
    for (size_t i = 0; i < s.size(); ++i) b.poke_short(2 * (static_cast<int64_t>(pos) + static_cast<int64_t>(i)), s[i]);
}

// The two bitmap fonts of the menus and match panels (glyph sheets and width tables) and the
// mouse pointer. Glyphs come from DejaVu Sans Condensed Bold, rendered without smoothing so
// every ink pixel is exactly the one template colour the game recolours.
#include <algorithm>
#include <string>

#include "gen.h"

namespace gen {

namespace {

// Palette of both sheets. Entry 0 is the background: transparent through tRNS, and pure blue
// underneath for loaders that mask instead.
constexpr uint32_t kBackground = 0x0000FF;
constexpr uint32_t kInk = 0xFCFCFC;     // the colour other screens patch to yellow or green
constexpr uint32_t kShadow = 0x181818;  // drop shadow down and right, keeps text legible anywhere

struct font_spec {
    int charset;           // 10 or 14
    int cell_w, cell_h;    // pitch in the sheet
    int glyph_w, glyph_h;  // drawn part of a cell
    int pixel_size;        // FreeType size
    int max_advance;
    int space_advance;
};

constexpr font_spec kFonts[] = {
    {10, 13, 17, 12, 16, 12, 13, 4},
    {14, 16, 23, 16, 22, 17, 16, 6},
};

// Codes that get a glyph: printable ASCII, Latin-1, and whatever DejaVu offers up to 1023.
bool drawable(uint32_t c) { return (c >= 32 && c <= 126) || c >= 160; }

char width_char(int adv) { return adv < 10 ? char('0' + adv) : char('A' + adv - 10); }

struct built_font {
    indexed sheet;
    int advance[1024] = {};
};

built_font build_font(context& ctx, const font_spec& f) {
    built_font out;
    out.sheet.w = 64 * f.cell_w;
    out.sheet.h = 16 * f.cell_h;
    out.sheet.idx.assign(size_t(out.sheet.w) * out.sheet.h, 0);
    out.sheet.palette = {kBackground, kInk, kShadow};
    out.sheet.alpha = {0, 255, 255};

    font_renderer fr("DejaVuSansCondensed-Bold.ttf", f.pixel_size);
    if (!fr.ok()) ctx.error("cannot open " + font_path("DejaVuSansCondensed-Bold.ttf") + " (fonts-dejavu-core)");
    // Baseline chosen so capitals with accents still fit above and descenders below.
    const int baseline = f.charset == 10 ? 12 : 17;
    for (uint32_t c = 0; c < 1024; c++) {
        if (!drawable(c)) continue;
        glyph_bitmap g = fr.glyph(c, true);
        if (c == 32 || c == 160) {
            out.advance[c] = f.space_advance;
            continue;
        }
        if (g.w == 0 || g.advance == 0) continue;  // no glyph in the font: advance 0, empty cell
        int cx = int(c % 64) * f.cell_w, cy = int(c / 64) * f.cell_h;
        // Centre glyphs wider than their advance; otherwise keep the font's left bearing.
        int left = std::clamp(g.left, 0, std::max(0, f.glyph_w - 1 - g.w));
        int top = baseline - g.top;
        if (top < 0) top = 0;
        if (top + g.h > f.glyph_h - 1) top = std::max(0, f.glyph_h - 1 - g.h);
        auto at = [&](int x, int y) -> uint8_t& { return out.sheet.idx[size_t(cy + y) * out.sheet.w + cx + x]; };
        for (int y = 0; y < g.h; y++)
            for (int x = 0; x < g.w; x++) {
                if (g.cover[size_t(y) * g.w + x] < 128) continue;
                int px = left + x, py = top + y;
                if (px >= f.glyph_w || py >= f.glyph_h) continue;
                at(px, py) = 1;
            }
        // Shadow one pixel down and right wherever the ink does not already stand.
        for (int y = f.glyph_h - 1; y >= 0; y--)
            for (int x = f.glyph_w - 1; x >= 0; x--)
                if (at(x, y) == 0 && x > 0 && y > 0 && at(x - 1, y - 1) == 1) at(x, y) = 2;
        int ink_right = 0;
        for (int y = 0; y < f.glyph_h; y++)
            for (int x = 0; x < f.glyph_w; x++)
                if (at(x, y) == 1) ink_right = std::max(ink_right, x + 1);
        // One pixel between letters beyond the ink; never less than the font's own advance.
        int adv = std::max(g.advance, ink_right + 1);
        out.advance[c] = std::clamp(adv, 1, f.max_advance);
    }
    return out;
}

std::string width_table(const built_font& bf) {
    std::string t;
    for (int r = 0; r < 16; r++) {
        for (int b = 0; b < 8; b++) {
            for (int k = 0; k < 8; k++) t.push_back(width_char(bf.advance[r * 64 + b * 8 + k]));
            t.push_back(b == 7 ? '\n' : ' ');
        }
    }
    return t;
}

// A line of text drawn the way the game draws it, for the contact sheet only.
canvas sample(const built_font& bf, const font_spec& f, const std::string& text) {
    canvas sheet = bf.sheet.to_canvas();
    std::u16string u = utf8_to_u16(text);
    int width = 8;
    for (char16_t c : u) width += c < 1024 ? bf.advance[c] : 0;
    canvas c(width + 8, f.glyph_h + 8, opaque(0x2E4A6B));
    int pen = 4;
    for (char16_t ch : u) {
        if (ch >= 1024) continue;
        int sx = int(ch % 64) * f.cell_w, sy = int(ch / 64) * f.cell_h;
        for (int y = 0; y < f.glyph_h; y++)
            for (int x = 0; x < f.glyph_w; x++) {
                uint32_t p = sheet.get(sx + x, sy + y);
                if (p >> 24) c.set(pen + x, 4 + y, p);
            }
        pen += bf.advance[ch];
    }
    return c;
}

// The pointer: a light arrow with a dark outline, hot spot at its top-left pixel.
canvas make_arrow() {
    const char* rows[] = {
        "X...........", "XX..........", "XOX.........", "XOOX........", "XOOOX.......", "XOOOOX......", "XOOOOOX.....",
        "XOOOOOOX....", "XOOOOOOOX...", "XOOOOOOOOX..", "XOOOOOOOOOX.", "XOOOOOOXXXXX", "XOOOXOOX....", "XOOXXOOX....",
        "XOX..XOOX...", "XX...XOOX...", "X.....XOOX..", "......XOOX..", ".......XX...",
    };
    canvas c(12, 19, argb(0, 0, 0, 255));
    for (int y = 0; y < 19; y++)
        for (int x = 0; x < 12; x++) {
            char ch = rows[y][x];
            if (ch == 'X') c.set(x, y, opaque(0x101820));
            if (ch == 'O') c.set(x, y, opaque(0xF4F4F4 - uint32_t(y) * 0x030302));
        }
    return c;
}

}  // namespace

void gen_fonts(context& ctx) {
    for (const font_spec& f : kFonts) {
        built_font bf = build_font(ctx, f);
        std::string n = std::to_string(f.charset);
        ctx.write_png("images/ucode_" + n + ".png", bf.sheet);
        ctx.write_text("images/ucode_" + n + ".txt", width_table(bf));
        ctx.keep("sample of ucode_" + n,
                 sample(bf, f, "TOVU VEVUDU 0123456789 AaBbQqWwYy ÀÉÎÕÜ Ñ Ç ß × 4-4-2 (À) 'Ø' :/_+"));
    }
    ctx.write_png("images/arrow.png", make_arrow());
}

}  // namespace gen

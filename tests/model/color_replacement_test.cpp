// The colour replacement list and the PNG palette editor: entries replaced exactly, the chunk's
// CRC rewritten so the file still decodes, and damaged or missing files stopped with a message.
#include <gtest/gtest.h>

#include "core/lib_draw.h"
#include "model/lib_png.h"
#include "model/png_test_util.h"
#include "model/t_color_replacement_list.h"

using namespace png_test;

namespace {

// Four palette colours besides black, plus two replacement colours, X and Y, that appear nowhere
// in the palette.
constexpr uint32_t A = 0x112233, B = 0x445566, C = 0x778899, D = 0xAABBCC;
constexpr uint32_t X = 0x0A0B0C, Y = 0xC0B0A0;

// Five pixels showing palette entries 0 (black) to 4 in turn.
std::string five_colour_png() { return indexed_png(5, 1, {0x000000, A, B, C, D}, {0, 1, 2, 3, 4}); }

// Copies the bytes into a bank, and back into a string, so edited files can be compared byte for
// byte.
plat::bank bank_of(const std::string& bytes) { return plat::bank(std::vector<uint8_t>(bytes.begin(), bytes.end())); }
std::string bytes_of(const plat::bank& b) { return std::string(b.bytes().begin(), b.bytes().end()); }

// The stored CRC of the chunk at pos against the CRC of its type and data.
void expect_chunk_crc_right(const std::string& png, size_t pos) {
    // A PNG chunk is a 4-byte length, a 4-byte type, the data, and a 4-byte CRC over type and
    // data. So the CRC sits at pos + 8 + len and covers len + 4 bytes starting at pos + 4.
    uint32_t len = read_be32(png, pos);
    EXPECT_EQ(read_be32(png, pos + 8 + len), crc_of(png.substr(pos + 4, 4 + len)));
}

std::vector<uint32_t> opaque(std::initializer_list<uint32_t> rgb) {
    std::vector<uint32_t> v;
    for (uint32_t c : rgb) v.push_back(0xFF000000u | c);
    return v;
}

struct palette_case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> pairs;
    std::vector<uint32_t> want;  // decoded pixels, entries 0..4
};

}  // namespace

// add returns 0 and stores pairs as given, including a repeated old colour, a negative value and a
// large one, in insertion order. clear empties the list.
TEST(ColorReplacementList, KeepsPairsInOrderWithDuplicates) {
    t_color_replacement_list list;
    EXPECT_EQ(list.add(1, 2), 0);
    list.add(1, 3);
    list.add(-1, 0x7FFFFFFF);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].rgb_old, 1);
    EXPECT_EQ(list[1].rgb_new, 3);
    EXPECT_EQ(list[2].rgb_old, -1);
    list.clear();
    EXPECT_TRUE(list.empty());
}

// Every match is made against the palette as it was before the call. A → B then B → C turns entry
// 1 into B, not C. Swapping black and D exchanges both entries. Palette entries have no alpha: an
// alpha byte in the new colour is dropped, and one in the old colour never matches.
TEST(PngPalette, ReplacesEntriesFromTheirColourBeforeTheCall) {
    const auto alpha_new = static_cast<int32_t>(0xFF000000u | X);
    const auto alpha_old = static_cast<int32_t>(0xFF000000u | A);
    const std::vector<palette_case> cases = {
        {"empty list", {}, opaque({0, A, B, C, D})},
        {"one pair", {{A, X}}, opaque({0, X, B, C, D})},
        {"later duplicate wins", {{A, X}, {A, Y}}, opaque({0, Y, B, C, D})},
        {"chain is not followed", {{A, B}, {B, C}}, opaque({0, B, C, C, D})},
        {"alpha in the new colour is ignored", {{A, alpha_new}}, opaque({0, X, B, C, D})},
        {"alpha in the old colour never matches", {{alpha_old, X}}, opaque({0, A, B, C, D})},
        {"every entry of a colour", {{0x000000, D}, {D, 0x000000}}, opaque({D, A, B, C, 0})},
    };
    const std::string original = five_colour_png();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t_color_replacement_list list;
        for (auto [o, n] : c.pairs) list.add(o, n);
        // Each case edits its own copy, so one case's changes never reach the next.
        plat::bank b = bank_of(original);
        EXPECT_EQ(edit_png_palette(b, list, "mem.png"), 0);
        std::string edited = bytes_of(b);
        // Entries are rewritten in place and the file keeps its length.
        ASSERT_EQ(edited.size(), original.size());
        expect_chunk_crc_right(edited, find_chunk(edited, "PLTE"));
        // With nothing to replace, even the rewritten CRC equals the original, byte for byte.
        if (c.pairs.empty()) {
            EXPECT_EQ(edited, original);
        }
        // The decoder checks the palette chunk's CRC, so a wrong one gives no picture.
        plat::image_ptr img = plat::load_image(b.data(), b.size(), plat::IMG_PLAIN);
        ASSERT_TRUE(img);
        EXPECT_EQ(pixels_of(img), c.want);
    }
}

TEST(PngPalette, FullPaletteAndRaggedLength) {
    // 256 entries (768 bytes): the last one is reached.
    std::vector<uint32_t> pal;
    std::vector<uint8_t> idx;
    for (uint32_t i = 0; i < 256; ++i) {
        // The red byte is i, so all 256 entries differ and only the last one can match.
        pal.push_back((i << 16) | ((255 - i) << 8) | 7);
        idx.push_back(static_cast<uint8_t>(i));
    }
    std::string png = indexed_png(256, 1, pal, idx);
    // 256 entries of 3 bytes each give 768 bytes of palette data.
    ASSERT_EQ(read_be32(png, find_chunk(png, "PLTE")), 768u);
    t_color_replacement_list list;
    list.add(static_cast<int32_t>(pal[255]), static_cast<int32_t>(X));
    plat::bank b = bank_of(png);
    edit_png_palette(b, list, "mem.png");
    auto px = pixels_of(plat::load_image(b.data(), b.size(), plat::IMG_PLAIN));
    EXPECT_EQ(px[255], 0xFF000000u | X);
    EXPECT_EQ(px[254], 0xFF000000u | pal[254]);

    // A palette chunk of 7 bytes: two entries, the seventh byte left as it is.
    std::string data = "\x11\x22\x33\x44\x55\x66\x11";
    // The file has no IHDR and is never decoded here; only the palette bytes and their CRC are
    // checked.
    std::string file = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("PLTE", data) + chunk("IEND", "");
    list.clear();
    list.add(A, static_cast<int32_t>(X));
    list.add(B, static_cast<int32_t>(Y));
    plat::bank r = bank_of(file);
    edit_png_palette(r, list, "mem.png");
    std::string out = bytes_of(r);
    // Offset 16 is the 8 signature bytes plus the chunk's length and type fields. Both whole
    // triples were replaced, and the single leftover byte stays untouched.
    EXPECT_EQ(out.substr(16, 7), std::string("\x0A\x0B\x0C\xC0\xB0\xA0\x11"));
    expect_chunk_crc_right(out, 8);
}

TEST(PngPalette, PaletteBytesInsideAnEarlierChunkAreNotThePalette) {
    // "PLTE" inside a text chunk's data: the chunk walk passes over it to the real palette.
    std::string text = std::string("Comment\0", 8) + "PLTE\x11\x22\x33\x11\x22\x33";
    // The text chunk lands before the real PLTE, and its data holds the bytes of A right after the
    // word PLTE.
    std::string png = insert_after_ihdr(five_colour_png(), chunk("tEXt", text));
    t_color_replacement_list list;
    list.add(A, static_cast<int32_t>(X));
    plat::bank b = bank_of(png);
    edit_png_palette(b, list, "mem.png");
    std::string out = bytes_of(b);
    // Everything before the real palette chunk is unchanged, so the fake palette inside the text
    // was not edited.
    EXPECT_EQ(out.substr(0, find_chunk(out, "PLTE")), png.substr(0, find_chunk(png, "PLTE")));
    auto px = pixels_of(plat::load_image(b.data(), b.size(), plat::IMG_PLAIN));
    EXPECT_EQ(px[1], 0xFF000000u | X);
}

class LoadAndEditPng : public in_temp_dir {};

TEST_F(LoadAndEditPng, DecodesMaskedWithTheMaskColourLeftSet) {
    put("images/p.png", five_colour_png());
    t_color_replacement_list list;
    list.add(C, static_cast<int32_t>(X));
    // A non-zero mask is set first, to show that the call replaces it.
    set_mask_color(0x123456);
    auto px = pixels_of(load_and_edit_png("images/p.png", list, plat::IMG_MASKED, 0));
    // Mask colour 0 makes black transparent, and stays in force.
    EXPECT_EQ(px,
              (std::vector<uint32_t>{0x00000000u, 0xFF000000u | A, 0xFF000000u | B, 0xFF000000u | X, 0xFF000000u | D}));
    // The last argument becomes the global mask colour, and it is still in force after the call
    // returns.
    EXPECT_EQ(plat::mask_color(), 0u);
    // The mask applies to the recoloured picture.
    px = pixels_of(load_and_edit_png("images/p.png", list, plat::IMG_MASKED, static_cast<int32_t>(X)));
    // With X as the mask, black is opaque again and the pixel recoloured to X is transparent. The
    // mask is applied after the palette edit.
    EXPECT_EQ(px[0], 0xFF000000u);
    EXPECT_EQ(px[3] >> 24, 0u);
    EXPECT_EQ(plat::mask_color(), X);
    // Only the copy in memory was edited.
    EXPECT_EQ(get("images/p.png"), five_colour_png());
}

TEST_F(LoadAndEditPng, BadFilesStopWithAMessage) {
    const std::string good = five_colour_png();
    const size_t plte = find_chunk(good, "PLTE");
    std::string huge_length = good;
    // The palette length field now points far past the end of the file.
    huge_length.replace(plte, 4, be32(0xFFFFFFF0u));
    std::string damaged_data = good;
    size_t idat = find_chunk(good, "IDAT");
    // Inverting the image data leaves the palette valid, so this file fails in decoding rather
    // than in the palette search.
    for (size_t i = idat + 8; i < idat + 8 + read_be32(good, idat); ++i)
        damaged_data[i] = static_cast<char>(~damaged_data[i]);
    const std::string signature("\x89PNG\r\n\x1a\n", 8);
    struct bad_case {
        const char* file;
        std::string bytes;
        const char* message;
    };
    // Each file whose palette cannot be found or read in full gets the same message: no palette
    // chunk, a cut chunk, an oversized length, a type with no length in front, an empty palette,
    // or too few bytes.
    const std::vector<bad_case> cases = {
        {"truecolour.png", rgb_png(2, 1, {A, B}), "Palette not found inside image! images/truecolour.png"},
        {"cut_in_palette.png", good.substr(0, plte + 14), "Palette not found inside image! images/cut_in_palette.png"},
        {"huge_length.png", huge_length, "Palette not found inside image! images/huge_length.png"},
        {"plte_at_end.png", signature + chunk("IEND", "") + "PLTE",
         "Palette not found inside image! images/plte_at_end.png"},
        {"empty_palette.png", signature + chunk("PLTE", "") + chunk("IEND", ""),
         "Palette not found inside image! images/empty_palette.png"},
        {"tiny.png", "PNG", "Palette not found inside image! images/tiny.png"},
        {"damaged.png", damaged_data, "Error while loading: images/damaged.png"},
    };
    t_color_replacement_list list;
    list.add(A, static_cast<int32_t>(X));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        put(std::string("images/") + c.file, c.bytes);
        EXPECT_EXIT(load_and_edit_png(std::string("images/") + c.file, list, 1, 0), ::testing::ExitedWithCode(255),
                    c.message);
    }
    EXPECT_EXIT(load_and_edit_png("images/none.png", list, 1, 0), ::testing::ExitedWithCode(255),
                "File not found: images/none.png");
    // A directory path is reported the same way as a missing file.
    EXPECT_EXIT(load_and_edit_png("images", list, 1, 0), ::testing::ExitedWithCode(255), "File not found: images");
}

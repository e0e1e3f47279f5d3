// The match art as the game reads it: every file loads through the game's loaders with the grid,
// template colours, masks and transparency the match relies on; the pitch lines sit on the pitch
// coordinates; the hair table puts hair on heads; the keeper's contact mask covers his body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/data_hair_cuts.h"
#include "model/data_hair_map.h"
#include "model/lib_png.h"
#include "model/t_color_replacement_list.h"
#include "platform/image.h"

namespace fs = std::filesystem;

namespace {

// Root that every relative art path is joined to. Each test skips when the generic_00 pitch tile
// is absent under it.
const fs::path kBuild = TOVU_BUILD_DIR;
using bytes = std::vector<uint8_t>;

// Reads the whole file as raw bytes; a missing file gives an empty vector, which inspect treats as
// too short.
bytes slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Big-endian 32-bit read, the byte order PNG uses for chunk lengths and IHDR fields; the caller
// keeps i + 3 inside b.
uint32_t be32(const bytes& b, size_t i) {
    return uint32_t(b[i]) << 24 | uint32_t(b[i + 1]) << 16 | uint32_t(b[i + 2]) << 8 | b[i + 3];
}

// Raw facts about a PNG file read straight from its bytes rather than through a decoder, so the
// tests can check the file layout itself.
struct png_info {
    int w = 0, h = 0, colour_type = -1;
    std::vector<std::string> chunks;
    std::vector<uint32_t> palette;
    size_t first_plte_text = 0;  // offset of the first "PLTE" bytes anywhere in the file
    size_t plte_chunk = 0;       // offset of the PLTE chunk's type field
};

// Walks the chunk list from the end of the 8-byte signature and collects each chunk type in order.
// The RGB triples of PLTE are collected into palette.
png_info inspect(const fs::path& p) {
    png_info in;
    const bytes b = slurp(p);
    // 33 bytes is the 8-byte signature plus a whole IHDR chunk (4 length, 4 type, 13 data, 4 CRC).
    // Anything shorter returns the empty info with colour_type -1.
    if (b.size() < 33) return in;
    // IHDR data starts at 16, after the signature and the chunk's length and type fields: width at
    // 16, height at 20, colour type at 25.
    in.w = int(be32(b, 16));
    in.h = int(be32(b, 20));
    in.colour_type = b[25];
    const char* tag = "PLTE";
    // When no "PLTE" bytes exist, std::search returns end, so the offset equals the file size and
    // cannot match plte_chunk.
    in.first_plte_text = size_t(std::search(b.begin(), b.end(), tag, tag + 4) - b.begin());
    for (size_t i = 8; i + 8 <= b.size();) {
        const uint32_t n = be32(b, i);
        const std::string type(b.begin() + long(i) + 4, b.begin() + long(i) + 8);
        in.chunks.push_back(type);
        if (type == "PLTE") {
            in.plte_chunk = i + 4;
            // Only whole triples are read: with n = 48 the loop takes k = 0 .. 45, giving 16
            // colours, and a trailing partial triple is dropped.
            for (uint32_t k = 0; k + 2 < n; k += 3)
                in.palette.push_back(uint32_t(b[i + 8 + k]) << 16 | uint32_t(b[i + 9 + k]) << 8 | b[i + 10 + k]);
        }
        // A chunk takes 4 length + 4 type + n data + 4 CRC bytes, so 12 + n brings i to the next
        // chunk's length field.
        i += 12 + n;
    }
    return in;
}

const std::vector<uint32_t> kKit = {0xE20020, 0xBF001B, 0x9C0016, 0x790011, 0x01FFC6, 0x00C79B, 0x008B6C, 0x006A52,
                                    0xF6FF00, 0xCDD400, 0xA3A900, 0x7A7E00, 0x0097EE, 0x0088D6, 0x0079BF, 0x006AA7};
const std::vector<uint32_t> kSkin = {0xFF6300, 0xB54200, 0x631800};
const std::vector<uint32_t> kHair = {0x907130, 0x715930, 0x514030};
const char* const kStyles[21] = {
    "plain",         "col_sleeves", "vertical",     "horizontal", "check",         "vert_halves", "strip",
    "spice",         "armband",     "large_strips", "diagonal",   "band",          "line",        "two_stripes",
    "double_stripe", "big_check",   "big_v",        "cross",      "diagonal_half", "vert_strip",  "side_lines"};
// Pitch condition names; each is combined with three light suffixes to name a palette file, giving
// 27 files.
const char* const kPitchWords[9] = {"frozen", "muddy", "wet", "soft", "normal", "dry", "hard", "snowed", "white"};

// True when every wanted colour occurs at least once in pal; an empty want list always passes, as
// for the pitch tiles.
bool has_all(const std::vector<uint32_t>& pal, const std::vector<uint32_t>& want) {
    return std::all_of(want.begin(), want.end(), [&](uint32_t c) { return std::count(pal.begin(), pal.end(), c) > 0; });
}

class match_art : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kBuild / "images/stadium/generic_00.png")) GTEST_SKIP() << "no match art in " << kBuild;
    }
    // Splits a packed 0xRRGGBB mask into three channels before loading, so 0x00F700 becomes (0,
    // 247, 0). The mask is global state, set anew on every load.
    static plat::image_ptr load(const std::string& rel, int flags, uint32_t mask) {
        plat::set_mask_color(int(mask >> 16), int(mask >> 8 & 255), int(mask & 255));
        return plat::load_image((kBuild / rel).string(), flags);
    }
    // Loads through the same palette editor the game uses, replacing each template colour in list
    // and masking the given colour.
    static plat::image_ptr edit(const std::string& rel, const t_color_replacement_list& list, uint32_t mask) {
        return load_and_edit_png((kBuild / rel).string(), list, 1, int32_t(mask));
    }
};

// Palette pictures: minimal chunks, PLTE found by the byte scan, no tRNS, the templates present.
TEST_F(match_art, PalettePicturesAreMinimalIndexedFilesWithTheirTemplates) {
    struct want {
        std::string rel;
        int w, h;
        std::vector<uint32_t> colours;
    };
    std::vector<want> list;
    // The player sheets must carry all 16 kit templates, the three skin templates and black.
    std::vector<uint32_t> sheet = kKit;
    sheet.insert(sheet.end(), kSkin.begin(), kSkin.end());
    sheet.push_back(0x000000);
    for (const char* s : kStyles) list.push_back({std::string("images/player/") + s + ".png", 256, 640, sheet});
    list.push_back({"images/player/keeper.png", 400, 1000, sheet});
    for (int code : hair_cut) {
        std::vector<uint32_t> h = {0x000000, kHair[0], kHair[1]};
        // Cut 201 is only required to have two hair shades; the end of this test requires it to
        // lack the third.
        if (code != 201) h.push_back(kHair[2]);
        list.push_back({"images/player/hair/" + std::to_string(code) + ".png", 168, 210, h});
    }
    for (const char* kind : {"player_", "keeper_"})
        for (int k = 0; k < 4; ++k)
            list.push_back({std::string("images/player/shadows/") + kind + std::to_string(k) + ".png",
                            400,
                            1000,
                            {0x404040, 0x00F700}});
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            list.push_back({"images/stadium/generic_" + std::to_string(c) + std::to_string(r) + ".png", 512, 512, {}});
    // colour_type 3 is PNG's indexed colour. The chunk list must be exactly these four, so a tRNS
    // or text chunk fails. The first raw "PLTE" bytes must be the PLTE chunk's own type field.
    for (const want& w : list) {
        SCOPED_TRACE(w.rel);
        const png_info in = inspect(kBuild / w.rel);
        EXPECT_EQ(in.colour_type, 3);
        EXPECT_EQ(in.chunks, (std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"}));
        EXPECT_EQ(in.first_plte_text, in.plte_chunk);
        // Sizes are lower bounds, so a larger picture still passes.
        EXPECT_GE(in.w, w.w);
        EXPECT_GE(in.h, w.h);
        EXPECT_TRUE(has_all(in.palette, w.colours));
    }
    // The shaved cut keeps its third shade as drawn, so it must not draw with it.
    const png_info shaved = inspect(kBuild / "images/player/hair/201.png");
    EXPECT_EQ(std::count(shaved.palette.begin(), shaved.palette.end(), kHair[2]), 0);
}

TEST_F(match_art, SheetsRecolourThroughTheGamesPaletteEditorAndMaskTheirBackground) {
    t_color_replacement_list list;
    // Each template maps to its own distinct colour, 16 kit colours to 0x102030 .. 0x10203F and 3
    // skin colours to 0x405060 .. 0x405062, so any leftover template would show in seen.
    for (size_t i = 0; i < kKit.size(); ++i) list.add(int32_t(kKit[i]), 0x102030 + int32_t(i));
    for (size_t i = 0; i < kSkin.size(); ++i) list.add(int32_t(kSkin[i]), 0x405060 + int32_t(i));
    for (const char* rel : {"images/player/plain.png", "images/player/check.png", "images/player/keeper.png"}) {
        SCOPED_TRACE(rel);
        plat::image_ptr img = edit(rel, list, 0x000000);
        ASSERT_TRUE(img);
        std::set<uint32_t> seen;
        int transparent = 0;
        for (uint32_t p : img->frame->pixels) {
            // Alpha 0 marks a masked pixel; only opaque pixels add their RGB to seen.
            if ((p >> 24) == 0)
                ++transparent;
            else
                seen.insert(p & 0xFFFFFF);
        }
        EXPECT_GT(transparent, 0);
        for (uint32_t t : kKit) EXPECT_EQ(seen.count(t), 0u) << std::hex << t;
        EXPECT_EQ(seen.count(0x000000), 0u);  // nothing visible is the mask colour
        // kKit[0] was mapped to 0x102030, so its presence shows the replacement reached the drawn
        // pixels.
        EXPECT_GT(seen.count(0x102030), 0u);  // shirt 1 shows
    }
}

TEST_F(match_art, PitchTilesShareOneIndexMeaningThatEveryPaletteFillsAndLinesSitOnThePitchCoordinates) {
    const png_info first = inspect(kBuild / "images/stadium/generic_00.png");
    // n, the number of palette entries in generic_00, is the least count each pitch palette file
    // must declare.
    const size_t n = first.palette.size();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(
                inspect(kBuild / ("images/stadium/generic_" + std::to_string(c) + std::to_string(r) + ".png")).palette,
                first.palette);
    for (const char* word : kPitchWords)
        for (const char* light : {"_sunny.pal", "_cloudy.pal", "_night.pal"}) {
            const std::string name = std::string(word) + light;
            SCOPED_TRACE(name);
            std::ifstream f(kBuild / "images/stadium/palettes" / name);
            ASSERT_TRUE(f);
            std::string l1, l2, l3;
            std::getline(f, l1);
            std::getline(f, l2);
            std::getline(f, l3);
            // The third header line holds the entry count, which must cover every index the tiles
            // use.
            const int count = std::stoi(l3);
            EXPECT_GE(size_t(count), n);
            std::string line;
            int lines = 0;
            while (std::getline(f, line)) {
                // A trailing carriage return is stripped first, so files with either line ending
                // parse alike.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.empty()) continue;
                int rr = -1, g = -1, b = -1;
                char extra = 0;
                // With the trailing %c, a line scans 3 fields only if nothing follows the third
                // number; a trailing space or a fourth value makes it 4 and fails.
                ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %d%c", &rr, &g, &b, &extra), 3) << line;
                EXPECT_NE(line[0], ' ');
                // 0, 247, 0 is the mask colour 0x00F700 the tiles are loaded with below, so a
                // palette entry of that colour would be masked out of the pitch.
                EXPECT_FALSE(rr == 0 && g == 247 && b == 0) << "a hole in the pitch";
                ++lines;
            }
            // The data lines, blank lines skipped, must number exactly the declared count.
            EXPECT_EQ(lines, count);
        }
    // The whole picture under its own palette: the line colour at the geometry's pixels.
    std::vector<plat::image_ptr> tiles(16);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            tiles[size_t(c * 4 + r)] =
                load("images/stadium/generic_" + std::to_string(c) + std::to_string(r) + ".png", 1, 0x00F700);
    // Tiles are 512 pixels square and indexed by column * 4 + row. For the centre spot (846, 918),
    // column 1 and row 1 give tiles[5] (generic_11) at pixel (334, 406).
    auto at = [&](int x, int y) {
        return tiles[size_t((x / 512) * 4 + y / 512)]->frame->read(x % 512, y % 512) & 0xFFFFFF;
    };
    // The centre spot's colour serves as the line colour for every probe, so the probes need no
    // fixed palette value.
    const uint32_t line = at(846, 918);  // the centre spot
    struct probe {
        int x, y;
        bool on;
    };
    // Each line is probed on its pixels and a few pixels off them. At y 700 the touchline covers
    // 335..337 but neither 333 nor 339, so it is at least three and at most five pixels wide. 336
    // and 1356 are 846 ∓ 510; 278 and 1558 are 918 ∓ 640.
    const probe probes[] = {
        {336, 700, true},
        {335, 700, true},
        {337, 700, true},
        {333, 700, false},
        {339, 700, false},  // touchline -510
        {1356, 1100, true},
        {1353, 1100, false},
        {600, 278, true},
        {600, 275, false},
        {600, 1558, true},  // goal lines
        {1100, 1561, false},
        {500, 918, true},
        {500, 915, false},
        {846 - 286, 918 - 560, true},  // penalty area side
        {846, 918 - 466, true},
        {846, 918 + 466, true},
        {846 - 150, 918 - 600, true},
        {846, 918 - 582, true},
        {846 + 130, 918, true},
        {846, 918 - 96, true},
        {846, 918 - 50, false},
        {775, 1200, false},
    };
    for (const probe& p : probes) EXPECT_EQ(at(p.x, p.y) == line, p.on) << p.x << "," << p.y;
    // Nothing of the play area is transparent.
    for (int y = 278; y <= 1558; y += 37)
        for (int x = 336; x <= 1356; x += 41)
            EXPECT_NE(tiles[size_t((x / 512) * 4 + y / 512)]->frame->read(x % 512, y % 512) >> 24, 0u);
}

TEST_F(match_art, HairTableKeepsItsFixedRowsAndPutsHairOnTheHeads) {
    // The table has 16 columns per row and four entries per pose. Entries 0 and 1 pick the hair
    // cell's column and row, entries 2 and 3 the drawing offset, and offsets 0, 0 mean no hair is
    // drawn.
    auto e = [](int c, int r, int k) { return hair_map_table[size_t((r * 16 + c) * 4 + k)]; };
    const int row0[8][2] = {{15, 3}, {16, 3}, {14, 4}, {13, 3}, {11, 3}, {12, 1}, {12, 2}, {15, 1}};
    const int row4[8][2] = {{8, 11}, {10, 9}, {14, 7}, {19, 10}, {20, 13}, {16, 14}, {13, 19}, {10, 16}};
    const int row7[8][2] = {{20, 14}, {17, 22}, {15, 23}, {11, 22}, {7, 15}, {7, 9}, {13, 7}, {20, 11}};
    // Rows 0 to 2 share row0's offsets with hair row equal to the pose row. Pose rows 4 and 7 use
    // hair rows 3 and 4, and the hair column always equals the pose column.
    for (int c = 0; c < 8; ++c) {
        for (int r : {0, 1, 2})
            EXPECT_EQ((std::vector<int>{e(c, r, 0), e(c, r, 1), e(c, r, 2), e(c, r, 3)}),
                      (std::vector<int>{c, r, row0[c][0], row0[c][1]}));
        EXPECT_EQ((std::vector<int>{e(c, 4, 0), e(c, 4, 1), e(c, 4, 2), e(c, 4, 3)}),
                  (std::vector<int>{c, 3, row4[c][0], row4[c][1]}));
        EXPECT_EQ((std::vector<int>{e(c, 7, 0), e(c, 7, 1), e(c, 7, 2), e(c, 7, 3)}),
                  (std::vector<int>{c, 4, row7[c][0], row7[c][1]}));
        // Columns 8 to 15 must repeat columns 0 to 7 entry for entry over the first eight rows.
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 4; ++k) EXPECT_EQ(e(c + 8, r, k), e(c, r, k));
        // Every pose from row 15 on shows its own hair (the heads are bare skin, never a fixed colour).
        for (int r = 15; r < 20; ++r) EXPECT_FALSE(e(c, r, 2) == 0 && e(c, r, 3) == 0) << c << "," << r;
        EXPECT_FALSE(e(c + 8, 19, 2) == 0 && e(c + 8, 19, 3) == 0) << c;
        for (int r : {8, 9}) EXPECT_EQ(e(c, r, 1), r);
    }
    // Row 14's first four poses all use hair cell (2, 1) with their own offsets; its last four
    // draw no hair.
    const int row14[4][2] = {{14, 4}, {14, 7}, {14, 7}, {13, 10}};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ((std::vector<int>{e(c, 14, 0), e(c, 14, 1), e(c, 14, 2), e(c, 14, 3)}),
                  (std::vector<int>{2, 1, row14[c][0], row14[c][1]}));
    for (int c = 4; c < 8; ++c) EXPECT_TRUE(e(c, 14, 2) == 0 && e(c, 14, 3) == 0) << c;
    for (int r : {11, 12, 13}) EXPECT_TRUE(e(2, r, 2) == 0 && e(2, r, 3) == 0);
    EXPECT_EQ(e(3, 15, 0), 6);
    // In rows 8 to 18, each keeper pose that draws hair uses hair rows 5 to 7, except row 16,
    // which may use row 0 or 1.
    for (int r = 8; r <= 18; ++r)
        for (int c = 8; c < 16; ++c)
            if (e(c, r, 2) || e(c, r, 3)) {
                const int hr = e(c, r, 1);
                EXPECT_TRUE((hr >= 5 && hr <= 7) || (r == 16 && hr <= 1)) << c << "," << r;
            }
    // Hair over heads: most drawn hair pixels of a full cut fall on the body's own pixels.
    plat::image_ptr outfield = load("images/player/plain.png", 1, 0), keeper = load("images/player/keeper.png", 1, 0);
    plat::image_ptr hair = load("images/player/hair/102.png", 1, 0);
    ASSERT_TRUE(outfield && keeper && hair);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 16; ++c) {
            if (e(c, r, 2) == 0 && e(c, r, 3) == 0) continue;
            SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
            // Columns 8 and up are read against the 50-pixel keeper sheet with no shift. Outfield
            // columns use the 32-pixel sheet with offsets moved 9 pixels up and left.
            const bool k = c >= 8;
            int drawn = 0, on_body = 0;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x) {
                    // Hair cells are 20 pixels square on a 21-pixel pitch; transparent hair pixels
                    // are skipped.
                    if ((hair->frame->read(21 * e(c, r, 0) + x, 21 * e(c, r, 1) + y) >> 24) == 0) continue;
                    // Box position, then the body cell's pixel under it (hair may reach above the cell).
                    const int bx = e(c, r, 2) + x - (k ? 0 : 9), by = e(c, r, 3) + y - (k ? 0 : 9);
                    const int size = k ? 50 : 32;
                    // Hair falling outside the body cell is not counted, so only pixels that
                    // overlap the cell are judged.
                    if (bx < 0 || by < 0 || bx >= size || by >= size) continue;
                    ++drawn;
                    const plat::image_ptr& sheet = k ? keeper : outfield;
                    if (sheet->frame->read(size * (c % 8) + bx, size * r + by) >> 24) ++on_body;
                }
            // At least 90 % of the counted hair must land on opaque body pixels: with 50 drawn, 45
            // must be on the body.
            EXPECT_GE(on_body * 10, drawn * 9) << on_body << " of " << drawn;
        }
}

// The game cuts every sprite out of its sheet by a fixed cell: a pose that touches its cell's edge
// is shown cut off there, so every cell keeps a clear pixel all round its ink.
TEST_F(match_art, NoSpriteCellHasInkOnItsEdges) {
    struct sheet {
        std::string rel;
        int w, h;            // cell size
        int step_x, step_y;  // grid pitch (the hair cells leave a pixel between them)
        int flags;
        uint32_t mask;
    };
    std::vector<sheet> sheets;
    for (const char* s : kStyles) sheets.push_back({std::string("images/player/") + s + ".png", 32, 32, 32, 32, 1, 0});
    sheets.push_back({"images/player/keeper.png", 50, 50, 50, 50, 1, 0});
    for (int code : hair_cut)
        sheets.push_back({"images/player/hair/" + std::to_string(code) + ".png", 20, 20, 21, 21, 1, 0});
    for (const char* kind : {"player_", "keeper_"})
        for (int k = 0; k < 4; ++k)
            sheets.push_back({std::string("images/player/shadows/") + kind + std::to_string(k) + ".png", 50, 50, 50, 50,
                              1, 0x00F700});
    // Flags and masks are passed to load as given for each sheet.
    const sheet others[] = {
        {"images/coach.png", 29, 29, 29, 29, 1, 0},         {"images/flagpost.png", 36, 30, 36, 30, 1, 0},
        {"images/wind.png", 30, 30, 30, 30, 1, 0x00F700},   {"images/rain.png", 30, 30, 30, 30, 1, 0x00F700},
        {"images/ball.png", 8, 8, 8, 8, 9, 0x00F700},       {"images/ballsnow.png", 8, 8, 8, 8, 9, 0x00F700},
        {"images/replay.png", 40, 46, 40, 46, 1, 0x00F700}, {"images/rspeed.png", 29, 29, 29, 29, 0, 0},
    };
    sheets.insert(sheets.end(), std::begin(others), std::end(others));
    for (const sheet& s : sheets) {
        plat::image_ptr img = load(s.rel, s.flags, s.mask);
        ASSERT_TRUE(img) << s.rel;
        std::vector<std::string> cut;
        // Only cells that fit whole are scanned, so a partial strip at the right or bottom is
        // never tested.
        for (int cy = 0; cy + s.h <= img->height(); cy += s.step_y)
            for (int cx = 0; cx + s.w <= img->width(); cx += s.step_x) {
                // Any nonzero alpha on the cell's outer ring of pixels counts as ink on the edge.
                bool edge = false;
                for (int y = 0; y < s.h; ++y)
                    for (int x = 0; x < s.w; ++x)
                        if ((x == 0 || y == 0 || x == s.w - 1 || y == s.h - 1) &&
                            (img->frame->read(cx + x, cy + y) >> 24))
                            edge = true;
                // Cells are reported by grid column and row, the offset divided by the pitch.
                if (edge) cut.push_back(std::to_string(cx / s.step_x) + "," + std::to_string(cy / s.step_y));
            }
        EXPECT_TRUE(cut.empty()) << s.rel
                                 << ": cells (column,row) with ink on their edge: " << ::testing::PrintToString(cut);
    }
}

TEST_F(match_art, WindVaneIsAnArrowOnARoundDial) {
    // Drawn in a corner of the match screen, a bare arrow would pass for the mouse pointer: each
    // cell is a round dial, its rim whole and its corners clear, with the arrow pointing along
    // the cell's direction (column d: 45 d degrees, y down) in a light colour on a dark face.
    plat::image_ptr img = load("images/wind.png", 1, 0x00F700);
    ASSERT_TRUE(img);
    const double pi = 3.14159265358979;
    // Cell (d, s) sits at 30 d, 30 s; fractional coordinates are floored to the pixel containing
    // them.
    auto pixel = [&](int d, int s, double x, double y) {
        return img->frame->read(30 * d + static_cast<int>(std::floor(x)), 30 * s + static_cast<int>(std::floor(y)));
    };
    auto brightness = [](uint32_t c) { return ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255); };
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 8; ++d) {
            SCOPED_TRACE(testing::Message() << "direction " << d << ", speed " << s + 1);
            for (int k = 0; k < 16; ++k) {
                const double a = k * pi / 8;
                // Sixteen points every 22.5 degrees on a radius of 11.5 around (15, 15) must all
                // be opaque.
                EXPECT_NE(pixel(d, s, 15 + 11.5 * std::cos(a), 15 + 11.5 * std::sin(a)) >> 24, 0u) << "rim " << k;
            }
            for (const auto& [x, y] : {std::pair{2, 2}, std::pair{27, 2}, std::pair{2, 27}, std::pair{27, 27}})
                EXPECT_EQ(pixel(d, s, x, y) >> 24, 0u) << "corner " << x << "," << y;
            // Direction d points at 45 d degrees with y down, so d 2 points straight down. For d 0
            // the arrow is sampled at (20.5, 15.5) and the face at (15.5, 21.5), 6 pixels to one
            // side.
            const double ux = std::cos(d * pi / 4), uy = std::sin(d * pi / 4);
            const uint32_t arrow = pixel(d, s, 15.5 + 5 * ux, 15.5 + 5 * uy);
            const uint32_t face = pixel(d, s, 15.5 - 6 * uy, 15.5 + 6 * ux);
            EXPECT_NE(arrow >> 24, 0u);
            EXPECT_NE(face >> 24, 0u);
            // Brightness sums the three channels (0 to 765); the arrow must beat the face by more
            // than 200.
            EXPECT_GT(brightness(arrow), brightness(face) + 200);
        }
}

TEST_F(match_art, KeeperContactMaskCoversEveryKeeperPose) {
    plat::pixmap_ptr cd = plat::load_pixmap((kBuild / "images/keeper_cd.png").string());
    plat::image_ptr keeper = load("images/player/keeper.png", 1, 0);
    ASSERT_TRUE(cd && keeper);
    // The mask must span the keeper sheet's grid of 8 columns and 20 rows of 50-pixel cells.
    ASSERT_GE(cd->width, 400);
    ASSERT_GE(cd->height, 1000);
    const std::set<uint32_t> contact = {0xC00000, 0xC0C000, 0x0000C0};
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 8; ++c) {
            int uncovered = 0, catches = 0;
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 50; ++x) {
                    const uint32_t m = cd->read(50 * c + x, 50 * r + y) & 0xFFFFFF;
                    if (m == 0xC00000) ++catches;
                    // Every opaque keeper pixel must fall on one of the three contact colours;
                    // 0xC00000 pixels alone count as catches, and each cell needs at least one.
                    if ((keeper->frame->read(50 * c + x, 50 * r + y) >> 24) && !contact.count(m)) ++uncovered;
                }
            EXPECT_EQ(uncovered, 0) << c << "," << r;
            EXPECT_GT(catches, 0) << c << "," << r;
        }
}

TEST_F(match_art, StadiumAndPanelPicturesHaveTheirGridsMasksAndTemplates) {
    struct want {
        const char* rel;
        int w, h, flags;
        uint32_t mask;
    };
    const want list[] = {
        {"images/goal-top-a.png", 145, 52, 1, 0},      {"images/goal-top-b.png", 137, 20, 1, 0},
        {"images/flagpost.png", 612, 30, 1, 0},        {"images/coach.png", 174, 29, 1, 0},
        {"images/goal-btm.png", 146, 49, 0, 0x00F700}, {"images/ball.png", 40, 8, 9, 0x00F700},
        {"images/ballsnow.png", 40, 8, 9, 0x00F700},   {"images/replay.png", 640, 92, 1, 0x00F700},
        {"images/rspeed.png", 87, 87, 0, 0},           {"images/wind.png", 240, 60, 1, 0x00F700},
        {"images/rain.png", 120, 30, 1, 0x00F700},     {"images/snow.png", 9, 3, 1, 0x00F700},
        {"images/fog.png", 128, 128, 1, 0x00F700},     {"images/jumper.png", 1, 41, 0, 0},
        {"images/time.png", 168, 20, 1, 0x00F700},     {"images/score.png", 264, 38, 1, 0x00F700},
        {"images/number.png", 80, 10, 1, 0x00F700},    {"images/tactics.png", 164, 66, 1, 0x00F700},
        {"images/stadium/tile_a.png", 1, 1, 9, 0},     {"images/stadium/tile_b.png", 1, 1, 9, 0},
        {"images/stadium/tile_c.png", 1, 1, 9, 0},     {"images/stadium/tile_d.png", 1, 1, 9, 0},
        {"images/stadium/tile_e.png", 1, 1, 9, 0},
    };
    for (const want& w : list) {
        SCOPED_TRACE(w.rel);
        plat::image_ptr img = load(w.rel, w.flags, w.mask);
        ASSERT_TRUE(img);
        EXPECT_GE(img->width(), w.w);
        EXPECT_GE(img->height(), w.h);
        // Each image needs some opaque pixels, and all but fog and rspeed need at least one clear
        // pixel too.
        int clear = 0, shown = 0;
        for (uint32_t p : img->frame->pixels) {
            const uint32_t a = p >> 24;
            EXPECT_TRUE(a == 0 || a == 255);  // binary alpha only
            (a ? shown : clear)++;
            // Under a black mask nothing visible may be black.
            if (a && w.mask == 0 && std::string(w.rel).find("goal-btm") == std::string::npos) {
                EXPECT_NE(p & 0xFFFFFF, 0u);
            }
        }
        EXPECT_GT(shown, 0);
        if (std::string(w.rel).find("fog") == std::string::npos &&
            std::string(w.rel).find("rspeed") == std::string::npos) {
            EXPECT_GT(clear, 0);
        }
    }
    // Ball shadows in exact opaque shades; coach and crowd in kit template pixels.
    for (const char* rel : {"images/ball.png", "images/ballsnow.png"}) {
        plat::image_ptr b = load(rel, 9, 0x00F700);
        std::set<uint32_t> shadow;
        for (int y = 0; y < 8; ++y)
            for (int x = 32; x < 40; ++x)
                if (b->frame->read(x, y) >> 24) shadow.insert(b->frame->read(x, y));
        // Columns 32 to 39 hold the fifth 8-pixel cell; its opaque pixels must be exactly these
        // two colours at full alpha.
        EXPECT_EQ(shadow, (std::set<uint32_t>{0xFF005200u, 0xFF001800u})) << rel;
    }
    for (const char* rel : {"images/coach.png", "images/stadium/tile_a.png", "images/stadium/tile_b.png",
                            "images/stadium/tile_c.png", "images/stadium/tile_d.png", "images/stadium/tile_e.png"}) {
        plat::image_ptr img = load(rel, 9, 0);
        std::set<uint32_t> seen(img->frame->pixels.begin(), img->frame->pixels.end());
        // Each of these must contain the first two kit templates at full alpha, so the game's
        // recolouring has pixels to replace.
        EXPECT_TRUE(seen.count(0xFF000000u | kKit[0]) && seen.count(0xFF000000u | kKit[1])) << rel;
    }
    // Shirt digits keep inside the widths the number mark spaces them by.
    plat::image_ptr num = load("images/number.png", 1, 0x00F700);
    // Digits sit in 8-pixel cells and must leave columns 6 and 7 clear (4 to 7 for the 1), so each
    // digit is at most 6 pixels wide and the 1 at most 4.
    for (int d = 0; d < 10; ++d)
        for (int y = 0; y < 10; ++y)
            for (int x = (d == 1 ? 4 : 6); x < 8; ++x) EXPECT_EQ(num->frame->read(8 * d + x, y) >> 24, 0u) << d;
}

TEST_F(match_art, CrowdMembersStandOnTheStandsWithValidTilesAndRanks) {
    std::ifstream f(kBuild / "images/stadium/crowd.txt");
    std::string line;
    ASSERT_TRUE(std::getline(f, line));  // header
    int members = 0, base = 0, last_y = -1000;
    std::set<int> ranks;
    while (std::getline(f, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // Each member line holds four right-aligned 6-character fields: x, y, tile name and rank.
        ASSERT_EQ(line.size(), 24u) << line;
        const int x = std::stoi(line.substr(0, 6)), y = std::stoi(line.substr(6, 6)),
                  rank = std::stoi(line.substr(18, 6));
        const std::string t = line.substr(12, 6);
        // The tile field's first non-space character is the tile letter, which names the tile
        // picture to load.
        const char letter = t[t.find_first_not_of(' ')];
        ASSERT_TRUE(letter >= 'a' && letter <= 'e') << line;
        plat::image_ptr tile = load(std::string("images/stadium/tile_") + letter + ".png", 9, 0);
        const int w = tile->width(), h = tile->height();
        // Whole tile outside the walls (pitch x -565..572, y -700..698) and inside the picture.
        const bool outside = x + w <= 281 || x > 1418 || y + h <= 218 || y > 1616;
        EXPECT_TRUE(outside) << line;
        EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= 1700 && y + h <= 1800) << line;
        EXPECT_TRUE(rank >= 0 && rank <= 10);
        // y may not decrease, so rows further back are listed first.
        EXPECT_GE(y, last_y);  // back rows first
        last_y = y;
        ranks.insert(rank);
        ++members;
        base += rank == 0;
    }
    EXPECT_GT(members, 100);
    EXPECT_GT(base, 0);
    // Ranks lie in 0..10, so 11 distinct values means every rank from 0 to 10 occurs.
    EXPECT_EQ(ranks.size(), 11u);
}

}  // namespace

// A picture of a match made from the generated art: the whole pitch under a few palettes with
// two kits of players in many poses on it, written under the build folder for a person to look
// at (art_preview/). It also checks that the picture came out.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/data_hair_map.h"
#include "model/data_hair_colors.h"
#include "model/data_kit_colors.h"
#include "model/data_skin_colors.h"
#include "model/lib_png.h"
#include "model/t_color_replacement_list.h"
#include "model/t_kit.h"
#include "platform/image.h"

namespace fs = std::filesystem;

namespace {

// All art is read from the generated images under the build folder, so this test can only run
// after the data generation has run. SetUp skips the test when the first pitch tile is missing.
const fs::path kBuild = TOVU_BUILD_DIR;
using bytes = std::vector<uint8_t>;

// Reads the whole file as raw bytes. Binary mode keeps the PNG bytes exactly as stored, so the
// PLTE offsets found later are right.
bytes slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The palette file's colours written over the tile's PLTE, as the match loading does.
plat::image_ptr pitch_tile(int c, int r, const std::string& pal) {
    // The tile name joins the column and row digits, so c=1, r=2 reads generic_12.png. This relies
    // on both indices being single digits.
    bytes png = slurp(kBuild / "images/stadium" / ("generic_" + std::to_string(c) + std::to_string(r) + ".png"));
    std::ifstream f(kBuild / "images/stadium/palettes" / pal);
    std::string line;
    // The first two lines of the palette file are skipped. The next number read is n, the count of
    // colour triples that follow it.
    std::getline(f, line);
    std::getline(f, line);
    int n = 0;
    f >> n;
    const char* tag = "PLTE";
    // In a PNG, the four bytes before the chunk type hold the chunk's big-endian data length. pos
    // points at the type field, so the length sits at pos-4 to pos-1 and the data starts at pos+4.
    auto at = std::search(png.begin(), png.end(), tag, tag + 4);
    if (at == png.end()) return nullptr;
    const size_t pos = size_t(at - png.begin());
    const uint32_t len =
        uint32_t(png[pos - 4]) << 24 | uint32_t(png[pos - 3]) << 16 | uint32_t(png[pos - 2]) << 8 | png[pos - 1];
    // Every one of the len/3 palette entries is overwritten. The first n entries take the file's
    // triples in order, and any later entries become black. For example, len 48 gives 16 entries;
    // with n=10, entries 10 to 15 are set to 0,0,0.
    for (uint32_t i = 0; i < len / 3; ++i) {
        int rgb[3] = {0, 0, 0};
        if (int(i) < n) f >> rgb[0] >> rgb[1] >> rgb[2];
        for (int k = 0; k < 3; ++k) png[pos + 4 + 3 * i + k] = uint8_t(rgb[k]);
    }
    // A PNG chunk's CRC covers its type and data, which is len+4 bytes starting at pos. It is
    // stored big-endian right after the data. Without rewriting it, the patched chunk would no
    // longer match its checksum.
    const uLong crc = crc32(0L, png.data() + pos, uInt(len + 4));
    for (int k = 0; k < 4; ++k) png[pos + 4 + len + k] = uint8_t(crc >> (24 - 8 * k));
    // The mask colour is set before the load that asks for IMG_MASKED, so that load uses it.
    plat::set_mask_color(0, 247, 0);
    return plat::load_image(png.data(), png.size(), plat::IMG_MASKED);
}

// Pixels are stored row by row, w per row, as 32-bit values with alpha in the top byte. put copies
// an sw×sh rectangle taken at (sx,sy) in the image to (dx,dy) on the canvas.
struct canvas {
    int w, h;
    std::vector<uint32_t> px;
    void put(const plat::image_ptr& img, int dx, int dy, int sx, int sy, int sw, int sh, float alpha = 1.0f) {
        if (!img) return;
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x) {
                const uint32_t c = img->frame->read(sx + x, sy + y);
                const int tx = dx + x, ty = dy + y;
                // Source pixels with alpha under 128 count as holes. Any target outside the canvas
                // is dropped, so sprites and tiles may hang over the edges. For example, the
                // 4×512-pixel pitch is clipped to the 1700-pixel width here.
                if ((c >> 24) < 128 || tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
                uint32_t& d = px[size_t(ty) * w + tx];
                // At full alpha the source colour is copied and forced opaque. Otherwise each of
                // the three colour bytes is blended linearly. With alpha 0.75, source 200 over
                // canvas 100 gives lround(150+25)=175. The result is always opaque.
                if (alpha >= 1.0f) {
                    d = 0xFF000000u | c;
                } else {
                    uint32_t o = 0xFF000000u;
                    for (int k = 0; k < 24; k += 8) {
                        const float a = float((c >> k) & 255), b = float((d >> k) & 255);
                        o |= uint32_t(std::lround(a * alpha + b * (1 - alpha))) << k;
                    }
                    d = o;
                }
            }
    }
    // Draws the whole image. A null image gives zero sizes, and the main overload returns at once
    // anyway.
    void put(const plat::image_ptr& img, int dx, int dy) {
        put(img, dx, dy, 0, 0, img ? img->width() : 0, img ? img->height() : 0);
    }
};

// One team's recoloured images: the outfield sheet, the keeper sheet, three hair variants, and a
// shadow sheet for outfield players and one for keepers.
struct side {
    plat::image_ptr sheet, keeper, hair[3], shadow, keeper_shadow;
};

// One replacement list is built from the kit colours plus the three skin template colours mapped
// to row `skin` of skin_color. That list recolours both body sheets. style indexes words to pick
// the pattern file; for example, 2 loads vertical.png.
side load_side(int style, t_kit kit, int skin, const int hair_codes[3], uint32_t shadow_colour) {
    const char* words[21] = {"plain",         "col_sleeves", "vertical",      "horizontal",   "check",    "vert_halves",
                             "strip",         "spice",       "armband",       "large_strips", "diagonal", "band",
                             "line",          "two_stripes", "double_stripe", "big_check",    "big_v",    "cross",
                             "diagonal_half", "vert_strip",  "side_lines"};
    side s;
    t_color_replacement_list list;
    kit.add_kit_colors(list);
    for (int i = 0; i < 3; ++i) list.add(skin_template[i], skin_color[size_t(skin)][size_t(i)]);
    const std::string dir = (kBuild / "images/player").string() + "/";
    s.sheet = load_and_edit_png(dir + words[style] + ".png", list, 1, 0);
    s.keeper = load_and_edit_png(dir + "keeper.png", list, 1, 0);
    // Each hair image gets its own list that maps the three hair template colours to row i*3+1 of
    // hair_color. So hair 0, 1 and 2 use rows 1, 4 and 7. hair_codes only choose the file names.
    for (int i = 0; i < 3; ++i) {
        t_color_replacement_list hl;
        for (int k = 0; k < 3; ++k) hl.add(hair_template[size_t(k)], hair_color[size_t(i * 3 + 1)][size_t(k)]);
        s.hair[i] = load_and_edit_png(dir + "hair/" + std::to_string(hair_codes[i]) + ".png", hl, 1, 0);
    }
    t_color_replacement_list sl;
    // Both shadow sheets swap the grey 0x404040 for the given shadow colour.
    sl.add(0x404040, int32_t(shadow_colour));
    s.shadow = load_and_edit_png(dir + "shadows/player_0.png", sl, 1, 0x00F700);
    s.keeper_shadow = load_and_edit_png(dir + "shadows/keeper_0.png", sl, 1, 0x00F700);
    return s;
}

// A figure has a foot point relative to the offsets given to draw_figures, and a height z above
// the ground. It also has the sheet cell column and row, which of the side's three hair images to
// use, and whether it uses the keeper sheet.
struct figure {
    int x, y, z, col, row, hair;
    bool keeper;
};

// Each call draws either the shadow pass or the body pass, never both. This lets callers lay every
// shadow under the goal and the players first.
void draw_figures(canvas& cv, const side& s, const std::vector<figure>& list, int ox, int oy, bool shadows) {
    for (const figure& f : list) {
        const int x = f.x + ox, y = f.y + oy;
        if (shadows) {
            const plat::image_ptr& sh = f.keeper ? s.keeper_shadow : s.shadow;
            // The shadow is a 50×50 cell drawn at 75% alpha. It moves right and down as the figure
            // rises: z=12 adds 7.8 and 5.52 before the sum is truncated to int.
            cv.put(sh, int(x - 24 + 0.65f * f.z), int(y - 34 + 0.46f * f.z), 50 * f.col, 50 * f.row, 50, 50, 0.75f);
            continue;
        }
        // Keepers use 50-pixel cells anchored 24,34 from the foot point. Outfield players use
        // 32-pixel cells anchored 15,25. Both are lifted by z.
        if (f.keeper)
            cv.put(s.keeper, x - 24, y - f.z - 34, 50 * f.col, 50 * f.row, 50, 50);
        else
            cv.put(s.sheet, x - 15, y - f.z - 25, 32 * f.col, 32 * f.row, 32, 32);
        // hair_map_table holds 16 columns per sheet row and 4 ints per entry, and keeper cells
        // start at column 8. Entries 2 and 3 offset the hair from the 50-pixel frame's corner.
        // Entries 0 and 1 pick a hair cell on a 21-pixel grid, of which 20×20 is drawn. An entry
        // with both offsets zero draws no hair.
        const int c = f.col + (f.keeper ? 8 : 0);
        const int32_t* e = &hair_map_table[size_t((f.row * 16 + c) * 4)];
        if (e[2] == 0 && e[3] == 0) continue;
        cv.put(s.hair[f.hair], x - 24 + e[2], y - f.z - 34 + e[3], 21 * e[0], 21 * e[1], 20, 20);
    }
}

class art_preview : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip happens before the folder is created, so a build without match art leaves no
        // empty art_preview folder.
        if (!fs::exists(kBuild / "images/stadium/generic_00.png")) GTEST_SKIP() << "no match art in " << kBuild;
        fs::create_directories(kBuild / "art_preview");
    }
};

TEST_F(art_preview, WholePitchWithTwoTeamsUnderSeveralPalettes) {
    const int hair_a[3] = {101, 401, 601}, hair_b[3] = {201, 513, 702};
    for (const char* pal : {"normal_sunny.pal", "muddy_cloudy.pal", "snowed_night.pal", "dry_sunny.pal"}) {
        // The canvas is 1700×1800 and opaque black. The 4×4 tiles of 512 pixels reach past both
        // edges, and put clips them.
        canvas cv{1700, 1800, std::vector<uint32_t>(1700 * 1800, 0xFF000000u)};
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                plat::image_ptr t = pitch_tile(c, r, pal);
                // The failure message prints c then r, which is the same digit pair as in the
                // tile's file name.
                ASSERT_TRUE(t) << c << r;
                cv.put(t, 512 * c, 512 * r);
            }
        // Crowd from the layout file, every member (the fullest stadium).
        {
            plat::image_ptr tiles[5];
            // Crowd tiles a to e are each loaded and recoloured with the same kit values that team
            // A uses below.
            t_kit home{2, 4, 1, 2, 4};
            for (int t = 0; t < 5; ++t) {
                tiles[t] = plat::load_image(
                    (kBuild / "images/stadium" / (std::string("tile_") + char('a' + t) + ".png")).string(), 9);
                home.render_image(tiles[t]);
            }
            std::ifstream f(kBuild / "images/stadium/crowd.txt");
            std::string line;
            // The first line is a header. In each following row, x is in columns 0–5, y in columns
            // 6–11, and the tile letter is the first non-blank character in columns 12–17; a blank
            // field means 'a'. Rows shorter than 24 characters are skipped.
            std::getline(f, line);
            while (std::getline(f, line)) {
                if (line.size() < 24) continue;
                const int x = std::stoi(line.substr(0, 6)), y = std::stoi(line.substr(6, 6));
                const char t = line.substr(12, 6).find_first_not_of(' ') != std::string::npos
                                   ? line[12 + line.substr(12, 6).find_first_not_of(' ')]
                                   : 'a';
                cv.put(tiles[t - 'a'], x, y);
            }
        }
        const side a = load_side(2, t_kit{2, 4, 1, 2, 4}, 1, hair_a, 0x1E3A1E);
        const side b = load_side(3, t_kit{3, 5, 9, 1, 5}, 6, hair_b, 0x1E3A1E);
        // Team A attacks toward +y, team B toward -y; a mix of poses.
        std::vector<figure> ta, tb;
        // Ten outfield players per team stand in a 5×2 grid, 150 apart across and 260 down from
        // (-300,-350). Team B is shifted by (60,120). For example, i=7 puts team A at (0,-90) and
        // team B at (60,30). Poses cycle through the sheet columns and rows.
        for (int i = 0; i < 10; ++i) {
            const int x = -300 + (i % 5) * 150, y = -350 + (i / 5) * 260;
            ta.push_back({x, y, 0, (2 + i) % 8, i % 3, i % 3, false});
            tb.push_back({x + 60, y + 120, 0, (6 + i) % 8, (i + 1) % 3, i % 3, false});
        }
        ta.push_back({0, -620, 0, 2, 1, 0, true});
        tb.push_back({20, 620, 0, 6, 1, 1, true});
        // Special poses near the centre circle.
        ta.push_back({-60, -40, 0, 0, 4, 1, false});   // sliding tackle
        ta.push_back({60, -40, 6, 2, 7, 2, false});    // diving header
        ta.push_back({-516, 200, 0, 0, 8, 0, false});  // throw-in
        tb.push_back({120, 40, 0, 4, 3, 0, false});    // shot
        tb.push_back({180, 40, 12, 6, 5, 1, false});   // header
        tb.push_back({-120, 60, 0, 3, 11, 2, false});  // celebration
        tb.push_back({40, 600, 10, 1, 10, 1, true});   // keeper dive
        auto img = [&](const char* n) { return plat::load_image((kBuild / "images" / n).string(), 1); };
        // The draw order sets the layering: all shadows, then goal-top-b, then every player, then
        // goal-top-a. So players cover goal-top-b and goal-top-a covers them.
        draw_figures(cv, a, ta, 846, 918, true);
        draw_figures(cv, b, tb, 846, 918, true);
        cv.put(img("goal-top-b.png"), 846 - 68, 918 - 672);
        draw_figures(cv, a, ta, 846, 918, false);
        draw_figures(cv, b, tb, 846, 918, false);
        cv.put(img("goal-top-a.png"), 846 - 72, 918 - 690);
        plat::image_ptr flag = img("flagpost.png");
        for (int fx : {-510, 510})
            for (int fy : {-640, 640}) cv.put(flag, 846 + fx - 18, 918 + fy - 28, 36 * 1, 0, 36, 30);
        plat::image_ptr coach = img("coach.png");
        t_kit{2, 4, 1, 2, 4}.render_image(coach);
        // The coach sheet is recoloured with team A's kit, then drawn twice: its first 29-pixel
        // frame and its fifth.
        cv.put(coach, 846 - 546 - 13, 918 - 166 - 25, 0, 0, 29, 29);
        cv.put(coach, 846 - 546 - 13, 918 + 70 - 25, 29 * 4, 0, 29, 29);
        plat::image_ptr ball = img("ball.png");
        // The ball's shadow is drawn first, from the frame at x=32 at 75% alpha. The ball itself
        // comes from the frame at x=8, a few pixels higher so it sits above the shadow.
        cv.put(ball, 846 + 30 - 1, 918 - 60 - 3, 32, 0, 8, 8, 0.75f);
        cv.put(ball, 846 + 30 - 3, 918 - 60 - 6, 8, 0, 8, 8);
        cv.put(img("goal-btm.png"), 846 - 72, 918 + 604);
        for (int jx : {-92, 92}) {
            cv.put(img("jumper.png"), 846 + jx, 918 - 724);
            cv.put(img("jumper.png"), 846 + jx, 918 + 644);
        }
        // Dropping the four-character suffix turns "normal_sunny.pal" into "normal_sunny", which
        // names every picture for this palette.
        const std::string name = std::string(pal).substr(0, std::string(pal).size() - 4);
        EXPECT_TRUE(
            plat::save_png((kBuild / "art_preview" / ("pitch_" + name + ".png")).string(), cv.px.data(), cv.w, cv.h));
        // A close view of the centre, three times larger.
        const int views[3][2] = {{846, 918}, {846, 918 - 640}, {846 - 470, 918 + 620}};
        const char* view_names[3] = {"centre_", "goal_", "corner_"};
        for (int v = 0; v < 3; ++v) {
            // Each close view takes a 400×300 window centred on its point and repeats each pixel
            // in a 3×3 block. For the centre view, zx=646 and zy=768, and the output is 1200×900.
            // The goal window starts at row 128 and the corner window ends at row 1687, so both
            // stay inside the canvas.
            const int zw = 400, zh = 300, k = 3, zx = views[v][0] - zw / 2, zy = views[v][1] - zh / 2;
            std::vector<uint32_t> zoom(size_t(zw * k) * zh * k);
            for (int y = 0; y < zh * k; ++y)
                for (int x = 0; x < zw * k; ++x)
                    zoom[size_t(y) * zw * k + x] = cv.px[size_t(zy + y / k) * cv.w + zx + x / k];
            EXPECT_TRUE(plat::save_png((kBuild / "art_preview" / (view_names[v] + name + ".png")).string(), zoom.data(),
                                       zw * k, zh * k));
        }
    }
}

TEST_F(art_preview, SheetsRecolouredWithHair) {
    const int hair_a[3] = {101, 401, 601};
    const side a = load_side(4, t_kit{4, 12, 1, 1, 12}, 2, hair_a, 0x1E3A1E);
    for (int keeper = 0; keeper < 2; ++keeper) {
        // The sheet grid has 8 columns and 20 rows of cells spaced 56 pixels apart. Each grid cell
        // shows the sheet cell with the same column and row, with its foot at (28,40) inside the
        // grid cell. The hair image cycles with (c+r)%3.
        const int cell = keeper ? 50 : 32, pitch = 56;
        canvas cv{8 * pitch, 20 * pitch, std::vector<uint32_t>(size_t(8 * pitch) * 20 * pitch, 0xFF3C7A3Cu)};
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 8; ++c) {
                std::vector<figure> one = {{c * pitch + 28, r * pitch + 40, 0, c, r, (c + r) % 3, keeper == 1}};
                // The shadow pass runs before the body pass, so each body covers its own shadow.
                draw_figures(cv, a, one, 0, 0, true);
                draw_figures(cv, a, one, 0, 0, false);
            }
        (void)cell;
        // Uses the same 3× pixel repeat as the close views. The 448×1120 canvas becomes a
        // 1344×3360 picture.
        const int k = 3;
        std::vector<uint32_t> zoom(size_t(cv.w * k) * cv.h * k);
        for (int y = 0; y < cv.h * k; ++y)
            for (int x = 0; x < cv.w * k; ++x) zoom[size_t(y) * cv.w * k + x] = cv.px[size_t(y / k) * cv.w + x / k];
        EXPECT_TRUE(
            plat::save_png((kBuild / "art_preview" / (keeper ? "keeper_sheet.png" : "outfield_sheet.png")).string(),
                           zoom.data(), cv.w * k, cv.h * k));
    }
}

}  // namespace

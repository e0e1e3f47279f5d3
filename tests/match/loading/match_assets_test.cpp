// The picture loaders of match loading: palette files swapped into pitch tiles (parsing, short
// and long files, CRC, mask), the generated pitch under several lights, the crowd file, the two
// teams' recoloured sprite sheets and the stadium pictures, and the messages for bad files.
#include "match/loading/match_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "core/common.h"
#include "match/match_world.h"
#include "model/data_kit_colors.h"
#include "model/png_test_util.h"
#include "model/t_kit.h"
#include "model/t_player.h"
#include "model/t_sprite.h"
#include "model/t_team.h"

namespace fs = std::filesystem;
using namespace png_test;

namespace {

const fs::path kBuild = TOVU_BUILD_DIR;
constexpr uint32_t OPAQUE = 0xFF000000u;

// A 4 x 1 tile whose pixel k shows palette entry k.
std::string small_tile() { return indexed_png(4, 1, {0x111111, 0x222222, 0x333333, 0x444444}, {0, 1, 2, 3}); }

std::string palette_file(int count, const std::vector<std::string>& lines, const char* eol = "\r\n") {
    std::string s = std::string("JASC-PAL") + eol + "0100" + eol + std::to_string(count) + eol;
    for (const auto& l : lines) s += l + eol;
    return s;
}

// The colours of a JASC palette file of the build, by entry.
std::vector<uint32_t> read_palette(const fs::path& p) {
    std::ifstream f(p);
    std::string line;
    std::getline(f, line);
    std::getline(f, line);
    std::getline(f, line);
    std::vector<uint32_t> v;
    int r, g, b;
    while (f >> r >> g >> b) v.push_back(OPAQUE | uint32_t(r << 16 | g << 8 | b));
    return v;
}

}  // namespace

TEST(PitchPalette, FileByPitchTimeAndSky) {
    struct row {
        int32_t type, time, sky;
        std::string want;
    };
    const std::vector<row> rows = {
        {4, 0, 0, "images/stadium/palettes/normal_sunny.pal"},
        {4, 0, 1, "images/stadium/palettes/normal_cloudy.pal"},
        {0, 1, 0, "images/stadium/palettes/frozen_night.pal"},
        {8, 1, 1, "images/stadium/palettes/white_night.pal"},
        {1, 0, 1, "images/stadium/palettes/muddy_cloudy.pal"},
        {7, 0, 0, "images/stadium/palettes/snowed_sunny.pal"},
        {9, 0, 0, ""},   // RANDOM is resolved before the tiles; never a file name
        {-1, 0, 0, ""},  //
        {4, 2, 0, ""},   // an unresolved time keeps the tiles' own palette
        {4, 0, 2, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " " << r.time << " " << r.sky);
        EXPECT_EQ(pitch_palette_path(r.type, r.time, r.sky), r.want);
    }
}

class PaletteSwap : public in_temp_dir {};

TEST_F(PaletteSwap, ColourLinesShortAndLongFiles) {
    put("images/stadium/generic_00.png", small_tile());
    struct row {
        const char* name;
        std::string pal;
        std::vector<uint32_t> want;
    };
    const std::vector<row> rows = {
        {"plain",
         palette_file(4, {"1 2 3", "4 5 6", "7 8 9", "10 11 12"}),
         {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C}},
        {"LF line ends",
         palette_file(4, {"1 2 3", "4 5 6", "7 8 9", "10 11 12"}, "\n"),
         {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C}},
        {"count 0 turns every entry black", palette_file(0, {"1 2 3"}), {OPAQUE, OPAQUE, OPAQUE, OPAQUE}},
        {"file ends before its count", palette_file(20, {"1 2 3", "4 5 6"}), {0xFF010203, 0xFF040506, OPAQUE, OPAQUE}},
        {"blanks and minus signs separate",
         palette_file(3, {"10  20 30", "7", "10-20-30"}),
         {0xFF0A0014, 0xFF000007, 0xFF0A141E, OPAQUE}},
        {"values kept to a byte", palette_file(2, {"300 20 999", "1 2 -5"}), {0xFFFF14FF, 0xFF010200, OPAQUE, OPAQUE}},
        {"count above 256", palette_file(300, {"9 9 9"}), {0xFF090909, OPAQUE, OPAQUE, OPAQUE}},
        {"the mask colour is transparent",
         palette_file(2, {"0 247 0", "5 5 5"}),
         {0x0000F700, 0xFF050505, OPAQUE, OPAQUE}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        put("p.pal", r.pal);
        EXPECT_EQ(pixels_of(load_pitch_tile(0, 0, "p.pal")), r.want);
    }
    // No palette file: the tile keeps its own colours.
    EXPECT_EQ(pixels_of(load_pitch_tile(0, 0, "")),
              (std::vector<uint32_t>{0xFF111111, 0xFF222222, 0xFF333333, 0xFF444444}));
}

TEST_F(PaletteSwap, OnlyThePaletteChunkAndItsCrcChange) {
    // A text chunk holding the letters PLTE before the real palette is not taken for it.
    std::string png = insert_after_ihdr(small_tile(), chunk("tEXt", std::string("Comment\0PLTE 1 2 3", 18)));
    std::vector<std::string> many;
    for (int i = 0; i < 256; ++i) many.push_back(std::to_string(i) + " 1 2");
    put("p.pal", palette_file(256, many));
    auto b = std::make_shared<plat::bank>(std::vector<uint8_t>(png.begin(), png.end()));
    auto s = plat::stream::over_bank(b);
    EXPECT_EQ(swap_png_palette(*s, *b, "p.pal", "images/stadium/generic_00.png"), 0);
    std::string out(b->bytes().begin(), b->bytes().end());
    ASSERT_EQ(out.size(), png.size());
    size_t at = find_chunk(out, "PLTE");
    ASSERT_EQ(read_be32(out, at), 12u);  // the chunk keeps its four entries
    EXPECT_EQ(out.substr(at + 8, 12), std::string("\x00\x01\x02\x01\x01\x02\x02\x01\x02\x03\x01\x02", 12));
    EXPECT_EQ(read_be32(out, at + 20), crc_of(out.substr(at + 4, 16)));
    // Every byte outside the palette's data and CRC is as it was.
    EXPECT_EQ(out.substr(0, at + 8), png.substr(0, at + 8));
    EXPECT_EQ(out.substr(at + 24), png.substr(at + 24));
    s->seek(0);
    EXPECT_TRUE(plat::load_image(*s, plat::IMG_MASKED));
}

TEST_F(PaletteSwap, BadFilesStopWithAMessage) {
    put("p.pal", palette_file(1, {"1 2 3"}));
    EXPECT_EXIT(load_pitch_tile(0, 0, "p.pal"), testing::ExitedWithCode(255),
                "File not found: images/stadium/generic_00.png");
    put("images/stadium/generic_00.png", small_tile());
    EXPECT_EXIT(load_pitch_tile(0, 0, "none.pal"), testing::ExitedWithCode(255), "palette not found: none.pal");
    // A tile without a palette is named, not the palette file that was to go into it.
    put("images/stadium/generic_12.png", rgb_png(2, 1, {0x102030, 0x405060}));
    EXPECT_EXIT(load_pitch_tile(1, 2, "p.pal"), testing::ExitedWithCode(255),
                "^Palette not found inside image! images/stadium/generic_12.png\n$");
    // A palette chunk whose length runs past the end of the file is no palette chunk.
    std::string png = small_tile();
    size_t at = find_chunk(png, "PLTE");
    png.replace(at, 4, be32(100000));
    put("images/stadium/generic_00.png", png);
    EXPECT_EXIT(load_pitch_tile(0, 0, "p.pal"), testing::ExitedWithCode(255),
                "^Palette not found inside image! images/stadium/generic_00.png\n$");
    // Pixel data cut short.
    png = small_tile();
    at = find_chunk(png, "IDAT");
    put("images/stadium/generic_00.png", png.substr(0, at + 10));
    EXPECT_EXIT(load_pitch_tile(0, 0, "p.pal"), testing::ExitedWithCode(255),
                "Error while loading: images/stadium/generic_00.png");
}

// Works in a temporary folder whose "images" is the build's generated art, read only.
class BuildArt : public in_temp_dir {
protected:
    void SetUp() override {
        if (!fs::exists(kBuild / "images/stadium/generic_00.png")) GTEST_SKIP() << "no match art in " << kBuild;
        in_temp_dir::SetUp();
        fs::create_symlink(kBuild / "images", "images");
    }
    void TearDown() override {
        for (auto& side : player) side.fill(nullptr);
        for (auto& side : img_player) side.fill(nullptr);
        for (auto& side : img_keeper) side.fill(nullptr);
        team.fill(nullptr);
        if (!dir.empty()) in_temp_dir::TearDown();
    }

    // A team of 18 players: place 1 a goalkeeper, place 13 a second goalkeeper, skins by place.
    std::shared_ptr<t_team> make_team(int32_t side, int32_t style, int32_t shirt1, int32_t shirt2) {
        auto t = std::make_shared<t_team>();
        for (int32_t k = 0; k < 3; ++k) {
            auto kit = t->new_kit();
            kit->style = style;
            kit->shirt1 = shirt1 + k;
            kit->shirt2 = shirt2;
            kit->shorts = 3;
            kit->socks = 4;
        }
        for (int32_t j = 1; j <= 18; ++j) {
            auto p = t->new_player();
            p->pt = (j == 1 || j == 13) ? ROLE_G : ROLE_M;
            p->sk = j % 3;
            p->ht = j % 5;
            p->hc = j % 4;
            player[static_cast<size_t>(side)][static_cast<size_t>(j)] = p;
        }
        t->size = 18;
        team[static_cast<size_t>(side)] = t;
        return t;
    }
};

TEST_F(BuildArt, PitchUnderThreeLightsAndAPreview) {
    struct row {
        int32_t type, time, sky;
        const char* pal;
    };
    const std::vector<row> rows = {
        {4, 0, 0, "normal_sunny.pal"}, {7, 1, 1, "snowed_night.pal"}, {1, 0, 1, "muddy_cloudy.pal"}};
    std::vector<uint32_t> spots;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pal);
        t_pitch_tiles tiles = load_pitch_tiles(r.type, r.time, r.sky);
        std::vector<uint32_t> pal = read_palette(kBuild / "images/stadium/palettes" / r.pal);
        ASSERT_GE(pal.size(), 24u);
        std::set<uint32_t> allowed(pal.begin(), pal.end());
        for (const auto& row_tiles : tiles)
            for (const auto& t : row_tiles) {
                ASSERT_TRUE(t);
                ASSERT_EQ(t->width(), 512);
                for (uint32_t px : t->frame->pixels) ASSERT_TRUE(allowed.count(px)) << std::hex << px;
            }
        // The centre spot, picture pixel (846, 918), is line colour (entry 4 of every pitch palette).
        uint32_t spot = tiles[1][1]->frame->read(846 - 512, 918 - 512);
        EXPECT_EQ(spot, pal[4]);
        spots.push_back(spot);
        // The picture 1700 x 1800 as the match draws it, for looking at.
        std::vector<uint32_t> pic(1700 * 1800);
        for (int y = 0; y < 1800; ++y)
            for (int x = 0; x < 1700; ++x) pic[y * 1700 + x] = tiles[y / 512][x / 512]->frame->read(x % 512, y % 512);
        fs::create_directories(kBuild / "match_loading");
        std::string name = std::string(r.pal).substr(0, std::string(r.pal).size() - 4);
        EXPECT_TRUE(
            plat::save_png((kBuild / "match_loading" / ("pitch_" + name + ".png")).string(), pic.data(), 1700, 1800));
    }
    EXPECT_NE(spots[0], spots[1]);
    EXPECT_NE(spots[0], spots[2]);
}

TEST_F(BuildArt, SheetsSharedBySideKindAndSkinInEachTeamsKit) {
    make_team(0, 2, 5, 9);
    auto away = make_team(1, 2, 5, 9);                   // identical kits: the other side still gets its own sheets
    away->kit = 1;                                       // ... then the away side wears its second kit
    player[0][1]->pt = ROLE_M;                           // an outfield player in the goalkeeper's place
    player[1][7].reset();                                // an empty place is passed over
    img_player[1][2] = std::make_shared<plat::image>();  // a sheet left by an earlier match is not reused
    std::vector<std::tuple<int32_t, int32_t, int32_t>> steps;
    load_team_sprites(2, [&](int32_t pass, int32_t side, int32_t j) { steps.emplace_back(pass, side, j); });

    // Places 1 to 13 of each side, reserves left out.
    EXPECT_EQ(steps.size(), 50u);
    EXPECT_EQ(steps[13], std::make_tuple(0, 1, 1));
    EXPECT_EQ(steps[25], std::make_tuple(1, 0, 1));
    for (size_t side = 0; side < 2; ++side)
        for (size_t j = 1; j <= 13; ++j) {
            const auto& p = player[side][j];
            if (!p) continue;
            ASSERT_TRUE(p->img && p->hair);
            EXPECT_EQ(p->img, (p->pt == ROLE_G ? img_keeper : img_player)[side][static_cast<size_t>(p->sk)]);
        }
    for (size_t j = 14; j <= 18; ++j) EXPECT_FALSE(player[0][j]->img || player[0][j]->hair);
    EXPECT_EQ(player[0][2]->img, player[0][5]->img);  // same skin
    EXPECT_NE(player[0][2]->img, player[1][2]->img);  // the other side
    EXPECT_NE(player[0][2]->img, player[0][3]->img);  // another skin
    EXPECT_EQ(player[0][1]->img, img_player[0][1]);
    EXPECT_EQ(player[0][13]->img, img_keeper[0][1]);  // the bench goalkeeper
    EXPECT_FALSE(img_keeper[0][0] || img_keeper[0][2]);

    // No template colour is left; each side's sheet shows the shirt of the kit it wears.
    auto has = [](const plat::image_ptr& img, uint32_t c) {
        for (uint32_t px : img->frame->pixels)
            if (px == c) return true;
        return false;
    };
    for (size_t k = 0; k < 4; ++k)
        for (size_t sh = 0; sh < 4; ++sh) {
            uint32_t tmpl = OPAQUE | uint32_t(kit_template[k][sh]);
            EXPECT_FALSE(has(img_player[0][2], tmpl) || has(img_player[1][2], tmpl) || has(img_keeper[1][1], tmpl));
        }
    EXPECT_TRUE(has(img_player[0][2], OPAQUE | uint32_t(kit_color[5][0])));
    EXPECT_FALSE(has(img_player[0][2], OPAQUE | uint32_t(kit_color[6][0])));
    EXPECT_TRUE(has(img_player[1][2], OPAQUE | uint32_t(kit_color[6][0])));
    EXPECT_FALSE(has(img_player[1][2], OPAQUE | uint32_t(kit_color[5][0])));
}

TEST_F(BuildArt, StadiumPicturesAndObjects) {
    make_team(0, 0, 5, 9)->kit = 1;  // the crowd and the home coach keep the first kit all the same
    make_team(1, 0, 12, 9);
    t_stadium_pictures pics = load_stadium_pictures(4, 3, 0);
    EXPECT_NE(pics.coach[0], pics.coach[1]);
    for (const auto& img : {pics.goal_top[0], pics.goal_top[1], pics.flagpost, pics.goal_btm, pics.ball, pics.replay,
                            pics.speed, pics.jumper})
        EXPECT_TRUE(img && img->width() > 0);
    EXPECT_EQ(pics.weather_effect, 3);
    EXPECT_EQ(pics.fog_w, pics.weather->width());
    EXPECT_EQ(pics.fog_h, pics.weather->height());
    EXPECT_GT(pics.fog_w, 0);

    auto count = [](const plat::image_ptr& img, uint32_t c) {
        return std::count(img->frame->pixels.begin(), img->frame->pixels.end(), c);
    };
    size_t home_shirt = 0;
    for (const auto& tile : pics.crowd) {
        ASSERT_TRUE(tile);
        EXPECT_EQ(count(tile, OPAQUE | uint32_t(kit_template[0][0])), 0);
        home_shirt += size_t(count(tile, OPAQUE | uint32_t(kit_color[5][0])));
    }
    EXPECT_GT(home_shirt, 0u);
    EXPECT_GT(count(pics.coach[0], OPAQUE | uint32_t(kit_color[5][0])) +
                  count(pics.coach[0], OPAQUE | uint32_t(kit_color[5][1])),
              0);
    EXPECT_GT(count(pics.coach[1], OPAQUE | uint32_t(kit_color[12][0])) +
                  count(pics.coach[1], OPAQUE | uint32_t(kit_color[12][1])),
              0);

    pics = load_stadium_pictures(4, 0, 0);
    EXPECT_EQ(pics.weather_effect, 0);  // wind of intensity 0 still loads its picture
    EXPECT_TRUE(pics.weather);
    EXPECT_EQ(pics.fog_w, 0);
}

TEST(StadiumBall, SnowBallByPitchAndWeather) {
    struct row {
        int32_t type, effect, intensity;
        const char* want;
    };
    const std::vector<row> rows = {
        {7, 0, 0, "ballsnow.png"}, {8, 1, 2, "ballsnow.png"}, {0, 2, 1, "ballsnow.png"}, {0, 2, 2, "ballsnow.png"},
        {0, 2, 0, "ball.png"},     {0, 1, 2, "ball.png"},     {0, 3, 2, "ball.png"},     {3, 2, 2, "ball.png"},
        {6, 2, 1, "ball.png"},     {4, 0, 0, "ball.png"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ball_picture_name(r.type, r.effect, r.intensity), r.want) << r.type << " " << r.effect;
}

class StadiumFiles : public in_temp_dir {};

TEST_F(StadiumFiles, MissingPicturesNameTheFile) {
    if (!fs::exists(kBuild / "images/coach.png")) GTEST_SKIP() << "no match art in " << kBuild;
    fs::create_directories("images");
    EXPECT_EXIT(load_stadium_pictures(4, 0, 0), testing::ExitedWithCode(255), "File not found: images/goal-top-a.png");
    for (const char* f : {"goal-top-a.png", "goal-top-b.png", "flagpost.png", "coach.png"})
        fs::copy_file(kBuild / "images" / f, fs::path("images") / f);
    fs::create_directories("images/stadium");
    EXPECT_EXIT(load_stadium_pictures(4, 0, 0), testing::ExitedWithCode(255),
                "File not found: images/stadium/tile_a.png");
}

// A copy of the build's pictures, so that one of them can be replaced.
class WeatherPictures : public in_temp_dir {
protected:
    void SetUp() override {
        if (!fs::exists(kBuild / "images/fog.png")) GTEST_SKIP() << "no match art in " << kBuild;
        in_temp_dir::SetUp();
        fs::copy(kBuild / "images", "images", fs::copy_options::recursive);
    }
};

TEST_F(WeatherPictures, EachEffectsPictureIsRefusedUnlessItIsTheSizeItIsDrawnAt) {
    // The fog is laid edge to edge over the screen as tiles of its own size: a 1 x 1 picture
    // would be drawn some 790,000 times a frame. Wind, rain and snow are cut into cells.
    struct row {
        int32_t effect;
        std::string file;
        int w, h;
        bool loads;
    };
    const std::vector<row> rows = {
        {3, "fog.png", 1, 1, false},     {3, "fog.png", 256, 255, false}, {3, "fog.png", 512, 512, false},
        {3, "fog.png", 256, 256, true},  {0, "wind.png", 30, 30, false},  {0, "wind.png", 240, 60, true},
        {1, "rain.png", 120, 31, false}, {1, "rain.png", 120, 30, true},  {2, "snow.png", 3, 3, false},
        {2, "snow.png", 9, 3, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.file << " " << r.w << " x " << r.h);
        const std::string path = "images/" + r.file;
        put(path, indexed_png(r.w, r.h, {0x000000, 0xC0C0C8}, std::vector<uint8_t>(size_t(r.w) * size_t(r.h), 1)));
        if (!r.loads) {
            EXPECT_EXIT(load_stadium_pictures(4, r.effect, 2), testing::ExitedWithCode(255),
                        "Error while loading: " + path);
            continue;
        }
        const t_stadium_pictures pics = load_stadium_pictures(4, r.effect, 2);
        ASSERT_TRUE(pics.weather);
        EXPECT_EQ(pics.weather->width(), r.w);
        EXPECT_EQ(pics.fog_w, r.effect == 3 ? r.w : 0);
        EXPECT_EQ(pics.fog_h, r.effect == 3 ? r.h : 0);
    }
}

class CrowdFile : public in_temp_dir {};

TEST_F(CrowdFile, ColumnsLinesAndTiles) {
    put("crowd.txt",
        "   100   200     a     3\r\n"  // the header is dropped even when it looks like a member
        "   120   200     a     0\r\n"
        "\r\n"
        "120      -30     b    10\n"
        "  1700  1800   bcd    -2\r\n"
        "    10    20     z     1\r\n"  // names no tile: left out
        "    10    20           1\r\n"  // no tile at all
        "    10    20    e  7   extra text after column 24\r\n"
        "5     6          d");        // last line without an end; the rank field is missing
    crowd_list.assign(1, t_crowd{});  // appended to what the list holds
    EXPECT_EQ(load_crowd("crowd.txt"), 0);
    std::vector<std::array<int32_t, 4>> got;
    for (const auto& m : crowd_list) got.push_back({m.x, m.y, m.typ, m.rank});
    EXPECT_EQ(
        got,
        (std::vector<std::array<int32_t, 4>>{
            {0, 0, 0, 0}, {120, 200, 0, 0}, {120, -30, 1, 10}, {1700, 1800, 1, -2}, {10, 20, 4, 7}, {5, 6, 3, 0}}));

    put("crowd.txt", "     x     y  tile  rank\r\n");
    crowd_list.clear();
    load_crowd("crowd.txt");
    EXPECT_TRUE(crowd_list.empty());
    EXPECT_EXIT(load_crowd("images/stadium/crowd.txt"), testing::ExitedWithCode(255),
                "Cannot load:images/stadium/crowd.txt");
}

TEST_F(CrowdFile, MembersPastTheBoundAreLeftOutWithAMessage) {
    // Every member is drawn each frame: a file of far more than any stand holds is cut short.
    const std::string header = "     x     y  tile  rank\r\n", member = "   100   200     a     1\r\n";
    std::string within = header;
    for (size_t k = 0; k < MAX_CROWD_MEMBERS; ++k) within += member;
    for (const auto& [file, said] :
         {std::pair{within + member + member, "crowd.txt holds more than 5000 crowd members: the rest are left out\n"},
          std::pair{within, ""}}) {
        put("crowd.txt", file);
        crowd_list.clear();
        testing::internal::CaptureStderr();
        load_crowd("crowd.txt");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), said);
        EXPECT_EQ(crowd_list.size(), MAX_CROWD_MEMBERS);
    }
}

TEST(CrowdFileBuild, GeneratedCrowdLiesInTheStands) {
    fs::path path = kBuild / "images/stadium/crowd.txt";
    if (!fs::exists(path)) GTEST_SKIP() << "no match art in " << kBuild;
    crowd_list.clear();
    load_crowd(path.string());
    ASSERT_GT(crowd_list.size(), 100u);
    std::set<int32_t> types, ranks;
    for (const auto& m : crowd_list) {
        EXPECT_TRUE(m.x >= 0 && m.x + 64 <= 1700 && m.y >= 0 && m.y + 32 <= 1800) << m.x << " " << m.y;
        types.insert(m.typ);
        ranks.insert(m.rank);
    }
    EXPECT_EQ(types, (std::set<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(*ranks.begin(), 0);
}

// The world's pictures as the game loads and recolours them: kit pictures, standard and club
// emblems, national flags and menu faces.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "core/lib_image.h"
#include "platform/image.h"

namespace fs = std::filesystem;

namespace {

const fs::path DATA = fs::path(TOVU_BUILD_DIR);

constexpr std::array<const char*, 21> STYLE_WORDS = {
    "plain",         "col_sleeves", "vertical",     "horizontal", "check",         "vert_halves", "strip",
    "spice",         "armband",     "large_strips", "diagonal",   "band",          "line",        "two_stripes",
    "double_stripe", "big_check",   "big_v",        "cross",      "diagonal_half", "vert_strip",  "side_lines"};
constexpr std::array<int, 42> HAIR_CODES = {101, 102, 201, 301, 302, 303, 401, 402, 403, 501, 502, 503, 504, 505,
                                            506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 601, 602, 603,
                                            604, 605, 606, 701, 702, 703, 801, 802, 803, 804, 805, 806, 807, 808};
// Template shades, lightest first: shirt 1, shirt 2, shorts, socks; skin; hair.
constexpr uint32_t KIT_T[4][4] = {{0xE20020, 0xBF001B, 0x9C0016, 0x790011},
                                  {0x01FFC6, 0x00C79B, 0x008B6C, 0x006A52},
                                  {0xF6FF00, 0xCDD400, 0xA3A900, 0x7A7E00},
                                  {0x0097EE, 0x0088D6, 0x0079BF, 0x006AA7}};
constexpr uint32_t SKIN_T[3] = {0xFF6300, 0xB54200, 0x631800};
constexpr uint32_t HAIR_T[3] = {0x907130, 0x715930, 0x514030};
// A kit to recolour with: red, white, black, yellow (rows of the game's kit colours).
constexpr uint32_t KIT_C[4][4] = {{0xF61C1C, 0xD31919, 0xAF1616, 0x8C1313},
                                  {0xDFE8EB, 0xC9D1D4, 0xB3BABC, 0x9DA3A5},
                                  {0x1E1E1E, 0x181818, 0x111111, 0x0B0B0B},
                                  {0xE8EF2F, 0xCED42A, 0xB4B926, 0x9A9E21}};

uint32_t op(uint32_t rgb) { return 0xFF000000u | rgb; }

size_t count(const image_ptr& img, uint32_t argb) {
    size_t n = 0;
    for (uint32_t p : img->frame->pixels) n += p == argb;
    return n;
}

class WorldArt : public ::testing::Test {
protected:
    fs::path old_cwd;
    void SetUp() override {
        if (!fs::exists(DATA / "images/kit/plain.png")) GTEST_SKIP() << "no world generated in " << DATA;
        old_cwd = fs::current_path();
        fs::current_path(DATA);
    }
    void TearDown() override {
        if (!old_cwd.empty()) fs::current_path(old_cwd);
    }
};

// Kit pictures: one size, a transparent corner, every kit part in opaque template shades, and
// nothing of the template left once recoloured the way the game does it.
TEST_F(WorldArt, KitPicturesRecolourWhole) {
    int w = -1, h = -1;
    for (const char* word : STYLE_WORDS) {
        SCOPED_TRACE(word);
        image_ptr img = load_image("images/kit", std::string(word) + ".png", 9, 0);
        if (w < 0) w = img->width(), h = img->height();
        EXPECT_EQ(img->width(), w);
        EXPECT_EQ(img->height(), h);
        EXPECT_EQ(img->frame->read(0, 0) >> 24, 0u);
        size_t templ = 0;
        for (int part = 0; part < 4; ++part) {
            size_t in_part = 0;
            for (uint32_t shade : KIT_T[part]) in_part += count(img, op(shade));
            EXPECT_GT(in_part, 20u) << "part " << part;
            templ += in_part;
        }
        for (int part = 0; part < 4; ++part)
            for (int k = 0; k < 4; ++k) replace_image_color(img, op(KIT_T[part][k]), op(KIT_C[part][k]));
        size_t coloured = 0;
        for (int part = 0; part < 4; ++part)
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(count(img, op(KIT_T[part][k])), 0u);
                coloured += count(img, op(KIT_C[part][k]));
            }
        EXPECT_EQ(coloured, templ);
    }
}

// Standard emblems: masked by 0xFF3399 or their own alpha, the corner background, the shirt in
// template shades; club emblems and national flags load the same way.
TEST_F(WorldArt, EmblemsAndFlagsLoadWithABackgroundCorner) {
    for (const char* word : STYLE_WORDS) {
        SCOPED_TRACE(word);
        image_ptr img = load_image("images/logos/std", std::string(word) + ".png", 9, 0xFF3399);
        EXPECT_EQ(img->frame->read(0, 0) >> 24, 0u);
        EXPECT_GT(count(img, op(KIT_T[0][1])) + count(img, op(KIT_T[0][0])), 10u);
        EXPECT_GT(count(img, op(KIT_T[2][1])), 10u) << "the rim takes the shorts colour";
        EXPECT_EQ(count(img, op(0xFF3399)), 0u);
    }
    int loaded = 0;
    for (const char* folder : {"images/logos", "images/flags"})
        for (const auto& dir : fs::directory_iterator(folder)) {
            const std::string name = dir.path().filename().string();
            if (!dir.is_directory() || name == "std" || name == "small") continue;
            for (const auto& f : fs::directory_iterator(dir.path())) {
                const std::string file = f.path().filename().string();
                SCOPED_TRACE(dir.path().string() + "/" + file);
                EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(file[0])) &&
                            std::isdigit(static_cast<unsigned char>(file[1])) &&
                            std::isdigit(static_cast<unsigned char>(file[2])));
                image_ptr img = load_image(dir.path().string(), file, 9, 0xFF3399);
                EXPECT_EQ(img->frame->read(0, 0) >> 24, 0u);
                EXPECT_GT(img->width(), 20);
                ++loaded;
            }
        }
    EXPECT_GE(loaded, 48 + 8);
}

// Faces: 16 x 18 at least, opaque skin and hair template shades, a background corner; recoloured
// like the game's face (hair, then skin) no template is left, and the shadow takes every drawn pixel.
TEST_F(WorldArt, FacesRecolourAndCastAShadow) {
    constexpr uint32_t HAIR_C[3] = {0xA26422, 0x7B4C1A, 0x543411};
    constexpr uint32_t SKIN_C[3] = {0x613E21, 0x3C2611, 0x140A01};
    for (int code : HAIR_CODES) {
        SCOPED_TRACE(code);
        image_ptr img = load_image("images/player/menu", std::to_string(code) + ".png", 9, 0);
        ASSERT_GE(img->width(), 16);
        ASSERT_GE(img->height(), 18);
        const uint32_t corner = img->frame->read(0, 0);
        EXPECT_EQ(corner >> 24, 0u);
        for (uint32_t s : SKIN_T) EXPECT_GT(count(img, op(s)), 0u);
        size_t hair = count(img, op(HAIR_T[0])) + count(img, op(HAIR_T[1])) + count(img, op(HAIR_T[2]));
        EXPECT_GT(hair, 0u);
        if (code == 201) {
            EXPECT_EQ(count(img, op(HAIR_T[2])), 0u) << "the shaved cut is recoloured in two shades";
        }
        size_t drawn = 0;
        for (uint32_t p : img->frame->pixels) drawn += (p & 0xFFFFFF) != (corner & 0xFFFFFF);
        for (int k = 0; k < 3; ++k) replace_image_color(img, op(HAIR_T[k]), op(HAIR_C[k]));
        for (int k = 0; k < 3; ++k) replace_image_color(img, op(SKIN_T[k]), op(SKIN_C[k]));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(count(img, op(HAIR_T[k])), 0u);
            EXPECT_EQ(count(img, op(SKIN_T[k])), 0u);
        }
        image_ptr shadow = copy_image(img);
        image2shadow(shadow, 0x242424);
        size_t shaded = 0;
        for (uint32_t p : shadow->frame->pixels) shaded += (p & 0xFFFFFF) == 0x242424;
        EXPECT_EQ(shaded, drawn);
    }
}

}  // namespace

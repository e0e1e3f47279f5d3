// A player's looks: skin and hair pairs (with the shaved head's own shades), the sprite and
// hair sheets recoloured through their palettes, and the menu face with its shadow.
#include <gtest/gtest.h>

#include "model/data_hair_colors.h"
#include "model/data_hair_cuts.h"
#include "model/data_kit_colors.h"
#include "model/data_skin_colors.h"
#include "model/png_test_util.h"
#include "model/t_color_replacement_list.h"
#include "model/t_team.h"

using namespace png_test;

namespace {

constexpr int32_t SHAVED = 2;  // hair-cut index of code 201

// Flattens the list into (old, new) pairs in list order, so one EXPECT_EQ compares whole lists,
// order and duplicates included.
std::vector<std::pair<int32_t, int32_t>> pairs_of(const t_color_replacement_list& list) {
    std::vector<std::pair<int32_t, int32_t>> v;
    for (const auto& p : list) v.emplace_back(p.rgb_old, p.rgb_new);
    return v;
}

// Sets the alpha byte to full so expected values match the opaque pixels the decoder returns; c
// must fit in 24 bits because it is ORed in.
uint32_t opaque(int32_t c) { return 0xFF000000u | static_cast<uint32_t>(c); }

}  // namespace

// Each case feeds add_hair_colors a fresh list. With SHAVED the list has two pairs instead of
// three, and the darkest template is left out. With hc 0 the new colours follow the skin (0, 1 and
// 5 all differ). With hc 6, skins 1 and 5 share one result and skins 0 and 9 share another.
TEST(AppearancePairs, SkinAndHairPairs) {
    t_player p;
    // The shaved cases below depend on this index, so this check fails first if the hair_cut table
    // is reordered, before any colour comparison does.
    ASSERT_EQ(hair_cut[SHAVED], 201);
    struct hair_case {
        int32_t ht, hc, sk;
        std::vector<std::pair<int32_t, int32_t>> want;
    };
    const std::vector<hair_case> cases = {
        {0, 3, 4, {{0x907130, 0xE48B00}, {0x715930, 0xB26D01}, {0x514030, 0x7F4E01}}},
        {41, 8, 9, {{0x907130, 0xFDFB35}, {0x715930, 0x808202}, {0x514030, 0x595A05}}},
        {SHAVED, 0, 0, {{0x907130, 0xA1785F}, {0x715930, 0x7D5D4A}}},
        {SHAVED, 0, 1, {{0x907130, 0x423225}, {0x715930, 0x312418}}},
        {SHAVED, 0, 5, {{0x907130, 0x916847}, {0x715930, 0x765331}}},
        {SHAVED, 6, 1, {{0x907130, 0xA1785F}, {0x715930, 0x7D5D4A}}},
        {SHAVED, 6, 5, {{0x907130, 0xA1785F}, {0x715930, 0x7D5D4A}}},
        {SHAVED, 6, 0, {{0x907130, 0xD6BE97}, {0x715930, 0xAB997C}}},
        {SHAVED, 6, 9, {{0x907130, 0xD6BE97}, {0x715930, 0xAB997C}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ht << " " << c.hc << " " << c.sk);
        p.ht = c.ht;
        p.hc = c.hc;
        p.sk = c.sk;
        // A new list per case, because add keeps duplicates and earlier pairs would otherwise pile
        // up in front of this case's pairs.
        t_color_replacement_list list;
        EXPECT_EQ(p.add_hair_colors(list), 0);
        EXPECT_EQ(pairs_of(list), c.want);
    }
    // Skin 7 is checked to give the same pairs as skin 0, while skin 9 has its own three. The old
    // colours of these pairs are the skin templates the face test draws.
    t_color_replacement_list skin0, skin7, skin9;
    p.sk = 0;
    p.add_skin_colors(skin0);
    p.sk = 7;
    p.add_skin_colors(skin7);
    p.sk = 9;
    EXPECT_EQ(p.add_skin_colors(skin9), 0);
    EXPECT_EQ(pairs_of(skin7), pairs_of(skin0));
    EXPECT_EQ(pairs_of(skin9), (std::vector<std::pair<int32_t, int32_t>>{
                                   {0xFF6300, 0x34DF00}, {0xB54200, 0x0A9300}, {0x631800, 0x075B01}}));
}

// Builds three kits with styles 2 to 4 in a temporary directory and makes kit 1 current. It also
// adds one player with skin 5 and hair colour 0, which the image tests change as they go.
class Appearance : public in_temp_dir {
protected:
    t_team team;
    std::shared_ptr<t_player> player;

    void SetUp() override {
        in_temp_dir::SetUp();
        team.country = u"ENG";
        team.number = 7;
        for (int32_t i = 0; i < 3; ++i) {
            auto k = team.new_kit();
            k->style = i + 2;  // 2 vertical, 3 horizontal, 4 check
            // shirt1 runs 4, 5, 6, so the current kit 1 has shirt1 5; that is why the expected
            // shirt colour reads kit_color[5].
            k->shirt1 = i + 4;
            k->shirt2 = 10;
            k->shorts = 11;
            k->socks = 12;
        }
        // Kit 1 has style 3, so an outfield player loads horizontal.png.
        team.kit = 1;
        player = team.new_player();
        player->sk = 5;
        player->hc = 0;
    }
};

// Each sheet's last palette entry is unique to its file, which shows which sheet was loaded. Entry
// 1 must become the current kit's shirt colour and entry 2 the player's skin colour, and entry 0
// must decode fully transparent.
TEST_F(Appearance, SheetsTakeTheCurrentKitAndTheSkinThroughThePalette) {
    // black (transparent), the lightest shirt and skin templates, and a colour naming the file
    const std::vector<uint8_t> idx = {0, 1, 2, 3};
    put("images/player/keeper.png", indexed_png(4, 1, {0x000000, 0xE20020, 0xFF6300, 0x0A0A0A}, idx));
    put("images/player/horizontal.png", indexed_png(4, 1, {0x000000, 0xE20020, 0xFF6300, 0x0B0B0B}, idx));
    // kit_color is indexed by shirt1 of kit 1, and skin_color by player->sk, both 5 here.
    const std::vector<uint32_t> want_rest = {opaque(kit_color[5][0]), opaque(skin_color[5][0])};

    // A goalkeeper takes keeper.png whatever the kit style; the ROLE_M load below takes the kit's
    // style sheet.
    player->pt = ROLE_G;
    auto px = pixels_of(player->load_image());
    EXPECT_EQ(px, (std::vector<uint32_t>{0, want_rest[0], want_rest[1], opaque(0x0A0A0A)}));
    player->pt = ROLE_M;
    px = pixels_of(player->load_image());
    EXPECT_EQ(px, (std::vector<uint32_t>{0, want_rest[0], want_rest[1], opaque(0x0B0B0B)}));
    // The caller keeps the sheet; the player is not changed.
    EXPECT_FALSE(player->img);

    team.kit = 2;  // style 4: check.png, which is missing
    // The missing sheet ends the process with code 255, and the message names the path built from
    // the style.
    EXPECT_EXIT(player->load_image(), ::testing::ExitedWithCode(255), "File not found: images/player/check.png");
}

// ht 0 reads hair/101.png. The expected pixels for hc 3 are the new colours of the (0, 3, 4) case
// in SkinAndHairPairs, so the hair sheet is recoloured by the same pairs add_hair_colors gives.
TEST_F(Appearance, HairSheetsAndTheShavedHead) {
    const std::vector<uint32_t> pal = {0x000000, 0x907130, 0x715930, 0x514030};
    put("images/player/hair/101.png", indexed_png(4, 1, pal, {0, 1, 2, 3}));
    put("images/player/hair/201.png", indexed_png(4, 1, pal, {0, 1, 2, 3}));
    player->ht = 0;
    player->hc = 3;
    EXPECT_EQ(pixels_of(player->load_hair()),
              (std::vector<uint32_t>{0, opaque(0xE48B00), opaque(0xB26D01), opaque(0x7F4E01)}));
    // Shaved, hair colour 0, skin 5: shaved row 5; the darkest template stays as drawn.
    player->ht = SHAVED;
    player->hc = 0;
    // These match the (SHAVED, 0, 5) pairs. The fourth pixel keeps 0x514030 because the shaved
    // list has no pair for it.
    EXPECT_EQ(pixels_of(player->load_hair()),
              (std::vector<uint32_t>{0, opaque(0x916847), opaque(0x765331), opaque(0x514030)}));
    player->ht = 5;  // code 303
    EXPECT_EXIT(player->load_hair(), ::testing::ExitedWithCode(255), "File not found: images/player/hair/303.png");
}

// The menu face is RGBA, not indexed, so colours are matched pixel by pixel rather than through a
// palette.
TEST_F(Appearance, FaceIsRecolouredByExactPixelAndGetsItsShadow) {
    const uint32_t background = 0x00FF00FFu;  // transparent, one RGB all over
    const uint32_t faint_hair = 0x80907130u;  // not opaque: left alone
    const uint32_t outline = 0xFF010101u;
    // After the background come the three hair templates and then the three skin templates that
    // the skin pairs replace. The faint hair pixel shares an RGB with a hair template, which shows
    // alpha takes part in the match.
    const std::vector<uint32_t> drawn = {background,  0xFF907130u, 0xFF715930u, 0xFF514030u, 0xFFFF6300u,
                                         0xFFB54200u, 0xFF631800u, faint_hair,  outline,     background};
    put("images/player/menu/101.png", rgba_png(10, 1, drawn));
    put("images/player/menu/201.png", rgba_png(10, 1, drawn));

    player->ht = 0;
    player->hc = 7;
    player->sk = 1;
    EXPECT_EQ(player->create_face(), 0);
    // Hair colour 7 and skin 1 replace the six template pixels. The faint pixel, the outline and
    // the background come out exactly as drawn.
    const std::vector<uint32_t> want = {background,       opaque(0xFF00A8), opaque(0x722F2F), opaque(0x421A1A),
                                        opaque(0x613E21), opaque(0x3C2611), opaque(0x140A01), faint_hair,
                                        outline,          background};
    EXPECT_EQ(pixels_of(player->face), want);
    std::vector<uint32_t> shadow;
    // Every pixel whose RGB is not the background's becomes 0x242424 with its own alpha kept. So
    // the half-transparent hair and the outline get a shadow, and the background does not.
    for (uint32_t p : want) shadow.push_back((p & 0xFFFFFFu) == 0xFF00FFu ? p : (p & 0xFF000000u) | 0x242424u);
    EXPECT_EQ(pixels_of(player->facesh), shadow);

    // A second call makes new pictures with the same pixels.
    auto first_face = player->face, first_shadow = player->facesh;
    player->create_face();
    // These compare pointers: each call allocates new face and shadow images rather than reusing
    // the old ones.
    EXPECT_NE(player->face, first_face);
    EXPECT_NE(player->facesh, first_shadow);
    EXPECT_EQ(pixels_of(player->face), want);
    EXPECT_EQ(pixels_of(player->facesh), shadow);

    // Shaved, hair colour 0, skin 1: shaved row 6, the darkest hair template unchanged.
    player->ht = SHAVED;
    player->hc = 0;
    player->create_face();
    auto px = pixels_of(player->face);
    EXPECT_EQ(px[1], opaque(0x423225));
    EXPECT_EQ(px[2], opaque(0x312418));
    // The darkest hair template keeps its drawn colour, as the shaved list has only two pairs.
    EXPECT_EQ(px[3], 0xFF514030u);

    player->ht = 3;  // code 301
    // The face image is looked up through its own path and fails with a message that differs from
    // the sheet loaders' "File not found".
    EXPECT_EXIT(player->create_face(), ::testing::ExitedWithCode(255),
                " cannot find image: images/player/menu/301.png");
}

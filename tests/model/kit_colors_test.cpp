// Kit colours: the tables never hold a template shade, and both the pixel and the palette
// recolouring turn the sixteen template shades into the kit's colours, part by part.
#include <gtest/gtest.h>

#include <set>

#include "model/data_hair_colors.h"
#include "model/data_kit_colors.h"
#include "model/data_kit_styles.h"
#include "model/data_shaved_colors.h"
#include "model/data_skin_colors.h"
#include "model/lib_png.h"
#include "model/png_test_util.h"
#include "model/t_color_replacement_list.h"
#include "model/t_kit.h"

using namespace png_test;

namespace {

t_kit kit_of(int32_t style, int32_t shirt1, int32_t shirt2, int32_t shorts, int32_t socks) {
    t_kit k;
    k.style = style;
    k.shirt1 = shirt1;
    k.shirt2 = shirt2;
    k.shorts = shorts;
    k.socks = socks;
    return k;
}

// The sixteen template shades, parts in order and shades lightest first.
std::vector<uint32_t> templates() {
    std::vector<uint32_t> t;
    for (const auto& part : kit_template)
        for (int32_t c : part) t.push_back(static_cast<uint32_t>(c));
    return t;
}

// What the sixteen template shades become for a kit.
std::vector<uint32_t> kit_shades(const t_kit& k) {
    std::vector<uint32_t> want;
    for (int32_t i : {k.shirt1, k.shirt2, k.shorts, k.socks})
        for (int32_t c : kit_color[static_cast<size_t>(i)]) want.push_back(static_cast<uint32_t>(c));
    return want;
}

}  // namespace

TEST(KitColors, NoTableColourIsATemplateShade) {
    // A table colour equal to a template would be recoloured again by a later pass.
    std::set<int32_t> tpl;
    for (const auto& part : kit_template) tpl.insert(part.begin(), part.end());
    tpl.insert(skin_template.begin(), skin_template.end());
    tpl.insert(hair_template.begin(), hair_template.end());
    EXPECT_EQ(tpl.size(), 22u);
    std::vector<int32_t> table;
    for (const auto& row : kit_color) table.insert(table.end(), row.begin(), row.end());
    for (const auto& row : skin_color) table.insert(table.end(), row.begin(), row.end());
    for (const auto& row : hair_color) table.insert(table.end(), row.begin(), row.end());
    for (const auto& row : shaved_color) table.insert(table.end(), row.begin(), row.end());
    for (int32_t c : table) EXPECT_EQ(tpl.count(c), 0u) << std::hex << c;
    EXPECT_EQ(kit_color[22][3], 0x7B774C);
    EXPECT_EQ(style_word(0), "plain");
    EXPECT_EQ(style_word(20), "side_lines");
    EXPECT_EQ(style_word(21), "");
    EXPECT_EQ(style_word(-1), "");
}

TEST(KitColors, AddKitColorsAppendsSixteenPairsInPartOrder) {
    t_color_replacement_list list;
    list.add(1, 2);
    const t_kit k = kit_of(7, 4, 5, 9, 12);
    EXPECT_EQ(k.add_kit_colors(list), 0);
    ASSERT_EQ(list.size(), 17u);
    auto tpl = templates();
    auto want = kit_shades(k);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(static_cast<uint32_t>(list[i + 1].rgb_old), tpl[i]);
        EXPECT_EQ(static_cast<uint32_t>(list[i + 1].rgb_new), want[i]);
    }
    EXPECT_EQ(list[1].rgb_old, 0xE20020);
    EXPECT_EQ(list[1].rgb_new, kit_color[4][0]);
    EXPECT_EQ(list[16].rgb_old, 0x006AA7);
    EXPECT_EQ(list[16].rgb_new, kit_color[12][3]);
}

TEST(KitColors, RenderImageRecoloursOpaqueTemplatePixelsOnly) {
    // Sixteen opaque template pixels, a half-transparent template pixel and a plain pixel.
    auto tpl = templates();
    const uint32_t plain = 0xFF123456u;
    const uint32_t faint = 0x80000000u | tpl[0];
    for (const t_kit& k : {kit_of(0, 4, 5, 9, 12), kit_of(20, 8, 8, 8, 8), kit_of(3, 22, 0, 1, 2)}) {
        SCOPED_TRACE(k.style);
        plat::image_ptr img = plat::create_image(18, 1, plat::IMG_MASKED | plat::IMG_DYNAMIC);
        auto& px = img->frame->pixels;
        for (size_t i = 0; i < 16; ++i) px[i] = 0xFF000000u | tpl[i];
        px[16] = faint;
        px[17] = plain;
        EXPECT_EQ(k.render_image(img), 0);
        auto want = kit_shades(k);
        for (size_t i = 0; i < 16; ++i) EXPECT_EQ(px[i], 0xFF000000u | want[i]) << i;
        EXPECT_EQ(px[16], faint);
        EXPECT_EQ(px[17], plain);
    }
}

class KitSheet : public in_temp_dir {};

TEST_F(KitSheet, PaletteRecolouringGivesTheSameShadesAsPixels) {
    // An indexed sheet holding black and the sixteen templates.
    std::vector<uint32_t> pal = {0x000000};
    std::vector<uint8_t> idx = {0};
    for (uint32_t c : templates()) {
        idx.push_back(static_cast<uint8_t>(pal.size()));
        pal.push_back(c);
    }
    put("images/player/plain.png", indexed_png(17, 1, pal, idx));
    const t_kit k = kit_of(0, 16, 17, 18, 19);
    t_color_replacement_list list;
    k.add_kit_colors(list);
    auto px = pixels_of(load_and_edit_png("images/player/plain.png", list, plat::IMG_MASKED, 0));
    auto want = kit_shades(k);
    EXPECT_EQ(px[0], 0u);
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(px[i + 1], 0xFF000000u | want[i]) << i;
}

// Widgets drawn into the headless frame buffer: bevels, bodies, captions placed by font and
// alignment, faders keeping their colour in fades, pictures, and flag and face buttons.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/common.h"
#include "core/lib_main.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_fader.h"
#include "core/widgets/t_input_button.h"
#include "core/widgets/t_label.h"
#include "core/widgets/t_picture.h"
#include "model/t_player.h"
#include "model/widgets/t_face_button.h"
#include "model/widgets/t_flag_button.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/text.h"
#include "platform/video.h"

namespace {

// A font sheet whose every cell is opaque white, and glyph widths for 'A' and 'B'.
class widget_test : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless_options opt;
        opt.start_ms = 400;  // a blinking caption shows from 400 to 799 of every 800 ms
        plat::init_headless(opt);
        plat::open_surface(1024, 768);
        auto sheet = plat::create_image(1024, 64, 1);
        for (auto& p : sheet->frame->pixels) p = 0xFFFFFFFFu;
        img_ucode10 = img_ucode14 = sheet;
        saved10 = ucode_10;
        saved14 = ucode_14;
        ucode_10['A'] = ucode_14['A'] = 10;
        ucode_10['B'] = ucode_14['B'] = 12;
        ucode_10['_'] = ucode_14['_'] = 8;
        light = 255;
    }
    void TearDown() override {
        ucode_10 = saved10;
        ucode_14 = saved14;
        img_ucode10 = img_ucode14 = nullptr;
        plat::shutdown();
    }
    static uint32_t at(int x, int y) { return plat::frame_pixel(x, y) & 0xFFFFFFu; }
    // The top-left corner of the white pixels inside a rectangle; (-1, -1) when there are none.
    static std::pair<int, int> white_corner(int x0, int y0, int x1, int y1) {
        int left = -1, top = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (at(x, y) == 0xFFFFFFu) {
                    if (left < 0 || x < left) left = x;
                    if (top < 0 || y < top) top = y;
                }
        return {left, top};
    }
    static bool near(uint32_t got, int r, int g, int b) {
        return std::abs(int((got >> 16) & 255) - r) <= 1 && std::abs(int((got >> 8) & 255) - g) <= 1 &&
               std::abs(int(got & 255) - b) <= 1;
    }
    std::array<int32_t, 1536> saved10{}, saved14{};
};

}  // namespace

TEST_F(widget_test, ButtonDrawsBodyAndBevelNinetyPerCentOpaque) {
    t_button b;
    b.set_geometry(100, 100, 200, 40);
    b.set_colors(0x303030, 0xC8C8C8, 0x404040);
    b.render();
    // Over black: 90 % of each colour.
    EXPECT_TRUE(near(at(100, 100), 180, 180, 180));  // light corner
    EXPECT_TRUE(near(at(299, 100), 180, 180, 180));  // top-right corner is light
    EXPECT_TRUE(near(at(100, 139), 180, 180, 180));  // bottom-left corner is light
    EXPECT_TRUE(near(at(299, 139), 58, 58, 58));     // bottom-right is dark
    EXPECT_TRUE(near(at(150, 120), 43, 43, 43));     // body
    EXPECT_EQ(at(300, 120), 0u);
    // No light border: no bevel at all; the dark border alone draws nothing.
    plat::cls();
    b.set_colors(0, 0, 0x404040);
    b.render();
    EXPECT_EQ(at(100, 100), 0u);
    EXPECT_EQ(at(299, 139), 0u);
    // Light border with dark 0: the lower bevel is black, drawn over what was there.
    plat::set_cls_color(255, 0, 0);
    plat::cls();
    b.set_colors(0, 0xFFFFFF, 0);
    b.render();
    EXPECT_TRUE(near(at(299, 139), 26, 0, 0));
    // Faded: every colour scaled by light.
    plat::set_cls_color(0, 0, 0);
    plat::cls();
    light = 0;
    b.set_colors(0x303030, 0xC8C8C8, 0x404040);
    b.render();
    EXPECT_EQ(at(100, 100), 0u);
    EXPECT_EQ(at(150, 120), 0u);
}

TEST_F(widget_test, SelectionPulseRunsBetweenGreyTwoHundredAndOneHundred) {
    t_button b;
    b.set_geometry(10, 10, 50, 20);
    b.selected = 1;
    // The clock reads 400 ms: 0.4 x 400 = 160, |160 - 100| + 100 = 160; dark 110.
    b.render();
    EXPECT_TRUE(near(at(10, 10), 144, 144, 144));
    EXPECT_TRUE(near(at(59, 29), 99, 99, 99));
    // In entry mode only the static bevel shows (none here).
    plat::cls();
    b.entry_mode = 1;
    b.render();
    EXPECT_EQ(at(10, 10), 0u);
}

TEST_F(widget_test, CaptionsAreAnchoredByAlignmentAndCentredInTheHeight) {
    struct {
        int charset, align, h;
        int left, top;  // expected corner of the caption's cell
    } cases[] = {
        {14, 0, 40, 100 + 100 - 5, 100 + 9},   // centred on x + floor(w / 2), top y + 9
        {14, 1, 40, 100 + 14, 100 + 9},        // starts after the margin
        {14, -1, 40, 300 - 14 - 10, 100 + 9},  // ends before the margin
        {10, 0, 40, 200 - 5, 100 + 11},
        {10, 1, 17, 110, 100},  // ceil(-0.5) puts a 17-pixel label's caption at y + 0
    };
    for (const auto& c : cases) {
        plat::cls();
        t_label l;
        l.set_geometry(100, 100, 200, c.h);
        l.set_text(u"A", c.align, c.charset);
        l.render();
        EXPECT_EQ(white_corner(0, 0, 400, 200), std::make_pair(c.left, c.top)) << c.charset << " " << c.align;
    }
    // A button anchors its caption the same way; a 561-pixel one centres it on x + 280.
    plat::cls();
    t_button b;
    b.set_geometry(0, 300, 561, 40);
    b.set_text(u"A", 0, 14);
    b.render();
    EXPECT_EQ(white_corner(0, 290, 600, 360), std::make_pair(280 - 5, 309));
}

TEST_F(widget_test, BlinkingHidesTheCaptionInTheFirstHalfOfEvery800Ms) {
    t_button b;
    b.set_geometry(0, 0, 100, 40);
    b.set_text(u"A", 0, 14);
    b.blinking = 1;
    b.render();  // 400 ms: shown
    EXPECT_NE(white_corner(0, 0, 100, 40).first, -1);
    plat::cls();
    plat::headless::advance_ms(400);  // 800 ms: hidden
    b.render();
    EXPECT_EQ(white_corner(0, 0, 100, 40).first, -1);
}

TEST_F(widget_test, InputButtonShowsTheTextBeingTypedWithACaret) {
    t_input_button b;
    b.set_geometry(0, 0, 200, 40);
    b.set_text(u"AB", 1, 14);
    b.set_entry_mode(1);
    b.entry_string = u"B";
    b.render();
    // "B_" starts after the margin; the caret follows the 12-pixel B.
    EXPECT_EQ(white_corner(0, 0, 200, 40), std::make_pair(14, 9));
    EXPECT_EQ(at(14 + 12 + 1, 20), 0xFFFFFFu);
    EXPECT_EQ(b.bindings.size(), 1u);
    EXPECT_EQ(b.bindings[0]->event_name, "fire1_down");
    EXPECT_EQ(b.bindings[0]->method_name, "bc_widget_edit");
}

TEST_F(widget_test, FaderKeepsItsColourInFadesAndPicturesInheritTheTint) {
    light = 0;
    t_fader f;
    f.set_geometry(0, 0, 10, 10);
    f.set_alpha_color(1.0f, 0x00FF00);
    f.render();
    EXPECT_EQ(at(5, 5), 0x00FF00u);
    t_picture pic;
    auto img = plat::create_image(8, 8, 0);
    for (auto& p : img->frame->pixels) p = 0xFFFFFFFFu;
    pic.image = img;
    pic.set_geometry(20, 0, 4, 4);
    EXPECT_EQ(pic.frame_w, 4);
    EXPECT_EQ(pic.frame_h, 4);
    pic.render();
    EXPECT_EQ(at(20, 0), 0x00FF00u);  // the fader's tint
    EXPECT_EQ(at(24, 0), 0u);         // only the 4 x 4 cell
    plat::cls();
    f.alpha = 0;
    f.render();
    EXPECT_EQ(at(5, 5), 0u);
}

TEST_F(widget_test, InvisibleWidgetsDrawNothing) {
    t_button b;
    t_label l;
    t_fader f;
    t_picture p;
    p.image = plat::create_image(4, 4, 0);
    for (t_widget* w : std::initializer_list<t_widget*>{&b, &l, &f, &p}) {
        w->set_geometry(0, 0, 50, 40);
        w->set_colors(0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
        w->set_text(u"A", 0, 14);
        w->visible = 0;
        w->render();
    }
    EXPECT_EQ(white_corner(0, 0, 60, 50).first, -1);
    EXPECT_EQ(at(1, 1), 0u);
}

TEST_F(widget_test, FlagButtonFindsTheNationalityCellAndFaceButtonCentresTheFace) {
    auto sheet = plat::create_image(21 * 16, 11 * 17, 0);
    // Each cell's top-left pixel encodes its column in blue and its row in green.
    auto code = [](int i) { return 0xFF000000u | ((i / 16) * 14u << 8) | ((i % 16) * 16u); };
    for (int i = 0; i < 16 * 17; ++i) sheet->frame->write(21 * (i % 16), 11 * (i / 16), code(i));
    auto saved = flags_table;
    flags_table = {};
    flags_table[0] = u"AAA";
    flags_table[17] = u"BBB";
    t_flag_button fb;
    fb.set_geometry(100, 100, 40, 20);
    fb.img_pflags = sheet;
    fb.render();  // no player: no flag and no shadow
    EXPECT_EQ(at(108, 105), 0u);
    fb.player = std::make_shared<t_player>();
    struct {
        const char16_t* nat;
        int cell;
    } cases[] = {{u"BBB", 17}, {u"AAA", 0}, {u"ZZZ", -1}, {u"", 1}};  // -1: not in the table
    for (const auto& c : cases) {
        plat::cls();
        fb.player->nat = c.nat;
        fb.render();
        if (c.cell < 0) {  // no flag and no shadow, rather than a cell below the sheet's last row
            for (int y = 100; y < 120; ++y)
                for (int x = 100; x < 140; ++x) ASSERT_EQ(at(x, y), 0u) << x << ", " << y;
            continue;
        }
        uint32_t want = code(c.cell);  // drawn at 90 % over black
        EXPECT_TRUE(near(at(106, 103), 0, ((want >> 8) & 255) * 9 / 10, (want & 255) * 9 / 10))
            << plat::u16_to_utf8(c.nat);
        EXPECT_TRUE(near(at(108 + 19, 105 + 9), 0x30 * 9 / 10, 0x30 * 9 / 10, 0x30 * 9 / 10));  // shadow
    }
    flags_table = saved;

    auto face = plat::create_image(16, 18, 0);
    for (auto& p : face->frame->pixels) p = 0xFFFF0000u;
    auto shadow = plat::create_image(16, 18, 0);
    for (auto& p : shadow->frame->pixels) p = 0xFF0000FFu;
    t_face_button b;
    b.player = std::make_shared<t_player>();
    b.player->face = face;
    b.player->facesh = shadow;
    for (auto [h, face_y] : {std::pair{17, -1}, {21, 1}}) {
        plat::cls();
        b.set_geometry(200, 200, 24, h);
        b.render();
        EXPECT_TRUE(near(at(204, 200 + face_y), 230, 0, 0)) << h;
        EXPECT_EQ(at(204, 200 + face_y - 1), 0u) << h;
        EXPECT_TRUE(near(at(200 + 6 + 15, 200 + face_y + 2 + 17), 0, 0, 230)) << h;  // shadow 2 right, 2 down
    }
}

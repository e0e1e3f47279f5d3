// Team emblems: the logo or flag of the team's number, the standard emblem in the home kit's
// colours, the club shadow, and the choice of custom or standard team pictures. Folder names
// made from a team file's country code never lead outside the images folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/data_kit_colors.h"
#include "model/png_test_util.h"
#include "model/t_team.h"
#include "platform/files.h"
#include "platform/text.h"

using namespace png_test;

namespace {

constexpr uint32_t PINK = 0xFF3399;  // emblem background, masked on loading

// A two-pixel emblem without alpha: pink background, then a colour that names the file.
std::string emblem(uint32_t marker) { return rgb_png(2, 1, {PINK, marker}); }

class Emblem : public in_temp_dir {
protected:
    t_team team;

    void SetUp() override {
        in_temp_dir::SetUp();
        team.country = u"ENG";
        team.number = 7;
        for (int32_t style : {2, 3, 4}) {
            auto k = team.new_kit();
            k->style = style;  // vertical, horizontal, check
            k->shirt1 = 4;
            k->shirt2 = 5;
            k->shorts = 9;
            k->socks = 12;
        }
        team.kit = 1;
    }

    // The colour of the emblem's second pixel.
    uint32_t marker() const { return team.clnf->frame->pixels.at(1) & 0xFFFFFFu; }
};

}  // namespace

TEST_F(Emblem, LogoFileChosenByThreeDigitNumber) {
    put("images/logos/eng/7.png", emblem(0x000007));
    put("images/logos/eng/070.png", emblem(0x000070));
    put("images/logos/eng/007/007.png", emblem(0x000777));  // a folder is not a logo
    put("images/logos/eng/007_club.png", emblem(0x007C1B));
    EXPECT_EQ(team.load_clnf(0), 0);
    EXPECT_EQ(marker(), 0x007C1Bu);
    EXPECT_EQ(team.clnf->frame->pixels[0], PINK);  // masked: the background is transparent
    EXPECT_FALSE(team.clnf_sh);

    // Two matching files: every one is loaded and the last listed stays.
    put("images/logos/eng/007.png", emblem(0x000707));
    std::string last;
    for (const std::string& e : plat::read_dir("images/logos/eng"))
        if (e == "007.png" || e == "007_club.png") last = e;
    team.load_clnf(0);
    EXPECT_EQ(marker(), last == "007.png" ? 0x000707u : 0x007C1Bu);
}

TEST_F(Emblem, StandardEmblemInTheHomeKitWithClubShadow) {
    // The home kit's style (2) names the picture, whatever kit is worn.
    const uint32_t faint_shorts = 0x807A7E00u;
    put("images/logos/std/vertical.png", rgba_png(4, 1, {0xFF000000u | PINK, 0xFFE20020u, 0xFF7A7E00u, faint_shorts}));
    team.load_clnf(1);
    const std::vector<uint32_t> want = {0xFF000000u | PINK, 0xFF000000u | static_cast<uint32_t>(kit_color[4][0]),
                                        0xFF000000u | static_cast<uint32_t>(kit_color[9][3]), faint_shorts};
    EXPECT_EQ(pixels_of(team.clnf), want);
    // The shadow: pixels unlike the top-left one turn dark green with their own alpha.
    EXPECT_EQ(pixels_of(team.clnf_sh),
              (std::vector<uint32_t>{0xFF000000u | PINK, 0xFF002400u, 0xFF002400u, 0x80002400u}));
    // A later load without the shadow flag keeps the old shadow.
    auto shadow = team.clnf_sh;
    team.load_clnf(0);
    EXPECT_EQ(team.clnf_sh, shadow);
    team.load_clnf(1);
    EXPECT_NE(team.clnf_sh, shadow);

    team.kits[0]->style = 21;
    EXPECT_EXIT(team.load_clnf(0), ::testing::ExitedWithCode(255), "File not found: images/logos/std/.png");
    std::filesystem::remove_all("images/logos/std");
    EXPECT_EXIT(team.load_clnf(0), ::testing::ExitedWithCode(255), "Folder not found: images/logos/std");
}

TEST_F(Emblem, NationalTeamsUseFlagsAndNeverGetAShadow) {
    team.national = 1;
    team.country = u"CNM";
    put("images/flags/conmebol/007.png", emblem(0x00C0C0));
    put("images/logos/cnm/007.png", emblem(0x000001));
    auto sentinel = plat::create_image(1, 1, 0);
    team.clnf_sh = sentinel;
    team.load_clnf(1);
    EXPECT_EQ(marker(), 0x00C0C0u);
    EXPECT_EQ(team.clnf_sh, sentinel);

    put("images/flags/conmebol/007_bad.png", "not a picture");
    EXPECT_EXIT(team.load_clnf(0), ::testing::ExitedWithCode(255), "Error while loading: images/flags/conmebol/007");
}

TEST_F(Emblem, CountryCodesThatAreNotPlainLettersNameNoFolder) {
    // Each of these would reach outside images/logos or images/custom/clubs.
    put("images/007.png", emblem(0x0BAD00));
    put("images/logos/007.png", emblem(0x0BAD01));
    put("images/custom/player.png", "x");
    put("images/custom/clubs/player.png", "x");
    put("images/logos/std/vertical.png", emblem(0x00AA00));
    for (const char16_t* code : {u"..", u"../", u"/", u"", u"a/b", u".", u"e\\g"}) {
        SCOPED_TRACE(plat::u16_to_utf8(code));
        team.country = code;
        team.load_clnf(0);
        EXPECT_EQ(marker(), 0x00AA00u);
        EXPECT_EQ(team.get_image_path("player"), "images/player/horizontal.png");
    }
}

TEST_F(Emblem, CustomPicturesBeforeStandardOnes) {
    EXPECT_EQ(team.get_image_path("player"), "images/player/horizontal.png");
    EXPECT_EQ(team.get_image_path("kit"), "images/kit/horizontal.png");

    // The country's folder serves every team of the country without a folder of its own.
    put("images/custom/clubs/eng/player_1.png", "x");
    put("images/custom/clubs/eng/player.png", "x");
    put("images/custom/clubs/eng/kit.png", "x");
    team.kit = 0;
    EXPECT_EQ(team.get_image_path("player"), "images/custom/clubs/eng/player_1.png");
    team.kit = 1;
    EXPECT_EQ(team.get_image_path("player"), "images/custom/clubs/eng/player.png");
    EXPECT_EQ(team.get_image_path("kit"), "images/custom/clubs/eng/kit.png");

    // The prefix lets player_10 serve the first kit; a folder named like a picture is skipped.
    std::filesystem::remove("images/custom/clubs/eng/player_1.png");
    put("images/custom/clubs/eng/player_10.png", "x");
    std::filesystem::create_directories("images/custom/clubs/eng/player_2.png");
    team.kit = 0;
    EXPECT_EQ(team.get_image_path("player"), "images/custom/clubs/eng/player_10.png");
    team.kit = 1;
    EXPECT_EQ(team.get_image_path("player"), "images/custom/clubs/eng/player.png");

    // A team folder, once found, is the only place searched.
    std::filesystem::create_directories("images/custom/clubs/eng/007_united");
    EXPECT_EQ(team.get_image_path("player"), "images/player/horizontal.png");
    put("images/custom/clubs/eng/007_united/player_2.png", "x");
    EXPECT_EQ(team.get_image_path("player"), "images/custom/clubs/eng/007_united/player_2.png");

    team.national = 1;
    team.country = u"UEF";
    put("images/custom/nationals/uefa/player.png", "x");
    EXPECT_EQ(team.get_image_path("player"), "images/custom/nationals/uefa/player.png");
}

TEST_F(Emblem, TeamNumberAsThreeDigits) {
    const std::vector<std::pair<int32_t, std::string>> cases = {{7, "007"}, {45, "045"}, {312, "312"}, {1234, "234"}};
    for (const auto& [number, digits] : cases) {
        put("images/custom/clubs/eng/" + digits + "/player.png", "x");
        team.number = number;
        EXPECT_EQ(team.get_image_path("player"), "images/custom/clubs/eng/" + digits + "/player.png");
    }
}

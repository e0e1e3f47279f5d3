// The DIY competition menu and the competition warning: the roads from the main menu, the
// competition discarded or kept, and the warning's message cut in two lines.
#include <gtest/gtest.h>

#include "menus/diy/menu_competition_warning.h"
#include "menus/diy/menu_diy_competition.h"
#include "menus/main/menu_main.h"
#include "model/t_cup.h"
#include "model/t_league.h"
#include "team_editor_fixture.h"

using editor_test::editor_world;

namespace {

// The suite gets open, click, screen, the league, cup and competition pointers, and menu from
// editor_world.
class diy_menu_test : public editor_world {};

// For each road, status is cleared and the DIY menu (mode 6) is reopened; opening must set status
// to 2. Focus starts on LEAGUE, and TOURNAMENT and the title are not selectable.
TEST_F(diy_menu_test, MenuSetsTheStatusAndLeadsToTheDesignsOrBack) {
    struct road {
        const char16_t* button;
        int mode;
    };
    for (const road& r : {road{u"LEAGUE", 20}, road{u"CUP", 28}, road{u"EXIT", 1}}) {
        menu->status = 0;
        open(6);
        ASSERT_EQ(mode(), 6);
        EXPECT_EQ(menu->status, 2);
        auto& s = screen<MenuDiyCompetition>();
        EXPECT_EQ(s.selected_widget, button(u"LEAGUE"));
        EXPECT_EQ(button(u"TOURNAMENT")->active, 0);
        EXPECT_EQ(button(u"SELECT DIY COMPETITION TYPE")->active, 0);
        if (r.mode == 20) shot("diy_competition");
        click(r.button);
        EXPECT_EQ(mode(), r.mode) << plat::u16_to_utf8(r.button);
        // Opening a design screen creates a league or a cup, so both are dropped before the next
        // road.
        league.reset();
        cup.reset();
    }
}

TEST_F(diy_menu_test, HoldingFireOnLeagueSwitchesOnce) {
    open(6);
    // Fire held for 30 frames must switch to the league design only once. Afterwards a league
    // exists.
    press(KEY_FIRE1, 30);
    EXPECT_EQ(mode(), 20);
    EXPECT_TRUE(league);
}

// DIY COMPETITION goes straight to mode 6 while there is no competition. Once one is set, it goes
// to the warning (27) instead.
TEST_F(diy_menu_test, MainMenuWarnsOnlyWhileACompetitionExists) {
    open(1);
    click(u"DIY COMPETITION");
    EXPECT_EQ(mode(), 6);
    league = std::make_shared<t_league>();
    competition = league;
    open(1);
    click(u"DIY COMPETITION");
    EXPECT_EQ(mode(), 27);
}

TEST_F(diy_menu_test, WarningKeepsTheCompetitionOnAStrayPress) {
    cup = std::make_shared<t_cup>();
    competition = cup;
    open(27);
    shot("competition_warning");
    // ABORT holds the focus on opening, so an immediate fire press goes back to the main menu and
    // the cup stays the competition.
    EXPECT_EQ(screen<MenuCompetitionWarning>().selected_widget, button(u"ABORT"));
    press(KEY_FIRE1);
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(competition, cup);
}

TEST_F(diy_menu_test, ContinueDropsTheCompetitionOfEitherKind) {
    // For a league and then a cup, CONTINUE clears all three pointers and opens the DIY menu.
    for (int typ : {0, 1}) {
        std::shared_ptr<t_competition> c;
        if (typ == 0)
            c = league = std::make_shared<t_league>();
        else
            c = cup = std::make_shared<t_cup>();
        competition = c;
        open(27);
        click(u"CONTINUE");
        EXPECT_EQ(mode(), 6);
        EXPECT_FALSE(competition);
        EXPECT_FALSE(league);
        EXPECT_FALSE(cup);
        // Leaving at once, the main menu no longer offers the competition.
        click(u"EXIT");
        ASSERT_EQ(mode(), 1);
        EXPECT_EQ(screen<MenuMain>().w_competition, nullptr);
    }
}

TEST(DiyWarningText, SplitsAtTheFirstBlankFromTheMiddle) {
    struct row {
        std::u16string text, line1, line2;
    };
    const row rows[] = {
        {u"YOU ARE ABOUT TO LOSE YOUR CURRENT DIY COMPETITION", u"YOU ARE ABOUT TO LOSE YOUR",
         u" CURRENT DIY COMPETITION"},
        {u"AB CDEFGH", u"", u"AB CDEFGH"},  // no blank at or after the middle
        {u"ABCD ", u"ABCD", u" "},          // the blank is the last character
        {u"", u"", u""},
    };
    for (const row& r : rows) {
        auto [a, b] = split_warning(r.text);
        EXPECT_EQ(a, r.line1) << plat::u16_to_utf8(r.text);
        EXPECT_EQ(b, r.line2) << plat::u16_to_utf8(r.text);
    }
}

TEST_F(diy_menu_test, WarningShowsTheTwoLinesCentredInTheRedPanel) {
    league = std::make_shared<t_league>();
    competition = league;
    open(27);
    // Two frames are run so the warning is drawn before pixels are read.
    run(2);
    // Both lines are drawn in white inside the panel, centred on x 512.
    for (int y : {340, 380}) {
        // Each line's row is scanned from x 222 to 801 for pixels whose channels are all 0xF0 or
        // above. The midpoint of the first and last such pixel must be within 12 of 512.
        int left = 1024, right = 0;
        for (int x = 222; x < 802; ++x)
            if ((plat::frame_pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu ||
                (plat::frame_pixel(x, y) & 0xF0F0F0u) == 0xF0F0F0u) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        ASSERT_LT(left, right) << y;
        EXPECT_LT(std::abs((left + right) / 2 - 512), 12) << y;
    }
}

}  // namespace

// The start-up notice and the two licence screens driven through the loop: the road from the
// notice through the terms and the no-warranty sections to the main menu.
#include "menus/main/menu_intro.h"

#include <gtest/gtest.h>

#include "menus/main/menu_copying.h"
#include "menus/main/menu_main.h"
#include "menus/main/menu_warranty.h"
#include "menus_test_util.h"

using namespace menus_test;

namespace {
class Notice : public menu_world {};
}  // namespace

TEST_F(Notice, TermsAndWarrantyAndBackThenAnyKeyFadesIntoTheMainMenu) {
    start_at_notice();
    ASSERT_TRUE(reach<MenuIntro>());
    run(35);  // the fade in ends at 247
    EXPECT_EQ(light, 247);

    type('c');
    ASSERT_TRUE(reach<MenuCopying>(3));
    auto* terms = front<MenuCopying>();
    EXPECT_EQ(terms->lines.front().find("GNU GENERAL PUBLIC LICENSE") != std::string::npos, true);
    EXPECT_NE(terms->lines.back().find("END OF TERMS AND CONDITIONS"), std::string::npos);
    EXPECT_GT(terms->pages(), 10);
    tap(KEY_PAGE_DOWN);
    tap(KEY_PAGE_DOWN);
    EXPECT_EQ(terms->page, 2);
    tap(KEY_UP);
    EXPECT_EQ(terms->page, 1);
    // Presses quicker than the frames turn a page each.
    for (int i = 0; i < 3; ++i) {
        at(0, hl::EV_KEY_DOWN, KEY_PAGE_DOWN);
        at(0, hl::EV_KEY_UP, KEY_PAGE_DOWN);
    }
    run(1);
    EXPECT_EQ(terms->page, 4);

    // A character typed on the licence screen is thrown away with the Esc that leaves it, so
    // the notice stays.
    at(0, hl::EV_CHAR, 'q');
    at(1, hl::EV_KEY_DOWN, KEY_ESC);
    at(2, hl::EV_KEY_UP, KEY_ESC);
    ASSERT_TRUE(reach<MenuIntro>(10));
    run(10);
    ASSERT_NE(front<MenuIntro>(), nullptr);
    EXPECT_EQ(light, 247);  // the licence screens come and go without fades

    type('W');
    ASSERT_TRUE(reach<MenuWarranty>(3));
    auto* warranty = front<MenuWarranty>();
    EXPECT_NE(warranty->lines.front().find("15. Disclaimer of Warranty."), std::string::npos);
    EXPECT_NE(warranty->lines.back().find("copy of the Program in return for a fee."), std::string::npos);
    EXPECT_EQ(warranty->pages(), 1);
    tap(KEY_ESC);
    ASSERT_TRUE(reach<MenuIntro>(10));

    type('x');
    ASSERT_TRUE(reach<MenuMain>(40));
    EXPECT_LE(light, 8);  // faded out before the switch
    run(32);
    EXPECT_EQ(light, 247);
    EXPECT_EQ(menu->status, 0);
}

TEST_F(Notice, AClickGoesOnButAButtonAlreadyDownDoesNot) {
    at(0, hl::EV_MOUSE_DOWN, 1);
    run(1);
    open(MODE_INTRO);
    run(5);
    EXPECT_NE(front<MenuIntro>(), nullptr);  // the button was down before the notice opened
    at(0, hl::EV_MOUSE_UP, 1);
    at(1, hl::EV_MOUSE_DOWN, 1);
    at(2, hl::EV_MOUSE_UP, 1);
    EXPECT_TRUE(reach<MenuMain>(45));
}

TEST_F(Notice, KeysWithoutACharacterDoNotLeave) {
    open(MODE_INTRO);
    tap(KEY_DOWN);
    tap(KEY_PAGE_DOWN);
    run(5);
    EXPECT_NE(front<MenuIntro>(), nullptr);
    EXPECT_TRUE(game_action_queue->empty());
}

TEST_F(Notice, WithoutTheLicenceFileTheScreensSayWhereToFindIt) {
    fs::remove("COPYING");
    open(34);
    ASSERT_NE(front<MenuCopying>(), nullptr);
    EXPECT_NE(front<MenuCopying>()->lines.front().find("cannot be read"), std::string::npos);
    open(35);
    ASSERT_NE(front<MenuWarranty>(), nullptr);
    EXPECT_NE(front<MenuWarranty>()->lines.back().find("gnu.org/licenses"), std::string::npos);
}

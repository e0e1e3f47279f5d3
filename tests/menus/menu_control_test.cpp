// The key sets screen driven through the loop: fire starts the wait for a new key, only keys
// the key-name file flags as usable are taken, Esc keeps the old key, and a key is never left
// driving two functions.
#include "menus/main/menu_control.h"

#include <gtest/gtest.h>

#include "menus/main/menu_main.h"
#include "menus_test_util.h"

using namespace menus_test;

namespace {
class Control : public menu_world {
protected:
    MenuControl* screen() { return front<MenuControl>(); }
    // Fire on the key button of (set, field).
    void choose(int set, int field) {
        screen()->selected_widget = screen()->w_keys[set][field];
        tap(KEY_FIRE1);
    }
};
constexpr int KEY_Q = 81, KEY_W = 87, KEY_ENTER_CODE = 13;
}  // namespace

TEST_F(Control, ANewKeyIsTakenAndShownByItsName) {
    open(4);
    auto& up = screen()->w_keys[0][0];
    EXPECT_EQ(up->get_text(), u"KEY 38");
    choose(0, 0);
    EXPECT_EQ(up->entry_mode, 1);
    EXPECT_EQ(up->get_text(), u"PRESS A KEY");
    tap(KEY_DOWN);  // navigation stands still while waiting; the cursor key is usable
    EXPECT_EQ(screen()->selected_widget, up);
    EXPECT_EQ(settings.key[0].key_up, KEY_DOWN);
    // Down was the set's own down key: that function gets the old up key.
    EXPECT_EQ(settings.key[0].key_down, 38);
    EXPECT_EQ(up->entry_mode, 0);
}

TEST_F(Control, UnusableKeysAreIgnoredAndEscKeepsTheOldKey) {
    open(4);
    choose(1, 4);
    tap(KEY_ENTER_CODE);
    EXPECT_EQ(screen()->w_keys[1][4]->entry_mode, 1);
    tap(KEY_ESC);
    EXPECT_EQ(screen()->w_keys[1][4]->entry_mode, 0);
    EXPECT_EQ(settings.key[1].button_1, 67);
    EXPECT_EQ(screen()->w_keys[1][4]->get_text(), u"C");
}

TEST_F(Control, TheFireKeyItselfCanBeTakenWithoutStartingAnotherWait) {
    open(4);
    choose(1, 0);
    tap(KEY_FIRE1);  // comma: fire of the menus, and a usable key
    EXPECT_EQ(settings.key[1].key_up, KEY_FIRE1);
    EXPECT_EQ(settings.key[0].button_1, KEY_W);  // set 0 gave up the comma for set 1's old up key
    EXPECT_EQ(screen()->w_keys[1][0]->entry_mode, 0);
}

TEST_F(Control, APressMadeBeforeTheWaitIsNotTaken) {
    open(4);
    at(0, hl::EV_KEY_DOWN, KEY_Q);
    at(1, hl::EV_KEY_UP, KEY_Q);
    run(2);
    choose(0, 5);
    run(2);
    EXPECT_EQ(screen()->w_keys[0][5]->entry_mode, 1);
    EXPECT_EQ(settings.key[0].button_2, 190);
}

TEST_F(Control, ExitWritesTheKeysAndTheNextStartReadsThem) {
    open(4);
    choose(0, 2);
    tap(KEY_Q);
    screen()->selected_widget = screen()->w_exit;
    tap(KEY_FIRE1);
    ASSERT_TRUE(reach<MenuMain>(3));
    const std::string bytes = get(settings_file_name);
    EXPECT_EQ(le32_at(bytes, 72), KEY_Q);  // key[0].key_left
    t_settings next;
    next.read(77);
    EXPECT_EQ(next.key[0].key_left, KEY_Q);
    EXPECT_EQ(next.key[1].key_up, KEY_W);
}

TEST(KeySwap, AssigningAKeyInUseGivesTheOtherFunctionTheOldKey) {
    settings = t_settings();
    assign_key(0, 0, 83);  // set 0 up takes S, set 1's right
    EXPECT_EQ(settings.key[0].key_up, 83);
    EXPECT_EQ(settings.key[1].key_right, 38);
    assign_key(0, 0, 83);  // the same key again changes nothing
    EXPECT_EQ(settings.key[0].key_up, 83);
    EXPECT_EQ(settings.key[1].key_right, 38);
}

// The match function keys: one action per press, the pause and what ends it, the volume bar and
// the switches with their messages.
#include "match/view/match_keys.h"

#include <gtest/gtest.h>

#include "core/lib_language.h"
#include "view_fixture.h"

namespace view_test {
namespace {

class keys : public view_world {
protected:
    void SetUp() override {
        view_world::SetUp();
        now = 5000;
        settings.key[0].button_1 = 'A';
        settings.key[1].button_1 = 'B';
    }
    // One frame of a phase that reads the keys; the frame ends when it is shown.
    static void keys_frame() {
        read_function_keys();
        plat::present();
    }
    // Schedules a key event a number of frames ahead; only a busy wait brings it in earlier.
    static void later(int frames, plat::headless::event_kind kind, int key) {
        plat::headless::schedule({plat::present_count() + frames, kind, key});
    }
};

TEST_F(keys, EachKeyActsOncePerPress) {
    match_settings->sound_vol = 5;
    hold(KEY_F6);
    keys_frame();
    keys_frame();  // still held: no repeat
    EXPECT_EQ(match_settings->sound_vol, 6);
    let_go(KEY_F6);
    keys_frame();
    hold(KEY_F6);
    keys_frame();
    EXPECT_EQ(match_settings->sound_vol, 7);
    // Space records the ring once per press as a highlight.
    hold(KEY_SPACE);
    keys_frame();
    keys_frame();
    EXPECT_EQ(hl_recorded, 1);
    EXPECT_EQ(message, gettext(u"ACTION RECORDED"));
    EXPECT_EQ(message_timer, 5000);
    // A key already held when the match began acts in the first frame that reads the keys.
    function_key = std::make_shared<t_function_key>();
    keys_frame();
    EXPECT_EQ(hl_recorded, 2);
    EXPECT_EQ(match_settings->sound_vol, 8);
}

TEST_F(keys, VolumeMessagesAndBothVolumeKeysInOneFrame) {
    channel = std::make_shared<t_channel>();
    channel->crowd = plat::alloc_channel();
    EXPECT_EQ(volume_message(0), gettext(u"SOUND EFFECTS") + u" <          >");
    EXPECT_EQ(volume_message(4), gettext(u"SOUND EFFECTS") + u" <||||      >");
    EXPECT_EQ(volume_message(10), gettext(u"SOUND EFFECTS") + u" <||||||||||>");
    struct row {
        int32_t before, after;
    };
    for (const row& r : {row{0, 1}, row{10, 10}, row{4, 4}}) {
        function_key = std::make_shared<t_function_key>();
        match_settings->sound_vol = r.before;
        plat::headless::clear_audio_log();
        hold(KEY_F5);
        hold(KEY_F6);
        keys_frame();
        let_go(KEY_F5);
        let_go(KEY_F6);
        plat::present();
        EXPECT_EQ(match_settings->sound_vol, r.after) << r.before;
        EXPECT_EQ(message, volume_message(r.after));
        // The crowd loop takes the volume at once, also when it stood at a limit.
        ASSERT_FALSE(plat::headless::audio_log().empty());
        EXPECT_FLOAT_EQ(plat::headless::audio_log().back().volume, 0.1f * r.after);
    }
    // At a limit the key still reports it.
    function_key = std::make_shared<t_function_key>();
    match_settings->sound_vol = 0;
    hold(KEY_F5);
    keys_frame();
    EXPECT_EQ(match_settings->sound_vol, 0);
    EXPECT_EQ(message, volume_message(0));
}

TEST_F(keys, SwitchesInOneFrameLeaveTheLastMessage) {
    match_settings->commentary = 1;
    match_settings->auto_replay = 0;
    settings.crowd_chants = 1;
    hold(KEY_F10);
    hold(KEY_F8);
    keys_frame();
    EXPECT_EQ(settings.crowd_chants, 0);
    EXPECT_EQ(match_settings->commentary, 0);
    EXPECT_EQ(message, gettext(u"COMMENTARY") + u" " + gettext(u"OFF"));
    hold(KEY_F12);
    keys_frame();
    EXPECT_EQ(match_settings->auto_replay, 1);
    EXPECT_EQ(message, gettext(u"AUTO REPLAYS") + u" " + gettext(u"ON"));
}

TEST_F(keys, PauseEndsOnANewPressOfPWhichDoesNotPauseAgain) {
    // P down now; released and pressed again only in frames to come, which the pause's busy
    // wait brings in early.
    hold(KEY_P);
    later(5, plat::headless::EV_KEY_UP, KEY_P);
    later(10, plat::headless::EV_KEY_DOWN, KEY_P);
    keys_frame();
    EXPECT_EQ(plat::key_down(KEY_P), 1);  // the pause waited for the second press
    EXPECT_EQ(function_key->pause, 1);
    // Still held in the next frame: no new pause (nothing left to end one).
    keys_frame();
    EXPECT_EQ(function_key->pause, 1);
}

TEST_F(keys, PauseEndsWithFireOneOfASideWithADevice) {
    struct row {
        int32_t dev0, dev1, button;
        bool ends_on_fire;
    };
    for (const row& r : {row{1, 0, 'A', true}, row{0, 2, 'B', true}, row{0, 0, 'A', false}}) {
        SCOPED_TRACE(testing::Message() << r.dev0 << " " << r.dev1);
        plat::headless::clear_schedule();
        function_key = std::make_shared<t_function_key>();
        for (int k : {KEY_P, int('A'), int('B')}) let_go(k);
        p[0]->dev = r.dev0;
        p[1]->dev = r.dev1;
        hold(KEY_P);
        later(5, plat::headless::EV_KEY_UP, KEY_P);
        later(10, plat::headless::EV_KEY_DOWN, r.button);
        later(20, plat::headless::EV_KEY_DOWN, KEY_P);  // the way out for a side without a device
        keys_frame();
        EXPECT_EQ(plat::key_down(r.button), 1);
        EXPECT_EQ(plat::key_down(KEY_P), r.ends_on_fire ? 0 : 1);
    }
}

}  // namespace
}  // namespace view_test

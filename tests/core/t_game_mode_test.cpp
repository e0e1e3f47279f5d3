// The screen base driven through the real loop with scripted input: fire events and their hold
// repeat, navigation, dispatch by name, the mouse and text entry.
#include <gtest/gtest.h>

#include "core/input.h"
#include "core/t_menu_music.h"
#include "core/t_settings.h"
#include "demo_screen.h"
#include "game_test_util.h"
#include "platform/headless.h"

using frame_test::demo_child;
using frame_test::demo_screen;
namespace hl = plat::headless;

namespace {

class demo_game : public t_game {
public:
    demo_game() : t_game(bare_t{}) {}
    t_game_mode_ptr new_mode(int32_t mode) override {
        if (mode == 1) return std::make_shared<demo_screen>();
        return t_game::new_mode(mode);
    }
};

constexpr int KEY_FIRE1 = 188;  // key set 1: comma
constexpr int KEY_FIRE2 = 190;  // full stop
constexpr int KEY_UP = 38, KEY_DOWN = 40, KEY_RIGHT = 39;

class screen_test : public ::testing::Test {
protected:
    std::shared_ptr<demo_game> g;

    void SetUp() override {
        plat::init_headless();
        plat::open_surface(1024, 768);
        settings = t_settings();
        settings.mouse_enabled = 0;
        *mouse = t_mouse();
        *menu_input = t_menu_input();
        g = std::make_shared<demo_game>();
        game = g;
        game_action_queue = std::make_shared<t_game_action_queue>();
        light = 247;
        game_action_queue->push(1, 1);
        g->run_frame();
    }
    void TearDown() override {
        game.reset();
        game_action_queue.reset();
        plat::shutdown();
    }
    demo_screen& screen() { return *std::static_pointer_cast<demo_screen>(g->fg_mode); }
    // Schedules an event for the frame after `after` more frames are shown.
    void at(int after, hl::event_kind kind, int a = 0, int b = 0) {
        hl::schedule({plat::present_count() + after, kind, a, b});
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) g->run_frame();
    }
};

std::vector<std::pair<int, std::string>> relative(const std::vector<demo_screen::entry>& log, int start) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& e : log) out.emplace_back(e.frame - start, e.what);
    return out;
}

}  // namespace

TEST_F(screen_test, HeldFireGivesDownThenHoldAfterTenFramesThenEveryFour) {
    int start = plat::present_count();
    at(0, hl::EV_KEY_DOWN, KEY_FIRE1);
    at(20, hl::EV_KEY_UP, KEY_FIRE1);
    run(24);
    using P = std::pair<int, std::string>;
    EXPECT_EQ(relative(screen().take(), start), (std::vector<P>{{0, "2 fire1_down"},
                                                                {10, "2 fire1_hold"},
                                                                {14, "2 fire1_hold"},
                                                                {18, "2 fire1_hold"},
                                                                {20, "2 fire1_up"}}));
}

TEST_F(screen_test, FireTwoWinsWhenBothGoDownTogether) {
    int start = plat::present_count();
    at(0, hl::EV_KEY_DOWN, KEY_FIRE1);
    at(0, hl::EV_KEY_DOWN, KEY_FIRE2);
    run(12);
    using P = std::pair<int, std::string>;
    EXPECT_EQ(relative(screen().take(), start), (std::vector<P>{{0, "2 fire2_down"}, {10, "2 fire2_hold"}}));
}

TEST_F(screen_test, NavigationSkipsHiddenWidgetsAndRepeatsAfterEightThenEveryTwoFrames) {
    auto& s = screen();
    s.selected_widget = s.top;
    std::vector<t_widget_ptr> seen;
    at(0, hl::EV_KEY_DOWN, KEY_DOWN);
    for (int i = 0; i < 13; ++i) {
        g->run_frame();
        seen.push_back(s.selected_widget);
    }
    // Moves in frames 0, 8, 10 and 12 of the hold; the hidden button between top and middle is
    // passed over and the column ends at the text-entry button.
    EXPECT_EQ(seen[0], s.middle);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(seen[i], s.middle) << i;
    EXPECT_EQ(seen[8], s.bottom);
    EXPECT_EQ(seen[9], s.bottom);
    EXPECT_EQ(seen[10], s.name);
    EXPECT_EQ(seen[12], s.name);
    EXPECT_EQ(s.name->selected, 1);
    EXPECT_EQ(s.bottom->selected, 0);
}

TEST_F(screen_test, NavigationPicksTheNearestWidgetWeighingTheCrossOffsetSevenTimes) {
    auto& s = screen();
    // From the middle: right goes to RIGHT; up and left of RIGHT lies nothing beyond its edges but
    // the column, so left comes back to the middle.
    at(0, hl::EV_KEY_DOWN, KEY_RIGHT);
    at(1, hl::EV_KEY_UP, KEY_RIGHT);
    run(2);
    EXPECT_EQ(s.selected_widget, s.right);
    at(0, hl::EV_KEY_DOWN, KEY_UP);
    at(1, hl::EV_KEY_UP, KEY_UP);
    run(2);
    EXPECT_EQ(s.selected_widget, s.top);  // the only widget wholly above RIGHT
    // An inactive widget is never reached.
    s.selected_widget = s.middle;
    s.bottom->active = 0;
    at(0, hl::EV_KEY_DOWN, KEY_DOWN);
    at(1, hl::EV_KEY_UP, KEY_DOWN);
    run(2);
    EXPECT_EQ(s.selected_widget, s.name);
}

TEST(Navigation, TenAcrossAndAHundredDownBeatsTwentyAcrossAndTwentyDown) {
    plat::init_headless();
    t_game_mode m;
    auto add_at = [&m](int cx, int cy) {
        auto b = m.add(std::make_shared<t_button>());
        b->set_geometry(cx - 10, cy - 10, 20, 20);
        return b;
    };
    auto c = add_at(500, 300);
    auto near_diag = add_at(520, 320);          // distance hypo(140, 20) = 141.4
    auto far_down = add_at(510, 400);           // distance hypo(70, 100) = 122.1
    near_diag->set_geometry(510, 310, 20, 20);  // still wholly below c
    m.selected_widget = c;
    *menu_input = t_menu_input();
    settings = t_settings();
    settings.mouse_enabled = 0;
    hl::schedule({plat::present_count(), hl::EV_KEY_DOWN, KEY_DOWN});
    EXPECT_EQ(m.read_menu_input(), far_down);
    plat::shutdown();
}

TEST_F(screen_test, DispatchFindsCallbacksByNameIgnoringCaseAndConvertsArguments) {
    auto& s = screen();
    s.dispatch("BC_RECORD", {u"+1", u"plus"});
    s.dispatch("bc_record", {u"-1", u"minus"});
    s.dispatch("Bc_Record", {u"  12abc", u""});
    s.dispatch("bc_record", {u"$ff", u"hex"});
    s.dispatch("bc_record", {u"x", u"none"});
    // Missing arguments give 0 or ""; extra ones are ignored.
    s.dispatch("bc_missing_args", {u"5"});
    s.dispatch("bc_missing_args", {u"1", u"a", u"2", u"extra"});
    std::vector<std::string> what;
    for (const auto& e : s.take()) what.push_back(e.what);
    EXPECT_EQ(what, (std::vector<std::string>{"1 plus", "-1 minus", "12 ", "255 hex", "0 none", "5||0", "1|a|2"}));
    // The base class's callbacks are found too.
    s.dispatch("bc_set_menu", {u"7"});
    auto a = game_action_queue->pop();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->typ, 1);
    EXPECT_EQ(a->mode, 7);
}

TEST_F(screen_test, AScreensOwnVersionOfAnInheritedCallbackRuns) {
    demo_child child;
    child.dispatch("bc_record", {u"3", u"child"});
    ASSERT_EQ(child.log.size(), 1u);
    EXPECT_EQ(child.log[0].what, "300 child");
}

TEST_F(screen_test, AMissingCallbackStopsTheProgramWhenItsEventFires) {
    screen().middle->bind("fire1_down", "bc_nowhere", {});
    EXPECT_EXIT(
        {
            at(0, hl::EV_KEY_DOWN, KEY_FIRE1);
            run(3);
        },
        testing::ExitedWithCode(255), "Method bc_nowhere is not defined!");
}

TEST_F(screen_test, HiddenSelectedWidgetStillReceivesFireEvents) {
    auto& s = screen();
    s.selected_widget = s.hidden;
    s.hidden->bind("fire1_down", "bc_record", {u"5", u"hidden"});
    at(0, hl::EV_KEY_DOWN, KEY_FIRE1);
    run(2);
    auto log = s.take();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].what, "5 hidden");
}

TEST_F(screen_test, MouseSelectsTheWidgetUnderAMovingPointerAndClicksOneFrameLate) {
    settings.mouse_enabled = 1;
    auto& s = screen();
    int start = plat::present_count();
    at(0, hl::EV_MOUSE_MOVE, 750, 210);
    at(2, hl::EV_MOUSE_DOWN, 1);
    at(4, hl::EV_MOUSE_UP, 1);
    run(7);
    EXPECT_EQ(s.selected_widget, s.right);
    using P = std::pair<int, std::string>;
    EXPECT_EQ(relative(s.take(), start), (std::vector<P>{{3, "4 fire1_down"}, {5, "4 fire1_up"}}));
}

TEST_F(screen_test, TextEntryTakesAcceptedCharactersInCapitalsUpToItsLimit) {
    auto& s = screen();
    s.selected_widget = s.name;
    at(0, hl::EV_CHAR, 'q');  // typed before the edit: cleared when it starts
    at(0, hl::EV_KEY_DOWN, KEY_FIRE1);
    run(2);
    EXPECT_EQ(s.name->entry_mode, 1);
    for (int c : {int('b'), int('!'), 233, int('x'), int('y')}) at(0, hl::EV_CHAR, c);
    run(1);
    EXPECT_EQ(s.name->get_text(), u"ABCB_");  // one character a frame
    run(5);
    EXPECT_EQ(s.name->entry_string, u"ABCB\u00C9");  // '!' refused, é capitalised, the limit is 5
    EXPECT_EQ(s.name->get_text(), u"ABCB\u00C9_");
    // Navigation is frozen while editing.
    at(0, hl::EV_KEY_DOWN, KEY_UP);
    run(2);
    EXPECT_EQ(s.selected_widget, s.name);
    at(0, hl::EV_KEY_UP, KEY_UP);
    s.take();
    at(0, hl::EV_KEY_DOWN, 13);
    run(1);
    EXPECT_EQ(s.name->entry_mode, 0);
    EXPECT_EQ(s.name->text, u"ABCB\u00C9");
    EXPECT_EQ(s.name->get_text(), u"ABCB\u00C9");
    auto log = s.take();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].what, "9 renamed");
}

TEST_F(screen_test, EscCancelsAndEnterWithoutChangeFiresNoUpdate) {
    auto& s = screen();
    auto& b = *s.name;
    b.set_entry_mode(1);
    at(0, hl::EV_CHAR, 'z');
    run(1);
    at(0, hl::EV_KEY_DOWN, 27);
    run(1);
    EXPECT_EQ(b.entry_mode, 0);
    EXPECT_EQ(b.text, u"ABC");
    b.set_entry_mode(1);
    EXPECT_EQ(b.entry_string, u"ABC");  // the next edit starts again from the caption
    at(0, hl::EV_KEY_DOWN, 13);
    run(1);
    EXPECT_EQ(b.entry_mode, 0);
    EXPECT_TRUE(s.take().empty());
}

TEST_F(screen_test, HeldBackspaceRemovesACharacterEveryFourFrames) {
    auto& b = *screen().name;
    b.text = u"ABCDEFGHIJKLMNOP";
    b.set_entry_mode(1);
    at(0, hl::EV_KEY_DOWN, 8);
    run(40);
    EXPECT_EQ(b.entry_string, u"ABCDEF");
    // Backspace and Enter in one frame: the removal is part of the commit.
    at(0, hl::EV_KEY_DOWN, 13);
    run(4);
    EXPECT_EQ(b.text, u"ABCDE");
}

namespace {
// Menu music that records the volumes it is given.
class volume_log : public t_menu_music {
public:
    void update() override {}
    void set_volume(float v) override { volumes.push_back(v); }
    std::vector<float> volumes;
};
}  // namespace

TEST_F(screen_test, MusicVolumeRampsUpByTwoAndDownByFive) {
    auto music = std::make_shared<volume_log>();
    menu_music = music;
    music_volume = 0;
    music_mute = 0;
    settings.music_vol = 50;
    run(25);
    EXPECT_FLOAT_EQ(music_volume, 50.0f);
    EXPECT_FLOAT_EQ(music->volumes[23], 0.48f);
    music_mute = 1;
    run(10);
    EXPECT_FLOAT_EQ(music_volume, 0.0f);
    // A ramp toward 0 standing at 4 goes 1, -2, 0.
    music_volume = 4;
    music->volumes.clear();
    run(3);
    EXPECT_FLOAT_EQ(music->volumes[0], 0.01f);
    EXPECT_FLOAT_EQ(music->volumes[1], -0.02f);
    EXPECT_FLOAT_EQ(music->volumes[2], 0.0f);
    menu_music = nullptr;
}

TEST_F(screen_test, AClickWhileThePointerMovesOutsideTheSelectionFiresNothing) {
    settings.mouse_enabled = 1;
    auto& s = screen();
    at(0, hl::EV_MOUSE_MOVE, 10, 10);  // over no widget
    run(2);
    s.take();
    at(0, hl::EV_MOUSE_MOVE, 20, 20);
    at(0, hl::EV_KEY_DOWN, KEY_FIRE1);
    at(3, hl::EV_KEY_UP, KEY_FIRE1);
    run(5);
    std::vector<std::string> what;
    for (const auto& e : s.take()) what.push_back(e.what);
    // The down event fell in the moving frame; only the release reaches the middle button.
    EXPECT_EQ(what, (std::vector<std::string>{"2 fire1_up"}));
}

namespace {
std::vector<std::string> names(const std::vector<demo_screen::entry>& log) {
    std::vector<std::string> out;
    for (const auto& e : log) out.push_back(e.what);
    return out;
}
}  // namespace

// A press made and released between two frames fires the selected widget once, and two such
// presses fire it twice, from the keyboard, a joystick or the mouse resting over it.
TEST_F(screen_test, EveryTapBetweenTwoFramesFiresOnce) {
    struct source {
        const char* name;
        hl::event_kind down, up;
        int a, b;
    };
    const source sources[] = {{"key", hl::EV_KEY_DOWN, hl::EV_KEY_UP, KEY_FIRE1, 0},
                              {"joystick", hl::EV_JOY_DOWN, hl::EV_JOY_UP, 0, 0},
                              {"mouse", hl::EV_MOUSE_DOWN, hl::EV_MOUSE_UP, 1, 0}};
    settings.mouse_enabled = 1;
    auto& s = screen();
    at(0, hl::EV_MOUSE_MOVE, 500, 220);  // at rest over the selected middle button
    run(3);
    for (const source& src : sources)
        for (int taps : {1, 2}) {
            SCOPED_TRACE(std::string(src.name) + " x" + std::to_string(taps));
            s.take();
            for (int i = 0; i < taps; ++i) {
                at(0, src.down, src.a, src.b);
                at(0, src.up, src.a, src.b);
            }
            run(8);
            std::vector<std::string> want;
            for (int i = 0; i < taps; ++i) want.insert(want.end(), {"2 fire1_down", "2 fire1_up"});
            EXPECT_EQ(names(s.take()), want);
            EXPECT_EQ(s.selected_widget, s.middle);
        }
}

// A click acts where it lands: over an active, visible widget it selects that widget and fires
// it; over empty space or a label it fires nothing, whatever the keyboard had selected.
TEST_F(screen_test, AClickFiresTheWidgetUnderThePointerAndNothingElsewhere) {
    settings.mouse_enabled = 1;
    auto& s = screen();
    struct click_case {
        const char* where;
        int x, y, button;
        std::vector<std::string> fired;
        std::shared_ptr<t_button> selected;
    };
    const click_case cases[] = {
        {"empty space", 10, 10, 1, {}, s.middle},
        {"empty space, right button", 10, 10, 2, {}, s.middle},
        {"a label", 20, 705, 1, {}, s.middle},
        {"the selected button", 500, 220, 1, {"2 fire1_down", "2 fire1_up"}, s.middle},
        {"another button", 750, 220, 1, {"4 fire1_down", "4 fire1_up"}, s.right},
        {"another button, right button", 750, 220, 2, {"4 fire2_down", "4 fire2_up"}, s.right},
    };
    for (const click_case& c : cases) {
        SCOPED_TRACE(c.where);
        at(0, hl::EV_MOUSE_MOVE, c.x, c.y);
        run(3);
        s.selected_widget = s.middle;  // the keyboard's choice, the pointer at rest
        run(2);
        s.take();
        at(0, hl::EV_MOUSE_DOWN, c.button);
        at(2, hl::EV_MOUSE_UP, c.button);
        run(6);
        EXPECT_EQ(names(s.take()), c.fired);
        EXPECT_EQ(s.selected_widget, c.selected);
    }
    // The keyboard still fires the selection wherever the pointer rests.
    at(0, hl::EV_MOUSE_MOVE, 10, 10);
    run(3);
    s.selected_widget = s.middle;
    s.take();
    at(0, hl::EV_KEY_DOWN, KEY_FIRE1);
    at(1, hl::EV_KEY_UP, KEY_FIRE1);
    run(3);
    EXPECT_EQ(names(s.take()), (std::vector<std::string>{"2 fire1_down", "2 fire1_up"}));
}

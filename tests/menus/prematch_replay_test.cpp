// The screen after a friendly and the test match shortcut through the real loop.
#include <gtest/gtest.h>

#include "menus/prematch/menu_match_presentation.h"
#include "menus/prematch/menu_replay_match.h"
#include "prematch_fixture.h"

using prematch_test::prematch_world;

namespace {

class replay_test : public prematch_world {};

TEST_F(replay_test, PlayMatchLoadsTheSameMatchAgainAndExitOpensTheMainMenu) {
    load_match(u"zam", 1, CONTROL_PLAYER, u"zam", 2, CONTROL_COMPUTER);
    menu->status = 1;
    match_settings->time = 1;
    open(19);
    auto& s = screen<MenuReplayMatch>();
    shot("replay_match");
    // The screen holds three widgets in order: the inactive title, then PLAY MATCH, selected on
    // opening, then EXIT.
    ASSERT_EQ(s.widgets.size(), 3u);
    EXPECT_EQ(s.widgets[0]->text, u"FRIENDLY");
    EXPECT_EQ(s.widgets[0]->active, 0);
    EXPECT_EQ(s.selected_widget, s.widgets[1]);
    // Down selects EXIT, up comes back; the title is never selected.
    tap(prematch_test::KEY_DOWN);
    EXPECT_EQ(s.selected_widget, s.widgets[2]);
    tap(prematch_test::KEY_UP);
    // The second press shows the selection stays on index 1 rather than reaching the title or
    // wrapping.
    tap(prematch_test::KEY_UP);
    EXPECT_EQ(s.selected_widget, s.widgets[1]);
    click(s.widgets[1], 2);  // fire 2 does nothing
    EXPECT_EQ(mode(), 19);
    click(s.widgets[1]);
    // Mode 31 starts the match; the time set before opening and the friendly status are still
    // there, so the same conditions are played again.
    EXPECT_EQ(mode(), 31);
    EXPECT_EQ(match_settings->time, 1);
    EXPECT_EQ(menu->status, 1);
    // Reopening builds a new screen, so the reference s no longer applies and the screen is
    // fetched again.
    open(19);
    click(screen<MenuReplayMatch>().widgets[2]);
    EXPECT_EQ(mode(), 1);
}

TEST_F(replay_test, TheTestMatchGoesStraightToThePresentationWithTheTwoCustomTeams) {
    // A nonzero volume, so the zero checked below shows the test match turns music off.
    settings.music_vol = 40;
    open(32);
    ASSERT_EQ(mode(), 18);
    EXPECT_EQ(team[0]->name, u"TESTING HOME");
    EXPECT_EQ(team[0]->control, CONTROL_PLAYER);
    EXPECT_EQ(team[0]->dev, 1);
    EXPECT_EQ(team[1]->name, u"TESTING AWAY");
    EXPECT_EQ(team[1]->control, CONTROL_COMPUTER);
    EXPECT_EQ(team[1]->dev, -1);
    EXPECT_EQ(menu->status, 1);
    EXPECT_EQ(settings.music_vol, 0);
    EXPECT_EQ(p[0]->dev, 1);
}

}  // namespace

// The league design form: its opening values, wrapping value buttons, the season switch, the name
// entry, the team sources and EXIT.
#include <gtest/gtest.h>

#include "core/widgets/t_input_button.h"
#include "menus/diy/menu_design_diy_league.h"
#include "model/t_league.h"
#include "team_editor_fixture.h"

using editor_world = editor_test::editor_world;
namespace hl = plat::headless;

namespace {

class diy_league_test : public editor_world {
protected:
    // This is the league design screen in front, as its own type, so its widget fields can be
    // reached.
    MenuDesignDiyLeague& form() { return screen<MenuDesignDiyLeague>(); }
};

// Opening mode 20 creates the league but leaves competition unset; a team source sets it later.
// show_result is cleared, and focus starts on the time button.
TEST_F(diy_league_test, OpensOnANewLeagueWithTimeSelected) {
    menu->show_result = 1;
    open(20);
    shot("design_diy_league");
    auto& s = form();
    ASSERT_TRUE(league);
    EXPECT_FALSE(competition);
    EXPECT_EQ(menu->show_result, 0);
    EXPECT_EQ(s.selected_widget, s.w_time);
    EXPECT_EQ(s.w_league_name->text, u"DIY LEAGUE");
    EXPECT_EQ(s.w_season_pitch_type->text, u"SEASON");
    EXPECT_EQ(s.w_season_start->text, u"AUG");
    EXPECT_EQ(s.w_season_end->text, u"MAY");
    EXPECT_EQ(s.w_pitch_type->text, u"RANDOM");
    EXPECT_EQ(s.w_pitch_type->visible, 0);
    EXPECT_EQ(s.w_time->text, u"DAY");
    EXPECT_EQ(s.w_number_of_teams->text, u"2");
    EXPECT_EQ(s.w_play_each_time->text, u"\u00D71");
    EXPECT_EQ(s.w_points_for_a_win->text, u"3");
    EXPECT_EQ(s.w_substitutes->text, u"3");
    EXPECT_EQ(s.w_bench_size->text, u"5");
}

// Each value is set directly to its end, then stepped past it to wrap and back again. Teams wrap
// 24 to 2, play-each-time wraps 10 to ×1, and month 11 wraps to JAN and back to DEC.
TEST_F(diy_league_test, ValueButtonsWrapBothWays) {
    open(20);
    auto& s = form();
    // Each value is put at its end, then stepped across it and back.
    league->number_of_teams = 24;
    // The button shows the model only after this update, because number_of_teams was set directly.
    s.update_number_of_teams_button();
    fire_on(s.w_number_of_teams);
    EXPECT_EQ(league->number_of_teams, 2);
    fire_on(s.w_number_of_teams, KEY_FIRE2);
    EXPECT_EQ(league->number_of_teams, 24);
    EXPECT_EQ(s.w_number_of_teams->text, u"24");

    league->rounds = 10;
    fire_on(s.w_play_each_time);
    EXPECT_EQ(s.w_play_each_time->text, u"\u00D71");
    fire_on(s.w_play_each_time, KEY_FIRE2);
    EXPECT_EQ(league->rounds, 10);

    league->season_start = 11;
    fire_on(s.w_season_start);
    EXPECT_EQ(s.w_season_start->text, u"JAN");
    fire_on(s.w_season_start, KEY_FIRE2);
    EXPECT_EQ(s.w_season_start->text, u"DEC");

    // The switch to pitch type comes first so the pitch button is shown. It then wraps RANDOM to
    // FROZEN and back.
    fire_on(s.w_season_pitch_type);
    fire_on(s.w_pitch_type);
    EXPECT_EQ(s.w_pitch_type->text, u"FROZEN");
    fire_on(s.w_pitch_type, KEY_FIRE2);
    EXPECT_EQ(s.w_pitch_type->text, u"RANDOM");
}

TEST_F(diy_league_test, TimeAndPointsStepOnlyOnAFire1Press) {
    open(20);
    auto& s = form();
    // Time and points each have two values here: one fresh Fire 1 press changes the value and a
    // second brings it back. Fire 2 does nothing, and holding does not repeat.
    for (auto w : {s.w_time, s.w_points_for_a_win}) {
        const std::u16string first = w->text;
        fire_on(w, KEY_FIRE2);
        EXPECT_EQ(w->text, first);
        fire_on(w, KEY_FIRE1, 40);  // held: steps once
        EXPECT_NE(w->text, first);
        fire_on(w);
        EXPECT_EQ(w->text, first);
    }
    EXPECT_EQ(league->time, 0);
    EXPECT_EQ(league->points_for_a_win, 3);
}

// Teams start at 2 and each step adds one. Steps come at frames 0, 10, 14 and 18, making 6.
TEST_F(diy_league_test, HoldingAValueRepeats) {
    open(20);
    auto& s = form();
    // Held 20 frames: the press, then 10 frames later and every 4 frames after (4 steps).
    fire_on(s.w_number_of_teams, KEY_FIRE1, 20);
    EXPECT_EQ(league->number_of_teams, 6);
}

TEST_F(diy_league_test, BenchSizeLowersTheSubstitutesAndNeverRaisesThem) {
    open(20);
    auto& s = form();
    // Stepping the bench from 5 gives 2, and the substitutions are cut to match. Neither fire
    // button can then raise them past the bench.
    fire_on(s.w_bench_size);  // 5 -> 2
    EXPECT_EQ(league->bench_size, 2);
    EXPECT_EQ(league->substitutions, 2);
    EXPECT_EQ(s.w_substitutes->text, u"2");
    for (int key : {KEY_FIRE1, KEY_FIRE2}) {
        fire_on(s.w_substitutes, key);
        EXPECT_EQ(league->substitutions, 2);
    }
    // Raising the bench back to 5 leaves the substitutions at 2.
    fire_on(s.w_bench_size, KEY_FIRE2);  // 2 -> 5
    EXPECT_EQ(league->bench_size, 5);
    EXPECT_EQ(league->substitutions, 2);
    league->bench_size = 3;
    league->substitutions = 3;
    fire_on(s.w_substitutes);
    EXPECT_EQ(league->substitutions, 2);
}

TEST_F(diy_league_test, SeasonSwitchShowsMonthsOrPitchTypeKeepingBoth) {
    open(20);
    auto& s = form();
    // One step moves the season start from AUG to SEP. The switch must keep SEP while the months
    // are hidden and inactive.
    fire_on(s.w_season_start);  // SEP
    fire_on(s.w_season_pitch_type);
    EXPECT_EQ(league->byseason, 0);
    EXPECT_EQ(s.w_season_pitch_type->text, u"PITCH TYPE");
    for (auto w : {s.w_season_start, s.w_season_end}) {
        EXPECT_EQ(w->visible, 0);
        EXPECT_EQ(w->active, 0);
    }
    EXPECT_EQ(s.w_season_separator->visible, 0);
    EXPECT_EQ(s.w_pitch_type->visible, 1);
    EXPECT_EQ(s.w_pitch_type->active, 1);
    shot("design_diy_league_pitch");
    fire_on(s.w_season_pitch_type);
    EXPECT_EQ(s.w_season_start->text, u"SEP");
    EXPECT_EQ(s.w_season_start->visible, 1);
    EXPECT_EQ(s.w_pitch_type->visible, 0);
}

TEST_F(diy_league_test, NameEntryTypesUpperCaseUpToTwentyFourAndEscKeepsTheOld) {
    open(20);
    auto& s = form();
    // Fire on the name starts text entry.
    fire_on(s.w_league_name);
    ASSERT_EQ(s.w_league_name->entry_mode, 1);
    // Ten key-down and key-up pairs of Backspace (8) are scheduled at the current frame, one for
    // each character of DIY LEAGUE.
    for (int i = 0; i < 10; ++i) {  // Backspace clears "DIY LEAGUE"
        hl::schedule({plat::present_count(), hl::EV_KEY_DOWN, 8});
        hl::schedule({plat::present_count() + 1, hl::EV_KEY_UP, 8});
        run(6);
    }
    // Lower-case input is stored in upper case and cut at 24 characters. That leaves "PREMIER
    // LEAGUE OF THE NO" after Enter (13).
    for (char c : std::string("premier league of the north")) {
        hl::schedule({plat::present_count(), hl::EV_CHAR, c});
        run(1);
    }
    press(13);
    EXPECT_EQ(league->name, u"PREMIER LEAGUE OF THE NO");

    fire_on(s.w_league_name);
    hl::schedule({plat::present_count(), hl::EV_CHAR, 'x'});
    run(1);
    // Esc (27) drops the typed x and keeps both the stored name and the shown text.
    press(27);
    EXPECT_EQ(league->name, u"PREMIER LEAGUE OF THE NO");
    EXPECT_EQ(s.w_league_name->text, u"PREMIER LEAGUE OF THE NO");
}

// Each source gets 24 teams playing each other 10 times. The source must take the league as the
// competition, ask for 24 teams, and set total_matches to 24 × 23 / 2 × 10 = 2760.
TEST_F(diy_league_test, TeamSourcesHandTheLeagueOver) {
    struct row {
        const char16_t* button;
        int mode;
    };
    for (const row& r : {row{u"CLUB TEAMS", 8}, row{u"NATIONAL TEAMS", 11}, row{u"CUSTOM TEAMS", 12}}) {
        competition.reset();
        menu->confederation = 0;
        open(20);
        league->number_of_teams = 24;
        league->rounds = 10;
        click(r.button);
        EXPECT_EQ(mode(), r.mode);
        EXPECT_EQ(competition, league);
        EXPECT_EQ(team_list_target, 24);
        ASSERT_TRUE(team_list);
        EXPECT_TRUE(team_list->empty());
        EXPECT_EQ(league->total_matches, 24 * 23 / 2 * 10);
        if (r.mode == 12) {
            EXPECT_EQ(menu->confederation, 7);
            EXPECT_EQ(menu->division, 1);
            EXPECT_EQ(menu->extension, u"cus");
        }
    }
}

// Picking two custom teams and PLAY opens the league hub (21) with those two teams. show_result is
// left at 0.
TEST_F(diy_league_test, CustomTeamsStartTheLeagueAtItsHub) {
    menu->status = 2;
    menu->show_result = 1;
    open(20);
    click(u"CUSTOM TEAMS");
    ASSERT_EQ(mode(), 12);
    click(u"TEAM ONE");
    click(u"TEAM TWO");
    click(u"PLAY");
    EXPECT_EQ(mode(), 21);
    ASSERT_TRUE(competition && competition->teams);
    EXPECT_EQ(competition->teams->size(), 2u);
    EXPECT_EQ(menu->show_result, 0);  // the hub opens on the first fixture
}

// EXIT returns to the main menu and clears both the league and the competition.
TEST_F(diy_league_test, ExitDropsTheLeague) {
    open(20);
    click(u"EXIT");
    EXPECT_EQ(mode(), 1);
    EXPECT_FALSE(league);
    EXPECT_FALSE(competition);
}

}  // namespace

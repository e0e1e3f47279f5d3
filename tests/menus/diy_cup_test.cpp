// The cup design form and its rounds table: opening values, the number of rounds with the names
// and team counts that follow it, legs and the away-goals rule, the greyed penalties, the team
// sources and EXIT.
#include <gtest/gtest.h>

#include "core/widgets/t_input_button.h"
#include "menus/diy/menu_design_diy_cup.h"
#include "model/t_cup.h"
#include "team_editor_fixture.h"

using editor_test::editor_world;

namespace {

class diy_cup_test : public editor_world {
protected:
    // This is the cup design screen in front, as its own type, so its widget fields can be
    // reached.
    MenuDesignDiyCup& form() { return screen<MenuDesignDiyCup>(); }
    // The ROUNDS value button, by its place.
    std::shared_ptr<t_widget> rounds_button() {
        for (auto& w : g->fg_mode->widgets)
            if (w->x == 282 && w->y == 230) return w;
        return nullptr;
    }
    // The visible rows' names and team counts, row 0 first.
    std::vector<std::pair<std::u16string, std::u16string>> rows() {
        std::vector<std::pair<std::u16string, std::u16string>> out;
        auto& s = form();
        for (size_t i = 0; i < 6; ++i)
            if (s.w_round_name[i]->visible) out.emplace_back(s.w_round_name[i]->text, s.w_round_teams[i]->text);
        return out;
    }
};

// Opening mode 28 creates the cup, clears show_result and puts focus on DAY. Team counts double
// from the final back: with four rounds the first row takes 2^4 = 16.
TEST_F(diy_cup_test, OpensOnANewCupOfFourRounds) {
    menu->show_result = 1;
    open(28);
    shot("design_diy_cup");
    auto& s = form();
    ASSERT_TRUE(cup);
    EXPECT_EQ(menu->show_result, 0);
    EXPECT_EQ(s.selected_widget, button(u"DAY"));
    EXPECT_EQ(s.w_cup_name->text, u"DIY CUP");
    EXPECT_EQ(s.w_season_start->text, u"AUG");
    EXPECT_EQ(s.w_season_end->text, u"MAY");
    EXPECT_EQ(s.w_pitch_type->visible, 0);
    EXPECT_EQ(s.w_away_goals->visible, 0);
    using R = std::vector<std::pair<std::u16string, std::u16string>>;
    EXPECT_EQ(rows(), (R{{u"FIRST ROUND", u"16"}, {u"QUARTER-FINAL", u"8"}, {u"SEMI-FINAL", u"4"}, {u"FINAL", u"2"}}));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.w_round_legs[i]->text, u"ONE LEG");
        EXPECT_EQ(s.w_round_extra_time[i]->text, u"EXTRA TIME");
        EXPECT_EQ(s.w_round_penalties[i]->text, u"NO PENALTIES");
        // The penalties cells are inactive and grey on every row.
        EXPECT_EQ(s.w_round_penalties[i]->active, 0);
        EXPECT_EQ(s.w_round_penalties[i]->body, 0x666666);
    }
}

// ROUNDS wraps between 1 and 6 both ways. Rows are named from the final backwards, so with three
// rounds the first row is QUARTER-FINAL. With six rounds the first row is FIRST ROUND with 64.
TEST_F(diy_cup_test, RoundsWrapAndRenameTheRows) {
    open(28);
    using R = std::vector<std::pair<std::u16string, std::u16string>>;
    fire_on(rounds_button(), KEY_FIRE2);  // 4 -> 3
    EXPECT_EQ(rows(), (R{{u"QUARTER-FINAL", u"8"}, {u"SEMI-FINAL", u"4"}, {u"FINAL", u"2"}}));
    fire_on(rounds_button());  // back to 4
    EXPECT_EQ(rows(), (R{{u"FIRST ROUND", u"16"}, {u"QUARTER-FINAL", u"8"}, {u"SEMI-FINAL", u"4"}, {u"FINAL", u"2"}}));
    // These two steps take ROUNDS from 4 through 5 to 6.
    fire_on(rounds_button());
    fire_on(rounds_button());
    EXPECT_EQ(rounds_button()->text, u"6");
    fire_on(rounds_button());  // 6 -> 1
    EXPECT_EQ(rows(), (R{{u"FINAL", u"2"}}));
    fire_on(rounds_button(), KEY_FIRE2);  // 1 -> 6
    EXPECT_EQ(rows(), (R{{u"FIRST ROUND", u"64"},
                         {u"SECOND ROUND", u"32"},
                         {u"THIRD ROUND", u"16"},
                         {u"QUARTER-FINAL", u"8"},
                         {u"SEMI-FINAL", u"4"},
                         {u"FINAL", u"2"}}));
    shot("design_diy_cup_six_rounds");
}

TEST_F(diy_cup_test, TwoLegsShowAwayGoalsAndRowsKeepTheirSettings) {
    open(28);
    auto& s = form();
    // Row 3 is the final of four rounds; giving it two legs brings up the away-goals button.
    fire_on(s.w_round_legs[3]);
    EXPECT_EQ(s.w_round_legs[3]->text, u"TWO LEGS");
    EXPECT_EQ(s.w_away_goals->visible, 1);
    fire_on(s.w_away_goals);
    EXPECT_EQ(s.w_away_goals->text, u"AFTER 90 MINS");
    fire_on(s.w_away_goals, KEY_FIRE2);  // fire 2 does nothing
    fire_on(s.w_round_legs[0], KEY_FIRE2);
    EXPECT_EQ(s.w_round_legs[0]->text, u"ONE LEG");
    // Held for 30 frames, extra time must step only once.
    fire_on(s.w_round_extra_time[1], KEY_FIRE1, 30);  // held: steps once
    EXPECT_EQ(s.w_round_extra_time[1]->text, u"EXTRA TIME IF REPLAY");

    // With three rounds row 3 is hidden, and with it the only two-legged row, so away goals are
    // hidden. cup->away_goals and row 3's TWO LEGS are kept, so going back to four rounds shows
    // both again.
    fire_on(rounds_button(), KEY_FIRE2);  // row 3 falls out of use
    EXPECT_EQ(s.w_away_goals->visible, 0);
    EXPECT_EQ(cup->away_goals, 1);
    fire_on(rounds_button());
    EXPECT_EQ(s.w_away_goals->visible, 1);
    EXPECT_EQ(s.w_away_goals->text, u"AFTER 90 MINS");
    EXPECT_EQ(s.w_round_legs[3]->text, u"TWO LEGS");
    shot("design_diy_cup_two_legs");
    // Setting the last two-legged row back to one leg hides away goals again.
    fire_on(s.w_round_legs[3]);
    EXPECT_EQ(s.w_away_goals->visible, 0);
}

// Keys 39 and 40 are the right and down steps in these walks.
TEST_F(diy_cup_test, NavigationPassesOverPenaltiesAndHiddenRows) {
    open(28);
    auto& s = form();
    // Walk right from every cell of row 0 and down the extra-time column: never onto a penalties
    // cell or a row out of use.
    auto never_there = [&] {
        // Penalties cells are never reachable. With four rounds, the extra-time cells of rows 4
        // and 5 are out of use.
        for (size_t r = 0; r < 6; ++r) EXPECT_NE(s.selected_widget, s.w_round_penalties[r]);
        for (size_t r = 4; r < 6; ++r) EXPECT_NE(s.selected_widget, s.w_round_extra_time[r]);
    };
    s.selected_widget = s.w_round_legs[0];
    for (int i = 0; i < 3; ++i) {
        press(39);
        never_there();
    }
    s.selected_widget = s.w_round_extra_time[0];
    for (int i = 0; i < 6; ++i) {
        press(40);
        never_there();
    }
}

TEST_F(diy_cup_test, SeasonSwitchAndBenchSize) {
    open(28);
    auto& s = form();
    // SEASON clears byseason and relabels the button PITCH TYPE. The months and their separator
    // are hidden while the pitch type is shown.
    fire_on(button(u"SEASON"));
    EXPECT_EQ(cup->byseason, 0);
    EXPECT_TRUE(button(u"PITCH TYPE"));
    EXPECT_EQ(s.w_season_start->visible, 0);
    EXPECT_EQ(s.w_season_separator->visible, 0);
    EXPECT_EQ(s.w_pitch_type->visible, 1);
    fire_on(s.w_pitch_type);
    EXPECT_EQ(s.w_pitch_type->text, u"FROZEN");
    // The bench size button is found by its text "5". Stepping it to 2 also pulls the
    // substitutions down to 2.
    fire_on(button(u"5"));  // bench size 5 -> 2 lowers the substitutes
    EXPECT_EQ(cup->bench_size, 2);
    EXPECT_EQ(cup->substitutions, 2);
    EXPECT_EQ(s.w_substitutes->text, u"2");
}

// The team list must hold 2^rounds teams: 4 rounds ask for 16, 1 for 2, and 6 for 64. Each source
// hands the cup over as the competition with an empty team list.
TEST_F(diy_cup_test, TeamSourcesAskForTwoToThePowerOfTheRounds) {
    struct row {
        const char16_t* button;
        int mode;
        int rounds;
        int target;
    };
    for (const row& r :
         {row{u"CLUB TEAMS", 8, 4, 16}, row{u"NATIONAL TEAMS", 11, 1, 2}, row{u"CUSTOM TEAMS", 12, 6, 64}}) {
        competition.reset();
        open(28);
        cup->set_rounds(r.rounds);
        click(r.button);
        EXPECT_EQ(mode(), r.mode);
        EXPECT_EQ(competition, cup);
        EXPECT_EQ(team_list_target, r.target);
        ASSERT_TRUE(team_list);
        EXPECT_TRUE(team_list->empty());
    }
    // The custom-teams source, the last one run, sets confederation 7 and extension "cus".
    EXPECT_EQ(menu->confederation, 7);
    EXPECT_EQ(menu->extension, u"cus");
}

// EXIT clears the cup and the competition. The next opening builds a new cup, so row 0's two legs
// are gone.
TEST_F(diy_cup_test, ExitDropsTheCupAndTheNextDesignStartsAfresh) {
    open(28);
    fire_on(form().w_round_legs[0]);
    click(u"EXIT");
    EXPECT_EQ(mode(), 1);
    EXPECT_FALSE(cup);
    EXPECT_FALSE(competition);
    open(28);
    EXPECT_EQ(cup->round[0].legs, 1);
}

}  // namespace

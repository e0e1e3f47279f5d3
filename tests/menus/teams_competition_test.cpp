// Team browsing filling a DIY competition: the competition's name as the title, teams gathered
// from several files, PLAY starting the competition, and ABORT dropping it.
#include <gtest/gtest.h>

#include "menus/teams/lib_team_browsing.h"
#include "menus/teams/menu_select_teams.h"
#include "menus/teams/menu_view_selected_teams.h"
#include "menus/teams/t_team_button.h"
#include "model/t_cup.h"
#include "model/t_league.h"
#include "teams_fixture.h"

using teams_test::browse_test;

namespace {

// Helpers that set the shared globals as a competition design screen leaves them before team
// browsing opens, and pick teams by name on the selection screen.
class competition_test : public browse_test {
protected:
    // As a design screen hands over a league of n teams.
    void hand_over_league(int n) {
        menu->status = 2;
        // league and competition are one object, so dropping the competition can be checked on
        // both pointers.
        league = std::make_shared<t_league>();
        league->name = u"LEAGUE OF TESTS";
        league->number_of_teams = n;
        competition = league;
        team_list = std::make_shared<t_team_list>();
        // team_list_target is the wanted count shown after the slash: with n = 3 and three picks
        // the counter reads SELECTED TEAMS 3/3.
        team_list_target = n;
    }
    // Clicks the first team button on the MenuSelectTeams screen in front whose team has this
    // name; with none, the test is marked failed and goes on.
    void pick(const std::u16string& name) {
        for (auto& b : screen<MenuSelectTeams>().w_teams)
            if (b->team->name == name) return click(b);
        ADD_FAILURE() << "no team " << plat::u16_to_utf8(name);
    }
};

TEST_F(competition_test, TeamsFromSeveralFilesStartTheLeagueAndItsHub) {
    hand_over_league(3);
    open(8);
    EXPECT_TRUE(button(u"LEAGUE OF TESTS"));
    EXPECT_TRUE(button(u"ABORT"));
    // Two teams from Kestria's file, then after EXIT a third from Zamoria's teams of no league, so
    // the picks span two files.
    click(u"EUROPE");
    click(u"KESTRIA");
    pick(u"HALM FC");
    pick(u"KESTRIA UNITED");
    click(u"EXIT");
    click(u"ZAMORIA");
    click(u"NO LEAGUE");
    ASSERT_EQ(mode(), 12);
    EXPECT_EQ(screen<MenuSelectTeams>().w_play->active, 0);
    pick(u"OSSEL VALE");
    auto& s = screen<MenuSelectTeams>();
    EXPECT_EQ(s.w_selected->text, u"SELECTED TEAMS 3/3");
    click(s.w_play);

    // PLAY clears team_list and hands the picks over as the competition's own teams.
    ASSERT_EQ(mode(), 21);
    EXPECT_FALSE(team_list);
    ASSERT_TRUE(competition->teams);
    ASSERT_EQ(competition->teams->size(), 3u);
    for (const auto& t : *competition->teams) EXPECT_GE(t->size, 16);  // every team loaded
}

TEST_F(competition_test, PicksBeyondTheTeamsWantedAreRefusedVisiblyAndUnpickingStillWorks) {
    hand_over_league(2);
    open(8);
    click(u"EUROPE");
    click(u"ZAMORIA");
    click(u"DIVISION 1");
    ASSERT_EQ(mode(), 12);
    pick(u"MIRREN ATHLETIC");
    pick(u"BRELSTAD ROVERS");
    click(u"EXIT");
    click(u"PREMIER DIVISION");
    ASSERT_EQ(mode(), 12);
    auto& s = screen<MenuSelectTeams>();
    auto button_of = [&s](const std::u16string& name) {
        for (auto& b : s.w_teams)
            if (b->team->name == name) return b;
        return std::shared_ptr<t_team_button>();
    };
    // A third pick: the team stays not picked, the counter shows the full count and blinks.
    pick(u"VORNA CITY");
    EXPECT_EQ(team_list->size(), 2u);
    // Control 0 with the first control colours is the look of a team not picked.
    EXPECT_EQ(button_of(u"VORNA CITY")->control, 0);
    EXPECT_EQ(button_of(u"VORNA CITY")->body, COLORS_CONTROL[0].body);
    EXPECT_EQ(s.w_selected->text, u"SELECTED TEAMS 2/2");
    EXPECT_EQ(s.w_selected->blinking, 1);
    EXPECT_EQ(s.w_play->active, 1);

    // Un-picking on the picked teams frees a place for another team.
    click(s.w_selected);
    // Clicking the counter opens the view of picked teams, mode 14.
    ASSERT_EQ(mode(), 14);
    auto& v = screen<MenuViewSelectedTeams>();
    for (int i = 0; i < 3; ++i) click(v.w_teams[0]);  // computer, player, coach, not picked
    EXPECT_EQ(v.w_teams[0]->control, 0);
    EXPECT_EQ(v.w_count->text, u"SELECTED TEAMS 1/2");
    click(u"EXIT");
    ASSERT_EQ(mode(), 12);
    // With one place free the same pick is now taken: the list is full again, the counter stops
    // blinking and the button shows control 1.
    pick(u"VORNA CITY");
    auto& s2 = screen<MenuSelectTeams>();
    EXPECT_EQ(team_list->size(), 2u);
    EXPECT_EQ(s2.w_selected->text, u"SELECTED TEAMS 2/2");
    EXPECT_EQ(s2.w_selected->blinking, 0);
    int vorna = -1;
    for (auto& b : s2.w_teams)
        if (b->team->name == u"VORNA CITY") vorna = b->control;
    EXPECT_EQ(vorna, 1);
}

TEST_F(competition_test, ACupGoesToItsHub) {
    // A one-round cup, with confederation, extension and division set by hand so that opening mode
    // 12 lists the custom file's teams directly.
    menu->status = 2;
    cup = std::make_shared<t_cup>();
    cup->set_rounds(1);
    competition = cup;
    team_list = std::make_shared<t_team_list>();
    team_list_target = 2;
    menu->confederation = 7;
    menu->extension = u"cus";
    menu->division = 1;
    open(12);
    pick(u"TEAM ONE");
    pick(u"TEAM TWO");
    click(screen<MenuSelectTeams>().w_play);
    // A cup leads to mode 29, where a league reaches mode 21.
    EXPECT_EQ(mode(), 29);
    EXPECT_FALSE(team_list);
}

TEST_F(competition_test, AbortAndTheCustomTeamsExitDropTheCompetition) {
    // Each pass hands the league over again because the previous pass cleared it; from mode 12 the
    // way out is EXIT, from the others ABORT, and each must end on mode 1.
    for (int from : {8, 11, 12}) {
        hand_over_league(2);
        menu->confederation = 7;
        menu->extension = u"cus";
        menu->division = 1;
        open(from);
        click(from == 12 ? u"EXIT" : u"ABORT");
        EXPECT_EQ(mode(), 1) << from;
        EXPECT_FALSE(competition) << from;
        EXPECT_FALSE(league) << from;
        EXPECT_FALSE(team_list) << from;
    }
}

}  // namespace

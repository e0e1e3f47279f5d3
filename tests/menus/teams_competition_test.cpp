// Team browsing filling a DIY competition: the competition's name as the title, teams gathered
// from several files, PLAY starting the competition, and ABORT dropping it.
#include <gtest/gtest.h>

#include "menus/teams/menu_select_teams.h"
#include "menus/teams/t_team_button.h"
#include "model/t_cup.h"
#include "model/t_league.h"
#include "teams_fixture.h"

using teams_test::browse_test;

namespace {

class competition_test : public browse_test {
protected:
    // As a design screen hands over a league of n teams.
    void hand_over_league(int n) {
        menu->status = 2;
        league = std::make_shared<t_league>();
        league->name = u"LEAGUE OF TESTS";
        league->number_of_teams = n;
        competition = league;
        team_list = std::make_shared<t_team_list>();
        team_list_target = n;
    }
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

    ASSERT_EQ(mode(), 21);
    EXPECT_FALSE(team_list);
    ASSERT_TRUE(competition->teams);
    ASSERT_EQ(competition->teams->size(), 3u);
    for (const auto& t : *competition->teams) EXPECT_GE(t->size, 16);  // every team loaded
}

TEST_F(competition_test, ACupGoesToItsHub) {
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
    EXPECT_EQ(mode(), 29);
    EXPECT_FALSE(team_list);
}

TEST_F(competition_test, AbortAndTheCustomTeamsExitDropTheCompetition) {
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

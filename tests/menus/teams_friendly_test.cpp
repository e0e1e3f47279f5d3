// The friendly's road through team browsing, clicked through the real loop: set-up, club,
// national and custom teams, picking with control, PLAY into the line-up or the presentation,
// and coming back from them.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/lib_language.h"
#include "menus/teams/lib_team_browsing.h"
#include "menus/teams/menu_friendly.h"
#include "menus/teams/menu_select_teams.h"
#include "menus/teams/t_team_button.h"
#include "model/lib_team_list.h"
#include "model/t_team.h"
#include "teams_fixture.h"

using teams_test::browse_test;
namespace hl = plat::headless;

namespace {

class friendly_test : public browse_test {
protected:
    // The team button of that name on the team list in front.
    std::shared_ptr<t_team_button> team_button(const std::u16string& name) {
        for (auto& b : screen<MenuSelectTeams>().w_teams)
            if (b->team->name == name) return b;
        ADD_FAILURE() << "no team " << plat::u16_to_utf8(name);
        return nullptr;
    }
    std::vector<std::u16string> listed() {
        std::vector<std::u16string> names;
        for (auto& b : screen<MenuSelectTeams>().w_teams) names.push_back(b->team->name);
        return names;
    }
};

TEST_F(friendly_test, ClubTeamsThroughConfederationCountryAndDivisionToTheLineUp) {
    open(1);
    click(u"FRIENDLY");
    ASSERT_EQ(mode(), 5);
    EXPECT_EQ(menu->status, 1);
    EXPECT_EQ(team_list_target, 2);
    click(u"CLUB TEAMS");
    ASSERT_EQ(mode(), 8);
    ASSERT_TRUE(team_list);
    EXPECT_TRUE(team_list->empty());
    // A confederation whose only team file is missing cannot be chosen.
    EXPECT_EQ(button(u"NORTH AMERICA")->active, 0);
    click(u"EUROPE");
    ASSERT_EQ(mode(), 9);
    EXPECT_EQ(menu->confederation, 0);
    click(u"ZAMORIA");
    ASSERT_EQ(mode(), 10);  // two divisions and teams of no league
    EXPECT_EQ(menu->extension, u"zam");
    EXPECT_EQ(menu->teams, 5);
    EXPECT_EQ(menu->divisions, 2);
    EXPECT_EQ(menu->no_league, 1);
    EXPECT_TRUE(button(u"DIVISION 1"));
    EXPECT_TRUE(button(u"NO LEAGUE"));
    click(u"PREMIER DIVISION");
    ASSERT_EQ(mode(), 12);
    EXPECT_EQ(menu->division, 1);
    EXPECT_EQ(music_mute, 0);
    EXPECT_EQ(listed(), (std::vector<std::u16string>{u"ALDERPORT", u"VORNA CITY"}));

    auto& s = screen<MenuSelectTeams>();
    EXPECT_EQ(s.w_play->active, 0);
    // Each team shows its emblem: here the standard one in the home kit's shirt colour (kit colour 4).
    auto vorna = team_button(u"VORNA CITY");
    ASSERT_TRUE(vorna->team->clnf);
    uint32_t px = plat::frame_pixel(vorna->x + vorna->h / 2, vorna->y + vorna->h / 2);
    EXPECT_GT((px >> 16) & 255, 200u) << std::hex << px;
    EXPECT_LT((px >> 8) & 255, 60u) << std::hex << px;
    click(team_button(u"VORNA CITY"));
    EXPECT_EQ(team_button(u"VORNA CITY")->control, 1);
    EXPECT_EQ(s.w_play->active, 0);
    click(team_button(u"ALDERPORT"));
    click(team_button(u"ALDERPORT"));
    EXPECT_EQ(team_button(u"ALDERPORT")->control, 2);
    EXPECT_EQ(s.w_play->active, 1);
    EXPECT_EQ(s.w_selected->text, u"SELECTED TEAMS 2/2");
    click(s.w_play);

    ASSERT_EQ(mode(), 15);
    // Both teams loaded in the order picked, keeping control, no device yet and the home kit.
    EXPECT_EQ(team[0]->name, u"VORNA CITY");
    EXPECT_EQ(team[1]->name, u"ALDERPORT");
    EXPECT_EQ(team[0]->control, 1);
    EXPECT_EQ(team[1]->control, 2);
    EXPECT_EQ(team[0]->size, 16);
    EXPECT_EQ(team[1]->size, 18);
    EXPECT_EQ(team[1]->city, u"BRELSTAD");
    for (int s2 : {0, 1}) {
        EXPECT_EQ(team[s2]->dev, -1);
        EXPECT_EQ(team[s2]->kit, 0);
    }
    EXPECT_EQ(menu->team_to_set, 1);  // the first human side
}

TEST_F(friendly_test, ControlCyclesThroughComputerPlayerCoachAndNotPicked) {
    open(5);
    click(u"CLUB TEAMS");
    click(u"EUROPE");
    click(u"KESTRIA");
    ASSERT_EQ(mode(), 12);  // one division: no division screen
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        click(team_button(u"HALM FC"));
        seen.push_back(team_button(u"HALM FC")->control);
        EXPECT_EQ(team_button(u"HALM FC")->body, COLORS_CONTROL[seen.back()].body);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));
    ASSERT_EQ(team_list->size(), 1u);
    EXPECT_EQ(team_list->front()->dev, -1);
    // EXIT of a one-division country goes back to the countries.
    click(u"EXIT");
    EXPECT_EQ(mode(), 9);
    click(u"EXIT");
    EXPECT_EQ(mode(), 8);
    click(u"EXIT");
    EXPECT_EQ(mode(), 5);
}

TEST_F(friendly_test, PicksSurviveOtherDivisionsAndShowOnTheSelectedTeams) {
    open(5);
    click(u"CLUB TEAMS");
    click(u"EUROPE");
    click(u"ZAMORIA");
    click(u"PREMIER DIVISION");
    click(team_button(u"ALDERPORT"));
    click(u"EXIT");
    ASSERT_EQ(mode(), 10);
    click(u"NO LEAGUE");
    ASSERT_EQ(mode(), 12);
    EXPECT_EQ(listed(), (std::vector<std::u16string>{u"OSSEL VALE"}));
    click(team_button(u"OSSEL VALE"));
    click(screen<MenuSelectTeams>().w_selected);
    ASSERT_EQ(mode(), 14);
    EXPECT_TRUE(button(u"SELECTED TEAMS 2/2"));
    // Its PLAY starts the friendly like the selection's: two computer sides go to the presentation.
    click(u"PLAY");
    ASSERT_EQ(mode(), 18);
    EXPECT_EQ(team[0]->name, u"ALDERPORT");
    EXPECT_EQ(team[1]->name, u"OSSEL VALE");
}

TEST_F(friendly_test, NationalTeamsAndCustomTeamsReachPlayToo) {
    open(5);
    click(u"NATIONAL TEAMS");
    ASSERT_EQ(mode(), 11);
    click(u"EUROPE");
    ASSERT_EQ(mode(), 12);
    EXPECT_EQ(menu->confederation, 6);
    EXPECT_EQ(menu->division, 1);
    EXPECT_EQ(listed(), (std::vector<std::u16string>{u"KESTRIA", u"OLVENIA", u"ZAMORIA"}));
    click(team_button(u"OLVENIA"));
    click(team_button(u"ZAMORIA"));
    click(screen<MenuSelectTeams>().w_play);
    ASSERT_EQ(mode(), 18);
    EXPECT_EQ(team[0]->national, 1);

    open(5);
    click(u"CUSTOM TEAMS");
    ASSERT_EQ(mode(), 12);
    EXPECT_EQ(menu->confederation, 7);
    EXPECT_EQ(menu->extension, u"cus");
    EXPECT_TRUE(team_list->empty());
    click(team_button(u"TEAM TWO"));
    click(team_button(u"TEAM TWO"));
    click(team_button(u"TEAM TWO"));  // coach
    click(team_button(u"TEAM ONE"));
    click(screen<MenuSelectTeams>().w_play);
    ASSERT_EQ(mode(), 15);
    EXPECT_EQ(menu->team_to_set, 0);
    EXPECT_EQ(team[0]->control, 3);
    EXPECT_EQ(team[1]->size, 20);
    // Custom teams go back to the friendly set-up.
    open(12);
    click(u"EXIT");
    EXPECT_EQ(mode(), 5);
}

TEST_F(friendly_test, TheListIsRebuiltWithItsPicksWhenTheLineUpComesBack) {
    open(5);
    click(u"CLUB TEAMS");
    click(u"EUROPE");
    click(u"KESTRIA");
    click(team_button(u"HALM FC"));
    click(team_button(u"HALM FC"));
    click(team_button(u"KESTRIA UNITED"));
    click(screen<MenuSelectTeams>().w_play);
    ASSERT_EQ(mode(), 15);
    EXPECT_EQ(menu->team_to_set, 0);
    open(12);  // the line-up's EXIT in a friendly
    auto& s = screen<MenuSelectTeams>();
    EXPECT_EQ(team_button(u"HALM FC")->control, 2);
    EXPECT_EQ(team_button(u"KESTRIA UNITED")->control, 1);
    EXPECT_EQ(s.selected_widget, s.w_play);
    // Looking at the picks leaves the loaded teams whole.
    click(s.w_selected);
    ASSERT_EQ(mode(), 14);
    EXPECT_EQ(team[0]->kit_count, 3);
    EXPECT_EQ(team[0]->size, 16);
    click(u"PLAY");
    ASSERT_EQ(mode(), 15);
    EXPECT_EQ(team[0]->name, u"HALM FC");
    EXPECT_EQ(team[0]->size, 16);
}

TEST_F(friendly_test, SubstitutesAndBenchSizeStepAndWriteTheSettingsFile) {
    settings.substitutions = 3;
    settings.bench_size = 4;
    open(5);
    auto& s = screen<MenuFriendly>();
    click(s.w_substitutes);  // 4
    EXPECT_EQ(settings.substitutions, 4);
    click(s.w_substitutes);  // past the bench size: back to 2
    EXPECT_EQ(settings.substitutions, 2);
    EXPECT_EQ(s.w_substitutes->text, u"2");
    // Fire 2 steps back; a smaller bench lowers the substitutions with it.
    settings.substitutions = 4;
    s.update_substitutes_button();
    int start = plat::present_count();
    hl::schedule({start, hl::EV_MOUSE_MOVE, s.w_bench_size->x + 5, s.w_bench_size->y + 5});
    hl::schedule({start + 2, hl::EV_MOUSE_DOWN, 2});
    hl::schedule({start + 4, hl::EV_MOUSE_UP, 2});
    run(7);
    EXPECT_EQ(settings.bench_size, 3);
    EXPECT_EQ(settings.substitutions, 3);
    EXPECT_EQ(s.w_substitutes->text, u"3");
    t_settings stored;
    stored.read(SETTINGS_VERSION);
    EXPECT_EQ(stored.bench_size, 3);
    EXPECT_EQ(stored.substitutions, 3);
}

}  // namespace

namespace {

// A custom file of 40 teams: the list shows 36 a page.
class long_list_test : public friendly_test {
protected:
    void write_files() override {
        browse_test::write_files();
        std::string cus;
        for (int i = 1; i <= 40; ++i) {
            std::string n = std::to_string(100 + i);
            cus += teams_test::section(i, "CUS", "CLUB " + n, 1, 16);
        }
        put("data/team_cus.qzt", cus);
    }
};

TEST_F(long_list_test, PagesShowTheRestAndKeepThePicks) {
    open(5);
    click(u"CUSTOM TEAMS");
    ASSERT_EQ(mode(), 12);
    ASSERT_EQ(screen<MenuSelectTeams>().w_teams.size(), 36u);
    EXPECT_EQ(button(u"<<")->active, 0);
    click(team_button(u"CLUB 101"));
    click(u">>");
    ASSERT_EQ(mode(), 12);
    EXPECT_EQ(listed(), (std::vector<std::u16string>{u"CLUB 137", u"CLUB 138", u"CLUB 139", u"CLUB 140"}));
    EXPECT_EQ(button(u">>")->active, 0);
    click(team_button(u"CLUB 140"));
    EXPECT_EQ(screen<MenuSelectTeams>().w_play->active, 1);
    click(u"<<");
    EXPECT_EQ(team_button(u"CLUB 101")->control, 1);
}

}  // namespace

// The main menu driven through the loop: every button reaches its mode, the competition in
// memory is continued or played again, and the tactics editor gets its team.
#include "menus/main/menu_main.h"

#include <gtest/gtest.h>

#include "menus_test_util.h"
#include "model/lib_data.h"
#include "model/t_cup.h"
#include "model/t_league.h"
#include "model/t_player.h"
#include "model/t_team.h"

using namespace menus_test;

namespace {
class MainMenu : public menu_world {
protected:
    // From the first button, `downs` presses of down, then fire 1; the mode number in front after.
    int32_t press(int downs) {
        open(MODE_MAIN_MENU);
        for (int i = 0; i < downs; ++i) tap(KEY_DOWN);
        tap(KEY_FIRE1);
        run(1);
        return g->fg_mode_number;
    }
    // Every button's caption, top to bottom.
    std::vector<std::u16string> captions() {
        std::vector<std::u16string> out;
        for (const auto& w : front<MenuMain>()->widgets) out.push_back(w->text);
        return out;
    }
};

std::shared_ptr<t_team> team_of(int32_t number) {
    auto t = std::make_shared<t_team>();
    t->ext = u"cus";
    t->number = number;
    return t;
}
}  // namespace

TEST_F(MainMenu, EachButtonDownTheColumnReachesItsMode) {
    // FRIENDLY, DIY COMPETITION, EDIT TEAMS, EDIT TACTICS, GAME OPTIONS, MATCH OPTIONS, CONTROL.
    const int32_t expected[] = {5, 6, 7, 69, 2, 3, 4};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(press(i), expected[i]) << "button " << i;
    // Down stops at the last button.
    EXPECT_EQ(press(9), 4);
}

TEST_F(MainMenu, OpeningItFreesTheEmblemsAndFacesOfTheTeamsMetBefore) {
    std::shared_ptr<t_team> teams[3] = {team_of(338), team_of(317), team_of(313)};
    for (auto& t : teams) {
        t->clnf = plat::create_image(8, 8, 0);
        t->clnf_sh = plat::create_image(8, 8, 0);
        t->players = {std::make_shared<t_player>(), nullptr, std::make_shared<t_player>()};
        for (const auto& pl : t->players)
            if (pl) pl->face = pl->facesh = plat::create_image(16, 18, 0);
    }
    team[0] = teams[0];
    team[1] = teams[1];
    menu->team_to_show = teams[2];
    open(MODE_MAIN_MENU);
    // The teams and their players stay; only their pictures go.
    EXPECT_EQ(team[0], teams[0]);
    EXPECT_EQ(menu->team_to_show, teams[2]);
    for (auto& t : teams) {
        EXPECT_FALSE(t->clnf || t->clnf_sh);
        ASSERT_EQ(t->players.size(), 3u);
        for (const auto& pl : t->players)
            if (pl) EXPECT_FALSE(pl->face || pl->facesh);
    }
}

TEST_F(MainMenu, BuildingItSetsTheMenuStatusAndLeavesTheMusicMuteAlone) {
    menu->status = 3;
    music_mute = 1;
    open(MODE_MAIN_MENU);
    EXPECT_EQ(menu->status, 0);
    EXPECT_EQ(music_mute, 1);
    EXPECT_EQ(captions(),
              (std::vector<std::u16string>{u"TOVU VEVUDU", u"FRIENDLY", u"DIY COMPETITION", u"EDIT TEAMS",
                                           u"EDIT TACTICS", u"GAME OPTIONS", u"MATCH OPTIONS", u"CONTROL"}));
}

TEST_F(MainMenu, EditTacticsShowsCustomTeam313) {
    EXPECT_EQ(press(3), 69);
    ASSERT_NE(menu->team_to_show, nullptr);
    EXPECT_EQ(menu->team_to_show->number, 313);
    EXPECT_EQ(menu->team_to_show->ext, u"cus");
    EXPECT_EQ(menu->team_to_show->name, u"ORVALE ATHLETIC");
    ASSERT_FALSE(menu->team_to_show->players.empty());
    for (const auto& p : menu->team_to_show->players) EXPECT_TRUE(p->face && p->facesh);
}

TEST_F(MainMenu, ARunningLeagueIsContinuedAsItStands) {
    league = std::make_shared<t_league>();
    league->name = u"SUMMER LEAGUE";
    competition = league;
    menu->show_result = 1;
    open(MODE_MAIN_MENU);
    EXPECT_EQ(captions().at(3), u"CONTINUE SUMMER LEAGUE");
    // The competition sits third; DIY COMPETITION now warns first.
    EXPECT_EQ(press(1), 27);
    EXPECT_EQ(press(2), 21);
    EXPECT_EQ(menu->status, 2);
    EXPECT_EQ(menu->show_result, 1);
    EXPECT_EQ(press(4), 69);  // the buttons after it keep their order
}

TEST_F(MainMenu, AnEndedCupIsPlayedAgainWithItsTeamsReadAfresh) {
    cup = std::make_shared<t_cup>();
    cup->name = u"WINTER CUP";
    competition = cup;
    auto list = std::make_shared<t_team_list>();
    auto t = team_of(313);
    load_team(*t);
    t->won = 3;
    t->goals_for = 9;
    t->points = 9;
    t->name = u"RENAMED IN MEMORY";
    t->players.at(0)->goals = 4;
    list->push_back(t);
    auto t2 = team_of(313);
    load_team(*t2);
    list->push_back(t2);
    cup->initialize(list);
    cup->ended = 1;
    cup->current_round = 1;
    menu->show_result = 1;

    open(MODE_MAIN_MENU);
    EXPECT_EQ(captions().at(3), u"REPLAY WINTER CUP");
    EXPECT_EQ(press(2), 29);
    EXPECT_EQ(menu->status, 2);
    EXPECT_EQ(menu->show_result, 0);
    EXPECT_EQ(cup->ended, 0);
    EXPECT_EQ(cup->current_round, 0);
    EXPECT_EQ(t->name, u"ORVALE ATHLETIC");
    EXPECT_EQ(t->players.at(0)->goals, 0);
    EXPECT_EQ(t->won + t->goals_for + t->points, 0);
}

TEST_F(MainMenu, LanguageChosenEarlierShowsInTheCaptions) {
    settings.language = 1;
    dictionary->fetch_language(1);
    open(MODE_MAIN_MENU);
    EXPECT_EQ(captions().at(1), u"AMISTOSO");
    EXPECT_EQ(captions().at(5), u"OPCIONES DE JUEGO");
}

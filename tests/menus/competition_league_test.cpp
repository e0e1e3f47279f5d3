// The league hub and its fixture actions: the table, the fixture line, the buttons each state
// offers, simulated results, the road to the pitch and a league run to its end.
#include <gtest/gtest.h>

#include "competition_fixture.h"
#include "menus/competition/menu_play_league.h"
#include "model/t_match.h"

using comp_screens::competition_screens;
using comp_screens::squad;
using comp_screens::u;

namespace {

class league_hub : public competition_screens {};

TEST_F(league_hub, TableIsSortedByPointsGoalDifferenceGoalsAndName) {
    // The league's own order, which the table must not change.
    auto a = squad(u"ALBA", 1), b = squad(u"BRENN", 2), c = squad(u"CORVA", 3), d = squad(u"DELL", 1);
    make_league({d, c, b, a});
    auto set = [](t_team& t, int w, int dr, int l, int f, int ag, int p) {
        t.won = w, t.drawn = dr, t.lost = l, t.goals_for = f, t.goals_against = ag, t.points = p;
    };
    set(*a, 1, 0, 0, 2, 1, 3);  // 3 points, +1
    set(*b, 1, 0, 0, 4, 2, 3);  // 3 points, +2
    set(*c, 1, 0, 0, 3, 1, 3);  // 3 points, +2, fewer goals than BRENN
    set(*d, 0, 0, 3, 9, 0, 0);  // a huge goal difference but no points
    open(21);
    auto& hub = screen<MenuPlayLeague>();
    EXPECT_EQ(hub.widgets[0]->text, u"LEAGUE OF TESTS");
    EXPECT_EQ(hub.widgets[0]->x, 252);
    // Headings at Y0 = 364 - 11 x 4, then a row of nine boxes per team 22 pixels apart.
    const int y0 = 320;
    const char16_t* headings[] = {u"PL", u"W", u"D", u"L", u"F", u"A", u"PTS"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(hub.widgets[1 + i]->text, headings[i]);
        EXPECT_EQ(hub.widgets[1 + i]->y, y0);
        EXPECT_EQ(hub.widgets[1 + i]->active, 0);
    }
    const char16_t* order[] = {u"BRENN", u"CORVA", u"ALBA", u"DELL"};
    for (int k = 0; k < 4; ++k) {
        auto& name = *hub.widgets[8 + 9 * k + 1];
        EXPECT_EQ(hub.widgets[8 + 9 * k]->text, u(std::to_string(k + 1)));
        EXPECT_EQ(name.text, order[k]);
        EXPECT_EQ(name.y, y0 + 20 + 22 * k);
    }
    EXPECT_EQ(hub.widgets[8 + 1]->body, 0x0000C8);       // BRENN, a PLAYER side
    EXPECT_EQ(hub.widgets[8 + 9 + 1]->body, 0x009BDC);   // CORVA, a COACH side
    EXPECT_EQ(hub.widgets[8 + 18 + 1]->body, 0x981E1E);  // ALBA, a computer side
    EXPECT_EQ(hub.widgets[8 + 27 + 2]->text, u"3");      // DELL played 3
    EXPECT_EQ(hub.widgets[8 + 27 + 6]->text, u"9");      // goals for
    EXPECT_EQ(hub.widgets[8 + 27 + 8]->text, u"0");      // points
    EXPECT_EQ((*league->teams)[0], d);                   // the league keeps its order
}

TEST_F(league_hub, EachStateOffersItsButtonsAndFocus) {
    struct {
        int home_control, away_control, show_result, prefers_result;
        const char16_t* focus;
        const char16_t* match_caption;
    } cases[] = {
        {1, 1, 0, 0, u"VIEW RESULT", u"VIEW MATCH"}, {1, 1, 0, 1, u"VIEW RESULT", u"VIEW MATCH"},
        {2, 1, 0, 0, u"- MATCH -", u"- MATCH -"},    {1, 3, 0, 0, u"- MATCH -", u"- MATCH -"},
        {1, 2, 0, 1, u"- RESULT -", u"- MATCH -"},   {2, 2, 1, 0, u"NEXT MATCH", nullptr},
        {1, 1, 1, 1, u"NEXT MATCH", nullptr},
    };
    for (const auto& c : cases) {
        make_league({squad(u"HOME", c.home_control), squad(u"AWAY", c.away_control)});
        menu->show_result = c.show_result;
        // A result on show belongs to a fixture that has one.
        if (c.show_result) league->calendar_current[0]->result = {1, 1};
        league->user_prefers_result = c.prefers_result;
        open(21);
        auto& hub = screen<MenuPlayLeague>();
        EXPECT_EQ(focus(), c.focus) << comp_screens::s8(c.focus);
        EXPECT_EQ(hub.w_next_match->visible, c.show_result);
        EXPECT_EQ(hub.w_play_match->visible, 1 - c.show_result);
        EXPECT_EQ(hub.w_view_result->visible, 1 - c.show_result);
        if (c.match_caption) {
            EXPECT_TRUE(find(c.match_caption));
        }
        EXPECT_TRUE(find(u"HOME") && find(u"AWAY"));
        if (!c.show_result) {
            EXPECT_TRUE(find(u"V"));  // no result yet: the versus code between empty goal boxes
        }
    }
}

TEST_F(league_hub, ResultIsSimulatedShownAndPassedByNextMatch) {
    make_league({squad(u"HOME", 1), squad(u"AWAY", 1), squad(u"THIRD", 1)});
    league->calendar_current[0]->teams[0]->control = 2;
    open(21);
    ASSERT_EQ(focus(), u"- MATCH -");
    click(u"- RESULT -");
    ASSERT_EQ(mode(), 21);
    auto m = league->calendar_current[0];
    ASSERT_EQ(m->result.size(), 2u);
    EXPECT_EQ(league->user_prefers_result, 1);
    EXPECT_EQ(menu->show_result, 1);
    EXPECT_EQ(focus(), u"NEXT MATCH");
    // The score on the fixture line and in the table; the scorers credited.
    EXPECT_TRUE(find(u"-"));
    int goals[2] = {0, 0};
    for (int s = 0; s < 2; ++s)
        for (const auto& p : m->teams[s]->players) goals[s] += p->goals;
    EXPECT_EQ(goals[0], m->result[0]);
    EXPECT_EQ(goals[1], m->result[1]);
    EXPECT_EQ(m->teams[0]->goals_for, m->result[0]);
    EXPECT_EQ(m->teams[0]->won + m->teams[0]->drawn + m->teams[0]->lost, 1);

    press();  // NEXT MATCH
    EXPECT_EQ(league->current_match, 1);
    EXPECT_EQ(menu->show_result, 0);
    // The next human fixture comes up with RESULT, as the user chose last time.
    if (is_human_fixture(*league->calendar_current[1])) {
        EXPECT_EQ(focus(), u"- RESULT -");
    }
}

TEST_F(league_hub, MatchTakesTheFixtureToTheLineUpOrThePresentation) {
    // Controls of the home and away sides of the first fixture.
    struct {
        int home, away;
        int mode, team_to_set;
    } cases[] = {{2, 1, 15, 0}, {1, 3, 15, 1}, {2, 3, 15, 0}, {1, 1, 18, 9}};
    for (const auto& c : cases) {
        make_league({squad(u"HOME", 1), squad(u"AWAY", 1)});
        league->calendar_current[0]->teams[0]->control = c.home;
        league->calendar_current[0]->teams[1]->control = c.away;
        league->user_prefers_result = 1;
        menu->team_to_set = 9;
        open(21);
        click(c.home == 1 && c.away == 1 ? u"VIEW MATCH" : u"- MATCH -");
        EXPECT_EQ(mode(), c.mode);
        EXPECT_EQ(menu->team_to_set, c.team_to_set);
        EXPECT_EQ(league->user_prefers_result, 0);
        EXPECT_EQ(team[0], league->calendar_current[0]->teams[0]);  // the league's own teams
        EXPECT_EQ(team[1], league->calendar_current[0]->teams[1]);
        EXPECT_TRUE(league->calendar_current[0]->result.empty());
    }
}

TEST_F(league_hub, HoldingViewResultRunsTheLeagueToItsEnd) {
    make_league(4, 2);  // 12 fixtures between computer teams
    open(21);
    ASSERT_EQ(focus(), u"VIEW RESULT");
    hold_until([this] { return league->ended == 1; }, 400);
    EXPECT_EQ(league->ended, 1);
    EXPECT_EQ(league->current_round, 2);
    auto& hub = screen<MenuPlayLeague>();
    EXPECT_FALSE(hub.match);
    EXPECT_FALSE(hub.w_next_match);
    EXPECT_EQ(focus(), u"EXIT");
    EXPECT_FALSE(find(u"V"));  // no fixture line
    int played = 0, points = 0;
    for (const auto& t : *league->teams) {
        played += t->won + t->drawn + t->lost;
        points += t->points;
    }
    EXPECT_EQ(played, 24);
    for (const auto& m : league->calendar_current) EXPECT_EQ(m->result.size(), 2u);
    // An ended league stays ended and offers nothing to play however its hub is entered.
    press();
    EXPECT_EQ(mode(), 1);
    open(21);
    EXPECT_EQ(focus(), u"EXIT");
}

TEST_F(league_hub, MatchLeftUnfinishedIsOfferedAgain) {
    make_league({squad(u"HOME", 2), squad(u"AWAY", 1), squad(u"THIRD", 1)});
    menu->show_result = 1;  // as leaving a match sets it, also when Esc left it unfinished
    open(21);
    auto& hub = screen<MenuPlayLeague>();
    EXPECT_NE(focus(), u"NEXT MATCH");
    EXPECT_TRUE(find(u"V"));
    EXPECT_EQ(hub.w_next_match->visible, 0);
    EXPECT_EQ(hub.w_play_match->visible, 1);
    EXPECT_EQ(hub.w_view_result->visible, 1);
    // The hidden NEXT MATCH moves nothing on: no fixture is passed without its result.
    hub.bc_next_match();
    EXPECT_EQ(league->current_match, 0);
    EXPECT_TRUE(league->calendar_current[0]->result.empty());
}

TEST_F(league_hub, StatsAndExitLeaveTheHub) {
    make_league(2);
    open(21);
    click(u"STATS");
    EXPECT_EQ(mode(), 22);
    click(u"EXIT");
    EXPECT_EQ(mode(), 21);
    click(u"EXIT");
    EXPECT_EQ(mode(), 1);
}

}  // namespace

// The statistics menu, the top scorers, the squad list and the two information screens.
#include <gtest/gtest.h>

#include "competition_fixture.h"
#include "menus/competition/menu_cup_info.h"
#include "menus/competition/menu_league_info.h"
#include "menus/competition/menu_select_squad_to_view.h"
#include "menus/competition/menu_top_scorers.h"
#include "menus/competition/menu_view_statistics.h"

using comp_screens::competition_screens;
using comp_screens::squad;
using comp_screens::u;

namespace {

class statistics : public competition_screens {};

// Each case builds one kind of competition and walks all four roads out of the statistics menu
// (mode 22). Here info and hub are the modes that kind leads to. For a league, COMPETITION INFO
// opens 24 and EXIT returns to 21; for a cup they are 30 and 29.
TEST_F(statistics, MenuLeadsToTheScreensOfTheCompetitionsKind) {
    struct {
        bool is_cup;
        int info, hub;
    } cases[] = {{false, 24, 21}, {true, 30, 29}};
    for (const auto& c : cases) {
        if (c.is_cup)
            make_cup(2);
        else
            make_league(4);
        // ended is set on both kinds, so the same four roads are checked on a finished
        // competition.
        competition->ended = 1;  // an ended competition shows the same menu
        const struct {
            const char16_t* choice;
            int mode;
        } roads[] = {
            {u"HIGHEST SCORER LIST", 23}, {u"COMPETITION INFO", c.info}, {u"VIEW SQUADS", 25}, {u"EXIT", c.hub}};
        for (const auto& r : roads) {
            // The menu is reopened for every road, so each click starts from a fresh screen with
            // focus on the first button and the first widget not selectable.
            open(22);
            EXPECT_EQ(focus(), u"HIGHEST SCORER LIST");
            EXPECT_EQ(widgets()[0]->active, 0);
            click(r.choice);
            // The button text is converted with s8, so a failed check names the road that went
            // wrong.
            EXPECT_EQ(mode(), r.mode) << comp_screens::s8(r.choice);
            // Each of the screens below comes back here with its EXIT.
            if (r.mode != c.hub) {
                // Only the sub-screens come back to 22. EXIT goes on to the hub, so there is
                // nothing to return from.
                click(u"EXIT");
                EXPECT_EQ(mode(), 22);
            }
        }
    }
    // Fire 2 does nothing; a competition of no known kind keeps the menu in front.
    open(22);
    // The second fire button is pressed with focus on HIGHEST SCORER LIST. Mode staying 22 shows
    // that it takes no road.
    key(comp_screens::KEY_FIRE2);
    EXPECT_EQ(mode(), 22);
    // Both COMPETITION INFO and EXIT choose their target by the competition's kind. With typ 5
    // neither moves away, so after both clicks the mode is still 22.
    competition->typ = 5;
    click(u"COMPETITION INFO");
    click(u"EXIT");
    EXPECT_EQ(mode(), 22);
}

// Only three players are given goals: A in team 1 with 3, and B and C with 1 each. Each goal count
// gets a header row, followed by one row per scorer with the team tag to its right. Rows are 22
// apart within a group, and there is a gap of 44 before the next header (364 to 408).
TEST_F(statistics, TopScorersAreGroupedByGoalsAndCentred) {
    make_league(3);
    auto& t0 = *(*league->teams)[0];
    auto& t1 = *(*league->teams)[1];
    t1.players[3]->goals = 3;       // A
    // With the surname emptied, the row must fall back to the first name, so B appears as BRAM.
    t0.players[9]->surname = u"";   // listed under his first name
    t0.players[9]->name = u"BRAM";  // B
    t0.players[9]->goals = 1;
    t1.players[10]->surname = u"CASTO";  // C
    t1.players[10]->goals = 1;
    open(23);
    auto& w = widgets();
    ASSERT_EQ(w.size(), 10u);  // header, A, his team, header, B, team, C, team; title, EXIT
    // The names sit at x 392 and the team tags at x 642. The title is checked at 312, 40 apart
    // from the list.
    struct {
        size_t i;
        std::u16string text;
        int x, y;
    } expect[] = {{0, u"3", 392, 342},     {1, u"T01 4", 392, 364},  {2, u" (T01)", 642, 364},
                  {3, u"1", 392, 408},     {4, u"BRAM", 392, 430},   {5, u" (T00)", 642, 430},
                  {6, u"CASTO", 392, 452}, {7, u" (T01)", 642, 452}, {8, u"HIGHEST SCORER LIST", 312, 40}};
    for (const auto& e : expect) {
        EXPECT_EQ(w[e.i]->text, e.text) << e.i;
        EXPECT_EQ(w[e.i]->x, e.x) << e.i;
        EXPECT_EQ(w[e.i]->y, e.y) << e.i;
    }
    // Header and name rows are told apart by body colour; the next test counts shown names by
    // 0x1F1F95 alone.
    EXPECT_EQ(w[0]->body, 0x00825F);
    EXPECT_EQ(w[1]->body, 0x1F1F95);
    EXPECT_EQ(w[2]->align, 1);
    // EXIT is the only button on the screen, so it takes the focus.
    EXPECT_EQ(focus(), u"EXIT");
}

// In these cases, one_count gives every scorer 2 goals, making a single group. Otherwise player k
// scores 1+k, giving every scorer its own group. The list stops when full: 23 names under one
// header, but only 9 when each name needs its own header. The first row moves up as the list
// grows: 144 for one group, 122 for nine.
TEST_F(statistics, TopScorersStopWhenTheListIsFull) {
    struct {
        int scorers;
        bool one_count;
        size_t shown;
        int first_y;
    } cases[] = {{0, true, 0, 0}, {23, true, 23, 144}, {24, true, 23, 144}, {10, false, 9, 122}};
    for (const auto& c : cases) {
        make_league(2);
        int k = 0;
        // k numbers the players across all teams in order, so exactly the first c.scorers players
        // get goals.
        for (auto& t : *league->teams)
            for (auto& p : t->players) {
                if (k < c.scorers) p->goals = c.one_count ? 2 : 1 + k;
                ++k;
            }
        open(23);
        size_t names = 0;
        for (auto& w : widgets())
            if (w->body == 0x1F1F95) ++names;
        EXPECT_EQ(names, c.shown) << c.scorers;
        if (c.shown > 0) {
            EXPECT_EQ(widgets()[0]->y, c.first_y) << c.scorers;
        }
        // With no scorers there is no header and no name row, leaving only the title and EXIT.
        if (c.scorers == 0) {
            EXPECT_EQ(widgets().size(), 2u);  // the title and EXIT alone
        }
    }
}

// Up to 8 squads are listed in one column at x 377. From 9 squads there are three columns at x 87,
// 377 and 667. The list is centred with rows 36 apart, so each extra row moves the first button up
// by 18. For example, 2 squads start at 386 and 8 at 278; 9 squads (3 rows) start at 368 and 10
// squads (4 rows) at 350.
TEST_F(statistics, SquadListIsByNameInOneOrThreeColumns) {
    struct {
        int n;
        std::vector<std::pair<int, int>> corners;  // first button of each column
    } cases[] = {{2, {{377, 386}}},
                 {8, {{377, 278}}},
                 {9, {{87, 368}, {377, 368}, {667, 368}}},
                 {10, {{87, 350}, {377, 350}, {667, 350}}},
                 {24, {{87, 278}, {377, 278}, {667, 278}}}};
    for (const auto& c : cases) {
        make_league(c.n);
        open(25);
        auto& w = widgets();
        // The screen holds the title, one button per squad, and EXIT.
        ASSERT_EQ(w.size(), static_cast<size_t>(c.n + 2));
        EXPECT_EQ(w[0]->text, u"SELECT SQUAD TO VIEW");
        EXPECT_EQ(g->fg_mode->selected_widget, w[1]);
        std::vector<std::pair<int, int>> firsts;
        // A new column starts wherever a button's x differs from the one before it.
        for (int k = 1; k <= c.n; ++k)
            if (k == 1 || w[k]->x != w[k - 1]->x) firsts.emplace_back(w[k]->x, w[k]->y);
        EXPECT_EQ(firsts, c.corners) << c.n;
        EXPECT_EQ(w[c.n + 1]->text, u"EXIT");
    }
}

TEST_F(statistics, SquadListsTooLongForTheScreenArePagedAndTheRestKeepOneScreen) {
    // The squad buttons of the screen shown, by name.
    auto squads = [this] {
        std::vector<std::shared_ptr<t_widget>> out;
        for (auto& w : widgets())
            if (w->w == 270 && w->h == 30) out.push_back(w);
        return out;
    };
    // A cup of 32 fits: the list's own three columns from y 224, no page buttons.
    make_cup(5);
    // 32 squads in three columns make 11 rows. Following the centring rule above, the first row is
    // at 386 - 18 × 9 = 224.
    open(25);
    ASSERT_EQ(squads().size(), 32u);
    EXPECT_EQ(squads().front()->y, 224);
    EXPECT_EQ(find(u">>"), nullptr);

    // A cup of 64 comes in two pages of 32, each laid out as a list of 32, between the title
    // and EXIT; the page stays while a squad sheet is visited.
    make_cup(6);
    open(25);
    std::vector<std::u16string> names;
    for (int page = 0; page < 2; ++page) {
        // On page 0 only >> is active; on page 1 only << is active.
        auto on = button(u">>"), back = button(u"<<");
        EXPECT_EQ(back->active, page == 0 ? 0 : 1);
        EXPECT_EQ(on->active, page == 0 ? 1 : 0);
        EXPECT_EQ(on->x, 882);
        EXPECT_EQ(on->y, 636);
        auto list = squads();
        ASSERT_EQ(list.size(), 32u) << page;
        EXPECT_EQ(list.front()->y, 224);
        EXPECT_EQ(g->fg_mode->selected_widget, list.front());
        for (auto& b : list) {
            // Every squad button of a page must lie between the title and EXIT, within y 80 to
            // 700.
            EXPECT_GE(b->y, 80);
            EXPECT_LE(b->y + b->h, 700);
            names.push_back(b->text);
        }
        if (page == 0) {
            shot("squad_list_64");
            // >> turns to page 1, and the loop checks it the same way.
            click(on);
        }
    }
    ASSERT_EQ(names.size(), 64u);
    // The names run C00 to C63 across the two pages, so paging keeps the sorted order.
    for (int i = 0; i < 64; ++i) EXPECT_EQ(names[i], u((i < 10 ? "C0" : "C") + std::to_string(i)));
    // Opening a squad sheet (26) and coming back shows page 1 still, with C32 first. The page
    // chosen outlives the screen, and << brings back page 0.
    click(squads().front());
    ASSERT_EQ(mode(), 26);
    open(25);
    EXPECT_EQ(squads().front()->text, u"C32");
    click(u"<<");
    EXPECT_EQ(squads().front()->text, u"C00");
}

// The squads are made in the order B, C, A. The list shows them sorted by name, but team_to_view
// is set from the competition's own order: A is 2 and B is 0.
TEST_F(statistics, ChoosingASquadCountsInTheCompetitionsOwnOrder) {
    make_league({squad(u"B", 1, 4, u"zam"), squad(u"C", 1, 2, u"kes"), squad(u"A", 1, 4, u"kes")});
    open(25);
    EXPECT_EQ(widgets()[1]->text, u"A");
    EXPECT_EQ(widgets()[3]->text, u"C");
    click(u"A");
    EXPECT_EQ(mode(), 26);  // the squad sheet
    EXPECT_EQ(league->team_to_view, 2);
    open(25);
    click(u"B");
    EXPECT_EQ(league->team_to_view, 0);
}

// The second argument of make_league comes out as the ×2 play-each-time value at w[11]. time 1
// shows NIGHT. Season months fill w[2] to w[4], and the pitch type at w[5] stays hidden while the
// league runs by season.
TEST_F(statistics, LeagueInformationShowsTheSettings) {
    make_league(6, 2);
    league->points_for_a_win = 2;
    league->time = 1;
    open(24);
    auto& w = widgets();
    ASSERT_EQ(w.size(), 19u);
    EXPECT_EQ(w[0]->text, u"LEAGUE OF TESTS");
    EXPECT_EQ(w[1]->text, u"SEASON");
    EXPECT_EQ(w[2]->text, u"AUG");
    EXPECT_EQ(w[4]->text, u"MAY");
    EXPECT_EQ(w[2]->visible, 1);
    EXPECT_EQ(w[5]->visible, 0);
    EXPECT_EQ(w[7]->text, u"NIGHT");
    EXPECT_EQ(w[9]->text, u"6");
    EXPECT_EQ(w[11]->text, u"\u00D72");
    EXPECT_EQ(w[13]->text, u"2");
    EXPECT_EQ(w[17]->y, 470);
    EXPECT_EQ(focus(), u"EXIT");
    // EXIT is the only selectable widget, so an up press leaves the focus where it is.
    key(comp_screens::KEY_UP);
    EXPECT_EQ(focus(), u"EXIT");

    // Clearing byseason swaps the SEASON row for PITCH TYPE: the months are hidden, and pitch type
    // 9 is shown as RANDOM.
    league->byseason = 0;
    league->pitch_type = 9;
    open(24);
    EXPECT_EQ(widgets()[1]->text, u"PITCH TYPE");
    EXPECT_EQ(widgets()[2]->visible, 0);
    EXPECT_EQ(widgets()[5]->visible, 1);
    EXPECT_EQ(widgets()[5]->text, u"RANDOM");
}

// A cup of six rounds lists its rounds at x 72 from y 375, each row 34 below the last.
// current_round 2 colours the third row, and all other rows stay 0x666666.
TEST_F(statistics, CupInformationShowsEveryRoundAndMarksTheCurrentOne) {
    make_cup(6);
    cup->current_round = 2;
    cup->away_goals = 1;
    open(30);
    // Matching on x 72 and y from 375 keeps the search to the rounds table.
    auto find_round = [this](const std::u16string& name) {
        for (auto& w : widgets())
            if (w->text == name && w->x == 72 && w->y >= 375) return w;
        return std::shared_ptr<t_widget>();
    };
    const char16_t* names[] = {u"FIRST ROUND",   u"SECOND ROUND", u"THIRD ROUND",
                               u"QUARTER-FINAL", u"SEMI-FINAL",   u"FINAL"};
    for (int i = 0; i < 6; ++i) {
        auto w = find_round(names[i]);
        ASSERT_TRUE(w) << i;
        EXPECT_EQ(w->y, 375 + 34 * i);
        EXPECT_EQ(w->body, i == 2 ? 0x663B5D : 0x666666);
    }
    EXPECT_TRUE(find(u"64"));
    EXPECT_TRUE(find(u"ONE LEG"));
    EXPECT_FALSE(find(u"AFTER 90 MINS"));  // no two-legged round: the rule is not shown
    EXPECT_TRUE(find(u"TEAMS") && find(u"DESCRIPTION"));
    EXPECT_EQ(focus(), u"EXIT");

    // A two-legged round among the rounds shows the rule; a setting past the last round does not.
    make_cup(1);
    // In a one-round cup, round[3] lies past the last round. Its two legs therefore do not bring
    // up the away-goals rule.
    cup->away_goals = 1;
    cup->round[3].legs = 2;
    cup->byseason = 0;
    open(30);
    EXPECT_FALSE(find(u"AFTER 90 MINS"));
    EXPECT_TRUE(find(u"RANDOM"));
    EXPECT_FALSE(find(u"AUG"));
    // round[0] is this cup's final, so giving it two legs shows the rule.
    cup->round[0].legs = 2;
    cup->current_round = 1;  // past the final: every row grey
    open(30);
    EXPECT_TRUE(find(u"AFTER 90 MINS"));
    EXPECT_EQ(find_round(u"FINAL")->body, 0x666666);
}

}  // namespace

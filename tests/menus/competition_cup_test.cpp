// The cup hub and its tie actions: the tie list with its status lines, scrolling through more
// than eight ties, the buttons each state offers, simulated ties with extra time and shoot-outs,
// and a cup run to its final.
#include <gtest/gtest.h>

#include "competition_fixture.h"
#include "menus/competition/menu_play_cup.h"
#include "model/t_match.h"

using comp_screens::competition_screens;
using comp_screens::u;

namespace {

class cup_hub : public competition_screens {};

TEST_F(cup_hub, TiesAreListedWithTheCurrentTieAndTheTitleOfTheRound) {
    make_cup(3);  // four ties: rows centred in the band of eight
    open(29);
    auto& hub = screen<MenuPlayCup>();
    EXPECT_EQ(hub.widgets[0]->text, u"CUP OF TESTS QUARTER-FINAL");
    EXPECT_EQ(hub.widgets[0]->x, 92);
    ASSERT_EQ(hub.result_widgets.size(), 24u);
    for (int i = 0; i < 4; ++i) {
        const auto& m = *cup->calendar_current[i];
        EXPECT_EQ(hub.result_widgets[6 * i]->text, m.teams[0]->name);
        EXPECT_EQ(hub.result_widgets[6 * i]->y, 248 + 64 * i);
        EXPECT_EQ(hub.result_widgets[6 * i]->body, 0x981E1E);
        EXPECT_EQ(hub.result_widgets[6 * i + 2]->text, u"V");
        EXPECT_EQ(hub.result_widgets[6 * i + 5]->y, 248 + 64 * i + 26);
        EXPECT_EQ(hub.result_widgets[6 * i + 5]->img_ucode, hub.img_ucode10g);  // the green font
    }
    for (const auto& w : hub.widgets) EXPECT_NE(w->image, hub.img_scroll);  // no arrows for eight ties or fewer
    EXPECT_EQ(focus(), u"VIEW RESULT");
    EXPECT_TRUE(find(u"VIEW MATCH"));
}

TEST_F(cup_hub, MoreThanEightTiesScrollWithTheCurrentTieOnTheFifthRow) {
    make_cup(5);  // sixteen ties
    struct {
        int current, offset;
    } cases[] = {{0, 0}, {4, 0}, {10, 6}, {15, 8}};
    for (const auto& c : cases) {
        cup->current_match = c.current;
        open(29);
        auto& hub = screen<MenuPlayCup>();
        EXPECT_EQ(hub.offset, c.offset) << c.current;
        for (int t = 0; t < 16; ++t) {
            const bool shown = t >= c.offset && t < c.offset + 8;
            EXPECT_EQ(hub.result_widgets[6 * t]->visible, shown ? 1 : 0) << t;
            if (shown) {
                EXPECT_EQ(hub.result_widgets[6 * t]->y, 120 + 64 * (t - c.offset));
            }
        }
    }
    cup->current_match = 0;
    open(29);
    auto& hub = screen<MenuPlayCup>();
    // The arrows: a click steps, a held arrow keeps stepping and stops at the end of the list.
    std::shared_ptr<t_widget> up, down;
    for (auto& w : hub.widgets)
        if (w->image == hub.img_scroll) (w->y == 114 ? up : down) = w;
    ASSERT_TRUE(up && down);
    EXPECT_EQ(down->y, 568);
    EXPECT_EQ(down->frame_x, 1);
    click(up);
    EXPECT_EQ(hub.offset, 0);
    click(down);
    EXPECT_EQ(hub.offset, 1);
    hold(60);
    EXPECT_EQ(hub.offset, 8);
    EXPECT_EQ(hub.result_widgets[6 * 15 + 5]->y, 594);
}

TEST_F(cup_hub, ALevelTieGoesToExtraTimeAndIsReplayedWhenStillLevel) {
    make_cup(1);  // the final alone: one leg, extra time, no penalties
    open(29);
    // Find a seed whose simulated final is level after extra time: the tie is replayed.
    for (int seed = 1; seed < 400 && cup->ended == 0 && cup->current_leg == 0; ++seed) {
        plat::rnd_seed(seed);
        menu->show_result = 0;
        auto& m = *cup->calendar_current[0];
        m.result.clear(), m.result_after90.clear(), m.includes_extra_time = 0;
        for (auto& t : *cup->teams)
            for (auto& p : t->players) p->goals = 0;
        open(29);
        press();  // VIEW RESULT
        ASSERT_EQ(m.result.size(), 2u);
        if (m.result_after90[0] == m.result_after90[1]) {
            EXPECT_EQ(m.includes_extra_time, 1);
        }
        if (m.result[0] != m.result[1]) {
            cup->ended = 0;  // not this seed: the final has a winner
            cup->qualified_teams.clear();
            m.qualified = nullptr;
            continue;
        }
        // Scorers credited for the totals, extra time included.
        for (int s = 0; s < 2; ++s) {
            int goals = 0;
            for (const auto& p : m.teams[s]->players) goals += p->goals;
            EXPECT_EQ(goals, m.result[s]);
        }
        EXPECT_EQ(focus(), u"NEXT MATCH");
        auto home = m.teams[0];
        press();  // NEXT MATCH: the replay, home and away swapped
        ASSERT_EQ(cup->current_leg, 1);
        EXPECT_EQ(cup->calendar_current[0]->teams[1], home);
        EXPECT_EQ(screen<MenuPlayCup>().widgets[0]->text, u"CUP OF TESTS FINAL REPLAY");
    }
    EXPECT_EQ(cup->current_leg, 1) << "no seed gave a level final";
}

TEST_F(cup_hub, ALevelReplayInARoundOfPenaltiesIsDecidedByAShootOut) {
    // A tie left on the pitch unfinished comes back as a replay; a round that settles level ties
    // by penalties settles its level replay the same way instead of stopping the game.
    make_cup(1);
    cup->round[0].extra_time = 0;
    cup->round[0].penalties = 1;
    cup->next_match();  // the first match stored no result: it is replayed
    ASSERT_EQ(cup->current_leg, 1);
    for (int seed = 1; seed < 400 && cup->ended == 0; ++seed) {
        plat::rnd_seed(seed);
        auto& m = *cup->calendar_current[0];
        m.result.clear(), m.result_after90.clear(), m.result_penalties.clear();
        menu->show_result = 0;
        open(29);
        press();
        if (m.result[0] != m.result[1]) {
            if (cup->ended) cup->ended = 0, cup->qualified_teams.clear(), m.qualified = nullptr;
            continue;
        }
        ASSERT_EQ(m.result_penalties.size(), 2u);
        EXPECT_NE(m.result_penalties[0], m.result_penalties[1]);
        EXPECT_LE(std::max(m.result_penalties[0], m.result_penalties[1]), 5);
        EXPECT_TRUE(m.qualified);
        EXPECT_EQ(cup->ended, 1);
    }
    EXPECT_EQ(cup->ended, 1) << "no seed gave a level replay";
}

TEST_F(cup_hub, HoldingViewResultRunsTheCupToItsFinal) {
    make_cup(3);
    open(29);
    hold_until([this] { return cup->ended == 1; }, 1500);
    ASSERT_EQ(cup->ended, 1);
    auto& hub = screen<MenuPlayCup>();
    EXPECT_EQ(focus(), u"EXIT");
    EXPECT_FALSE(hub.w_next_match || hub.w_play_match || hub.w_view_result);
    // The decided final stays on show with its score.
    ASSERT_TRUE(hub.match);
    EXPECT_EQ(hub.match->result.size(), 2u);
    EXPECT_TRUE(hub.match->qualified);
    EXPECT_TRUE(find(u"-"));
    EXPECT_EQ(cup->qualified_teams.size(), 1u);
    // An ended cup reopened from the statistics menu still offers nothing to play.
    open(22);
    click(u"EXIT");
    EXPECT_EQ(mode(), 29);
    EXPECT_EQ(focus(), u"EXIT");
}

TEST_F(cup_hub, HumanTiesWaitForAPressAndMatchGoesToTheLineUp) {
    make_cup(2, 2);  // every side a PLAYER
    open(29);
    EXPECT_EQ(focus(), u"- MATCH -");
    press();
    EXPECT_EQ(mode(), 15);
    EXPECT_EQ(menu->team_to_set, 0);
    EXPECT_EQ(team[0], cup->calendar_current[0]->teams[0]);
    // Back on the hub after RESULT, RESULT is offered first for the next human tie.
    open(29);
    click(u"- RESULT -");
    EXPECT_EQ(cup->user_prefers_result, 1);
    EXPECT_EQ(focus(), u"NEXT MATCH");
    // NEXT MATCH held: the hold carries over to the next hub, whose human RESULT waits for a
    // press of its own.
    hold(60);
    EXPECT_EQ(cup->current_match, 1);
    EXPECT_EQ(focus(), u"- RESULT -");
    EXPECT_TRUE(cup->calendar_current[1]->result.empty());
}

TEST_F(cup_hub, TieLeftUnfinishedIsOfferedAgain) {
    make_cup(2, 2);
    menu->show_result = 1;  // as leaving a match sets it, also when Esc left it unfinished
    open(29);
    auto& hub = screen<MenuPlayCup>();
    EXPECT_EQ(focus(), u"- MATCH -");
    EXPECT_FALSE(find(u"NEXT MATCH"));
    // NEXT MATCH is refused all the same: no replay or second leg is built on an empty tie.
    hub.bc_next_match();
    EXPECT_EQ(cup->current_match, 0);
    EXPECT_EQ(cup->current_leg, 0);
    // With the 90 minutes' result stored (extra time left unfinished), the cup moves on.
    cup->calendar_current[0]->result = {1, 1};
    open(29);
    EXPECT_EQ(focus(), u"NEXT MATCH");
}

}  // namespace

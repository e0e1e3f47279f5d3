// The competition screens as drawn with the game's own fonts and backgrounds: each screen of a
// league and of a cup part-way through, checked by its pixels. With TOVU_COMP_SHOTS set to a
// folder, every screen is also written there as a PNG for looking at.
#include <gtest/gtest.h>

#include "competition_fixture.h"
#include "menus/competition/menu_play_cup.h"
#include "menus/competition/menu_play_league.h"
#include "model/t_match.h"

using comp_screens::competition_screens;
using comp_screens::squad;
using comp_screens::u;

namespace {

class drawing : public competition_screens {
protected:
    // Pixels of the frame shown inside the rectangle whose colour is exactly rgb.
    static int count(int x0, int y0, int w, int h, uint32_t rgb) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += (plat::frame_pixel(x, y) & 0xFFFFFFu) == rgb;
        return n;
    }
    // Runs the hub in front by its own callbacks, one step a frame (result, next match, ...),
    // until pred holds.
    template <class Hub, class P>
    void step_until(P pred, int max) {
        for (int i = 0; i < max && !pred(); ++i) {
            auto* hub = dynamic_cast<Hub*>(g->fg_mode.get());
            ASSERT_TRUE(hub && hub->match);
            if (menu->show_result != 0)
                hub->bc_next_match();
            else
                hub->bc_view_result();
            run(1);
        }
    }
    // Pixels brighter than mid-grey in all three channels: the white captions.
    static int white(int x0, int y0, int w, int h) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                uint32_t p = plat::frame_pixel(x, y);
                n += ((p >> 16) & 255) > 200 && ((p >> 8) & 255) > 200 && (p & 255) > 200;
            }
        return n;
    }
};

TEST_F(drawing, LeagueScreens) {
    t_team_list list;
    const char* names[] = {"ALDERPORT",       "BRELSTAD ROVERS", "HALM FC",    "KESTRIA UNITED",
                           "MIRREN ATHLETIC", "OSSEL VALE",      "VORNA CITY", "ZAMORIA TOWN"};
    for (int i = 0; i < 8; ++i) list.push_back(squad(u(names[i]), i == 2 ? 2 : (i == 5 ? 3 : 1), i + 1));
    make_league(list, 2);
    // Half a cycle simulated, then a human fixture waiting.
    open(21);
    step_until<MenuPlayLeague>([this] { return league->current_match == 7 && menu->show_result == 0; }, 100);
    ASSERT_EQ(mode(), 21);
    league->get_match()->teams[0]->control = 2;
    open(21);
    shot("league_hub");
    // The fixture line: both names lit, symmetric about x 512.
    EXPECT_GT(white(110, 660, 322, 34), 30);
    EXPECT_GT(white(592, 660, 322, 34), 30);
    // The name box of the PLAYER side is blue, the COACH side's light blue.
    int blue = 0;
    for (int y = 100; y < 660; ++y)
        for (int x = 142; x < 460; ++x) {
            uint32_t p = plat::frame_pixel(x, y);
            blue += (p & 255) > 150 && ((p >> 8) & 255) < 40 && ((p >> 16) & 255) < 40;
        }
    EXPECT_GT(blue, 318 * 20);
    click(u"- RESULT -");
    shot("league_hub_result");
    EXPECT_GT(white(492, 660, 40, 34), 3);  // the "-" between the scores

    open(22);
    shot("statistics");
    open(23);
    shot("top_scorers");
    EXPECT_GT(white(392, 122, 240, 572), 50);
    open(24);
    shot("league_info");
    open(25);
    shot("squads");

    open(21);
    step_until<MenuPlayLeague>([this] { return league->ended == 1; }, 100);
    shot("league_hub_ended");
    EXPECT_EQ(white(110, 660, 800, 34), 0);  // no fixture line
}

TEST_F(drawing, CupScreens) {
    make_cup(5);
    cup->round[0].legs = 2;
    cup->away_goals = 1;
    open(29);
    // Some ties decided, the list scrolled to the current tie.
    step_until<MenuPlayCup>([this] { return cup->current_match == 10 && menu->show_result == 0; }, 100);
    ASSERT_EQ(mode(), 29);
    cup->get_match()->teams[1]->control = 2;
    open(29);
    shot("cup_hub");
    // The arrows and the green status lines.
    auto& hub = screen<MenuPlayCup>();
    EXPECT_TRUE(hub.matches > 8);
    EXPECT_GT(count(100, 114, 20, 36, 0xFFFFFF) + white(100, 114, 20, 36), 0);
    step_until<MenuPlayCup>([this] { return cup->current_leg == 1 && cup->current_match == 2; }, 100);
    shot("cup_hub_second_leg");
    int green = 0;
    for (int y = 120; y < 632; ++y)
        for (int x = 152; x < 872; ++x) {
            uint32_t p = plat::frame_pixel(x, y);
            green += ((p >> 8) & 255) > 180 && ((p >> 16) & 255) < 80;
        }
    EXPECT_GT(green, 50);
    open(30);
    shot("cup_info");
    open(23);
    shot("cup_top_scorers");
    open(25);
    shot("cup_squads");
    open(29);
    step_until<MenuPlayCup>([this] { return cup->ended == 1; }, 400);
    shot("cup_hub_ended");
}

}  // namespace

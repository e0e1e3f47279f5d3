// The line-up screen through the real loop: set-up and layout, rows and swaps, tactics and the
// board, the opponent view, control mode and input device, and the ways out.
#include <gtest/gtest.h>

#include "core/widgets/t_button.h"
#include "core/widgets/t_label.h"
#include "core/widgets/t_picture.h"
#include "menus/prematch/menu_set_team.h"
#include "model/data_prices.h"
#include "model/data_tactics_order.h"
#include "model/t_cup.h"
#include "model/t_league.h"
#include "model/widgets/t_board.h"
#include "model/widgets/t_face_button.h"
#include "model/widgets/t_flag_button.h"
#include "prematch_fixture.h"

using prematch_test::prematch_world;
namespace hl = plat::headless;

namespace {

class set_team_test : public prematch_world {
protected:
    // VORNA CITY (22 players, human) against ALDERPORT (16, computer), side 0 being set.
    MenuSetTeam& open_vorna(int control1 = CONTROL_COMPUTER) {
        load_match(u"zam", 1, CONTROL_PLAYER, u"zam", 2, control1);
        menu->status = 1;
        menu->team_to_set = 0;
        open(15);
        return screen<MenuSetTeam>();
    }
    static bool colours_are(const t_widget& w, int32_t body, int32_t light, int32_t dark) {
        return w.body == body && w.light_border == light && w.dark_border == dark;
    }
};

TEST_F(set_team_test, OpensForTheSideToSetWithItsRowsTacticsBoardAndButtons) {
    auto& s = open_vorna();
    shot("set_team_own");
    EXPECT_EQ(music_mute, 1);
    EXPECT_EQ(s.own_team, team[0]);
    EXPECT_EQ(s.opponent_team, team[1]);
    EXPECT_EQ(s.current_team, team[0]);
    // Only the own side's missing device is chosen: the first key set.
    EXPECT_EQ(team[0]->dev, 1);
    EXPECT_EQ(team[1]->dev, -1);
    EXPECT_EQ(s.widgets.size(), 320u + 18u + 13u);
    EXPECT_EQ(s.selected_widget, s.w_play_match);
    EXPECT_EQ(s.w_play_match->selected, 1);
    // Faces of both teams are made.
    for (const auto& t : team)
        for (const auto& pl : t->players) EXPECT_TRUE(pl->face && pl->facesh);

    // Rows in line-up order (4-4-2 keeps the list order), the club's flags and columns placed for them.
    const auto& v = *team[0];
    EXPECT_EQ(s.w_name[0]->text, u"TAVO VORN1");
    EXPECT_EQ(s.w_name[0]->align, 1);
    EXPECT_EQ(s.w_number[9]->text, u"10");
    EXPECT_EQ(s.w_face[4]->player, v.players[4]);
    EXPECT_EQ(s.w_nat_flag[4]->player, v.players[4]);
    EXPECT_EQ(s.w_nat_code[4]->text, u"");
    EXPECT_EQ(s.w_type[0]->text, u"G");
    EXPECT_EQ(s.w_type[10]->text, u"A");
    EXPECT_EQ(s.w_skill[0][0]->text, u"");  // a goalkeeper shows no skills
    EXPECT_EQ(s.w_skill[1][0]->text, v.players[1]->get_best_skill(1));
    EXPECT_NE(s.w_skill[1][0]->text, u"");
    EXPECT_EQ(s.w_skill[1][0]->img_ucode, s.img_ucode10y);
    for (int r : {0, 31}) {
        EXPECT_EQ(s.w_type[r]->x, 391);
        EXPECT_EQ(s.w_skill[r][0]->x, 422);
        EXPECT_EQ(s.w_skill[r][2]->x, 446);
        EXPECT_EQ(s.w_stars[r]->x, 462);
    }
    EXPECT_EQ(s.w_stars[7]->frame_y, price[v.players[7]->price].stars);
    EXPECT_EQ(s.w_stars[21]->visible, 1);
    EXPECT_EQ(s.w_stars[22]->visible, 0);
    // Row kinds by colour: goalkeeper, starters, a bench of five, reserves to 22, then empty rows.
    struct kind {
        int row;
        int32_t body;
        int active;
    };
    for (const kind& k : {kind{1, 0x00A7DE, 1}, kind{2, 0x003FDE, 1}, kind{11, 0x003FDE, 1}, kind{12, 0x111188, 1},
                          kind{16, 0x111188, 1}, kind{17, 0x404040, 1}, kind{22, 0x404040, 1}, kind{23, 0x202020, 0},
                          kind{32, 0x202020, 0}}) {
        EXPECT_EQ(s.w_name[k.row - 1]->body, k.body) << k.row;
        EXPECT_EQ(s.w_face[k.row - 1]->body, k.body) << k.row;
        EXPECT_EQ(s.w_name[k.row - 1]->active, k.active) << k.row;
    }
    EXPECT_EQ(s.w_name[22]->text, u"");
    EXPECT_EQ(s.w_face[22]->player, nullptr);

    // Tactics: the team's slot marked, all active.
    for (int k = 0; k < 18; ++k) {
        EXPECT_EQ(s.w_tactics[k]->body, k == v.tactics ? 0x9D7B03 : 0xE2B004) << k;
        EXPECT_EQ(s.w_tactics[k]->active, 1);
        EXPECT_EQ(s.w_tactics[k]->text, tactics_name[k]);
    }
    EXPECT_EQ(s.w_compare_tactics->text, u"TEAM TACTICS");
    EXPECT_EQ(s.w_control_mode->text, u"PLAYER:");
    EXPECT_TRUE(colours_are(*s.w_control_mode, 0x0000C8, 0x1919FF, 0x000078));
    EXPECT_EQ(s.w_input_device->text, u"  KEYBOARD 1");
    EXPECT_EQ(s.w_input_device_icon->image, s.img_controls);
    EXPECT_EQ(s.w_input_device_icon->frame_x, 0);
    EXPECT_EQ(s.w_input_device_icon->frame_w, 36);
    EXPECT_EQ(s.board->x, 627);
    EXPECT_EQ(s.board->team_a, team[0]);
    EXPECT_EQ(s.board->team_b, team[1]);
    // Header: name in the own colours, the 61 x 41 logo centred on y = 65, the small flag framed.
    EXPECT_EQ(s.w_team_name->text, u"VORNA CITY");
    EXPECT_TRUE(colours_are(*s.w_team_name, 0x6A5ACD, 0x8F83D7, 0x372989));
    EXPECT_EQ(s.w_clnf->image, team[0]->clnf);
    EXPECT_EQ(s.w_clnf->x, 35);
    EXPECT_EQ(s.w_clnf->y, 44);
    EXPECT_EQ(s.w_clnf->w, 61);
    EXPECT_EQ(s.w_cnnc->w, s.img_hflag->width() + 4);
    EXPECT_EQ(s.w_cnnc->h, s.img_hflag->height() + 4);
    EXPECT_EQ(s.w_cnnc->image, s.img_hflag);
    EXPECT_EQ(s.w_coach_name->text, u"ORVO TALLEN");
    EXPECT_EQ(s.w_coach_name->align, 1);
}

TEST_F(set_team_test, TheSecondSideAvoidsTheFirstKeySetAndNoDeviceIsForcedOtherwise) {
    struct device_case {
        int set;
        int dev0, dev1;
        int want0, want1;
    };
    const device_case cases[] = {
        {0, -1, -1, 1, -1}, {0, 3, 1, 3, 1},  // side 0 defaults to set 1 only when unchosen
        {1, 1, -1, 1, 2},   {1, 2, -1, 2, 1},   {1, 3, -1, 3, 1},
        {1, 0, -1, 0, 1},   {1, -1, -1, -1, 1}, {1, 1, 1, 1, 1},  // a clash is left as it stands
        // Device 0 (none, as a new team holds) or a number beyond the devices is chosen like -1;
        // the opponent's stays as it is.
        {0, 0, -1, 1, -1},  {0, 7, 0, 1, 0},    {1, 1, 0, 1, 2},    {1, 2, 0, 2, 1},
    };
    for (const auto& c : cases) {
        load_match(u"zam", 1, CONTROL_PLAYER, u"zam", 2, CONTROL_COACH);
        team[0]->dev = c.dev0;
        team[1]->dev = c.dev1;
        menu->status = 1;
        menu->team_to_set = c.set;
        open(15);
        EXPECT_EQ(team[0]->dev, c.want0) << c.set << " " << c.dev0 << " " << c.dev1;
        EXPECT_EQ(team[1]->dev, c.want1) << c.set << " " << c.dev0 << " " << c.dev1;
    }
    // The chosen device shows its name and icon.
    auto& s = screen<MenuSetTeam>();
    EXPECT_NE(s.w_input_device->text, u"");
    EXPECT_NE(s.w_input_device_icon->image, nullptr);
}

TEST_F(set_team_test, CountriesAndNationalitiesWithoutAFlagShowNone) {
    load_match(u"zam", 1, CONTROL_PLAYER, u"zam", 2, CONTROL_COMPUTER);
    team[0]->country = u"QQQ";  // no small flag picture of that name
    team[1]->country = u"../ZAM";
    team[0]->players[1]->nat = u"QQQ";  // not in the flags table
    menu->status = 1;
    menu->team_to_set = 0;
    open(15);
    ASSERT_EQ(mode(), 15);
    auto& s = screen<MenuSetTeam>();
    EXPECT_EQ(s.img_hflag, nullptr);
    EXPECT_EQ(s.w_cnnc->visible, 0);
    EXPECT_EQ(s.w_nat_flag[1]->player, team[0]->players[1]);
    shot("set_team_no_flags");
    click(s.w_opponent_team);
    EXPECT_EQ(s.img_aflag, nullptr);
    EXPECT_EQ(s.w_cnnc->visible, 0);
}

TEST_F(set_team_test, TwoRowsChosenSwapTheirPlayersAndOneRowChosenTwiceOnlyMarks) {
    auto& s = open_vorna();
    auto& list = team[0]->players;
    const auto third = list[2], fourteenth = list[13];
    click(s.w_name[2]);
    EXPECT_EQ(s.selected_ply, 3);
    EXPECT_EQ(s.w_name[2]->body, 0x993333);
    EXPECT_EQ(s.w_face[2]->body, 0x993333);
    shot("set_team_marked");
    click(s.w_name[2]);
    EXPECT_EQ(s.selected_ply, 0);
    EXPECT_EQ(s.w_name[2]->body, 0x003FDE);
    EXPECT_EQ(list[2], third);

    click(s.w_name[2]);
    click(s.w_name[13]);
    EXPECT_EQ(s.selected_ply, 0);
    EXPECT_EQ(list[2], fourteenth);
    EXPECT_EQ(list[13], third);
    EXPECT_EQ(s.w_name[2]->text, u"ANSEL VORN14");
    EXPECT_EQ(s.w_name[13]->body, 0x111188);  // the bench colours stay with the row
    EXPECT_EQ(list.size(), 22u);

    // The goalkeeper row swaps like any other: whoever stands first keeps goal.
    const auto keeper = list[0], reserve = list[21];
    click(s.w_name[0]);
    click(s.w_name[21]);
    EXPECT_EQ(list[0], reserve);
    EXPECT_EQ(list[21], keeper);
    // Fire 2 on a row does nothing.
    click(s.w_name[5], 2);
    EXPECT_EQ(s.selected_ply, 0);
}

TEST_F(set_team_test, RowsFollowTheFormationOrderOfTheTacticsAndSwapThroughIt) {
    auto& s = open_vorna();
    // Slot 1 is built on the preset whose order reads 0 1 2 3 6 4 5 for places 0 to 6.
    ASSERT_EQ(tactics_array[1]->based_on, 1);
    click(s.w_tactics[1]);
    EXPECT_EQ(team[0]->tactics, 1);
    for (int k = 0; k < 18; ++k) EXPECT_EQ(s.w_tactics[k]->body, k == 1 ? 0x9D7B03 : 0xE2B004) << k;
    auto& list = team[0]->players;
    EXPECT_EQ(s.w_face[4]->player, list[6]);
    EXPECT_EQ(s.w_face[6]->player, list[5]);
    const auto five = list[5], six = list[6];
    click(s.w_name[4]);
    click(s.w_name[6]);
    EXPECT_EQ(list[5], six);
    EXPECT_EQ(list[6], five);
    EXPECT_EQ(s.w_face[4]->player, list[6]);
    shot("set_team_tactics_1");
}

TEST_F(set_team_test, TheOpponentViewIsReadOnlyAndFireOneComesBack) {
    auto& s = open_vorna();
    click(s.w_name[3]);  // a mark to keep
    click(s.w_opponent_team);
    ASSERT_EQ(s.current_team, team[1]);
    shot("set_team_opponent");
    EXPECT_EQ(s.board->view_opponent, 1);
    for (auto* w :
         {&s.w_compare_tactics, &s.w_opponent_team, &s.w_edit_tactics, &s.w_input_device, &s.w_play_match, &s.w_exit})
        EXPECT_EQ((*w)->visible, 0);
    EXPECT_EQ(s.selected_widget, s.w_opponent_team);
    for (int k = 0; k < 18; ++k) {
        EXPECT_EQ(s.w_tactics[k]->active, 0);
        EXPECT_EQ(s.w_tactics[k]->body, k == team[1]->tactics ? 0x9D7B03 : 0xE2B004);
    }
    EXPECT_EQ(s.w_control_mode->text, u"COMPUTER:");
    EXPECT_TRUE(colours_are(*s.w_control_mode, 0x981E1E, 0xC72929, 0x640000));
    EXPECT_EQ(s.w_control_mode->active, 0);
    EXPECT_EQ(s.w_control_mode->visible, 1);
    EXPECT_EQ(s.w_input_device_icon->image, nullptr);
    EXPECT_EQ(s.w_team_name->text, u"ALDERPORT");
    EXPECT_TRUE(colours_are(*s.w_team_name, 0xC14531, 0xDF897B, 0x8E3324));
    EXPECT_EQ(s.w_cnnc->image, s.img_aflag);
    EXPECT_EQ(s.w_coach_name->text, u"P. DANNEROT");
    EXPECT_EQ(s.w_clnf->image, team[1]->clnf);
    // The opponent's rows in red shades by kind, none choosable, no mark.
    EXPECT_EQ(s.w_name[0]->body, 0xE60000);
    EXPECT_EQ(s.w_name[3]->body, 0xB40000);
    EXPECT_EQ(s.w_name[12]->body, 0x780000);
    EXPECT_EQ(s.w_name[16]->body, 0x202020);  // ALDERPORT has 16 players
    for (int r = 0; r < 32; ++r) EXPECT_EQ(s.w_name[r]->active, 0);
    // Texts that test the row's name rule and the board's cut.
    EXPECT_EQ(s.w_face[2]->player->surname, u"VANDERMEEREN");
    // ALDERPORT's tactics list index 4 in row 6 and index 5 in row 7.
    EXPECT_EQ(s.w_name[5]->text, u"ALD5");
    EXPECT_EQ(s.w_name[6]->text, u"ANSEL");

    // Direction keys select nothing; fire 1 of the keyboard comes back to the own view.
    tap(prematch_test::KEY_DOWN);
    tap(prematch_test::KEY_LEFT);
    EXPECT_EQ(s.selected_widget, s.w_opponent_team);
    EXPECT_EQ(s.current_team, team[1]);
    tap(prematch_test::KEY_FIRE1);
    EXPECT_EQ(s.current_team, team[0]);
    EXPECT_EQ(s.w_play_match->visible, 1);
    EXPECT_EQ(s.w_control_mode->text, u"PLAYER:");
    EXPECT_EQ(s.w_control_mode->active, 1);
    EXPECT_EQ(s.w_input_device_icon->image, s.img_controls);
    EXPECT_EQ(s.selected_ply, 4);
    EXPECT_EQ(s.w_name[3]->body, 0x993333);
    // A mouse click with the pointer standing still comes back too, wherever the pointer is.
    click(s.w_opponent_team);
    ASSERT_EQ(s.current_team, team[1]);
    click_here();
    EXPECT_EQ(s.current_team, team[0]);
    // The mark survived: the next row chosen swaps with it.
    const auto four = team[0]->players[3], two = team[0]->players[1];
    click(s.w_name[1]);
    EXPECT_EQ(team[0]->players[1], four);
    EXPECT_EQ(team[0]->players[3], two);
}

TEST_F(set_team_test, TheComparisonOutlivesTheOpponentViewAndEditTacticsHandsOverTheOwnTeam) {
    auto& s = open_vorna(CONTROL_COACH);
    click(s.w_compare_tactics);
    EXPECT_EQ(s.compare_tactics, 1);
    EXPECT_EQ(s.board->compare_tactics, 1);
    EXPECT_EQ(s.w_compare_tactics->text, u"TACTICS COMPARISON");
    EXPECT_EQ(s.w_compare_tactics->body, 0x824200);
    shot("set_team_comparison");
    click(s.w_opponent_team);
    EXPECT_EQ(s.board->view_opponent, 1);
    EXPECT_EQ(s.w_control_mode->text, u"COACH:");
    EXPECT_EQ(s.w_control_mode->body, 0x009BDC);
    click_here();
    EXPECT_EQ(s.board->view_opponent, 0);
    EXPECT_EQ(s.board->compare_tactics, 1);
    EXPECT_EQ(s.w_compare_tactics->text, u"TACTICS COMPARISON");
    click(s.w_compare_tactics);
    EXPECT_EQ(s.w_compare_tactics->text, u"TEAM TACTICS");

    click(s.w_edit_tactics);
    EXPECT_EQ(mode(), 69);
    EXPECT_EQ(menu->team_to_show, team[0]);
    EXPECT_EQ(menu->team_to_set, 0);
    // The editor comes back to a new line-up screen of the same side, in the own view.
    open(15);
    auto& again = screen<MenuSetTeam>();
    EXPECT_EQ(again.own_team, team[0]);
    EXPECT_EQ(again.compare_tactics, 0);
    EXPECT_EQ(again.w_compare_tactics->text, u"TEAM TACTICS");
    EXPECT_EQ(again.selected_widget, again.w_play_match);
}

TEST_F(set_team_test, NationalTeamsShowNoNationalityAndFlagsOffShowCodes) {
    // A national own team against a club: the flag sheet is there for the club's rows.
    load_match(u"nat", 1, CONTROL_PLAYER, u"zam", 1, CONTROL_COMPUTER);
    menu->status = 1;
    open(15);
    auto& s = screen<MenuSetTeam>();
    shot("set_team_national");
    EXPECT_TRUE(s.img_pflags);
    EXPECT_EQ(s.w_type[0]->x, 363);
    EXPECT_EQ(s.w_stars[0]->x, 434);
    EXPECT_EQ(s.w_nat_flag[1]->player, nullptr);
    EXPECT_EQ(s.w_nat_code[1]->text, u"");
    click(s.w_opponent_team);
    EXPECT_EQ(s.w_type[0]->x, 391);
    EXPECT_EQ(s.w_nat_flag[1]->player, team[1]->players[1]);
    click_here();
    EXPECT_EQ(s.w_type[0]->x, 363);
    EXPECT_EQ(s.w_nat_flag[1]->player, nullptr);

    // Two national teams: no flag sheet at all.
    load_match(u"nat", 1, CONTROL_PLAYER, u"nat", 1, CONTROL_COMPUTER);
    open(15);
    EXPECT_FALSE(screen<MenuSetTeam>().img_pflags);

    // Flags off: codes in brackets and the role column further right.
    settings.use_flags = 0;
    load_match(u"zam", 2, CONTROL_PLAYER, u"zam", 1, CONTROL_COMPUTER);
    open(15);
    auto& c = screen<MenuSetTeam>();
    shot("set_team_codes");
    EXPECT_EQ(c.w_nat_code[0]->text, u"(ZAM)");
    EXPECT_EQ(c.w_nat_code[2]->text, u"(GER)");
    EXPECT_EQ(c.w_nat_flag[2]->player, nullptr);
    EXPECT_EQ(c.w_type[0]->x, 417);
    EXPECT_EQ(c.w_stars[0]->x, 488);
    EXPECT_EQ(c.w_nat_code[16]->text, u"");
}

TEST_F(set_team_test, ControlModeTogglesAndTheDeviceStepsOrIsClaimedByItsFireButton) {
    auto& s = open_vorna();
    click(s.w_control_mode);
    EXPECT_EQ(team[0]->control, CONTROL_COACH);
    EXPECT_EQ(s.w_control_mode->text, u"COACH:");
    EXPECT_EQ(team[0]->dev, 1);
    EXPECT_EQ(s.w_input_device->text, u"  KEYBOARD 1");
    EXPECT_EQ(s.w_input_device_icon->frame_x, 0);
    click(s.w_control_mode);
    EXPECT_EQ(team[0]->control, CONTROL_PLAYER);
    // Fire 2 on the control and device buttons changes nothing.
    click(s.w_control_mode, 2);
    click(s.w_input_device, 2);
    EXPECT_EQ(team[0]->control, CONTROL_PLAYER);
    EXPECT_EQ(team[0]->dev, 1);

    // Mouse clicks step through the devices there are: the key sets, then the joysticks.
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        click(s.w_input_device);
        seen.push_back(team[0]->dev);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 2, 1}));
    joysticks = 2;
    seen.clear();
    for (int i = 0; i < 5; ++i) {
        click(s.w_input_device);
        seen.push_back(team[0]->dev);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 1, 2}));
    EXPECT_EQ(s.w_input_device->text, u"  KEYBOARD 2");
    shot("set_team_keyboard_2");

    // With the device button selected, a device's own fire button claims the side, whatever the
    // step would give: key set 1 from device 2 with one joystick gives 1, not 3.
    joysticks = 1;
    click(s.w_input_device);  // 3
    ASSERT_EQ(team[0]->dev, 3);
    EXPECT_EQ(s.w_input_device->text, u"  JOYSTICK 1");
    EXPECT_EQ(s.w_input_device_icon->frame_x, 1);
    click(s.w_input_device);  // 1
    click(s.w_input_device);  // 2
    ASSERT_EQ(s.selected_widget, s.w_input_device);
    tap(prematch_test::KEY_FIRE1);
    EXPECT_EQ(team[0]->dev, 1);
    tap(prematch_test::KEY_SET2_FIRE1);
    EXPECT_EQ(team[0]->dev, 2);
    // Joystick 2's fire gives device 4.
    at(0, hl::EV_JOY_DOWN, 1, 0);
    at(2, hl::EV_JOY_UP, 1, 0);
    run(5);
    EXPECT_EQ(team[0]->dev, 4);
    EXPECT_EQ(s.w_input_device->text, u"  JOYSTICK 2");
    shot("set_team_joystick_2");
    // Both key sets' fire buttons held together: the lower device wins.
    at(0, hl::EV_KEY_DOWN, prematch_test::KEY_SET2_FIRE1);
    at(0, hl::EV_KEY_DOWN, prematch_test::KEY_FIRE1);
    at(2, hl::EV_KEY_UP, prematch_test::KEY_FIRE1);
    at(2, hl::EV_KEY_UP, prematch_test::KEY_SET2_FIRE1);
    run(5);
    EXPECT_EQ(team[0]->dev, 1);
}

TEST_F(set_team_test, PlayMatchGoesOnToTheOtherHumanSideThenToThePresentation) {
    struct road {
        int control0, control1;
        std::vector<int> modes;  // the modes PLAY MATCH leads through, line-up screen by line-up screen
    };
    const road roads[] = {
        {CONTROL_PLAYER, CONTROL_COMPUTER, {18}},
        {CONTROL_PLAYER, CONTROL_COACH, {15, 18}},
        {CONTROL_COACH, CONTROL_PLAYER, {15, 18}},
        {CONTROL_COMPUTER, CONTROL_PLAYER, {18}},
    };
    for (const road& r : roads) {
        load_match(u"zam", 1, r.control0, u"zam", 2, r.control1);
        menu->status = 1;
        menu->team_to_set = r.control0 == CONTROL_COMPUTER ? 1 : 0;
        open(15);
        for (int m : r.modes) {
            ASSERT_EQ(mode(), 15);
            auto& s = screen<MenuSetTeam>();
            click(s.w_play_match);
            EXPECT_EQ(mode(), m);
            if (m == 15) {
                EXPECT_EQ(menu->team_to_set, 1);
                EXPECT_EQ(screen<MenuSetTeam>().own_team, team[1]);
                // The second side took the other key set.
                EXPECT_EQ(team[1]->dev, 2);
            }
        }
    }
    // Both sides human on the same device: accepted without a word.
    load_match(u"zam", 1, CONTROL_PLAYER, u"zam", 2, CONTROL_PLAYER);
    team[0]->dev = 1;
    team[1]->dev = 1;
    menu->team_to_set = 1;
    open(15);
    click(screen<MenuSetTeam>().w_play_match);
    EXPECT_EQ(mode(), 18);
}

TEST_F(set_team_test, ExitGoesBackToTeamSelectionOrTheCompetitionHub) {
    struct exit_case {
        int status;
        int typ;  // -1: no competition
        int want;
    };
    const exit_case cases[] = {{1, -1, 12}, {2, 0, 21}, {2, 1, 29}, {2, -1, 15}, {0, -1, 15}, {3, -1, 15}};
    for (const auto& c : cases) {
        load_match(u"zam", 1, CONTROL_COACH, u"zam", 2, CONTROL_PLAYER);
        competition = nullptr;
        if (c.typ == 0) competition = std::make_shared<t_league>();
        if (c.typ == 1) competition = std::make_shared<t_cup>();
        menu->status = c.status;
        menu->team_to_set = 1;  // the second side's screen goes back the same way
        open(15);
        click(screen<MenuSetTeam>().w_exit);
        EXPECT_EQ(mode(), c.want) << c.status << " " << c.typ;
        EXPECT_EQ(menu->team_to_set, 1);
    }
}

}  // namespace

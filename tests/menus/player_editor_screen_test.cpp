// The player editor's screen: what a team shows on entry, its fixed widgets, national teams,
// and a look at the whole screen.
#include <gtest/gtest.h>

#include "core/lib_language.h"
#include "player_editor_fixture.h"

namespace {

using player_editor_test::editor_test;

TEST_F(editor_test, EntryShowsTheSquadFilledRowsAndEmptyRows) {
    settings.bench_size = 3;
    settings.mouse_enabled = 0;  // the pointer would select what lies under it
    edit(u"cus", 1);             // TEAM ONE, 20 players, row 1 the goalkeeper
    MenuEditPlayers& s = ed();
    EXPECT_EQ(s.edited_team, team[0]);
    EXPECT_EQ(s.selected_ply, 0);
    EXPECT_EQ(s.selected_widget->text, u"TEAM");
    EXPECT_EQ(s.widgets.size(), 557u);
    EXPECT_EQ(s.widgets[32 * 17 + 7]->text, u"TEAM ONE");  // the team-name entry
    for (int k = 0; k < 7; ++k) EXPECT_EQ(s.widgets[32 * 17 + k]->active, 0);

    for (int r = 1; r <= 32; ++r) {
        const size_t i = static_cast<size_t>(r - 1);
        const bool filled = r <= 20;
        SCOPED_TRACE(r);
        EXPECT_EQ(s.w_face[i]->active, filled ? 1 : 0);
        EXPECT_EQ(s.w_name[i]->active, filled ? 1 : 0);
        EXPECT_EQ(s.w_number[i]->text, filled ? plat::latin1_to_u16(std::to_string(r)) : u"");
        EXPECT_EQ(s.w_surname[i]->text, filled ? plat::latin1_to_u16("PLAYER" + std::to_string(r)) : u"");
        EXPECT_EQ(s.w_nationality[i]->text, filled ? u"(ZAM)" : u"");
        EXPECT_EQ(s.w_type[i]->text, filled ? (r == 1 ? u"G" : u"M") : u"");
        // Skills show for outfield players only; the price can be stepped for a goalkeeper only.
        EXPECT_EQ(s.w_passing[i]->active, filled && r > 1 ? 1 : 0);
        EXPECT_EQ(s.w_passing[i]->image != nullptr, filled && r > 1);
        EXPECT_EQ(s.w_price[i]->active, r == 1 ? 1 : 0);
        const int32_t body = r == 1 ? 0x4AC058 : r <= 11 ? 0x308C3B : r <= 14 ? 0x2C7231 : filled ? 0x404040 : 0x202020;
        EXPECT_EQ(s.w_hair_color[i]->body, body);
        EXPECT_EQ(s.w_finishing[i]->body, body);
        EXPECT_EQ(s.w_number[i]->body, 0);  // text alone
    }
    // The fixture's outfield players have seven skills at level 4 and a stored price of 2: the
    // sum of the levels replaces it without marking the team changed.
    EXPECT_EQ(row(2)->price, 28);
    EXPECT_EQ(s.w_price[1]->text, u"1M");
    EXPECT_EQ(row(1)->price, 20);
    EXPECT_EQ(menu->modified, 0);
    EXPECT_EQ(s.w_save->active, 0);
    EXPECT_EQ(s.w_save->body, 0x666666);
    EXPECT_EQ(s.w_new_player->active, 1);
    EXPECT_EQ(s.w_new_player->body, 0x1769BD);
    EXPECT_EQ(s.w_delete_player->active, 0);
}

TEST_F(editor_test, RowsFollowTheFormationOfTheTeamsTactics) {
    // The fixture's teams play slot 3; a preset whose order swaps list places 4 and 6.
    tactics_array[3]->based_on = 1;  // 0 1 2 3 6 4 5 7 9 8 10
    edit(u"cus", 1);
    EXPECT_EQ(row(5), team[0]->players[6]);
    EXPECT_EQ(row(6), team[0]->players[4]);
    EXPECT_EQ(row(9), team[0]->players[9]);
    EXPECT_EQ(row(12), team[0]->players[11]);
    // A swap of rows 5 and 9 exchanges list places 6 and 9.
    auto a = team[0]->players[6], b = team[0]->players[9];
    fire1(ed().w_face[4]);
    fire1(ed().w_face[8]);
    EXPECT_EQ(team[0]->players[6], b);
    EXPECT_EQ(team[0]->players[9], a);
    EXPECT_EQ(ed().w_surname[4]->text, b->surname);
}

TEST_F(editor_test, ANationalTeamHidesNationalities) {
    edit(u"nat", 1);
    ASSERT_EQ(team[0]->national, 1);
    for (int r = 1; r <= 32; ++r) {
        EXPECT_EQ(ed().w_nationality[static_cast<size_t>(r - 1)]->text, u"");
        EXPECT_EQ(ed().w_nationality[static_cast<size_t>(r - 1)]->active, 0);
    }
    hover(ed().w_nationality[1]);
    EXPECT_NE(ed().selected_widget, ed().w_nationality[1]);
    EXPECT_EQ(row(2)->nat, u"ZAM");
    // A new player of a national team takes its confederation's code.
    fire1(ed().w_new_player);
    EXPECT_EQ(team[0]->players.back()->nat, u"UEF");
}

TEST_F(editor_test, LeavingByTeamAndExitKeepsTheFileAndBackComesAFreshScreen) {
    edit(u"cus", 1);
    const std::string file = get("data/team_cus.qzt");
    fire1(ed().w_hair_color[3]);
    fire1(ed().w_face[2]);
    ASSERT_EQ(ed().selected_ply, 3);
    click(u"TEAM");
    EXPECT_EQ(mode(), 17);
    open(16);
    EXPECT_EQ(ed().selected_ply, 0);
    EXPECT_EQ(ed().w_save->active, 1);  // changes are pending
    EXPECT_TRUE(ply_temp);              // the copy outlives the screen
    click(u"EXIT");
    EXPECT_EQ(mode(), 13);
    EXPECT_EQ(get("data/team_cus.qzt"), file);
}

TEST_F(editor_test, WithoutALoadedSquadOnlyTheWayBackIsOffered) {
    const std::string file = get("data/team_cus.qzt");
    team[0] = std::make_shared<t_team>();  // bare, as at start-up
    open(16);
    ASSERT_EQ(mode(), 16);
    ASSERT_EQ(ed().widgets.size(), 1u);
    EXPECT_EQ(ed().selected_widget->text, u"EXIT");
    EXPECT_EQ(team[0]->size, 0);
    EXPECT_EQ(ed().bc_new_player(), 0);
    EXPECT_EQ(ed().bc_save(), 0);
    EXPECT_EQ(team[0]->size, 0);
    click(u"EXIT");
    EXPECT_EQ(mode(), 13);
    EXPECT_EQ(get("data/team_cus.qzt"), file);
}

// A look at the screen: written into the build folder for a person to view.
TEST_F(editor_test, Screenshot) {
    edit(u"cus", 1);
    row(3)->name = u"ÉLAN";
    row(4)->pa = 15;
    row(4)->pt = 7;
    ed().update_player_buttons(3);
    ed().update_player_buttons(4);
    fire1(ed().w_face[5]);
    run(2);
    std::filesystem::create_directories(std::filesystem::path(TOVU_BUILD_DIR) / "screens");
    EXPECT_TRUE(
        plat::save_png(std::string(TOVU_BUILD_DIR) + "/screens/player_editor.png", plat::frame_buffer(), 1024, 768));
    // A full squad with a name being typed.
    fire1(ed().w_face[5]);
    for (int i = 21; i <= 32; ++i) fire1(ed().w_new_player);
    fire1(ed().w_surname[31]);
    type(u"o'tall");
    run(2);
    EXPECT_TRUE(plat::save_png(std::string(TOVU_BUILD_DIR) + "/screens/player_editor_full.png", plat::frame_buffer(),
                               1024, 768));
}

}  // namespace

// The squad operations of the player editor: selecting with a copy, swapping, adding, removing,
// the limits of 16 and 32 players, and saving the team so that it loads again.
#include <gtest/gtest.h>

#include "player_editor_fixture.h"

namespace {

using player_editor_test::editor_test;
using teams_test::section;

TEST_F(editor_test, SelectCopiesDeselectEmptiesTheCopyAndASecondRowSwaps) {
    edit(u"cus", 1);
    auto a = row(3), b = row(14);
    fire1(ed().w_face[2]);
    EXPECT_EQ(ed().selected_ply, 3);
    ASSERT_TRUE(ply_temp);
    EXPECT_EQ(ply_temp->surname, u"PLAYER3");
    EXPECT_EQ(ply_temp->team, nullptr);
    EXPECT_EQ(ed().w_name[2]->body, 0x993333);
    EXPECT_EQ(ed().w_delete_player->active, 1);
    // An edit after the selection changes the player, not the copy.
    a->surname = u"CHANGED";
    EXPECT_EQ(ply_temp->surname, u"PLAYER3");
    a->surname = u"PLAYER3";

    fire1(ed().w_face[2]);  // the same row again
    EXPECT_EQ(ed().selected_ply, 0);
    EXPECT_FALSE(ply_temp);
    EXPECT_EQ(ed().w_name[2]->body, 0x308C3B);
    EXPECT_EQ(menu->modified, 0);

    fire1(ed().w_face[2]);
    fire1(ed().w_face[13]);  // a starter and a bench player change places
    EXPECT_EQ(row(3), b);
    EXPECT_EQ(row(14), a);
    EXPECT_EQ(ed().selected_ply, 0);
    EXPECT_EQ(ed().w_surname[2]->text, b->surname);
    EXPECT_EQ(ed().w_name[2]->body, 0x308C3B);
    EXPECT_EQ(ed().w_name[13]->body, 0x2C7231);
    EXPECT_EQ(menu->modified, 1);
    EXPECT_EQ(ed().w_save->active, 1);
    ASSERT_TRUE(ply_temp);  // still the first player's copy
    EXPECT_EQ(ply_temp->surname, u"PLAYER3");

    // NEW PLAYER now adds that copy with a number of its own; a second one a plain player.
    fire1(ed().w_new_player);
    ASSERT_EQ(team[0]->size, 21);
    auto n = row(21);
    EXPECT_EQ(n, team[0]->players.back());
    EXPECT_EQ(n->surname, u"PLAYER3");
    EXPECT_EQ(n->pt, 6);
    EXPECT_EQ(n->nr, 21);
    EXPECT_EQ(n->price, 28);
    EXPECT_TRUE(n->face);
    EXPECT_FALSE(ply_temp);
    EXPECT_EQ(ed().w_surname[20]->text, u"PLAYER3");
    EXPECT_EQ(ed().w_face[20]->active, 1);
    fire1(ed().w_new_player);
    auto m = row(22);
    EXPECT_EQ(m->surname, u"");
    EXPECT_EQ(m->pt, 0);
    EXPECT_EQ(m->nat, u"CUS");
    EXPECT_EQ(m->nr, 22);
    EXPECT_EQ(m->pa, 0);
}

TEST_F(editor_test, DeletingTheSelectedPlayerMovesTheLastIntoItsRow) {
    edit(u"cus", 1);  // 20 players
    auto keeper = row(1), last = row(20);
    fire1(ed().w_face[0]);
    fire1(ed().w_delete_player);
    EXPECT_EQ(team[0]->size, 19);
    EXPECT_EQ(team[0]->players.size(), 19u);
    EXPECT_EQ(row(1), last);
    EXPECT_EQ(ed().w_type[0]->text, u"M");  // its own role
    EXPECT_EQ(row(20), nullptr);
    EXPECT_EQ(ed().w_face[19]->active, 0);
    EXPECT_EQ(ed().w_name[19]->body, 0x202020);
    EXPECT_EQ(ed().w_name[19]->text, u"");
    EXPECT_EQ(ed().selected_ply, 0);
    EXPECT_EQ(ed().w_delete_player->active, 0);
    ASSERT_TRUE(ply_temp);
    EXPECT_EQ(ply_temp->surname, keeper->surname);

    // The last row selected: it alone goes.
    fire1(ed().w_face[18]);
    auto before = team[0]->players;
    fire1(ed().w_delete_player);
    EXPECT_EQ(team[0]->size, 18);
    EXPECT_TRUE(std::equal(team[0]->players.begin(), team[0]->players.end(), before.begin()));
}

TEST_F(editor_test, SquadsStayBetween16And32Players) {
    edit(u"cus", 2);  // TEAM TWO, 16 players
    fire1(ed().w_face[4]);
    EXPECT_EQ(ed().w_delete_player->active, 0);
    EXPECT_EQ(ed().w_delete_player->body, 0x666666);
    ed().bc_delete_player();  // a request that still arrives
    EXPECT_EQ(team[0]->size, 16);
    EXPECT_EQ(ed().selected_ply, 5);

    fire1(ed().w_face[4]);  // deselect, the copy emptied
    for (int i = 17; i <= 32; ++i) fire1(ed().w_new_player);
    EXPECT_EQ(team[0]->size, 32);
    EXPECT_EQ(ed().w_new_player->active, 0);
    EXPECT_EQ(ed().w_new_player->body, 0x666666);
    for (int r = 1; r <= 32; ++r) EXPECT_EQ(ed().w_face[static_cast<size_t>(r - 1)]->active, 1);
    std::vector<int32_t> numbers;
    for (auto& p : team[0]->players) numbers.push_back(p->nr);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());

    fire1(ed().w_face[7]);
    ed().bc_new_player();
    EXPECT_EQ(team[0]->size, 32);
    EXPECT_EQ(ed().selected_ply, 8);
    EXPECT_TRUE(ply_temp);
}

TEST_F(editor_test, SaveWritesTheTeamAndItLoadsAgain) {
    const std::string other_before = get("data/team_cus.qzt");
    edit(u"cus", 1);
    auto keeper = row(1);
    fire1(ed().w_price[0]);
    fire1(ed().w_face[1]);
    fire1(ed().w_new_player);  // a copy of row 2
    fire1(ed().w_name[20]);
    for (int i = 0; i < 4; ++i) key(8);
    type(u"\u00e9mile");
    key(13);
    fire2(ed().w_passing[20]);
    fire1(ed().w_passing[20]);
    ASSERT_EQ(team[0]->size, 21);
    click(u"SAVE");
    ASSERT_EQ(mode(), 13);
    EXPECT_EQ(menu->modified, 1);

    t_team again;
    again.ext = u"cus";
    again.number = 1;
    load_team(again);
    ASSERT_EQ(again.size, 21);
    EXPECT_EQ(again.players[0]->price, 21);
    EXPECT_EQ(again.players[20]->name, u"\u00c9MILE");
    EXPECT_EQ(again.players[20]->surname, u"PLAYER2");
    EXPECT_EQ(again.players[20]->pa, 5 + 8);
    EXPECT_EQ(again.players[20]->nr, 21);
    // The other team of the file is as it was.
    EXPECT_NE(get("data/team_cus.qzt").find(section(2, "CUS", "TEAM TWO", 1, 16)), std::string::npos);
    EXPECT_NE(other_before.find(section(2, "CUS", "TEAM TWO", 1, 16)), std::string::npos);
    (void)keeper;
}

TEST_F(editor_test, ASaveTheFolderRefusesIsToldAndTheEditCanBeSavedLater) {
    edit(u"cus", 1);
    fire1(ed().w_new_player);
    ASSERT_EQ(team[0]->size, 21);
    const std::string file = get("data/team_cus.qzt");
    std::filesystem::remove("data/team_cus.qzt");
    std::filesystem::create_directory("data/team_cus.qzt");  // a team file that cannot be replaced
    testing::internal::CaptureStderr();
    click(u"SAVE");
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(mode(), 16);
    EXPECT_NE(said.find("Function save_team:  cannot save file team_cus.qzt"), std::string::npos) << said;
    EXPECT_TRUE(button(u"Function save_team:  cannot save file team_cus.qzt"));
    EXPECT_EQ(team[0]->size, 21);
    EXPECT_EQ(ed().w_save->active, 1);

    std::filesystem::remove("data/team_cus.qzt");
    put("data/team_cus.qzt", file);
    click(u"SAVE");
    ASSERT_EQ(mode(), 13);
    t_team again;
    again.ext = u"cus";
    again.number = 1;
    load_team(again);
    EXPECT_EQ(again.size, 21);
}

}  // namespace

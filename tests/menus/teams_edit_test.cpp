// Choosing a team to edit: the road from the edit-teams screen, the backup copy of its team file,
// the refusal of a team the editors cannot use, and the list read anew after a save.
#include <gtest/gtest.h>

#include "menus/teams/menu_select_team_to_edit.h"
#include "menus/teams/t_team_button.h"
#include "model/lib_data.h"
#include "model/t_team.h"
#include "teams_fixture.h"

using teams_test::browse_test;
using teams_test::section;

namespace {

// team_button finds a team's button on the edit screen in front by name; on a miss it records a
// failure and returns null, which click ignores.
class edit_test : public browse_test {
protected:
    std::shared_ptr<t_team_button> team_button(const std::u16string& name) {
        for (auto& b : screen<MenuSelectTeamToEdit>().w_teams)
            if (b->team->name == name) return b;
        ADD_FAILURE() << "no team " << plat::u16_to_utf8(name);
        return nullptr;
    }
};

TEST_F(edit_test, AClubTeamIsLoadedItsFileBackedUpAndThePlayerEditorOpened) {
    // Set so that choosing a team can be seen to reset it to 0.
    menu->modified = 1;
    open(1);
    click(u"EDIT TEAMS");
    ASSERT_EQ(mode(), 7);
    EXPECT_EQ(menu->status, 3);
    click(u"CLUB TEAMS");
    ASSERT_EQ(mode(), 8);
    click(u"EUROPE");
    click(u"ZAMORIA");
    ASSERT_EQ(mode(), 10);
    click(u"DIVISION 1");
    ASSERT_EQ(mode(), 13);
    // The DIVISION 1 button stores division 2, and the two teams listed are Zamoria's division 2
    // teams in the fixture.
    EXPECT_EQ(menu->division, 2);
    ASSERT_EQ(screen<MenuSelectTeamToEdit>().w_teams.size(), 2u);
    // BRELSTAD ROVERS comes first although MIRREN ATHLETIC is written first in the file.
    EXPECT_EQ(screen<MenuSelectTeamToEdit>().w_teams[0]->team->name, u"BRELSTAD ROVERS");
    click(team_button(u"MIRREN ATHLETIC"));

    ASSERT_EQ(mode(), 16);
    EXPECT_EQ(team[0]->name, u"MIRREN ATHLETIC");
    EXPECT_EQ(team[0]->ext, u"zam");
    // Number, extension and 16 players match the section written for MIRREN ATHLETIC; each face
    // comes from the menu face picture the fixture writes.
    EXPECT_EQ(team[0]->number, 7);
    EXPECT_EQ(team[0]->kit, 0);
    EXPECT_EQ(team[0]->size, 16);
    EXPECT_EQ(menu->modified, 0);
    for (const auto& p : team[0]->players) EXPECT_TRUE(p->face);
    EXPECT_EQ(get("data/team_zam.qz0"), get("data/team_zam.qzt"));  // the fixture's lines end in CR LF
}

TEST_F(edit_test, ASavedNameShowsWhenTheEditorsComeBackAndExitGoesBackTheWayItCame) {
    open(7);
    click(u"CUSTOM TEAMS");
    ASSERT_EQ(mode(), 13);
    click(team_button(u"TEAM TWO"));
    ASSERT_EQ(mode(), 16);
    // Renames and saves the loaded team, then reopens the list as the editors' SAVE does, so it
    // must be read again and select the renamed team.
    team[0]->name = u"TEAM RENAMED";
    save_team(*team[0]);
    open(13);  // the editors' SAVE
    ASSERT_TRUE(team_button(u"TEAM RENAMED"));
    EXPECT_EQ(screen<MenuSelectTeamToEdit>().selected_widget, team_button(u"TEAM RENAMED"));
    click(u"EXIT");
    EXPECT_EQ(mode(), 7);

    // Entered from mode 11 instead, EXIT steps back through 11 and 7 to mode 1.
    open(11);
    click(u"EUROPE");
    ASSERT_EQ(mode(), 13);
    click(u"EXIT");
    EXPECT_EQ(mode(), 11);
    click(u"EXIT");
    EXPECT_EQ(mode(), 7);
    click(u"EXIT");
    EXPECT_EQ(mode(), 1);
}

TEST_F(edit_test, ABackupThatCannotBeWrittenIsToldAndNoTeamIsOpened) {
    open(7);
    click(u"CUSTOM TEAMS");
    ASSERT_EQ(mode(), 13);
    std::filesystem::create_directory("data/team_cus.qz0");  // the backup cannot be replaced
    testing::internal::CaptureStderr();
    click(team_button(u"TEAM TWO"));
    const std::string said = testing::internal::GetCapturedStderr();
    // The failed backup keeps the list in front, reports the path on stderr and as a button, and
    // loads no players.
    ASSERT_EQ(mode(), 13);
    EXPECT_NE(said.find("Cannot save:data/team_cus.qz0"), std::string::npos) << said;
    EXPECT_TRUE(button(u"Cannot save:data/team_cus.qz0"));
    EXPECT_TRUE(team[0]->players.empty()) << "no team opened";

    // Once the folder is gone the same click opens the team and writes the backup.
    std::filesystem::remove("data/team_cus.qz0");
    click(team_button(u"TEAM TWO"));
    ASSERT_EQ(mode(), 16);
    EXPECT_EQ(team[0]->name, u"TEAM TWO");
    EXPECT_EQ(get("data/team_cus.qz0"), get("data/team_cus.qzt"));
}

// Teams the editors could not use are refused before the backup is touched, so the last good
// backup stays.
class refused_edit_test : public edit_test, public ::testing::WithParamInterface<std::pair<int, const char*>> {
protected:
    // Replaces the custom file with one team of the parameter's player count and seeds a backup
    // whose text must survive.
    void write_files() override {
        browse_test::write_files();
        put("data/team_cus.qzt", section(1, "CUS", "TEAM ONE", 1, GetParam().first));
        put("data/team_cus.qz0", "GOOD BACKUP");
    }
};

TEST_P(refused_edit_test, WithAMessageAndTheBackupUntouched) {
    // The threadsafe style runs each death test in a freshly started copy of the test program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    open(7);
    click(u"CUSTOM TEAMS");
    ASSERT_EQ(mode(), 13);
    auto& s = screen<MenuSelectTeamToEdit>();
    ASSERT_EQ(s.w_teams.size(), 1u);
    // Both a refused squad size and a team number absent from the file end the program with code
    // 255 and the expected message.
    EXPECT_EXIT(s.bc_edit_team(1), ::testing::ExitedWithCode(255), GetParam().second);
    EXPECT_EXIT(s.bc_edit_team(4), ::testing::ExitedWithCode(255), "team 4 is not there");
    EXPECT_EQ(get("data/team_cus.qz0"), "GOOD BACKUP");
}

// Squads of 15 and of 33 players are each refused, the message naming file, team and count.
INSTANTIATE_TEST_SUITE_P(Squads, refused_edit_test,
                         ::testing::Values(std::pair{15, "team_cus.qzt, team 1 has 15 players"},
                                           std::pair{33, "team_cus.qzt, team 1 has 33 players"}));

}  // namespace

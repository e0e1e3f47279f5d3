// The team editor driven through the real loop: the form and its modified state, the line-up rows
// and tactics, the kits with their preview and the emblem, and SAVE and EXIT on the team file.
#include <gtest/gtest.h>

#include "core/widgets/t_input_button.h"
#include "core/widgets/t_message_box.h"
#include "core/widgets/t_picture.h"
#include "menus/team_editor/menu_edit_team.h"
#include "menus/team_editor/t_player_kit.h"
#include "model/t_kit.h"
#include "model/t_league.h"
#include "model/widgets/t_face_button.h"
#include "team_editor_fixture.h"

using editor_test::editor_world;
namespace hl = plat::headless;

namespace {

class team_editor_test : public editor_world {
protected:
    MenuEditTeam& editor() { return screen<MenuEditTeam>(); }
    // The first widget placed at (x, y).
    std::shared_ptr<t_widget> at(int x, int y) {
        for (auto& w : g->fg_mode->widgets)
            if (w->x == x && w->y == y) return w;
        ADD_FAILURE() << "nothing at " << x << ", " << y;
        return nullptr;
    }
    // The select button over line-up row r (1..11).
    std::shared_ptr<t_widget> row(int r) {
        for (auto& w : g->fg_mode->widgets)
            if (w->x == 630 && w->w == 364 && w->y == 400 + 25 * (r - 1)) return w;
        return nullptr;
    }
    // The player list index shown in each row, by the player's surname "PLAYERn" (n = index + 1
    // as the fixture wrote them).
    std::vector<std::u16string> rows() {
        std::vector<std::u16string> out;
        for (auto& w : editor().w_name_surname) out.push_back(w->text);
        return out;
    }
    void type_text(const std::string& s) {
        for (char c : s) {
            hl::schedule({plat::present_count(), hl::EV_CHAR, c});
            run(1);
        }
    }
};

bool is_grey(const t_widget& w) {
    return w.body == 0x666666 && w.light_border == 0x8F8D8D && w.dark_border == 0x404040;
}

TEST_F(team_editor_test, AClubTeamOpensWithSaveGreyAndItsCountryAndDivision) {
    load(u"zam", 1);
    open(17);
    shot("edit_team");
    auto& s = editor();
    EXPECT_EQ(s.edited_team, team[0]);
    EXPECT_EQ(s.selected_widget, button(u"PLAYERS"));
    EXPECT_TRUE(is_grey(*s.w_save));
    EXPECT_EQ(s.w_save->active, 0);
    EXPECT_EQ(at(60, 30)->text, u"ALDERPORT");
    EXPECT_EQ(at(44, 210)->text, u"COUNTRY:");
    EXPECT_EQ(at(254, 210)->text, u"ZAM");
    EXPECT_EQ(at(44, 260)->text, u"DIVISION:");
    EXPECT_EQ(at(254, 260)->text, u"1");
    EXPECT_EQ(at(200, 325)->text, u"ORVO TALLEN");
    // Walking down the whole screen never stops on SAVE.
    for (int i = 0; i < 20; ++i) {
        press(i < 10 ? 39 : 40);
        EXPECT_NE(s.selected_widget, s.w_save);
    }
}

TEST_F(team_editor_test, TheEmblemIsCentredOnX650WithTheHalfPixelOfAnOddWidthDropped) {
    // x = 650 - W / 2 in real numbers, then the fraction dropped.
    const struct { int w, h, x; } cases[] = {{100, 40, 600}, {101, 41, 599}, {24, 24, 638}, {25, 25, 637}};
    for (const auto& c : cases) {
        picture("images/logos/zam/001_logo.png", c.w, c.h, 0xFF2050C0);
        load(u"zam", 1);
        open(17);
        const auto& e = *editor().w_clnf;
        EXPECT_EQ(e.x, c.x) << c.w;
        EXPECT_EQ(e.y, 32);
        EXPECT_EQ(e.w, c.w);
        EXPECT_EQ(e.h, c.h);
    }
}

TEST_F(team_editor_test, ANationalTeamShowsItsConfederationAndNoDivision) {
    load(u"nat", 2);
    open(17);
    shot("edit_team_national");
    EXPECT_EQ(at(44, 235)->text, u"CONFEDERATION:");
    EXPECT_EQ(at(254, 235)->text, u"UEF");
    for (auto& w : g->fg_mode->widgets) EXPECT_NE(w->text, u"DIVISION:");
}

TEST_F(team_editor_test, TextEntriesCommitOnlyChangesAndKeepTheirLimits) {
    load(u"zam", 1);
    open(17);
    auto& s = editor();
    auto name = at(60, 30);
    fire_on(name);
    press(13);  // unchanged: no callback
    EXPECT_EQ(menu->modified, 0);
    EXPECT_TRUE(is_grey(*s.w_save));

    fire_on(name);
    type_text("xyz northern rovers");  // 9 + 19 characters: typing stops at 16
    press(13);
    EXPECT_EQ(team[0]->name, u"ALDERPORTXYZ NOR");
    EXPECT_EQ(menu->modified, 1);
    EXPECT_EQ(s.w_save->body, 0xDC0000);
    EXPECT_EQ(s.w_save->active, 1);

    auto coach = at(200, 325);
    fire_on(coach);
    type_text("abc");
    press(27);  // Esc keeps the old text
    EXPECT_EQ(team[0]->coach_name, u"ORVO TALLEN");
    EXPECT_EQ(coach->text, u"ORVO TALLEN");
}

TEST_F(team_editor_test, RowsFollowTheTacticsAndSwapPlayers) {
    load(u"zam", 1);
    open(17);
    auto& s = editor();
    // Tactics slot 3 is preset 3: rows show list indices 0 1 2 3 6 4 5 7 8 9 10.
    auto name = [](int index) { return u"TAVO PLAYER" + plat::latin1_to_u16(std::to_string(index + 1)); };
    EXPECT_EQ(s.w_name_surname[4]->text, name(6));
    EXPECT_EQ(s.w_name_surname[5]->text, name(4));

    click(row(2));
    EXPECT_EQ(s.selected_ply, 2);
    EXPECT_EQ(s.w_name_surname[1]->body, 0x993333);
    EXPECT_EQ(s.w_face[1]->body, 0x993333);
    click(row(2));  // unmarked, nothing changed
    EXPECT_EQ(s.selected_ply, 0);
    EXPECT_EQ(s.w_name_surname[1]->body, 0x308C3B);
    EXPECT_EQ(menu->modified, 0);

    auto keeper = team[0]->players[0];
    auto fifth = team[0]->players[6];
    click(row(5));
    click(row(1));
    EXPECT_EQ(team[0]->players[0], fifth);
    EXPECT_EQ(team[0]->players[6], keeper);
    EXPECT_EQ(s.selected_ply, 0);
    EXPECT_EQ(s.w_name_surname[0]->text, name(6));
    EXPECT_EQ(s.w_name_surname[4]->text, name(0));
    EXPECT_EQ(s.w_name_surname[0]->body, 0x4AC058);
    EXPECT_EQ(menu->modified, 1);
    shot("edit_team_swapped");
}

TEST_F(team_editor_test, ChoosingTacticsReordersRowsWithoutMovingPlayers) {
    load(u"zam", 1);
    open(17);
    auto& s = editor();
    click(s.w_tactics[3]);  // the current one: nothing at all
    EXPECT_EQ(menu->modified, 0);
    const auto before = team[0]->players;
    click(s.w_tactics[1]);
    EXPECT_EQ(team[0]->tactics, 1);
    EXPECT_EQ(team[0]->players, before);
    EXPECT_EQ(menu->modified, 1);
    EXPECT_EQ(s.w_tactics[1]->body, 0x9D7B03);
    EXPECT_EQ(s.w_tactics[3]->body, 0xE2B004);
    // Preset 1: rows 5, 6, 7 show list indices 6, 4, 5; rows 9 and 10 show 9 and 8.
    const std::vector<int> order{0, 1, 2, 3, 6, 4, 5, 7, 9, 8, 10};
    for (size_t r = 0; r < 11; ++r)
        EXPECT_EQ(s.w_name_surname[r]->text, u"TAVO PLAYER" + plat::latin1_to_u16(std::to_string(order[r] + 1)));
}

TEST_F(team_editor_test, NewAndDeleteKitFollowTheCopyRuleAndTheLimits) {
    auto t = load(u"zam", 1);
    t->kits[1]->shorts = 7;
    t->kits[1]->socks = 8;
    t->kits[1]->style = 5;
    t->kits[1]->shirt1 = 9;
    open(17);
    auto& s = editor();
    EXPECT_TRUE(is_grey(*s.w_kit[3]));
    EXPECT_EQ(s.w_kit[4]->active, 0);
    EXPECT_EQ(s.w_kit[0]->body, 0x881845);
    EXPECT_EQ(s.w_new_kit->body, 0x1769BD);
    EXPECT_TRUE(is_grey(*s.w_delete_kit));

    click(s.w_new_kit);
    ASSERT_EQ(t->kit_count, 4);
    const t_kit& fourth = *t->kits[3];
    EXPECT_EQ(fourth.style, t->kits[0]->style);
    EXPECT_EQ(fourth.shirt1, t->kits[0]->shirt1);
    EXPECT_EQ(fourth.shorts, 7);
    EXPECT_EQ(fourth.socks, 8);
    EXPECT_EQ(t->kit, 3);
    EXPECT_EQ(s.w_kit[3]->body, 0x881845);
    EXPECT_EQ(s.w_delete_kit->active, 1);
    EXPECT_EQ(menu->modified, 1);

    click(s.w_new_kit);
    const t_kit& fifth = *t->kits[4];
    EXPECT_EQ(fifth.style, 5);
    EXPECT_EQ(fifth.shirt1, 9);
    EXPECT_EQ(fifth.shorts, t->kits[0]->shorts);
    EXPECT_TRUE(is_grey(*s.w_new_kit));
    EXPECT_EQ(s.selected_widget, s.w_delete_kit);
    shot("edit_team_five_kits");

    press(KEY_FIRE1);  // DELETE KIT with the fifth current: the fourth becomes current
    EXPECT_EQ(t->kit_count, 4);
    EXPECT_EQ(t->kit, 3);
    click(s.w_kit[0]);
    EXPECT_EQ(t->kit, 0);
    auto shadow = s.player_kit->img_kit_shad;
    click(s.w_delete_kit);  // the home kit stays current and the preview is not reloaded
    EXPECT_EQ(t->kit, 0);
    EXPECT_EQ(s.player_kit->img_kit_shad, shadow);
    EXPECT_EQ(s.selected_widget, s.w_new_kit);
    EXPECT_TRUE(is_grey(*s.w_delete_kit));
}

TEST_F(team_editor_test, KitValuesWrapRecolourThePreviewAndRebuildTheHomeEmblem) {
    auto t = load(u"zam", 1);  // home kit style 1, shirt 1 colour 4
    open(17);
    auto& s = editor();
    auto style = button(u"STYLE");
    auto shirt = button(u"SHIRT 1");
    const int w0 = s.w_clnf->image->width();
    fire_on(style, KEY_FIRE2);
    fire_on(style, KEY_FIRE2);
    EXPECT_EQ(t->kits[0]->style, 20);
    fire_on(style);
    EXPECT_EQ(t->kits[0]->style, 0);
    // The standard emblem of the new style (24 + style pixels wide here) in the home colours.
    EXPECT_NE(s.w_clnf->image->width(), w0);
    EXPECT_EQ(s.w_clnf->image->width(), 24);

    auto shadow = s.player_kit->img_kit_shad;
    t->kits[0]->shirt1 = 22;
    fire_on(shirt);
    EXPECT_EQ(t->kits[0]->shirt1, 0);
    EXPECT_EQ(s.player_kit->img_kit_shad, shadow);  // a colour keeps the shadow
    // The shirt's first colour shows the lightest shade of kit colour 0.
    EXPECT_EQ(s.player_kit->img_kit->width(), 40);

    click(s.w_kit[1]);
    const auto emblem = s.w_clnf->image;
    fire_on(shirt);
    EXPECT_EQ(t->kits[1]->shirt1, 5);
    EXPECT_EQ(s.w_clnf->image, emblem);  // another kit leaves the emblem alone
}

TEST_F(team_editor_test, SelectingAKitIsNoChangeAndAnInertSelectorDoesNothing) {
    auto t = load(u"zam", 1);
    open(17);
    auto& s = editor();
    click(s.w_kit[2]);
    EXPECT_EQ(t->kit, 2);
    EXPECT_EQ(menu->modified, 0);
    fire_on(s.w_kit[4]);  // held by the selection while grey: the kit the team lacks is not shown
    EXPECT_EQ(t->kit, 2);
    fire_on(s.w_kit[0], KEY_FIRE2);
    EXPECT_EQ(t->kit, 2);
}

TEST_F(team_editor_test, ATeamReadWithTwoKitsTakesTheMissingKitFromItsHome) {
    auto t = load(u"zam", 1);
    t->kits.pop_back();
    t->kit_count = 2;
    open(17);
    auto& s = editor();
    click(s.w_new_kit);
    ASSERT_EQ(t->kit_count, 3);
    EXPECT_EQ(t->kits[2]->style, t->kits[0]->style);
    EXPECT_EQ(t->kits[2]->shorts, t->kits[0]->shorts);
    EXPECT_EQ(t->kit, 2);
}

TEST_F(team_editor_test, SaveWritesOnlyTheEditedTeamAndExitWritesNothing) {
    const std::string original = get("data/team_zam.qzt");
    load(u"zam", 1);
    open(17);
    auto& s = editor();
    click(s.w_tactics[0]);
    click(u"EXIT");
    EXPECT_EQ(mode(), 13);
    EXPECT_EQ(get("data/team_zam.qzt"), original);

    load(u"zam", 1);
    open(17);
    fire_on(at(254, 110));
    type_text("x");
    press(13);
    click(editor().w_new_kit);
    click(editor().w_save);
    EXPECT_EQ(mode(), 13);
    EXPECT_EQ(menu->modified, 1);  // only opening a team resets it
    const std::string saved = get("data/team_zam.qzt");
    EXPECT_NE(saved, original);
    auto again = std::make_shared<t_team>();
    again->ext = u"zam";
    again->number = 1;
    load_team(*again);
    EXPECT_EQ(again->city, u"BRELSTADX");
    EXPECT_EQ(again->kit_count, 4);
    // The other teams' sections are as they were.
    const std::string other = teams_test::section(3, "ZAM", "VORNA CITY", 1, 16);
    EXPECT_EQ(saved.substr(0, other.size()), other);
    EXPECT_NE(saved.find(teams_test::section(12, "ZAM", "OSSEL VALE", 0, 16)), std::string::npos);
}

TEST_F(team_editor_test, ASaveThatFailsIsToldAndKeepsTheEditToSaveAgain) {
    namespace fs = std::filesystem;
    struct failure_case {
        const char* blocked;  // made a folder, so the file cannot be read or replaced
        const char* message;
    } cases[] = {
        {"data/team_zam.qzt", "Function save_team:  cannot save file team_zam.qzt"},
        {"data/team_zam.qz0", "Function save_team: cannot access file team.zam.qz0"},
    };
    for (const auto& c : cases) {
        competition = std::make_shared<t_league>();  // a competition running meanwhile
        const auto running = competition;
        const std::u16string city = load(u"zam", 1)->city + u"X";
        open(17);
        fire_on(at(254, 110));
        type_text("x");
        press(13);
        const std::string file = get("data/team_zam.qzt"), backup = get("data/team_zam.qz0");
        fs::remove(c.blocked);
        fs::create_directory(c.blocked);
        testing::internal::CaptureStderr();
        click(editor().w_save);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(mode(), 17) << c.message;
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
        std::shared_ptr<t_widget> box;
        for (auto& w : g->fg_mode->widgets)
            if (dynamic_cast<t_message_box*>(w.get()) && w->visible) box = w;
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text, plat::latin1_to_u16(c.message));
        EXPECT_EQ(box->active, 0);
        shot(std::string("edit_team_save_refused_") + (std::string(c.blocked).back() == 't' ? "file" : "backup"));
        // The edit, SAVE and the competition stay; the files are as they were.
        EXPECT_EQ(team[0]->city, city);
        EXPECT_EQ(menu->modified, 1);
        EXPECT_EQ(editor().w_save->active, 1);
        EXPECT_EQ(competition, running);
        EXPECT_EQ(editor().selected_widget, editor().w_save);

        // Once the file can be written again, SAVE goes through.
        fs::remove(c.blocked);
        put("data/team_zam.qzt", file);
        put("data/team_zam.qz0", backup);
        click(editor().w_save);
        EXPECT_EQ(mode(), 13);
        auto again = std::make_shared<t_team>();
        again->ext = u"zam";
        again->number = 1;
        load_team(*again);
        EXPECT_EQ(again->city, city);
    }
    competition = nullptr;
}

TEST_F(team_editor_test, PlayersLeadsToThePlayerEditorKeepingTheChanges) {
    auto t = load(u"zam", 1);
    open(17);
    click(editor().w_new_kit);
    click(u"PLAYERS");
    EXPECT_EQ(mode(), 16);
    EXPECT_EQ(team[0], t);
    open(17);
    EXPECT_EQ(editor().w_save->active, 1);
    EXPECT_EQ(t->kit, 3);  // the kit current when the editor was left
    EXPECT_EQ(editor().w_kit[3]->body, 0x881845);
}

}  // namespace

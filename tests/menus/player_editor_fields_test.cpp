// Editing the fields of a player with fire 1 and fire 2 on the real loop: looks, shirt number,
// nationality, role, skills and stars, a goalkeeper's price, and the text entries.
#include <gtest/gtest.h>

#include "player_editor_fixture.h"

namespace {

using player_editor_test::editor_test;

struct step_case {
    const char* what;
    int32_t t_player::*field;
    MenuEditPlayers::cells MenuEditPlayers::*column;
    int row;
    int32_t before;
    int fire;  // 1 or 2
    int32_t after;
};

TEST_F(editor_test, ValueCellsStepAndWrap) {
    const step_case cases[] = {
        {"hair colour 8 + 1", &t_player::hc, &MenuEditPlayers::w_hair_color, 2, 8, 1, 0},
        {"hair colour 0 - 1", &t_player::hc, &MenuEditPlayers::w_hair_color, 2, 0, 2, 8},
        {"hair style 41 + 1", &t_player::ht, &MenuEditPlayers::w_hair_style, 3, 41, 1, 0},
        {"hair style 2 - 1", &t_player::ht, &MenuEditPlayers::w_hair_style, 3, 2, 2, 1},
        {"skin 6 + 1", &t_player::sk, &MenuEditPlayers::w_skin_color, 4, 6, 1, 0},
        {"skin 7 + 1", &t_player::sk, &MenuEditPlayers::w_skin_color, 4, 7, 1, 1},
        {"skin 9 - 1", &t_player::sk, &MenuEditPlayers::w_skin_color, 4, 9, 2, 1},
        {"role G - 1", &t_player::pt, &MenuEditPlayers::w_type, 1, 0, 2, 7},
        {"role A + 1", &t_player::pt, &MenuEditPlayers::w_type, 5, 7, 1, 0},
        {"keeper price 49 + 1", &t_player::price, &MenuEditPlayers::w_price, 1, 49, 1, 0},
        {"keeper price 0 - 1", &t_player::price, &MenuEditPlayers::w_price, 1, 0, 2, 49},
    };
    edit(u"cus", 1);
    for (const step_case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = row(c.row);
        (*p).*c.field = c.before;
        menu->modified = 0;
        ed().update_save_button();
        auto face = p->face;
        auto cell = (ed().*c.column)[static_cast<size_t>(c.row - 1)];
        if (c.fire == 1)
            fire1(cell);
        else
            fire2(cell);
        EXPECT_EQ((*p).*c.field, c.after);
        EXPECT_EQ(menu->modified, 1);
        EXPECT_EQ(ed().w_save->body, 0xDC0000);
        if (c.field == &t_player::hc || c.field == &t_player::ht || c.field == &t_player::sk) {
            EXPECT_NE(p->face, face);  // the face is made again at once
        }
        // Put the role back so the next case finds the fixture's row.
        if (c.field == &t_player::pt) {
            p->pt = c.row == 1 ? 0 : 6;
            ed().update_player_buttons(c.row);
        }
    }
}

TEST_F(editor_test, ShirtNumbersSkipTeamMatesAndWrap) {
    edit(u"cus", 1);  // numbers 1 to 20
    auto p = row(4);
    fire1(ed().w_number[3]);  // 4 -> 21, the first number no team-mate wears
    EXPECT_EQ(p->nr, 21);
    EXPECT_EQ(ed().w_number[3]->text, u"21");
    p->nr = 99;
    fire1(ed().w_number[3]);  // 1 .. 20 are worn, 4 is free now
    EXPECT_EQ(p->nr, 4);
    p->nr = 0;
    fire2(ed().w_number[3]);
    EXPECT_EQ(p->nr, 98);
}

TEST_F(editor_test, NationalityStepsOverTheOfferedCodes) {
    edit(u"cus", 1);
    auto p = row(2);
    struct {
        std::u16string from;
        int fire;
        size_t to;
    } cases[] = {{flags_table[203], 1, 0}, {flags_table[0], 2, 203}, {u"ZAM", 1, 8},
                 {u"XYZ", 1, 53},          {u"XYZ", 2, 51},          {u"FAR", 1, 47}};
    for (const auto& c : cases) {
        p->nat = c.from;
        if (c.fire == 1)
            fire1(ed().w_nationality[1]);
        else
            fire2(ed().w_nationality[1]);
        EXPECT_EQ(p->nat, flags_table[c.to]) << plat::u16_to_utf8(c.from);
        EXPECT_EQ(ed().w_nationality[1]->text, u"(" + flags_table[c.to] + u")");
    }
}

TEST_F(editor_test, ChangingRoleShowsOrHidesSkillsAndPrice) {
    edit(u"cus", 1);
    fire2(ed().w_type[0]);  // the goalkeeper becomes an attacker
    EXPECT_EQ(row(1)->pt, 7);
    EXPECT_EQ(ed().w_type[0]->text, u"A");
    EXPECT_EQ(ed().w_passing[0]->active, 1);
    EXPECT_EQ(ed().w_finishing[0]->frame_x, 4);
    EXPECT_EQ(row(1)->price, 28);  // the sum of seven levels of 4
    EXPECT_EQ(ed().w_price[0]->active, 0);

    row(2)->pa = 7;
    ed().update_player_buttons(2);
    EXPECT_EQ(row(2)->price, 31);
    fire1(ed().w_type[1]);  // M -> A, still outfield
    fire1(ed().w_type[1]);  // A -> G: no skills, the price kept and now stepped by hand
    EXPECT_EQ(row(2)->pt, 0);
    EXPECT_EQ(ed().w_passing[1]->active, 0);
    EXPECT_EQ(ed().w_passing[1]->image, nullptr);
    EXPECT_EQ(row(2)->price, 31);
    EXPECT_EQ(row(2)->pa, 7);
    EXPECT_EQ(ed().w_price[1]->active, 1);
}

TEST_F(editor_test, SkillLevelsAndStars) {
    edit(u"cus", 1);
    auto p = row(2);
    // Fire 1 raises the level, 7 wraps to 0 with the star kept; stars never change the price.
    p->sh = 7 + 8;
    p->pa = 8;
    p->he = 8;
    ed().update_player_buttons(2);
    const int32_t price_before = p->price;
    fire1(ed().w_shooting[1]);
    EXPECT_EQ(p->sh, 8);
    EXPECT_EQ(ed().w_shooting[1]->frame_x, 0);
    EXPECT_EQ(ed().w_shooting[1]->frame_y, 1);
    EXPECT_EQ(p->price, price_before - 7);

    // Three stars: fire 2 on one clears it.
    fire2(ed().w_heading[1]);
    EXPECT_EQ(p->he, 0);
    // Two stars left: a removal is refused and marks nothing.
    menu->modified = 0;
    fire2(ed().w_passing[1]);
    EXPECT_EQ(p->pa, 8);
    EXPECT_EQ(menu->modified, 0);
    // Fire 2 on an unstarred skill always sets its star.
    p->ta = 3;
    fire2(ed().w_tackling[1]);
    EXPECT_EQ(p->ta, 11);
    EXPECT_EQ(menu->modified, 1);
    EXPECT_EQ(p->price, price_before - 7 - 1);  // ta was 4 and is 3 now

    // A goalkeeper's skill cells cannot be selected.
    hover(ed().w_passing[0]);
    EXPECT_NE(ed().selected_widget, ed().w_passing[0]);
}

TEST_F(editor_test, NamesAreTypedCommittedOrCancelled) {
    edit(u"cus", 1);
    auto p = row(3);
    fire1(ed().w_name[2]);
    ASSERT_EQ(ed().w_name[2]->entry_mode, 1);
    EXPECT_EQ(std::static_pointer_cast<t_input_button>(ed().w_name[2])->get_text(),
              u"TAVO_");  // entry starts from the name
    for (int i = 0; i < 4; ++i) key(8);
    type(u"jo#n o'neil-smith. longer");  // '#' is refused, the rest cut at 14
    key(13);
    EXPECT_EQ(p->name, u"JON O'NEIL-SMI");
    EXPECT_EQ(menu->modified, 1);

    // Esc keeps the former text; the same text committed again marks nothing.
    menu->modified = 0;
    fire1(ed().w_surname[2]);
    type(u"X");
    key(27);
    EXPECT_EQ(p->surname, u"PLAYER3");
    EXPECT_EQ(ed().w_surname[2]->text, u"PLAYER3");
    fire1(ed().w_surname[2]);
    key(13);
    EXPECT_EQ(menu->modified, 0);

    // An empty name is accepted.
    fire1(ed().w_surname[2]);
    for (int i = 0; i < 8; ++i) key(8);
    key(13);
    EXPECT_EQ(p->surname, u"");
    EXPECT_EQ(menu->modified, 1);

    // The team's name takes 16 characters.
    auto entry = ed().widgets[32 * 17 + 7];
    fire1(entry);
    for (int i = 0; i < 8; ++i) key(8);
    type(u"athletic vorna united");
    key(13);
    EXPECT_EQ(team[0]->name, u"ATHLETIC VORNA U");
    EXPECT_EQ(entry->text, u"ATHLETIC VORNA U");
}

}  // namespace

// The squad sheet of a competition team: rows in the formation order with their colour bands,
// the nationality column by kind of team and option, the goals column, the heading and EXIT.
#include <gtest/gtest.h>

#include "core/t_settings.h"
#include "menus/team_editor/menu_view_team.h"
#include "model/t_league.h"
#include "model/widgets/t_face_button.h"
#include "model/widgets/t_flag_button.h"
#include "team_editor_fixture.h"

using editor_test::editor_world;

namespace {

class squad_sheet_test : public editor_world {
protected:
    // A league of loaded teams, the one at index `view` to be shown.
    void league_of(std::vector<std::pair<std::u16string, int32_t>> picks, int32_t view) {
        auto list = std::make_shared<t_team_list>();
        for (auto& [ext, number] : picks) {
            auto t = std::make_shared<t_team>();
            t->ext = ext;
            t->number = number;
            load_team(*t);
            list->push_back(t);
        }
        league = std::make_shared<t_league>();
        league->teams = list;
        league->team_to_view = view;
        competition = league;
    }
    MenuViewTeam& sheet() { return screen<MenuViewTeam>(); }
    // The widgets of one row (y of row r) in creation order.
    std::vector<std::shared_ptr<t_widget>> row(int r) {
        std::vector<std::shared_ptr<t_widget>> out;
        for (auto& w : g->fg_mode->widgets)
            if (w->y == 126 + 19 * (r - 1) && w->h == 17) out.push_back(w);
        return out;
    }
    std::shared_ptr<t_widget> labelled(const std::u16string& text) {
        for (auto& w : g->fg_mode->widgets)
            if (w->text == text) return w;
        return nullptr;
    }
};

TEST_F(squad_sheet_test, AClubTeamWithFlagsShowsItsSquadInBands) {
    settings.use_flags = 1;
    settings.bench_size = 3;
    league_of({{u"zam", 1}, {u"zam", 3}}, 1);  // VORNA CITY, 16 players
    open(26);
    shot("view_team");
    auto& s = sheet();
    EXPECT_EQ(s.team->name, u"VORNA CITY");
    EXPECT_TRUE(s.img_pflags);
    EXPECT_EQ(s.selected_widget, labelled(u"EXIT"));
    // Row 1: face, number, name, flag, role, three letters, goals.
    auto r1 = row(1);
    ASSERT_EQ(r1.size(), 9u);
    EXPECT_EQ(r1[0]->body, 0x00A7DE);
    EXPECT_EQ(r1[1]->text, u"1");
    EXPECT_EQ(r1[2]->text, u"TAVO PLAYER1");
    EXPECT_NE(dynamic_cast<t_flag_button*>(r1[3].get()), nullptr);
    EXPECT_EQ(r1[4]->x, 391);
    EXPECT_EQ(r1[4]->text, u"G");
    EXPECT_EQ(r1[5]->text, u"");  // a goalkeeper has no skill letters
    EXPECT_EQ(r1[8]->x, 489);
    EXPECT_EQ(r1[8]->text, u"0");
    EXPECT_EQ(labelled(u"GOALS")->x, 504);
    // Tactics slot 3 (preset 3): row 5 shows list index 6; an outfield player's letters.
    auto r5 = row(5);
    EXPECT_EQ(r5[2]->text, u"TAVO PLAYER7");
    EXPECT_EQ(r5[5]->text.size(), 1u);
    EXPECT_EQ(r5[5]->img_ucode, s.img_ucode10y);
    // Bands: starters, a bench of the options' size, reserves to 16, then empty rows.
    EXPECT_EQ(row(11)[0]->body, 0x003FDE);
    EXPECT_EQ(row(14)[0]->body, 0x111188);
    EXPECT_EQ(row(15)[0]->body, 0x404040);
    auto r17 = row(17);
    EXPECT_EQ(r17[0]->body, 0x202020);
    EXPECT_EQ(r17[2]->body, 0x202020);
    EXPECT_EQ(r17[2]->text, u"");
    EXPECT_EQ(static_cast<t_face_button&>(*r17[0]).player, nullptr);
    EXPECT_EQ(row(32).front()->y, 715);
    // Nothing of the competition changed.
    EXPECT_EQ(competition->team_to_view, 1);

    click(u"EXIT");
    EXPECT_EQ(mode(), 25);
}

TEST_F(squad_sheet_test, NationalityColumnFollowsTheKindOfTeamAndTheOption) {
    struct row_case {
        const char16_t* ext;
        int32_t number;
        int32_t use_flags;
        int role_x, goals_header_x;
        const char16_t* nationality;  // text of the nationality cell, "" for none
    };
    const row_case cases[] = {
        {u"zam", 1, 0, 417, 530, u"(ZAM)"},
        {u"nat", 1, 1, 360, 473, u""},
    };
    for (const row_case& c : cases) {
        settings.use_flags = c.use_flags;
        league_of({{c.ext, c.number}}, 0);
        open(26);
        auto r2 = row(2);
        const bool national = c.nationality[0] == 0;
        ASSERT_EQ(r2.size(), national ? 8u : 9u);
        EXPECT_EQ(r2[national ? 3 : 4]->x, c.role_x);
        EXPECT_EQ(labelled(u"GOALS")->x, c.goals_header_x);
        if (!national) {
            EXPECT_EQ(r2[3]->x, 363);
            EXPECT_EQ(r2[3]->text, c.nationality);
        } else {
            EXPECT_FALSE(sheet().img_pflags);
        }
        shot(national ? "view_team_national" : "view_team_codes");
    }
}

TEST_F(squad_sheet_test, TheEmblemIsCentredOnY65WithTheHalfPixelOfAnOddHeightDropped) {
    // y = 65 - H / 2 in real numbers, then the fraction dropped.
    const struct { int w, h, y; } cases[] = {{40, 40, 45}, {41, 41, 44}, {30, 24, 53}, {31, 25, 52}};
    for (const auto& c : cases) {
        picture("images/logos/zam/001_logo.png", c.w, c.h, 0xFF2050C0);
        league_of({{u"zam", 1}}, 0);
        open(26);
        std::shared_ptr<t_widget> emblem;
        for (auto& w : g->fg_mode->widgets)
            if (w->image && w->image == (*competition->teams)[0]->clnf) emblem = w;
        ASSERT_TRUE(emblem);
        EXPECT_EQ(emblem->x, 35);
        EXPECT_EQ(emblem->y, c.y) << c.h;
        EXPECT_EQ(emblem->w, c.w);
        EXPECT_EQ(emblem->h, c.h);
    }
}

TEST_F(squad_sheet_test, GoalsScoredShowInTheirColumn) {
    league_of({{u"zam", 1}}, 0);
    (*competition->teams)[0]->players[0]->goals = 7;
    open(26);
    EXPECT_EQ(row(1).back()->text, u"7");
}

TEST_F(squad_sheet_test, CountriesAndNationalitiesWithoutAFlagShowNone) {
    for (const char16_t* code : {u"../X", u"QQQ"}) {  // out of the flags folder; no picture of that name
        league_of({{u"zam", 1}}, 0);
        (*competition->teams)[0]->country = code;
        open(26);
        ASSERT_EQ(mode(), 26);
        EXPECT_EQ(sheet().img_hflag, nullptr);
        for (auto& w : g->fg_mode->widgets) EXPECT_FALSE(w->x == 917 && w->visible) << "the flag's frame";
    }
}

}  // namespace

// The team and player records: defaults, squad and kit limits, numbering, prices and skills.
#include "model/t_team.h"

#include <gtest/gtest.h>

#include "core/fsm/statemachine.h"
#include "core/lib_language.h"
#include "model/data_hair_cuts.h"
#include "model/data_prices.h"

namespace {

// A team with n players numbered 1..n.
std::unique_ptr<t_team> team_of(int n) {
    auto t = std::make_unique<t_team>();
    // new_player is dereferenced unchecked, so n must not go past the 32-player limit; every
    // caller here passes at most 31.
    for (int i = 0; i < n; ++i) t->new_player()->nr = i + 1;
    return t;
}

}  // namespace

TEST(Team, NewTeamIsBare) {
    t_team t;
    EXPECT_TRUE(t.name.empty() && t.ext.empty() && t.country.empty() && t.confederation.empty());
    EXPECT_TRUE(t.players.empty());
    EXPECT_TRUE(t.kits.empty());
    EXPECT_EQ(t.size, 0);
    EXPECT_EQ(t.kit_count, 0);
    EXPECT_EQ(t.control, 0);
    EXPECT_EQ(t.dev, 0);
    EXPECT_EQ(t.kit, 0);
    EXPECT_EQ(t.points, 0);
    EXPECT_FALSE(t.controlled);
}

TEST(Team, SquadStaysWithin16To32) {
    auto t = team_of(31);
    // Thirty-one plus this one fills the squad; the newcomer points back to its team and sits last
    // in players.
    auto p = t->new_player();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->team, t.get());
    EXPECT_EQ(t->players.back(), p);
    EXPECT_EQ(t->size, 32);
    // Past 32 the request yields null, and neither size nor the vector grows.
    EXPECT_FALSE(t->new_player());
    EXPECT_EQ(t->size, 32);
    EXPECT_EQ(t->players.size(), 32u);

    auto small = team_of(17);
    auto second = small->players[1];
    // Deleting from 17 succeeds and the later players shift down, so index 1 now holds the player
    // numbered 3; at 16 the same call returns 0 and removes nobody.
    EXPECT_EQ(small->delete_player(second), 1);
    EXPECT_EQ(small->size, 16);
    EXPECT_EQ(small->players[1]->nr, 3);
    EXPECT_EQ(small->delete_player(small->players[0]), 0);
    EXPECT_EQ(small->size, 16);
}

TEST(Team, DeletingAPlayerOfAnotherTeamChangesNothing) {
    auto t = team_of(20);
    auto other = team_of(20);
    // A player of another team and a null pointer both return 0 and leave the squad at 20.
    EXPECT_EQ(t->delete_player(other->players[0]), 0);
    EXPECT_EQ(t->delete_player(nullptr), 0);
    EXPECT_EQ(t->size, 20);
    EXPECT_EQ(t->players.size(), 20u);
}

TEST(Team, KitsStayWithin3To5) {
    t_team t;
    for (int i = 0; i < 4; ++i) t.new_kit()->style = i + 1;
    auto k = t.new_kit();
    ASSERT_TRUE(k);
    // The fifth kit starts at style 0 with every colour field zero, unlike the four styled 1 to 4
    // above.
    EXPECT_EQ(k->style, 0);
    EXPECT_EQ(k->shirt1 + k->shirt2 + k->shorts + k->socks, 0);
    EXPECT_EQ(t.kit_count, 5);
    EXPECT_FALSE(t.new_kit());
    t.kit = 4;
    // delete_kit drops the last kit, so removing the fifth leaves the one styled 4 at the back.
    EXPECT_EQ(t.delete_kit(), 1);
    EXPECT_EQ(t.kit_count, 4);
    EXPECT_EQ(t.kits.back()->style, 4);
    EXPECT_EQ(t.kit, 4);  // the screens keep the worn kit in range, not the team
    EXPECT_EQ(t.delete_kit(), 1);
    EXPECT_EQ(t.delete_kit(), 0);
    EXPECT_EQ(t.kit_count, 3);
}

TEST(Team, UpdateStatistics) {
    struct row {
        int gf, ga, w, won, drawn, lost, points;
    };
    // Each row is goals for, goals against, the points a win is worth, then the expected outcome:
    // 2-2 gives a draw and 1 point, 1-0 with w=2 a win worth 2, and 0-3 a loss and nothing.
    for (const row& r : {row{2, 2, 3, 0, 1, 0, 1}, row{1, 0, 2, 1, 0, 0, 2}, row{0, 3, 3, 0, 0, 1, 0}}) {
        t_team t;
        EXPECT_EQ(t.update_statistics(r.gf, r.ga, r.w), 0);
        EXPECT_EQ(t.won, r.won);
        EXPECT_EQ(t.drawn, r.drawn);
        EXPECT_EQ(t.lost, r.lost);
        EXPECT_EQ(t.points, r.points);
        EXPECT_EQ(t.goals_for, r.gf);
        EXPECT_EQ(t.goals_against, r.ga);
    }
}

TEST(Team, PlayersOutlivingTheirTeamLoseTheReference) {
    std::shared_ptr<t_player> kept;
    {
        auto t = team_of(16);
        kept = t->players[3];
    }
    // The player outlives the team through its shared pointer, but its team reference reads null
    // once the team is destroyed.
    EXPECT_EQ(kept->team, nullptr);
    kept->auto_number();  // no team: any number is free
    EXPECT_EQ(kept->nr, 1);
}

TEST(Player, NewPlayerDefaults) {
    t_player p;
    EXPECT_TRUE(p.name.empty() && p.surname.empty() && p.nat.empty() && p.skills.empty());
    EXPECT_EQ(p.nr, 0);
    EXPECT_EQ(p.pa + p.sh + p.he + p.ta + p.bc + p.sp + p.fi, 0);
    ASSERT_EQ(p.data.size(), 3072u);
    // The two ends of data are distinct objects, so each of the 3072 ticks has its own record.
    EXPECT_NE(&p.data[0], &p.data[3071]);
    for (const auto& s : p.shadow) EXPECT_FALSE(s);
    EXPECT_EQ(p.team, nullptr);
    ASSERT_TRUE(p.brain);
    EXPECT_FALSE(p.brain->active_state);
}

TEST(Player, SingleName) {
    t_player p;
    p.name = u"ARVI";
    // With no surname the single name falls back to the given name; a non-empty surname takes
    // over.
    EXPECT_EQ(p.get_single_name(), u"ARVI");
    p.surname = u"KELLOMAN";
    EXPECT_EQ(p.get_single_name(), u"KELLOMAN");
}

TEST(Player, ShirtNumbers) {
    auto t = std::make_unique<t_team>();
    for (int n : {1, 2, 3, 5}) t->new_player()->nr = n;
    auto p = t->new_player();
    // auto_number takes the lowest number no team-mate wears: 1, 2, 3 and 5 are worn, so the
    // answer is 4.
    p->auto_number();
    EXPECT_EQ(p->nr, 4);

    auto full = team_of(31);
    auto q = full->new_player();
    q->auto_number();
    EXPECT_EQ(q->nr, 32);

    // Wrapping through 99 and 1, skipping numbers worn by team-mates.
    auto w = team_of(2);  // wears 1 and 2
    w->players[0]->nr = 1;
    w->players[1]->nr = 98;
    auto r = w->new_player();
    r->nr = 99;
    // From 99, +1 wraps to 1, which is worn, and moves on to 2; from 2, -1 reaches the worn 1 and
    // wraps to 99, now free; from 99, -1 skips the worn 98 and lands on 97.
    r->change_number(+1);
    EXPECT_EQ(r->nr, 2);
    r->nr = 2;
    r->change_number(-1);
    EXPECT_EQ(r->nr, 99);
    r->change_number(-1);
    EXPECT_EQ(r->nr, 97);
}

TEST(Player, PriceFromLevelsStarsAndKeeper) {
    t_player p;
    p.pt = ROLE_M;
    p.pa = 15, p.sh = 7, p.he = 0, p.ta = 8, p.bc = 3, p.sp = 12, p.fi = 1;
    p.update_price();
    // The seven levels with the midfield role lead to price index 22, whose table entry reads 650k
    // with five stars.
    EXPECT_EQ(p.price, 22);
    EXPECT_EQ(price[22].figure, u"650k");
    EXPECT_EQ(price[22].stars, 5);
    EXPECT_EQ(p.three_at_least(), 1);  // 15, 8 and 12 carry stars
    p.sp = 4;
    EXPECT_EQ(p.three_at_least(), 0);

    t_player k;
    k.price = 30;
    k.pa = 7;
    k.update_price();
    // Here the hand-set index 30 comes through update_price unchanged.
    EXPECT_EQ(k.price, 30);
    EXPECT_EQ(price[0].figure, u"25k");
    EXPECT_EQ(price[49].figure, u"15M+");
}

TEST(Player, OrderSkills) {
    t_player m;
    m.pt = ROLE_M;
    m.pa = 5, m.ta = 3, m.bc = 5, m.he = 2, m.sh = 4, m.sp = 5 + 8, m.fi = 1;
    m.order_skills();
    EXPECT_EQ(m.skills, u"PCSVTHF");
    // dictionary is a shared global, so this replacement stays in place for any later test.
    dictionary = std::make_shared<t_dictionary>();
    dictionary->map[u"P // 1 letter code for: PASSING"] = u"Pass";
    dictionary->map[u"C // 1 letter code for: BALL CONTROL"] = u"";
    // get_best_skill is 1-based and returns the letter only when the dictionary holds a non-empty
    // translation for its key; 0 and 8 fall outside the seven letters and give an empty string.
    EXPECT_EQ(m.get_best_skill(1), u"P");
    EXPECT_EQ(m.get_best_skill(2), u"");  // an empty translation
    EXPECT_EQ(m.get_best_skill(7), u"");  // no translation
    dictionary->map[u"F // 1 letter code for: FINISHING"] = u"Fin";
    EXPECT_EQ(m.get_best_skill(7), u"F");
    EXPECT_EQ(m.get_best_skill(8), u"");
    EXPECT_EQ(m.get_best_skill(0), u"");

    t_player rb;
    rb.pt = ROLE_RB;
    rb.order_skills();
    EXPECT_EQ(rb.skills, u"TSPVHCF");

    t_player g;
    g.skills = u"X";
    // The default role gets no order, and the old skills string is cleared rather than kept.
    g.order_skills();
    EXPECT_EQ(g.skills, u"");
    EXPECT_EQ(g.get_best_skill(1), u"");

    t_player odd;
    odd.pt = 9;
    odd.order_skills();
    EXPECT_EQ(odd.skills, u"");
}

TEST(Player, HairType) {
    EXPECT_EQ(hair_type(101), 0);
    EXPECT_EQ(hair_type(201), 2);
    EXPECT_EQ(hair_type(808), 41);
    EXPECT_EQ(hair_type(516), 24);
    // Codes not in the table, such as 999 and 0, return 0, the same as the first entry.
    EXPECT_EQ(hair_type(999), 0);
    EXPECT_EQ(hair_type(0), 0);
    // Each of the 42 cuts maps back to its own index, so no code repeats among them.
    for (int i = 0; i < 42; ++i) EXPECT_EQ(hair_type(hair_cut[i]), i);
}

TEST(Player, SaveRecordsTheTick) {
    auto t = team_of(16);
    auto& p = *t->players[0];
    p.x = 2.5f, p.y = -2.5f, p.z = 0.4f, p.fmx = 3.5f, p.fmy = -1.2f;
    // save rounds halfway values away from zero, 2.5 to 3 and -2.5 to -3, and 0.4 in z down to 0,
    // and writes them into the record for tick 100.
    t->save(100);
    EXPECT_EQ(p.data[100].x, 3.0f);
    EXPECT_EQ(p.data[100].y, -3.0f);
    EXPECT_EQ(p.data[100].z, 0.0f);
    EXPECT_EQ(p.data[100].fmx, 4);
    EXPECT_EQ(p.data[100].fmy, 2);
    EXPECT_EQ(p.get_y(100), -3);
}

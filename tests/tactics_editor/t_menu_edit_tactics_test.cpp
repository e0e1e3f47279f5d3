// The board editor: its state when it opens, zone choice, piece moves with and without
// mirroring, zone copies, FLIP, UNDO, the line-up rows with swapping and pairing, and the
// pictures it refuses.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/t_settings.h"
#include "model/data_tactics_order.h"
#include "model/t_player.h"
#include "tactics_editor_fixture.h"

using tactics_test::editor_world;
namespace fs = std::filesystem;

namespace {

using targets = std::array<std::array<t_vec2d, t_tactics::zones>, t_tactics::slots>;

// The working copy that the editor changes; the slots in tactics_array stay separate from it.
t_tactics& work() { return *menu->edited_tactics; }
t_vec2d& target(int k, int z) { return work().target[static_cast<size_t>(k)][static_cast<size_t>(z)]; }
// Every target of the working copy, for before-and-after comparisons.
targets all() { return work().target; }
// Zones whose targets differ between a and b.
std::vector<int> changed_zones(const targets& a, const targets& b) {
    // Only places 1 to 10 are compared, so the goalkeeper's targets never mark a zone. A zone is
    // recorded once, at its first differing place, and the zones come out in ascending order.
    std::vector<int> zs;
    for (int z = 0; z < t_tactics::zones; ++z)
        for (int k = 1; k <= 10; ++k)
            if (!(a[k][z] == b[k][z])) {
                zs.push_back(z);
                break;
            }
    return zs;
}

class board_test : public editor_world {};

TEST_F(board_test, OpensOnTheCentreZoneWithSaveExitSelectedAndTheSquadDressed) {
    auto& e = enter(13);
    EXPECT_EQ(mode(), 70);
    EXPECT_EQ(e.widgets[0]->text, u"EDIT TACTICS (USER 2)");
    // Index 17 is zone (0, 0), the centre; the ball piece stands at (226, 391) for it.
    EXPECT_EQ(zone_index(e.ball_zone), 17);
    EXPECT_EQ(e.w_ball->x, 226);
    EXPECT_EQ(e.w_ball->y, 391);
    EXPECT_EQ(e.w_ball_copy->visible, 0);
    EXPECT_EQ(e.w_copy->active, 1);
    // COPY starts active in blue; UNDO is inactive and grey while the stack is empty.
    EXPECT_EQ(e.w_copy->body, 0x1769BD);
    EXPECT_EQ(e.w_undo->active, 0);
    EXPECT_EQ(e.w_undo->body, 0x666666);
    EXPECT_EQ(e.w_flip->text, u"FLIP ON");
    EXPECT_EQ(e.selected_widget->text, u"SAVE/EXIT");
    // The goalkeeper is drawn at the bottom middle but is inactive, so he cannot be moved.
    EXPECT_EQ(e.w_player[0]->x, 226);
    EXPECT_EQ(e.w_player[0]->y, 672);
    EXPECT_EQ(e.w_player[0]->active, 0);
    for (int i = 1; i <= 10; ++i) {
        const t_vec2d& t = target(i, 17);
        // A target maps to its square as x = 14 − (t.x / 68 + 7) and y = 15 − (t.y / 40 + 15) / 2
        // with integer division. For {476, 600} this gives 14 − 14 = 0 and 15 − 30 / 2 = 0; for
        // {0, 0} it gives 7 and 15 − 7 = 8, as the next test checks.
        EXPECT_EQ(e.w_player[i]->square.x, 14 - (t.x / 68 + 7)) << i;
        EXPECT_EQ(e.w_player[i]->square.y, 15 - (t.y / 40 + 15) / 2) << i;
        EXPECT_EQ(e.w_player[i]->player, e.team->players[static_cast<size_t>(i)]);
    }
    for (const auto& p : e.team->players) {
        EXPECT_TRUE(p->img && p->hair && p->shadow[0]);
        EXPECT_EQ(p->fmx, 2.0f);
        EXPECT_EQ(p->fmy, 1.0f);
    }
    // The working copy is a copy: the slot is untouched by edits.
    EXPECT_NE(menu->edited_tactics, tactics_array[13]);
}

TEST_F(board_test, TargetsOnAndOffTheGridFindTheirSquares) {
    auto& e = enter();
    struct c {
        t_vec2d t;
        int sx, sy;
    };
    // The two corners, the top middle and the centre cover both ends of each axis and the integer
    // halving at y.
    const c cases[] = {{{476, 600}, 0, 0}, {{-476, -600}, 14, 15}, {{0, 600}, 7, 0}, {{0, 0}, 7, 8}};
    for (const c& k : cases) {
        target(3, 17) = k.t;
        e.update_player_pieces();
        EXPECT_EQ(e.w_player[3]->square.x, k.sx);
        EXPECT_EQ(e.w_player[3]->square.y, k.sy);
    }
}

TEST_F(board_test, TheBallPieceChoosesTheZoneShownWithoutChangingTheTactics) {
    auto& e = enter();
    const targets before = all();
    fire_on(e.w_ball);
    ASSERT_EQ(e.w_ball->entry_mode, 1);
    hold(menus_test::KEY_LEFT, 9);  // three steps: to the left edge and one held back
    hold(menus_test::KEY_UP, 13);   // four steps: 3 up, then one against the edge
    EXPECT_EQ(e.w_ball->square, (t_vec2d{0, 0}));
    // The ball's square maps to a zone as (2 − square x, 3 − square y), so square (0, 0) is zone
    // (2, 3), index 34.
    EXPECT_EQ(zone_index(e.ball_zone), 34);
    EXPECT_EQ(e.selected_widget, e.w_ball) << "navigation leaves the piece selected";
    // The player pieces follow the zone shown, but no target changes and no undo entry is made.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(e.w_player[i]->square.y, 15 - (target(i, 34).y / 40 + 15) / 2);
    EXPECT_TRUE(menu->tactics_undo->empty());
    EXPECT_EQ(all(), before);
    fire();
    EXPECT_EQ(e.w_ball->entry_mode, 0);
    // Square (0, 6) is zone (2, −3), index 4.
    e.w_ball->set_square(0, 6);
    e.bc_update_ball_zone();
    EXPECT_EQ(zone_index(e.ball_zone), 4);
}

TEST_F(board_test, WithFlipOffAMoveChangesOneTargetAndUndoTakesItBackStepByStep) {
    auto& e = enter();
    e.bc_flip();
    // bc_flip toggles the switch from its starting 1 to 0.
    ASSERT_EQ(menu->tactics_flip, 0);
    EXPECT_EQ(e.w_flip->text, u"FLIP OFF");
    EXPECT_TRUE(menu->tactics_undo->empty()) << "FLIP is not an edit";
    const targets before = all();
    auto piece = e.w_player[4];
    const t_vec2d start = piece->square;
    fire_on(piece);
    hold(menus_test::KEY_DOWN, 9);  // steps at frames 0, 4 and 8
    fire();
    ASSERT_EQ(piece->entry_mode, 0);
    const int steps = std::min(3, 15 - start.y);
    EXPECT_EQ(piece->square.y, std::min(15, start.y + 3));
    // Each key step is one undo entry, so three steps give three entries even when the edge stops
    // one of them.
    EXPECT_EQ(menu->tactics_undo->size(), 3u) << "a step held back by the edge still counts";
    targets after = all();
    EXPECT_EQ(changed_zones(before, after), std::vector<int>{17});
    for (int k = 1; k <= 10; ++k)
        if (k != 4) {
            EXPECT_EQ(after[k][17], before[k][17]);
        }
    // A square row maps back to a target as (15 − 2 × square y) × 40, so row 0 gives 600 and row
    // 15 gives −600.
    EXPECT_EQ(target(4, 17).y, (15 - 2 * piece->square.y) * 40);
    EXPECT_EQ(e.w_undo->active, 1);
    EXPECT_EQ(e.w_undo->body, 0xBDBF2F);
    (void)steps;

    // Each press of UNDO pops one entry, and after the third the button goes inactive.
    for (int n = 3; n > 0; --n) {
        fire_on(e.w_undo);
        EXPECT_EQ(menu->tactics_undo->size(), static_cast<size_t>(n - 1));
    }
    EXPECT_EQ(all(), before);
    EXPECT_EQ(piece->square, start);
    EXPECT_EQ(e.w_undo->active, 0);
    fire();  // UNDO stays selected though grey; a further press is ignored
    EXPECT_EQ(all(), before);
}

TEST_F(board_test, WithFlipOnAMoveRewritesTheWholeMirrorZoneThroughThePairs) {
    auto& e = enter();
    ASSERT_EQ(menu->tactics_flip, 1);
    // All places are unpaired first, and then 2 and 3 are paired, so the mirror rules for paired
    // and unpaired places can be seen side by side.
    work().pairs.fill(t_tactics::unpaired);
    work().add_delete_pair(2, 3);
    // Zone (1, 0) is index 18, its mirror (-1, 0) index 16.
    e.ball_zone = {1, 0};
    e.update_ball_piece();
    e.update_player_pieces();
    target(2, 18) = {68, 120};
    target(3, 18) = {-136, 200};
    target(5, 18) = {204, -40};
    const targets before = all();
    // Square (4, 9) gives the target ((7 − 4) × 68, (15 − 18) × 40) = (204, −120); the mirror zone
    // 16 gets (−204, −120) for the unpaired place 5.
    e.w_player[5]->set_square(4, 9);
    e.bc_update_player_zone(5);
    EXPECT_EQ(target(5, 18), (t_vec2d{3 * 68, (15 - 18) * 40}));
    EXPECT_EQ(target(5, 16), (t_vec2d{-3 * 68, -120})) << "unpaired: its own target mirrored";
    // In the mirror zone, paired places take their partner's target with x negated: place 2 gets
    // the negation of 3's {−136, 200}, and 3 gets the negation of 2's {68, 120}.
    EXPECT_EQ(target(2, 16), (t_vec2d{136, 200})) << "paired: the partner's target mirrored";
    EXPECT_EQ(target(3, 16), (t_vec2d{-68, 120}));
    EXPECT_EQ(changed_zones(before, all()), (std::vector<int>{16, 18}));

    // A centre-column zone is its own mirror: only it changes.
    e.ball_zone = {0, 2};
    const targets mid = all();
    e.w_player[5]->set_square(1, 1);
    e.bc_update_player_zone(5);
    EXPECT_EQ(changed_zones(mid, all()), std::vector<int>{27});
}

// Zone copies: destination, mirror of the destination, by FLIP and the sides of the two zones.
struct copy_case {
    // The name is also used as the test's name, with spaces turned into underscores.
    const char* name;
    int flip;
    t_vec2d from, to;
    bool to_mirrored;       // the destination holds the source's mirror image
    bool mirror_rewritten;  // the destination's mirror zone becomes its mirror image
};

class copy_test : public board_test, public ::testing::WithParamInterface<copy_case> {};

TEST_P(copy_test, WritesTheDestinationAndItsMirrorAsTheSwitchAndSidesSay) {
    const copy_case& c = GetParam();
    auto& e = enter();
    menu->tactics_flip = c.flip;
    work().pairs.fill(t_tactics::unpaired);
    work().add_delete_pair(1, 2);
    work().add_delete_pair(4, 5);
    // Every zone different, so copies show.
    for (int k = 1; k <= 10; ++k)
        for (int z = 0; z < 35; ++z) target(k, z) = {68 * ((k + z) % 15 - 7), 80 * ((k * 3 + z) % 16) - 600};
    e.ball_zone = c.from;
    e.update_player_pieces();
    const targets before = all();
    fire_on(e.w_copy);
    EXPECT_EQ(e.copy_mode, 1);
    EXPECT_EQ(e.w_copy->active, 0);
    EXPECT_EQ(e.w_ball_copy->visible, 1);
    EXPECT_EQ(e.selected_widget, e.w_ball_copy);
    EXPECT_EQ(e.w_ball_copy->entry_mode, 1);
    // The copy piece uses the same square mapping as the ball: zone (1, −3) is square (1, 6).
    e.w_ball_copy->set_square(2 - c.to.x, 3 - c.to.y);
    e.bc_update_ball_copy_zone();
    EXPECT_EQ(e.ball_zone, c.from) << "aiming moves nothing else";
    fire();
    // s is the source zone's index, d the destination's, and m the index of the destination's
    // mirror.
    const int s = zone_index(c.from), d = zone_index(c.to), m = zone_index({-c.to.x, c.to.y});
    // This gives the partners of the two pairs made above; all other places are their own partner.
    auto partner = [](int k) { return k == 1 ? 2 : k == 2 ? 1 : k == 4 ? 5 : k == 5 ? 4 : k; };
    for (int k = 1; k <= 10; ++k) {
        const t_vec2d src = before[k][s];
        const t_vec2d mir = before[partner(k)][s];
        // A mirrored copy takes the partner's source target with x negated, the same rule the FLIP
        // move uses.
        const t_vec2d want = c.to_mirrored ? t_vec2d{-mir.x, mir.y} : src;
        EXPECT_EQ(target(k, d), want) << c.name << " place " << k;
        // A centre-column destination is its own mirror (m == d), so there is no second zone to
        // check.
        if (m != d) {
            const t_vec2d& dd = target(partner(k), d);
            if (c.mirror_rewritten) {
                EXPECT_EQ(target(k, m), (t_vec2d{-dd.x, dd.y})) << c.name << " place " << k;
            } else if (m != s) {
                EXPECT_EQ(target(k, m), before[k][m]) << c.name << " place " << k;
            }
        }
    }
    // After a copy the ball stands on the destination, the copy piece is hidden, COPY is active
    // again, and the whole copy is one undo entry.
    EXPECT_EQ(e.ball_zone, c.to);
    EXPECT_EQ(e.selected_widget, e.w_ball);
    EXPECT_EQ(e.w_ball->entry_mode, 0);
    EXPECT_EQ(e.w_ball_copy->visible, 0);
    EXPECT_EQ(e.w_copy->active, 1);
    EXPECT_EQ(menu->tactics_undo->size(), 1u);
    fire_on(e.w_undo);
    EXPECT_EQ(all(), before);
}

// The cases show the rules: with FLIP off, only the destination changes. With FLIP on, a
// destination on the source's side gets a plain copy and its mirror zone is rewritten; a
// destination on the opposite side, or the source's own mirror, gets a mirrored copy and also its
// mirror rewritten; a copy from or into the centre column is plain and nothing else changes.
INSTANTIATE_TEST_SUITE_P(Cases, copy_test,
                         ::testing::Values(copy_case{"flip off across", 0, {2, 1}, {-2, 1}, false, false},
                                           copy_case{"flip on same side", 1, {2, 1}, {1, -3}, false, true},
                                           copy_case{"flip on opposite sides", 1, {2, 1}, {-1, 2}, true, true},
                                           copy_case{"flip on onto its own mirror", 1, {2, 1}, {-2, 1}, true, true},
                                           copy_case{"flip on from the centre", 1, {0, 1}, {2, -1}, false, false},
                                           copy_case{"flip on into the centre", 1, {1, 1}, {0, -2}, false, false},
                                           copy_case{"onto itself", 0, {1, 0}, {1, 0}, false, false}),
                         [](const auto& info) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // the spaces are replaced.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(board_test, RowsShowTheSquadByPartInTheLineUp) {
    settings.bench_size = 3;
    auto& e = enter();
    const int size = e.team->size;
    // With a bench size of 3 the squad has 17 players, so rows 0 to 16 are filled and row 17 is a
    // dark, inactive, empty row.
    ASSERT_EQ(size, 17);
    const int b = work().based_on;
    EXPECT_EQ(e.w_name[0]->body, 0x00A7DE);
    EXPECT_EQ(e.w_name[5]->body, 0x003FDE);
    EXPECT_EQ(e.w_name[13]->body, 0x111188);
    EXPECT_EQ(e.w_name[14]->body, 0x404040);
    EXPECT_EQ(e.w_name[16]->body, 0x404040);
    EXPECT_EQ(e.w_name[16]->active, 1);
    EXPECT_EQ(e.w_name[17]->body, 0x202020);
    EXPECT_EQ(e.w_name[17]->active, 0);
    EXPECT_EQ(e.w_name[17]->text, u"");
    EXPECT_EQ(e.w_stars[17]->visible, 0);
    EXPECT_EQ(e.w_face[17]->player, nullptr);
    EXPECT_EQ(e.w_number[17]->text, u"");
    // Board rows follow the formation's order: row 5 shows the player at tactics_order[b][5].
    const auto& p5 = e.team->players[static_cast<size_t>(tactics_order[static_cast<size_t>(b)][5])];
    EXPECT_EQ(e.w_face[5]->player, p5);
    EXPECT_EQ(e.w_name[5]->text, p5->name + u" " + p5->surname);
    EXPECT_EQ(e.w_name[5]->align, 1);
    EXPECT_EQ(e.w_number[5]->text, plat::utf8_to_u16(std::to_string(p5->nr)));
    // A club team with flags: the role column at 821, skills from 852, stars at 892.
    EXPECT_EQ(e.w_nat_flag[5]->player, p5);
    EXPECT_EQ(e.w_type[5]->x, 821);
    // The skill icons start at 852 and are 12 apart, so skill 2 sits at 876.
    EXPECT_EQ(e.w_skill[5][2]->x, 876);
    EXPECT_EQ(e.w_stars[5]->x, 892);
    EXPECT_EQ(e.w_skill[5][0]->img_ucode, e.img_ucode10y);

    // One empty name part leaves no blank.
    p5->surname = u"";
    e.update_player_buttons();
    EXPECT_EQ(e.w_name[5]->text, p5->name);

    // Codes instead of flags move the columns; a national team shows no nationality.
    settings.use_flags = 0;
    e.update_player_buttons();
    EXPECT_EQ(e.w_nat_code[5]->text, u"(" + p5->nat + u")");
    EXPECT_EQ(e.w_type[5]->x, 847);
    EXPECT_EQ(e.w_stars[5]->x, 918);
    e.team->national = 1;
    e.update_player_buttons();
    EXPECT_EQ(e.w_type[5]->x, 793);
    EXPECT_EQ(e.w_skill[5][0]->x, 824);
    EXPECT_EQ(e.w_stars[5]->x, 864);
}

TEST_F(board_test, ANationalTeamGetsNoFlagSheetAndTheTitleFollowsTheSlotName) {
    enter(17);
    // The team is made national before the screen is opened again, so the flag sheet is never
    // loaded, and the title reads the new slot name at opening.
    menu->team_to_show->national = 1;
    tactics_name[17] = u"LOADED";
    open(70);
    auto& e = editor();
    EXPECT_FALSE(e.img_pflags);
    EXPECT_FALSE(e.w_nat_flag[1]->img_pflags);
    EXPECT_EQ(e.w_type[1]->x, 793);
    EXPECT_EQ(e.widgets[0]->text, u"EDIT TACTICS (LOADED)");
}

// Writes bytes at path in place of the build's file linked there; linked folders on the way
// become folders of links first, so nothing is ever written into the build.
void replace_file(const fs::path& path, const std::string& bytes) {
    fs::path folder;
    // The folders on the way are walked from the top down. Each linked folder becomes a real
    // folder whose entries are links to the old targets, so the next folder down, and finally the
    // file, can be replaced without writing into the linked tree.
    for (const auto& part : path.parent_path()) {
        folder /= part;
        if (!fs::is_symlink(folder)) continue;
        // The target is resolved before the link is removed, because afterwards there is nothing
        // left to resolve.
        const fs::path target = fs::canonical(folder);
        fs::remove(folder);
        fs::create_directory(folder);
        for (const auto& e : fs::directory_iterator(target)) fs::create_symlink(e.path(), folder / e.path().filename());
    }
    // The link, or a file put here earlier, is removed first, so put writes a new file instead of
    // writing through the link.
    fs::remove(path);
    tactics_test::put(path, bytes);
}

TEST_F(board_test, APictureOfAnotherSizeThanTheBoardDrawsItAtStopsTheEditorNamingIt) {
    auto& e = enter();
    ASSERT_EQ(e.team->national, 0);  // a club's editor loads the flag sheet too
    std::string keeper_sheet, outfield_sheet, hair;
    for (const auto& p : e.team->players) {
        (p->pt == ROLE_G ? keeper_sheet : outfield_sheet) = p->sheet_path();
        hair = p->hair_path();
    }
    ASSERT_FALSE(keeper_sheet.empty() || outfield_sheet.empty());
    struct row {
        std::string file;
        int w, h;
    };
    const std::vector<row> rows = {
        {"images/tactics_board.png", 396, 577},
        {"images/stars.png", 64, 144},  // no row of nine stars
        {"images/flags_t.png", 320, 187},
        {"images/number.png", 72, 10},
        {"images/ball.png", 32, 8},  // no shadow cell
        {"images/ballsnow.png", 40, 16},
        {"images/ucode_10.png", font_sheet_width(10), font_sheet_height(10) - 1},
        {"images/player/shadows/player_0.png", 200, 500},
        {keeper_sheet, 256, 640},  // an outfield player's sheet for the goalkeeper
        {outfield_sheet, 400, 1000},
        {hair, 168, 209},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file);
        const std::string good = tactics_test::get(r.file);
        ASSERT_FALSE(good.empty());
        // Each picture is replaced in turn by a flat image of a size that does not fit, and then
        // put back before the next one.
        replace_file(r.file, png_test::indexed_png(r.w, r.h, {0x000000, 0x404040},
                                                   std::vector<uint8_t>(size_t(r.w) * size_t(r.h), 1)));
        // The editor ends the whole process with code 255, so the opening runs in a death-test
        // child and the message must name the file.
        EXPECT_EXIT(open(70), testing::ExitedWithCode(255), "Error while loading: " + r.file);
        replace_file(r.file, good);
    }
    open(70);  // the pictures put back all fit
    EXPECT_TRUE(editor().img_pflags && editor().w_tactics_board->image);
}

TEST_F(board_test, NameClicksSwapPlayersWithoutAnEditAndFaceClicksPairPlaces) {
    auto& e = enter();
    const int b = work().based_on;
    // Rows below 11 go through the formation's order; bench rows stand for the player of the same
    // index.
    auto place = [b](int r) { return r < 11 ? tactics_order[static_cast<size_t>(b)][static_cast<size_t>(r)] : r; };
    auto& pl = e.team->players;
    const auto at3 = pl[static_cast<size_t>(place(3))], at15 = pl[15];

    // A first click on a name marks a pending swap in red, and a second click on the same name
    // cancels it.
    fire_on(e.w_name[3]);
    EXPECT_EQ(e.selected_for_swap, 3);
    EXPECT_EQ(e.w_name[3]->body, 0x993333);
    fire_on(e.w_face[5]);
    EXPECT_EQ(e.selected_for_pair, -1) << "face clicks wait while a swap is pending";
    fire_on(e.w_name[3]);
    EXPECT_EQ(e.selected_for_swap, -1);
    EXPECT_EQ(e.w_name[3]->body, 0x003FDE);
    fire_on(e.w_name[3]);
    // Swapping board row 3 with bench row 15 exchanges the players in the team list; the tactics
    // and the undo stack stay untouched.
    fire_on(e.w_name[15]);
    EXPECT_EQ(pl[static_cast<size_t>(place(3))], at15);
    EXPECT_EQ(pl[15], at3);
    EXPECT_TRUE(menu->tactics_undo->empty()) << "a swap changes the team, not the tactics";
    if (place(3) <= 10) {
        EXPECT_EQ(e.w_player[static_cast<size_t>(place(3))]->player, at15);
    }

    work().pairs.fill(t_tactics::unpaired);
    e.update_player_buttons();
    // Only the board's outfield rows can be picked for pairing; the goalkeeper's row 0 and the
    // bench rows from 11 on are inactive.
    EXPECT_EQ(e.w_face[2]->active, 1);
    EXPECT_EQ(e.w_face[0]->active, 0);
    EXPECT_EQ(e.w_face[11]->active, 0);
    fire_on(e.w_face[2]);
    EXPECT_EQ(e.selected_for_pair, 2);
    fire_on(e.w_name[4]);
    EXPECT_EQ(e.selected_for_swap, -1) << "name clicks wait while a pairing is pending";
    fire_on(e.w_face[5]);
    // The first pair made gives both places the pair id 0, and both faces turn green.
    EXPECT_EQ(work().pairs[static_cast<size_t>(place(2))], 0);
    EXPECT_EQ(work().pairs[static_cast<size_t>(place(5))], 0);
    EXPECT_EQ(e.w_face[2]->body, 0x5FC24A);
    EXPECT_EQ(e.w_face[5]->body, 0x5FC24A);
    EXPECT_EQ(menu->tactics_undo->size(), 1u);
    // Pairing 2 with 7 unpairs 5; the same two again unpair both.
    fire_on(e.w_face[2]);
    // Pairing place 2 with 7 breaks 2's old pair, so 5 is left unpaired and its face goes back to
    // no colour.
    fire_on(e.w_face[7]);
    EXPECT_EQ(work().pairs[static_cast<size_t>(place(5))], t_tactics::unpaired);
    EXPECT_EQ(e.w_face[5]->body, 0);
    fire_on(e.w_face[7]);
    fire_on(e.w_face[2]);
    EXPECT_EQ(work().pairs[static_cast<size_t>(place(2))], t_tactics::unpaired);
    EXPECT_EQ(menu->tactics_undo->size(), 3u);
    fire_on(e.w_undo);
    // UNDO restores the pairs from before the last pairing, so 2 and 7 are paired again.
    EXPECT_EQ(work().pairs[static_cast<size_t>(place(7))], 0) << "UNDO restores the pairs";
    EXPECT_EQ(e.w_face[7]->body, 0x5FC24A);

    // With FLIP off the faces are plain row buttons and cannot be picked.
    fire_on(e.w_flip);
    EXPECT_EQ(e.w_face[2]->active, 0);
    EXPECT_EQ(e.w_face[2]->body, 0x003FDE);
}

}  // namespace

// The mouse acts where it clicks: a click on a figure's body, above the piece at his feet, is
// over no widget and does nothing (SAVE/EXIT stays selected and the editor stays); a click at
// his feet picks the piece up.
TEST_F(board_test, AClickOnAFiguresBodyStaysOnTheBoardAndOneAtHisFeetPicksHimUp) {
    auto& e = enter();
    settings.mouse_enabled = 1;
    // A point counts as over a widget when it lies inside a visible, active widget's box, edges
    // included.
    auto over_a_widget = [&e](int x, int y) {
        for (const auto& w : e.widgets)
            if (w->visible != 0 && w->active != 0 && w->x <= x && x <= w->x + w->w && w->y <= y && y <= w->y + w->h)
                return true;
        return false;
    };
    std::shared_ptr<t_player_piece> piece;
    // This picks the first outfield piece whose point 10 pixels above its top is free of every
    // widget, so the first click really lands on empty board.
    for (int i = 1; i <= 10 && !piece; ++i) {
        const auto& p = e.w_player[static_cast<size_t>(i)];
        if (!over_a_widget(p->x + 12, p->y - 10)) piece = p;
    }
    ASSERT_TRUE(piece);
    // The pointer moves first and is given three frames to settle; the press and release then get
    // four frames to take effect.
    const auto click_at = [this](int x, int y) {
        at(0, plat::headless::EV_MOUSE_MOVE, x, y);
        run(3);
        at(0, plat::headless::EV_MOUSE_DOWN, 1);
        at(0, plat::headless::EV_MOUSE_UP, 1);
        run(4);
    };
    click_at(piece->x + 12, piece->y - 10);
    ASSERT_EQ(mode(), 70);
    EXPECT_EQ(e.selected_widget->text, u"SAVE/EXIT");
    EXPECT_EQ(piece->entry_mode, 0);
    // Seven pixels below the top is inside the piece itself, so this click picks it up and starts
    // move mode.
    click_at(piece->x + 12, piece->y + 7);
    ASSERT_EQ(mode(), 70);
    EXPECT_EQ(e.selected_widget, piece);
    EXPECT_EQ(piece->entry_mode, 1);
}

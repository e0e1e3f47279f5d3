// The tactics board editor.
#include "tactics_editor/t_menu_edit_tactics.h"

#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_image.h"
#include "core/lib_language.h"
#include "core/lib_main.h"
#include "core/lib_misc.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "model/data_prices.h"
#include "model/data_tactics_order.h"
#include "model/lib_png.h"
#include "model/t_player.h"
#include "model/t_tactics.h"
#include "model/t_team.h"
#include "platform/system.h"
#include "tactics_editor/lib_tactics_editor.h"

namespace {
// std::to_string gives only ASCII digits and '-', so widening each char gives exact UTF-16. For
// example, 10 gives u"10".
std::u16string decimal(int32_t n) {
    std::string s = std::to_string(n);
    return {s.begin(), s.end()};
}

// Board geometry, menu pixels: the grids of the ball pieces, the outfield pieces and the
// goalkeeper's piece (corner on square (0, 0), then the distance to the last column and row).
constexpr int32_t BALL_GRID[4] = {64, 155, 324, 472};
// The grid values go in the order of set_grid_geometry's four arguments, as listed above.
constexpr int32_t PLAYER_GRID[4] = {44, 130, 364, 522};
constexpr int32_t KEEPER_GRID[4] = {40, 110, 372, 562};
// Row i of the line-up list is at y 110 + 18 i, the board's top edge.
constexpr int32_t ROW_Y0 = 110, ROW_H = 18;

// Sizes in pixels of the editor's own pictures: the board, drawn whole at 396 x 576; the star
// rows, 0 to 9 stars in rows of 64 x 16; the flag sheet, 16 flags a row in cells of 21 x 11 for
// the 256 nationalities, then the unknown flag's row. The sheets the match draws too are sized in
// core/lib_image.h.
constexpr int32_t BOARD_W = 396, BOARD_H = 576;
// There are ten rows, for 0 to 9 stars. A row's frame_y picks the star count.
constexpr int32_t STARS_W = 64, STAR_ROW_H = 16, STARS_H = 10 * STAR_ROW_H;
// 336 x 187 pixels: 16 rows of 16 flags for the 256 nationalities, then one more row.
constexpr int32_t FLAG_SHEET_W = 16 * 21, FLAG_SHEET_H = 17 * 11;

// A picture of another size than the editor draws it at would show the wrong cells, or parts of
// none: it stops the program like a damaged one, with "Error while loading: " + path.
plat::image_ptr sized(const std::string& path, plat::image_ptr img, int32_t width, int32_t height) {
    check_picture_size(path, img->width(), img->height(), width, height);
    return img;
}

// "images/" + file, loaded by the guarded loader, then checked to be width x height pixels.
plat::image_ptr load_sized(const std::string& file, int32_t flags, int32_t mask_colour, int32_t width, int32_t height) {
    return sized("images/" + file, load_image("images", file, flags, mask_colour), width, height);
}

// The looks of the COPY, FLIP, UNDO and IMPORT buttons, in that order.
constexpr tactics_look::colours copy_look{0x1769BD, 0x3A90E8, 0x10447A};
constexpr tactics_look::colours flip_look{0x536B90, 0x7090C2, 0x263142};
constexpr tactics_look::colours undo_look{0xBDBF2F, 0xF0F23C, 0x8B8C23};
constexpr tactics_look::colours import_look{0xAB148D, 0xDE1AB7, 0x780E63};

// Row colours: pending swap, pending pair, goalkeeper, starters, bench, rest of the squad, empty.
constexpr tactics_look::colours row_swap{0x993333, 0xC24242, 0x5A1E1E};
constexpr tactics_look::colours row_pair{0x339999, 0x42C2C2, 0x1E5A5A};
constexpr tactics_look::colours row_keeper{0x00A7DE, 0x33CCFF, 0x005F7E};
constexpr tactics_look::colours row_starter{0x003FDE, 0x255EFF, 0x00247E};
constexpr tactics_look::colours row_bench{0x111188, 0x2D2DB3, 0x001140};
constexpr tactics_look::colours row_squad{0x404040, 0x606060, 0x202020};
constexpr tactics_look::colours row_empty{0x202020, 0x404040, 0x101010};
// Pair colours by pair id 0..4.
constexpr tactics_look::colours pair_look[5] = {{0x5FC24A, 0x78F55D, 0x468F36},
                                                {0xCC3E4C, 0xFF4E5F, 0x992F39},
                                                {0x9D9A98, 0xD1CDCA, 0x6B6968},
                                                {0xBE8445, 0xF2A858, 0x8C6133},
                                                {0xBD4DB8, 0xF062E9, 0x8A3886}};

// Applies the body, light border and dark border of c to any widget.
void set_look(t_widget& w, const tactics_look::colours& c) { w.set_colors(c.body, c.light_border, c.dark_border); }

// The tactics under edit are held by menu, not by the screen, so when bc_undo replaces them every
// later call here sees the replacement.
t_tactics& edited() { return *menu->edited_tactics; }
}  // namespace

// The table is built once as a function-local static and shared by every instance. It takes
// t_game_mode's table as its base. The names given to bind() below must match these entries.
const t_callback_table& t_menu_edit_tactics::callbacks() {
    using T = t_menu_edit_tactics;
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_update_ball_zone", &T::bc_update_ball_zone),
                                            bc("bc_ball", &T::bc_ball),
                                            bc("bc_update_ball_copy_zone", &T::bc_update_ball_copy_zone),
                                            bc("bc_ball_copy", &T::bc_ball_copy),
                                            bc("bc_update_player_zone", &T::bc_update_player_zone),
                                            bc("bc_player", &T::bc_player),
                                            bc("bc_pair_player", &T::bc_pair_player),
                                            bc("bc_select_player", &T::bc_select_player),
                                            bc("bc_copy", &T::bc_copy),
                                            bc("bc_flip", &T::bc_flip),
                                            bc("bc_undo", &T::bc_undo),
                                            bc("bc_import", &T::bc_import),
                                            bc("bc_save_exit", &T::bc_save_exit),
                                            bc("bc_abort", &T::bc_abort),
                                        }};
    return table;
}

t_menu_edit_tactics::t_menu_edit_tactics() {
    type_id = &callbacks();
    team = menu->team_to_show;
    // With no backgrounds loaded, the screen keeps no background picture.
    if (backgrounds) img_background = backgrounds->get("menu_set_team.jpg");
    // Both roads in set up a team and an edit first; a screen made without them (as a check of
    // the mode table does) offers only the way back to the main menu.
    if (!team || team->players.size() < 11 || !menu->edited_tactics || !menu->tactics_undo ||
        menu->tactics_to_edit < 0 || menu->tactics_to_edit >= static_cast<int32_t>(tactics_name.size())) {
        // This EXIT button is the only widget then, and it is selected.
        auto back = add_editor_button(*this, 422, 680, 180, 34, tactics_look::exit, gettext(u"EXIT"), 1);
        back->bind("fire1_down", "bc_set_menu", {u"1"});
        selected_widget = back;
        return;
    }

    // Pictures. The flag sheet is not masked; the number sheet takes the mask colour in force.
    if (team->national == 0)
        img_pflags = load_sized("flags_t.png", IMG_FLAG_PLAIN, 0xFF3399, FLAG_SHEET_W, FLAG_SHEET_H);
    // With a national team img_pflags stays unset. update_player_buttons then fills neither the
    // flag nor the code of any row.
    img_number = load_sized("number.png", IMG_FLAG_MASKED, 0, NUMBER_SHEET_W, NUMBER_SHEET_H);
    img_ball = load_sized("ball.png", IMG_FLAG_MASKED, 0x00FF00, BALL_SHEET_W, BALL_SHEET_H);
    img_copy_ball = load_sized("ballsnow.png", IMG_FLAG_MASKED, 0x00FF00, BALL_SHEET_W, BALL_SHEET_H);
    img_stars = load_sized("stars.png", IMG_FLAG_MASKED, 0x0000CC, STARS_W, STARS_H);
    t_color_replacement_list list;
    list.add(0xFCFCFC, 0xFCFC00);  // white letters turn yellow
    // The font sheets are drawn on pure blue, their mask colour.
    const std::string font = "images/ucode_10.png";
    // Each sheet is checked against the size its drawing code assumes before it is used.
    img_ucode10y = sized(font, load_and_edit_png(font, list, IMG_FLAG_MASKED, MASK_BLUE), font_sheet_width(10),
                         font_sheet_height(10));
    // The list is emptied first; otherwise the shadow edit would also turn white into yellow.
    list.clear();
    list.add(0x404040, 0x242424);  // a darker shadow than on the pitch
    // The shadow cells are laid out like a goalkeeper's sheet.
    const std::string shadow_path = "images/player/shadows/player_0.png";
    plat::image_ptr shadow = sized(shadow_path, load_and_edit_png(shadow_path, list, IMG_FLAG_MASKED, 0x00F700),
                                   KEEPER_SHEET_W, KEEPER_SHEET_H);

    // The whole squad is dressed and posed standing, facing down the board; the team keeps it.
    for (const auto& p : team->players) {
        const bool keeper = p->pt == ROLE_G;
        // Goalkeepers are checked against the goalkeeper sheet size, and everyone else against the
        // player sheet size.
        p->img = sized(p->sheet_path(), p->load_image(), keeper ? KEEPER_SHEET_W : PLAYER_SHEET_W,
                       keeper ? KEEPER_SHEET_H : PLAYER_SHEET_H);
        // Every player gets the same shadow image.
        p->shadow[0] = shadow;
        p->hair = sized(p->hair_path(), p->load_hair(), HAIR_SHEET_W, HAIR_SHEET_H);
        p->fmx = 2;
        p->fmy = 1;
    }

    // The title button is inactive (0). tactics_to_edit was checked against tactics_name's size
    // above.
    add_editor_button(
        *this, 232, 40, 560, 40, tactics_look::title,
        gettext(u"EDIT TACTICS") + u" (" + tactics_name[static_cast<size_t>(menu->tactics_to_edit)] + u")", 0);

    w_tactics_board = std::make_shared<t_picture>();
    w_tactics_board->image = load_sized("tactics_board.png", IMG_FLAG_PLAIN, 0, BOARD_W, BOARD_H);
    // The board sits at the same top y (110) as the first line-up row.
    w_tactics_board->set_geometry(40, 110, BOARD_W, BOARD_H);
    add(w_tactics_board);

    // A ball piece moves on 5 x 7 squares (ranges 0..4, 0..6). Both fire buttons call the same
    // handler, and on_update turns the piece's square back into a zone.
    auto make_ball = [this](const plat::image_ptr& img, const char* on_update, const char* on_fire) {
        auto b = std::make_shared<t_ball_piece>();
        b->set_size(24, 14);
        b->img_ball = img;
        b->set_ranges(0, 4, 0, 6);
        b->set_grid_geometry(BALL_GRID[0], BALL_GRID[1], BALL_GRID[2], BALL_GRID[3]);
        b->active = 1;
        b->bind("on_update", on_update);
        b->bind("fire1_down", on_fire);
        b->bind("fire2_down", on_fire);
        return add(b);
    };
    w_ball = make_ball(img_ball, "bc_update_ball_zone", "bc_ball");
    // w_ball must exist before update_ball_piece sets its square from ball_zone.
    update_ball_piece();
    w_ball_copy = make_ball(img_copy_ball, "bc_update_ball_copy_zone", "bc_ball_copy");
    // This also hides the copy piece, because copy_mode is not 1 yet.
    update_ball_copy_piece();

    // There are eleven pieces on 15 x 16 squares. Piece i shows team->players[i], and piece 0 is
    // the goalkeeper.
    for (int32_t i = 0; i < 11; ++i) {
        auto p = std::make_shared<t_player_piece>();
        p->set_size(24, 14);
        p->img_number = img_number;
        p->set_frame(16, 18, 0, 0);
        p->set_ranges(0, 14, 0, 15);
        const int32_t* g = i == 0 ? KEEPER_GRID : PLAYER_GRID;
        p->set_grid_geometry(g[0], g[1], g[2], g[3]);
        // The goalkeeper's piece is never selected, so it never moves.
        p->active = i == 0 ? 0 : 1;
        // Only outfield pieces report moves. bc_update_player_zone also returns at once for index
        // 0.
        if (i != 0) p->bind("on_update", "bc_update_player_zone", {decimal(i)});
        p->bind("fire1_down", "bc_player", {decimal(i)});
        p->bind("fire2_down", "bc_player", {decimal(i)});
        w_player[static_cast<size_t>(i)] = add(p);
    }
    // This needs all eleven entries of w_player filled, because it dereferences each one.
    update_player_pieces();

    // The type, skill and star widgets start at x 0. update_player_buttons moves them to their x,
    // which depends on the team and the flag setting.
    for (int32_t i = 0; i < rows; ++i) {
        const auto r = static_cast<size_t>(i);
        const int32_t y = ROW_Y0 + ROW_H * i;
        auto face = std::make_shared<t_face_button>();
        face->set_geometry(460, y, 24, 18);
        face->active = 0;
        face->bind("fire1_down", "bc_pair_player", {decimal(i)});
        w_face[r] = add(face);
        auto number = std::make_shared<t_button>();
        number->set_geometry(484, y, 30, 18);
        number->set_text(u"", 0, 10);
        number->active = 0;
        w_number[r] = add(number);
        auto name = std::make_shared<t_button>();
        name->set_geometry(514, y, 276, 18);
        name->set_text(u"", 0, 10);
        name->bind("fire1_down", "bc_select_player", {decimal(i)});
        w_name[r] = add(name);
        auto flag = std::make_shared<t_flag_button>();
        flag->set_geometry(790, y, 24, 18);
        flag->img_pflags = img_pflags;
        flag->active = 0;
        w_nat_flag[r] = add(flag);
        auto code = std::make_shared<t_button>();
        // The nationality code overlaps the flag's place. update_player_buttons fills at most one
        // of the two.
        code->set_geometry(793, y, 54, 18);
        code->set_text(u"", 0, 10);
        code->active = 0;
        w_nat_code[r] = add(code);
        auto type = std::make_shared<t_button>();
        type->set_geometry(0, y, 30, 18);
        type->set_text(u"", 0, 10);
        type->active = 0;
        w_type[r] = add(type);
        for (size_t j = 0; j < 3; ++j) {
            auto skill = std::make_shared<t_button>();
            skill->set_geometry(0, y, 12, 18);
            skill->set_text(u"", 0, 10);
            skill->img_ucode = img_ucode10y;  // after set_text, which picks the normal font
            skill->active = 0;
            w_skill[r][j] = add(skill);
        }
        auto stars = std::make_shared<t_picture>();
        stars->image = img_stars;
        stars->set_geometry(0, y, 64, 18);
        // Each frame is one 64 x 16 row of the star sheet, and frame_y picks the row.
        stars->set_frame(STARS_W, STAR_ROW_H, 0, 0);
        w_stars[r] = add(stars);
    }
    // This also places the player pieces.
    update_player_buttons();

    // Each bottom button's update function runs right after the button exists, because the update
    // functions dereference it.
    w_copy = add_editor_button(*this, 10, 710, 140, 34, copy_look, gettext(u"COPY"), 1);
    w_copy->bind("fire1_down", "bc_copy");
    update_copy_button();
    w_flip = add_editor_button(*this, 154, 710, 150, 34, flip_look, u"", 1);
    w_flip->bind("fire1_down", "bc_flip");
    update_flip_button();
    w_undo = add_editor_button(*this, 308, 710, 144, 34, undo_look, gettext(u"UNDO"), 1);
    w_undo->bind("fire1_down", "bc_undo");
    update_undo_button();
    auto import = add_editor_button(*this, 456, 710, 140, 34, import_look, gettext(u"IMPORT"), 1);
    import->bind("fire1_down", "bc_import");
    auto save_exit =
        add_editor_button(*this, 600, 710, 240, 34, tactics_look::go, gettext(u"SAVE") + u"/" + gettext(u"EXIT"), 1);
    save_exit->bind("fire1_down", "bc_save_exit");
    auto abort = add_editor_button(*this, 844, 710, 170, 34, tactics_look::exit, gettext(u"ABORT"), 1);
    abort->bind("fire1_down", "bc_abort");
    // SAVE/EXIT starts selected.
    selected_widget = save_exit;
}

// Rows 0 to 10 are looked up in the tactics_order entry of the tactics' based_on, or entry 0 when
// based_on is out of range. Bench and squad rows, 11 and up, map to themselves. The result indexes
// team->players and the tactics' pairs.
int32_t t_menu_edit_tactics::place_of_row(int32_t r) const {
    if (r >= 11) return r;
    int32_t b = edited().based_on;
    if (b < 0 || b >= static_cast<int32_t>(tactics_order.size())) b = 0;
    return tactics_order[static_cast<size_t>(b)][static_cast<size_t>(r)];
}

int32_t t_menu_edit_tactics::partner(int32_t k) const {
    // An unpaired player is its own partner, so mirroring then reflects the player's own position.
    return edited().pairs[static_cast<size_t>(k)] == t_tactics::unpaired ? k : edited().get_paired(k);
}

// For every outfield player k (1 to 10), zone m gets the position of k's partner in zone z with x
// negated. For example, if player 3 is paired with 5 and 5 stands at (136, 200) in z, player 3
// gets (-136, 200) in m. The goalkeeper's entry 0 is never written.
void t_menu_edit_tactics::mirror_zone(int32_t z, int32_t m) {
    auto& target = edited().target;
    for (int32_t k = 1; k <= 10; ++k) {
        const t_vec2d& src = target[static_cast<size_t>(partner(k))][static_cast<size_t>(z)];
        target[static_cast<size_t>(k)][static_cast<size_t>(m)] = {-src.x, src.y};
    }
}

// --- The ball pieces -------------------------------------------------------------------------

int32_t t_menu_edit_tactics::bc_update_ball_zone() {
    // Square x 0..4 maps to zone x 2..-2, and square y 0..6 maps to zone y 3..-3. For example,
    // square (0, 0) gives zone (2, 3), and square (2, 3) gives (0, 0). The pieces are then redrawn
    // for the new zone.
    ball_zone = {2 - w_ball->square.x, 3 - w_ball->square.y};
    update_player_pieces();
    return 0;
}

int32_t t_menu_edit_tactics::bc_ball() {
    w_ball->toggle_entry_mode();
    return 0;
}

int32_t t_menu_edit_tactics::bc_update_ball_copy_zone() {
    // Only stored here. The copy itself happens in bc_ball_copy.
    ball_copy_zone = {2 - w_ball_copy->square.x, 3 - w_ball_copy->square.y};
    return 0;
}

// The undo entry is pushed before anything is written, so UNDO brings back the tactics as they
// were before the copy. q is the sign of the product of the two zones' x: -1 when source and
// destination lie on opposite sides of the middle column, and 0 when either lies in it.
int32_t t_menu_edit_tactics::bc_ball_copy() {
    push_undo_stack();
    auto& target = edited().target;
    const int32_t s = zone_index(ball_zone), d = zone_index(ball_copy_zone);
    const int32_t side = ball_zone.x * ball_copy_zone.x;
    const int32_t q = side < 0 ? -1 : (side > 0 ? 1 : 0);
    const bool flip = menu->tactics_flip == 1;
    for (int32_t k = 1; k <= 10; ++k) {
        auto& to = target[static_cast<size_t>(k)][static_cast<size_t>(d)];
        // With flip on across the middle, each player takes its partner's source position
        // mirrored. For example, copying from zone x 1 to zone x -2 gives player k the partner's x
        // negated.
        if (flip && q == -1) {
            const t_vec2d& src = target[static_cast<size_t>(partner(k))][static_cast<size_t>(s)];
            to = {-src.x, src.y};
        } else {
            to = target[static_cast<size_t>(k)][static_cast<size_t>(s)];
        }
    }
    // With flip on and the destination off the middle column, the zone opposite the destination is
    // rewritten as its mirror. For example, destination (-2, 0) also rewrites (2, 0).
    if (flip && q != 0) mirror_zone(d, zone_index({-ball_copy_zone.x, ball_copy_zone.y}));
    // Copy mode ends, and the ball moves to the destination, so the board shows the zone just
    // written.
    copy_mode = 0;
    selected_widget = w_ball;
    w_ball_copy->set_entry_mode(0);
    update_copy_button();
    update_ball_copy_piece();
    ball_zone = ball_copy_zone;
    update_ball_piece();
    update_player_pieces();
    return 0;
}

int32_t t_menu_edit_tactics::update_ball_piece() {
    // The inverse of the mapping in bc_update_ball_zone. For example, zone (0, 0) gives square (2,
    // 3).
    w_ball->set_square(2 - ball_zone.x, 3 - ball_zone.y);
    return 0;
}

int32_t t_menu_edit_tactics::update_ball_copy_piece() {
    // The copy piece is shown only while a copy is pending.
    w_ball_copy->visible = copy_mode == 1 ? 1 : 0;
    w_ball_copy->set_square(2 - ball_copy_zone.x, 3 - ball_copy_zone.y);
    return 0;
}

// --- The player pieces -----------------------------------------------------------------------

int32_t t_menu_edit_tactics::bc_update_player_zone(int32_t i) {
    // Each move of a piece pushes its own undo entry.
    if (i < 1 || i > 10) return 0;
    push_undo_stack();
    const int32_t z = zone_index(ball_zone);
    const t_vec2d& sq = w_player[static_cast<size_t>(i)]->square;
    // Square x 0..14 becomes x 476 down to -476 in steps of 68, and square y 0..15 becomes y 600
    // down to -600 in steps of 80. For example, square (7, 15) gives (0, -600), and square (0, 0)
    // gives (476, 600).
    edited().target[static_cast<size_t>(i)][static_cast<size_t>(z)] = {(7 - sq.x) * 68, (15 - 2 * sq.y) * 40};
    // With flip on and the ball off the middle column, the whole opposite zone is rewritten as the
    // mirror of this one, for all ten outfield players.
    if (menu->tactics_flip == 1 && ball_zone.x != 0) mirror_zone(z, zone_index({-ball_zone.x, ball_zone.y}));
    return 0;
}

int32_t t_menu_edit_tactics::bc_player(int32_t i) {
    if (i < 0 || i > 10) return 0;
    w_player[static_cast<size_t>(i)]->toggle_entry_mode();
    return 0;
}

int32_t t_menu_edit_tactics::update_player_pieces() {
    const int32_t z = zone_index(ball_zone);
    // Each piece's square is worked back from its target in the current ball zone, the inverse of
    // bc_update_player_zone. For example, (476, 600) gives 14 - 14 = 0 and 15 - 30 / 2 = 0, that
    // is square (0, 0).
    for (size_t i = 0; i < 11; ++i) {
        auto& piece = *w_player[i];
        // With fewer than eleven players, the remaining pieces show no player.
        piece.player = i < team->players.size() ? team->players[i] : nullptr;
        if (i == 0) {
            // The goalkeeper is always drawn at square (7, 15), whatever the zone.
            piece.set_square(7, 15);
            continue;
        }
        const t_vec2d& t = edited().target[i][static_cast<size_t>(z)];
        piece.set_square(14 - (t.x / 68 + 7), 15 - ((t.y / 40 + 15) / 2));
    }
    return 0;
}

// --- The line-up rows ------------------------------------------------------------------------

int32_t t_menu_edit_tactics::update_player_buttons() {
    // With flip on, the face buttons of rows 1 to 10 become clickable for pairing and show their
    // pair's colour. With flip off, every face button is inactive and takes its row's colour.
    const bool flip = menu->tactics_flip == 1;
    for (int32_t i = 0; i < rows; ++i) {
        const auto r = static_cast<size_t>(i);
        // This can return null for a row with no player, and every field below then falls back to
        // an empty text.
        std::shared_ptr<t_player> p = team->player_at_position(i, menu->edited_tactics.get());

        auto& face = *w_face[r];
        if (flip) {
            face.active = i >= 1 && i <= 10 ? 1 : 0;
            set_player_flip_color(face, i);
        } else {
            face.active = 0;
            set_player_widget_color(face, i);
        }
        face.player = p;

        w_number[r]->text = p ? decimal(p->nr) : u"";

        auto& name = *w_name[r];
        if (p) {
            // The blank between name and surname is added only when both are non-empty.
            name.text = !p->name.empty() && !p->surname.empty() ? p->name + u" " + p->surname : p->name + p->surname;
            name.align = 1;
        } else {
            name.text = u"";
            name.align = 0;
        }
        // Rows at or past the team's size cannot be clicked.
        name.active = i < team->size ? 1 : 0;
        set_player_widget_color(name, i);

        // The type goes at x, the three skills at x + 31, x + 43 and x + 55, and the stars at x +
        // 71. A national team keeps x 793. A club team uses x 821 with flags and 847 with codes;
        // for example, with flags the stars start at 892.
        int32_t x = 793;
        if (team->national == 0) {
            if (settings.use_flags == 1) {
                w_nat_flag[r]->player = p;
                x = 821;
            } else {
                w_nat_code[r]->text = p ? u"(" + p->nat + u")" : u"";
                w_nat_code[r]->align = 0;
                x = 847;
            }
        }
        auto& type = *w_type[r];
        type.set_position(x, type.y);
        type.text = p && p->pt >= 0 && p->pt < static_cast<int32_t>(player_type.size())
                        ? player_type[static_cast<size_t>(p->pt)]
                        : u"";
        for (int32_t j = 0; j < 3; ++j) {
            auto& skill = *w_skill[r][static_cast<size_t>(j)];
            skill.set_position(x + 31 + 12 * j, skill.y);
            skill.text = p ? p->get_best_skill(j + 1) : u"";
        }
        auto& stars = *w_stars[r];
        stars.set_position(x + 71, stars.y);
        if (p) {
            stars.visible = 1;
            // A price outside the price table counts as price 0 for the star row.
            const int32_t pr = p->price >= 0 && p->price < static_cast<int32_t>(price.size()) ? p->price : 0;
            stars.frame_y = price[static_cast<size_t>(pr)].stars;
        } else {
            stars.visible = 0;
        }
    }
    // A swap changes which player each piece shows, so the pieces are refreshed too.
    update_player_pieces();
    return 0;
}

// Ignored while a pairing is pending. The first click marks a row, clicking it again clears the
// mark, and clicking another row swaps the players at both rows' places. The swap changes
// team->players, not the edited tactics, and pushes no undo entry.
int32_t t_menu_edit_tactics::bc_select_player(int32_t n) {
    if (selected_for_pair != -1 || n < 0 || n >= rows) return 0;
    if (selected_for_swap == -1) {
        selected_for_swap = n;
    } else if (selected_for_swap == n) {
        selected_for_swap = -1;
    } else {
        const int32_t a = place_of_row(selected_for_swap), b = place_of_row(n);
        const auto count = static_cast<int32_t>(team->players.size());
        // Only rows holding players can be picked; an empty row leaves the line-up alone.
        if (a < count && b < count) swap_elements(team->players, a, b);
        selected_for_swap = -1;
    }
    update_player_buttons();
    return 0;
}

// Ignored while a swap is pending, and only rows 1 to 10 take part. The undo entry is pushed
// before add_delete_pair is given the two rows' places.
int32_t t_menu_edit_tactics::bc_pair_player(int32_t n) {
    if (selected_for_swap != -1 || n < 1 || n > 10) return 0;
    if (selected_for_pair == -1) {
        selected_for_pair = n;
    } else if (selected_for_pair == n) {
        selected_for_pair = -1;
    } else {
        push_undo_stack();
        edited().add_delete_pair(place_of_row(selected_for_pair), place_of_row(n));
        selected_for_pair = -1;
    }
    update_player_buttons();
    return 0;
}

int32_t t_menu_edit_tactics::set_player_widget_color(t_widget& w, int32_t i) {
    // Pending marks take precedence over role colours. Bench rows are 11 up to 10 + bench_size;
    // for example, with bench_size 5 they are rows 11 to 15.
    if (i == selected_for_swap)
        set_look(w, row_swap);
    else if (i == selected_for_pair)
        set_look(w, row_pair);
    else if (i == 0)
        set_look(w, row_keeper);
    else if (i <= 10)
        set_look(w, row_starter);
    else if (i < 11 + settings.bench_size)
        set_look(w, row_bench);
    else if (i < team->size)
        set_look(w, row_squad);
    else
        set_look(w, row_empty);
    return 0;
}

int32_t t_menu_edit_tactics::set_player_flip_color(t_widget& w, int32_t i) {
    // Rows outside 1 to 10, and unpaired rows, get all-zero colours. A pair id outside 0 to 4
    // stops the program.
    if (i < 1 || i > 10) {
        w.set_colors(0, 0, 0);
        return 0;
    }
    const int32_t id = edited().pairs[static_cast<size_t>(place_of_row(i))];
    if (id == t_tactics::unpaired)
        w.set_colors(0, 0, 0);
    else if (id >= 0 && id <= 4)
        set_look(w, pair_look[id]);
    else
        plat::fatal("invalid pair value");
    return 0;
}

// --- COPY, FLIP and UNDO ---------------------------------------------------------------------

int32_t t_menu_edit_tactics::push_undo_stack() {
    // Every change to the tactics calls this first, so each pop in bc_undo returns the tactics as
    // they were before one change.
    menu->tactics_undo->push(edited());
    update_undo_button();
    return 0;
}

int32_t t_menu_edit_tactics::bc_copy() {
    // The copy piece starts on the ball's zone and takes the selection and entry mode. COPY is
    // greyed and made inactive until bc_ball_copy ends the copy.
    copy_mode = 1;
    selected_widget = w_ball_copy;
    w_ball_copy->set_entry_mode(1);
    ball_copy_zone = ball_zone;
    update_copy_button();
    update_ball_copy_piece();
    return 0;
}

int32_t t_menu_edit_tactics::bc_flip() {
    // Flip changes the face buttons' look and whether later edits and copies also write mirror
    // zones.
    menu->tactics_flip = menu->tactics_flip == 0 ? 1 : 0;
    update_flip_button();
    update_player_buttons();
    return 0;
}

int32_t t_menu_edit_tactics::bc_undo() {
    // An empty stack makes UNDO do nothing. Otherwise the popped tactics replace the edited ones,
    // and the pieces, rows and UNDO button are refreshed from them.
    if (menu->tactics_undo->empty()) return 0;
    menu->edited_tactics = menu->tactics_undo->pop();
    update_player_pieces();
    update_player_buttons();
    update_undo_button();
    return 0;
}

int32_t t_menu_edit_tactics::update_copy_button() {
    if (copy_mode == 1) {
        set_look(*w_copy, tactics_look::grey);
        w_copy->active = 0;
    } else {
        set_look(*w_copy, copy_look);
        w_copy->active = 1;
    }
    return 0;
}

int32_t t_menu_edit_tactics::update_flip_button() {
    // The button text shows the current flip state.
    w_flip->text = menu->tactics_flip == 1 ? gettext(u"FLIP ON") : gettext(u"FLIP OFF");
    return 0;
}

int32_t t_menu_edit_tactics::update_undo_button() {
    if (!w_undo) return 0;  // a pairing before the buttons exist cannot happen; keep it harmless
    if (menu->tactics_undo->empty()) {
        set_look(*w_undo, tactics_look::grey);
        w_undo->active = 0;
    } else {
        set_look(*w_undo, undo_look);
        w_undo->active = 1;
    }
    return 0;
}

// --- Leaving ---------------------------------------------------------------------------------

int32_t t_menu_edit_tactics::bc_import() {
    // Switches to the import screen through the action queue.
    game_action_queue->push(ACTION_SET_MODE, MODE_TACTICS_IMPORT);
    return 0;
}

int32_t t_menu_edit_tactics::bc_save_exit() {
    // An empty undo stack means no change has been pushed, so the editor is left at once.
    // Otherwise the save warning screen comes first.
    if (menu->tactics_undo->empty())
        leave_tactics_editor();
    else
        game_action_queue->push(ACTION_SET_MODE, MODE_TACTICS_SAVE_WARNING);
    return 0;
}

int32_t t_menu_edit_tactics::bc_abort() {
    // As with saving: with no pushed change the editor is left at once, and otherwise the abort
    // warning screen comes first.
    if (menu->tactics_undo->empty())
        leave_tactics_editor();
    else
        game_action_queue->push(ACTION_SET_MODE, MODE_TACTICS_ABORT_WARNING);
    return 0;
}

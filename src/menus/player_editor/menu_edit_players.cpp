// The player editor: building the grid, editing each field of a player, and the squad operations.
#include "menus/player_editor/menu_edit_players.h"

#include <string>
#include <vector>

#include "core/common.h"
#include "core/lib_image.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_input_button.h"
#include "core/widgets/t_message_box.h"
#include "model/data_prices.h"
#include "model/data_tactics_order.h"
#include "model/lib_data.h"
#include "model/t_player.h"
#include "model/t_tactics.h"
#include "model/t_team.h"
#include "model/widgets/t_face_button.h"
#include "platform/text.h"

namespace {

// The team-choice mode this editor returns to after a successful save; EXIT passes the same number
// as text.
constexpr int32_t MODE_SELECT_TEAM_TO_EDIT = 13;

// Limits that keep every saved team readable again: the team file's columns hold 14 characters
// of a name or surname and its name line 16 of the team's name.
constexpr int32_t NAME_LIMIT = 14;
constexpr int32_t TEAM_NAME_LIMIT = 16;
// The looks the editor steps over: hair colours 0..8, hair cuts 0..41, the seven natural skins.
constexpr int32_t LAST_HAIR_COLOR = 8;
constexpr int32_t LAST_HAIR_STYLE = 41;
constexpr int32_t LAST_SKIN = 6;
// Nationalities offered: the first 204 entries of the flags table.
constexpr int32_t LAST_NATIONALITY = 203;

// A colour set of body, light and dark, applied by the local paint below.
struct colours {
    int32_t body, light, dark;
};
constexpr colours GREY = {0x666666, 0x8F8D8D, 0x404040};
constexpr colours NEW_PLAYER_ON = {0x1769BD, 0x3A90E8, 0x10447A};
constexpr colours DELETE_PLAYER_ON = {0x3217BD, 0x5639E7, 0x221080};
constexpr colours SAVE_ON = {0xDC0000, 0xFF4141, 0x8C0000};
constexpr colours TEAM_BUTTON = {0x00825F, 0x00C28E, 0x00402F};
constexpr colours EXIT_BUTTON = {0xC84200, 0xFF6519, 0x803300};
constexpr colours TEAM_NAME = {0x9C522A, 0xBB5A25, 0x69381D};
// Row colours by line-up group.
constexpr colours ROW_GOALKEEPER = {0x4AC058, 0x81D38B, 0x308C3B};
constexpr colours ROW_STARTER = {0x308C3B, 0x4AC058, 0x1F5926};
constexpr colours ROW_BENCH = {0x2C7231, 0x40984A, 0x19431C};
constexpr colours ROW_RESERVE = {0x404040, 0x606060, 0x202020};
constexpr colours ROW_EMPTY = {0x202020, 0x404040, 0x101010};
constexpr colours ROW_SELECTED = {0x993333, 0xC24242, 0x5A1E1E};

void paint(t_widget& w, const colours& c) { w.set_colors(c.body, c.light, c.dark); }

// Keeps only the first character of the translated key; an empty translation gives an empty
// string.
std::u16string first_letter(const std::u16string& key) { return gettext(key).substr(0, 1); }

std::u16string decimal(int32_t v) { return plat::latin1_to_u16(std::to_string(v)); }

// Grid geometry in menu pixels: row r (1..32) at y = 86 + 19 (r - 1), 17 high.
int32_t row_y(int32_t row) { return 86 + 19 * (row - 1); }
constexpr int32_t ROW_H = 17;

// Fire 1 steps forward and fire 2 back, on the press and at every repeat while held.
void bind_value(t_widget& w, const std::string& callback, int32_t row) {
    const std::u16string r = decimal(row);
    w.bind("fire1_down", callback, {r, u"+1"});
    w.bind("fire1_hold", callback, {r, u"+1"});
    w.bind("fire2_down", callback, {r, u"-1"});
    w.bind("fire2_hold", callback, {r, u"-1"});
}

// The button is neither painted nor added; each caller does both.
std::shared_ptr<t_widget> menu_button(int32_t x, int32_t y, int32_t w, int32_t h, const std::u16string& text) {
    auto b = std::make_shared<t_button>();
    b->set_geometry(x, y, w, h);
    b->set_text(text, 0, 14);
    return b;
}

// The list index of formation position i (0..31) under the team's tactics, the row chosen as
// player_at_position chooses it (a tactics without a preset row lists like the 4-4-2).
int32_t list_index(const t_team& t, int32_t position) {
    const t_tactics* tactics = t.tactics >= 0 && t.tactics < static_cast<int32_t>(tactics_array.size())
                                   ? tactics_array[t.tactics].get()
                                   : nullptr;
    int32_t row = tactics ? tactics->based_on : 0;
    // A based_on outside tactics_order is treated like a missing tactics and uses row 0.
    if (row < 0 || row >= static_cast<int32_t>(tactics_order.size())) row = 0;
    return tactics_order[row][position];
}

}  // namespace

MenuEditPlayers::MenuEditPlayers() {
    type_id = &callbacks();
    // The squad edited is always the one in team[0].
    edited_team = team[0];
    selected_ply = 0;
    if (backgrounds) img_background = backgrounds->get("menu_edit_players.jpg");
    // The choice of a team to edit loads a whole squad first; a screen made without one (as a
    // check of the mode table does) offers only the way back, so nothing can add players to a
    // bare team or save it over a team file.
    if (!edited_team || edited_team->size < MIN_PLAYERS || edited_team->size > MAX_PLAYERS ||
        static_cast<int32_t>(edited_team->players.size()) != edited_team->size) {
        // With edited_team null, row_player gives null for every row and each callback returns
        // early; the grid and the other bottom buttons are never built.
        edited_team = nullptr;
        auto exit = menu_button(830, 708, 160, 36, gettext(u"EXIT"));
        paint(*exit, EXIT_BUTTON);
        exit->bind("fire1_down", "bc_set_menu", {u"13"});
        add(exit);
        selected_widget = exit;
        return;
    }
    // The skill image is loaded only for a full squad, since only the grid's skill cells use it.
    img_skill = load_image("images", "skill.png", 1, 0x808080);

    // Each row gets 17 cells; the lambdas capture y, k and i by reference and run at once, so they
    // see this row's values.
    for (int32_t i = 1; i <= ROWS; ++i) {
        const int32_t y = row_y(i);
        const size_t k = static_cast<size_t>(i - 1);
        auto value_cell = [&](cells& column, int32_t x, int32_t w, const std::string& callback, bool with_text,
                              int32_t (MenuEditPlayers::*refresh)(int32_t)) {
            auto b = std::make_shared<t_button>();
            b->set_geometry(x, y, w, ROW_H);
            // Skill cells get no text, as they show a frame of img_skill instead.
            if (with_text) b->set_text(u"", 0, 10);
            bind_value(*b, callback, i);
            column[k] = b;
            (this->*refresh)(i);
            add(b);
        };
        auto name_cell = [&](cells& column, int32_t x, const std::string& callback,
                             int32_t (MenuEditPlayers::*refresh)(int32_t)) {
            auto b = std::make_shared<t_input_button>();
            b->set_geometry(x, y, 194, ROW_H);
            // on_update passes the row, so the callback can read this row's own entry.
            b->set_text(u"", 1, 10);
            b->set_entry_limit(NAME_LIMIT);
            b->bind("on_update", callback, {decimal(i)});
            column[k] = b;
            (this->*refresh)(i);
            add(b);
        };
        // Cells start at x 50, 74 and 98 for the three looks, 122 for the face, 146 for the
        // number, and 176 and 374 for the two names.
        value_cell(w_hair_color, 50, 20, "bc_hair_color", true, &MenuEditPlayers::update_hair_color_button);
        value_cell(w_hair_style, 74, 20, "bc_hair_style", true, &MenuEditPlayers::update_hair_style_button);
        value_cell(w_skin_color, 98, 20, "bc_skin_color", true, &MenuEditPlayers::update_skin_color_button);
        {
            // The face cell only selects: fire 1 on it picks or swaps players through
            // bc_select_player.
            auto f = std::make_shared<t_face_button>();
            f->set_geometry(122, y, 24, ROW_H);
            f->bind("fire1_down", "bc_select_player", {decimal(i)});
            w_face[k] = f;
            update_face_button(i);
            add(f);
        }
        value_cell(w_number, 146, 30, "bc_number", true, &MenuEditPlayers::update_number_button);
        name_cell(w_name, 176, "bc_update_name", &MenuEditPlayers::update_name_button);
        name_cell(w_surname, 374, "bc_update_surname", &MenuEditPlayers::update_surname_button);
        value_cell(w_nationality, 568, 56, "bc_nationality", true, &MenuEditPlayers::update_nationality_button);
        value_cell(w_type, 624, 30, "bc_type", true, &MenuEditPlayers::update_type_button);
        // The seven skill columns start at 654 and step 40 pixels, the same x as the letters over
        // them.
        value_cell(w_passing, 654, 36, "bc_passing", false, &MenuEditPlayers::update_passing_button);
        value_cell(w_shooting, 694, 36, "bc_shooting", false, &MenuEditPlayers::update_shooting_button);
        value_cell(w_heading, 734, 36, "bc_heading", false, &MenuEditPlayers::update_heading_button);
        value_cell(w_tackling, 774, 36, "bc_tackling", false, &MenuEditPlayers::update_tackling_button);
        value_cell(w_ball_control, 814, 36, "bc_ball_control", false, &MenuEditPlayers::update_ball_control_button);
        value_cell(w_speed, 854, 36, "bc_speed", false, &MenuEditPlayers::update_speed_button);
        value_cell(w_finishing, 894, 36, "bc_finishing", false, &MenuEditPlayers::update_finishing_button);
        value_cell(w_price, 930, 66, "bc_price", true, &MenuEditPlayers::update_price_button);
    }

    // The skill letters over their columns, never selectable.
    const char16_t* const skill_keys[7] = {u"P // 1 letter code for: PASSING",      u"V // 1 letter code for: SHOOTING",
                                           u"H // 1 letter code for: HEADING",      u"T // 1 letter code for: TACKLING",
                                           u"C // 1 letter code for: BALL CONTROL", u"S // 1 letter code for: SPEED",
                                           u"F // 1 letter code for: FINISHING"};
    for (int32_t k = 0; k < 7; ++k) {
        auto h = std::make_shared<t_button>();
        // The letters sit at y 67, one row step above row 1 at 86.
        h->set_geometry(654 + 40 * k, 67, 36, ROW_H);
        h->set_text(first_letter(skill_keys[k]), 0, 10);
        h->active = 0;
        add(h);
    }

    // Bound without a row argument; bc_update_team_name reads the text from the selected widget.
    auto name = std::make_shared<t_input_button>();
    name->set_geometry(60, 30, 520, 40);
    paint(*name, TEAM_NAME);
    name->set_text(edited_team ? edited_team->name : u"", 0, 14);
    name->set_entry_limit(TEAM_NAME_LIMIT);
    name->bind("on_update", "bc_update_team_name");
    add(name);

    auto team_button = menu_button(40, 708, 160, 36, gettext(u"TEAM"));
    paint(*team_button, TEAM_BUTTON);
    team_button->bind("fire1_down", "bc_set_menu", {u"17"});
    add(team_button);
    // TEAM is the first selection on a full squad.
    selected_widget = team_button;

    w_new_player = menu_button(210, 708, 210, 36, gettext(u"NEW PLAYER"));
    w_new_player->bind("fire1_down", "bc_new_player");
    // Each update runs after its member is assigned, since it paints and enables that member.
    update_new_player_button();
    add(w_new_player);

    w_delete_player = menu_button(430, 708, 220, 36, gettext(u"DELETE PLAYER"));
    w_delete_player->bind("fire1_down", "bc_delete_player");
    update_delete_player_button();
    add(w_delete_player);

    w_save = menu_button(660, 708, 160, 36, gettext(u"SAVE"));
    w_save->bind("fire1_down", "bc_save");
    update_save_button();
    add(w_save);

    auto exit = menu_button(830, 708, 160, 36, gettext(u"EXIT"));
    paint(*exit, EXIT_BUTTON);
    exit->bind("fire1_down", "bc_set_menu", {u"13"});
    add(exit);
}

const t_callback_table& MenuEditPlayers::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_hair_color", &MenuEditPlayers::bc_hair_color),
                                            bc("bc_hair_style", &MenuEditPlayers::bc_hair_style),
                                            bc("bc_skin_color", &MenuEditPlayers::bc_skin_color),
                                            bc("bc_select_player", &MenuEditPlayers::bc_select_player),
                                            bc("bc_number", &MenuEditPlayers::bc_number),
                                            bc("bc_update_name", &MenuEditPlayers::bc_update_name),
                                            bc("bc_update_surname", &MenuEditPlayers::bc_update_surname),
                                            bc("bc_nationality", &MenuEditPlayers::bc_nationality),
                                            bc("bc_type", &MenuEditPlayers::bc_type),
                                            bc("bc_passing", &MenuEditPlayers::bc_passing),
                                            bc("bc_shooting", &MenuEditPlayers::bc_shooting),
                                            bc("bc_heading", &MenuEditPlayers::bc_heading),
                                            bc("bc_tackling", &MenuEditPlayers::bc_tackling),
                                            bc("bc_ball_control", &MenuEditPlayers::bc_ball_control),
                                            bc("bc_speed", &MenuEditPlayers::bc_speed),
                                            bc("bc_finishing", &MenuEditPlayers::bc_finishing),
                                            bc("bc_price", &MenuEditPlayers::bc_price),
                                            bc("bc_update_team_name", &MenuEditPlayers::bc_update_team_name),
                                            bc("bc_new_player", &MenuEditPlayers::bc_new_player),
                                            bc("bc_delete_player", &MenuEditPlayers::bc_delete_player),
                                            bc("bc_save", &MenuEditPlayers::bc_save),
                                        }};
    return table;
}

// Grid rows count from 1 and positions from 0. Rows outside 1..ROWS or a missing team give null;
// otherwise the result is what player_at_position returns.
std::shared_ptr<t_player> MenuEditPlayers::row_player(int32_t row) const {
    if (!edited_team || row < 1 || row > ROWS) return nullptr;
    return edited_team->player_at_position(row - 1);
}

// --- field editing ---------------------------------------------------------------------------

// A callback of a row without a player does nothing: such cells are inactive, but a selection
// left on a cell whose row has just emptied must not reach a missing player.

int32_t MenuEditPlayers::bc_looks(int32_t row, int32_t step, int32_t t_player::*field, int32_t hi) {
    auto p = row_player(row);
    if (!p) return 0;
    (*p).*field = rotate((*p).*field, 0, hi, step);
    p->create_face();
    menu_modified();
    return 0;
}

int32_t MenuEditPlayers::bc_hair_color(int32_t row, int32_t step) {
    return bc_looks(row, step, &t_player::hc, LAST_HAIR_COLOR);
}
int32_t MenuEditPlayers::bc_hair_style(int32_t row, int32_t step) {
    return bc_looks(row, step, &t_player::ht, LAST_HAIR_STYLE);
}
int32_t MenuEditPlayers::bc_skin_color(int32_t row, int32_t step) {
    return bc_looks(row, step, &t_player::sk, LAST_SKIN);
}

int32_t MenuEditPlayers::bc_number(int32_t row, int32_t step) {
    auto p = row_player(row);
    if (!p) return 0;
    // change_number sets the new number; the cell is then rewritten from nr.
    p->change_number(step);
    update_number_button(row);
    menu_modified();
    return 0;
}

// The committed text is taken from the row's own entry.
int32_t MenuEditPlayers::bc_update_name(int32_t row) {
    auto p = row_player(row);
    if (!p) return 0;
    // row_player's range check also keeps row - 1 inside w_name.
    p->name = w_name[row - 1]->text;
    menu_modified();
    return 0;
}

int32_t MenuEditPlayers::bc_update_surname(int32_t row) {
    auto p = row_player(row);
    if (!p) return 0;
    p->surname = w_surname[row - 1]->text;
    menu_modified();
    return 0;
}

int32_t MenuEditPlayers::bc_update_team_name() {
    if (!edited_team || !selected_widget) return 0;
    // The text comes from whichever widget is selected when the callback runs, not from a stored
    // pointer to the entry.
    edited_team->name = selected_widget->text;
    menu_modified();
    return 0;
}

int32_t MenuEditPlayers::bc_nationality(int32_t row, int32_t step) {
    auto p = row_player(row);
    if (!p) return 0;
    // A linear search finds the index of nat in flags_table; i stops at the table size when the
    // code is absent. With nat at index 10 and step +1, the new code is flags_table[11].
    int32_t i = 0;
    while (i < static_cast<int32_t>(flags_table.size()) && flags_table[i] != p->nat) ++i;
    // A code past the offered range, or not found (256), is brought into it by the same step.
    p->nat = flags_table[rotate(i, 0, LAST_NATIONALITY, step)];
    update_nationality_button(row);
    menu_modified();
    return 0;
}

int32_t MenuEditPlayers::bc_type(int32_t row, int32_t step) {
    auto p = row_player(row);
    if (!p) return 0;
    // Changing the type redraws the skills and the price too, because a type equal to ROLE_G hides
    // the skills and decides whether the price cell is active.
    p->pt = rotate(p->pt, 0, 7, step);
    update_type_button(row);
    update_passing_button(row);
    update_shooting_button(row);
    update_heading_button(row);
    update_tackling_button(row);
    update_ball_control_button(row);
    update_speed_button(row);
    update_finishing_button(row);
    update_price_button(row);
    menu_modified();
    return 0;
}

// With menu_input present and its fa nonzero, the level cycles 0..7 and 7 wraps to 0; otherwise a
// missing star is added, and a star is removed only when three_at_least holds. menu_modified runs
// only when a value changes.
int32_t MenuEditPlayers::toggle_diamond(t_player& player, int32_t& level, int32_t& star) {
    if (menu_input && menu_input->fa) {
        level = (level + 1) % 8;
        menu_modified();
    } else if (star) {
        // A player keeps at least two stars.
        if (player.three_at_least()) {
            star = 0;
            menu_modified();
        }
    } else {
        star = 1;
        menu_modified();
    }
    return 0;
}

int32_t MenuEditPlayers::bc_skill(int32_t row, int32_t t_player::*field, int32_t (MenuEditPlayers::*redraw)(int32_t)) {
    auto p = row_player(row);
    if (!p) return 0;
    // A skill value packs the level in bits 0..2 and the star in bit 3: 13 is level 5 with a star,
    // and level 5 without one is stored as 5.
    int32_t level = ((*p).*field) & 7;
    int32_t star = (((*p).*field) & 8) / 8;
    toggle_diamond(*p, level, star);
    (*p).*field = level + 8 * star;
    (this->*redraw)(row);
    update_price_button(row);
    return 0;
}

// The step is ignored: fire 1 and fire 2 do the same toggle.
int32_t MenuEditPlayers::bc_passing(int32_t row, int32_t) {
    return bc_skill(row, &t_player::pa, &MenuEditPlayers::update_passing_button);
}
int32_t MenuEditPlayers::bc_shooting(int32_t row, int32_t) {
    return bc_skill(row, &t_player::sh, &MenuEditPlayers::update_shooting_button);
}
int32_t MenuEditPlayers::bc_heading(int32_t row, int32_t) {
    return bc_skill(row, &t_player::he, &MenuEditPlayers::update_heading_button);
}
int32_t MenuEditPlayers::bc_tackling(int32_t row, int32_t) {
    return bc_skill(row, &t_player::ta, &MenuEditPlayers::update_tackling_button);
}
int32_t MenuEditPlayers::bc_ball_control(int32_t row, int32_t) {
    return bc_skill(row, &t_player::bc, &MenuEditPlayers::update_ball_control_button);
}
int32_t MenuEditPlayers::bc_speed(int32_t row, int32_t) {
    return bc_skill(row, &t_player::sp, &MenuEditPlayers::update_speed_button);
}
int32_t MenuEditPlayers::bc_finishing(int32_t row, int32_t) {
    return bc_skill(row, &t_player::fi, &MenuEditPlayers::update_finishing_button);
}

int32_t MenuEditPlayers::bc_price(int32_t row, int32_t step) {
    auto p = row_player(row);
    if (!p) return 0;
    // The price is an index into the price table, stepped over its whole range.
    p->price = rotate(p->price, 0, static_cast<int32_t>(price.size()) - 1, step);
    update_price_button(row);
    menu_modified();
    return 0;
}

// --- squad operations ------------------------------------------------------------------------

int32_t MenuEditPlayers::bc_select_player(int32_t row) {
    if (!edited_team || !row_player(row)) return 0;
    // With no selection this row is picked and its player copied; the selected row again drops the
    // selection and the copy; another row swaps the two players. With row 3 selected, a press on
    // row 7 swaps the entries at list_index of positions 2 and 6 and redraws both rows.
    if (selected_ply == 0) {
        selected_ply = row;
        copy_player(*row_player(row));
    } else if (selected_ply == row) {
        selected_ply = 0;
        ply_temp = nullptr;
    } else {
        // The swap is done on list indices rather than grid positions, since the grid shows the
        // list through the tactics order.
        swap_elements(edited_team->players, list_index(*edited_team, selected_ply - 1),
                      list_index(*edited_team, row - 1));
        int32_t old = selected_ply;
        selected_ply = 0;
        update_player_buttons(old);
        menu_modified();
    }
    update_player_buttons(row);
    // The delete button depends on selected_ply, so it is refreshed in all three cases.
    update_delete_player_button();
    return 0;
}

// The copy holds names, nationality, looks, type and skills; number and price are not taken.
// ply_temp is made only on first use.
int32_t MenuEditPlayers::copy_player(const t_player& p) {
    if (!ply_temp) ply_temp = std::make_shared<t_player>();
    ply_temp->name = p.name;
    ply_temp->surname = p.surname;
    ply_temp->nat = p.nat;
    ply_temp->ht = p.ht;
    ply_temp->hc = p.hc;
    ply_temp->sk = p.sk;
    ply_temp->pt = p.pt;
    ply_temp->pa = p.pa;
    ply_temp->sh = p.sh;
    ply_temp->he = p.he;
    ply_temp->ta = p.ta;
    ply_temp->bc = p.bc;
    ply_temp->sp = p.sp;
    ply_temp->fi = p.fi;
    return 0;
}

int32_t MenuEditPlayers::paste_player(t_player& p) {
    if (!ply_temp) return 0;
    p.name = ply_temp->name;
    p.surname = ply_temp->surname;
    p.nat = ply_temp->nat;
    p.ht = ply_temp->ht;
    p.hc = ply_temp->hc;
    p.sk = ply_temp->sk;
    p.pt = ply_temp->pt;
    p.pa = ply_temp->pa;
    p.sh = ply_temp->sh;
    p.he = ply_temp->he;
    p.ta = ply_temp->ta;
    p.bc = ply_temp->bc;
    p.sp = ply_temp->sp;
    p.fi = ply_temp->fi;
    // Dropping the copy after pasting means one copy fills one new player.
    ply_temp = nullptr;
    return 0;
}

int32_t MenuEditPlayers::bc_new_player() {
    if (!edited_team) return 0;
    auto p = edited_team->new_player();
    // new_player may give null, and nothing changes then.
    if (!p) return 0;
    // A new player starts with the team's country and a number from auto_number; a held copy then
    // overwrites nat and the other copied fields, and the selection it came from is cleared.
    p->nat = edited_team->country;
    p->auto_number();
    if (ply_temp) {
        paste_player(*p);
        int32_t old = selected_ply;
        selected_ply = 0;
        if (old != 0) update_player_buttons(old);
    }
    p->create_face();
    // The new player is drawn on row size, the last row of the grown squad.
    update_player_buttons(edited_team->size);
    update_new_player_button();
    update_delete_player_button();
    menu_modified();
    return 0;
}

int32_t MenuEditPlayers::bc_delete_player() {
    // Needs a selected row and more than MIN_PLAYERS players. The selected player is first swapped
    // into the last list slot, so delete_player always removes the last position. With 16 players
    // and row 5 selected, rows 5 and 16 trade entries, row 16's player goes, and row 16 is redrawn
    // empty.
    if (!edited_team || selected_ply == 0 || edited_team->size <= MIN_PLAYERS) return 0;
    swap_elements(edited_team->players, list_index(*edited_team, selected_ply - 1),
                  list_index(*edited_team, edited_team->size - 1));
    int32_t old = selected_ply;
    selected_ply = 0;
    // Row old now shows the player moved in from the last slot.
    update_player_buttons(old);
    edited_team->delete_player(edited_team->player_at_position(edited_team->size - 1));
    update_player_buttons(edited_team->size + 1);
    update_new_player_button();
    update_delete_player_button();
    menu_modified();
    return 0;
}

int32_t MenuEditPlayers::bc_save() {
    if (!edited_team) return 0;
    // A save that fails (a read-only folder, a full disk) is told here and changes nothing: the
    // edit stays, SAVE stays red, and the user can free space and save again.
    const std::string failure = save_team(*edited_team);
    if (!failure.empty()) {
        report_failure(*this, failure);
        return 0;
    }
    // Only a successful save goes back to the team choice (13).
    game_action_queue->push(1, MODE_SELECT_TEAM_TO_EDIT);
    return 0;
}

int32_t MenuEditPlayers::menu_modified() {
    // update_save_button tests this flag, so SAVE lights up with the first edit.
    menu->modified = 1;
    update_save_button();
    return 0;
}

// Redraws all 17 cells of one row, for rows whose player changed or left.
int32_t MenuEditPlayers::update_player_buttons(int32_t row) {
    update_hair_color_button(row);
    update_hair_style_button(row);
    update_skin_color_button(row);
    update_face_button(row);
    update_number_button(row);
    update_name_button(row);
    update_surname_button(row);
    update_nationality_button(row);
    update_type_button(row);
    update_passing_button(row);
    update_shooting_button(row);
    update_heading_button(row);
    update_tackling_button(row);
    update_ball_control_button(row);
    update_speed_button(row);
    update_finishing_button(row);
    update_price_button(row);
    return 0;
}

// --- the cells of a row ------------------------------------------------------------------------

namespace {
// A coloured cell showing a fixed letter while its row holds a player.
void letter_cell(t_widget& w, bool filled, const char16_t* key) {
    // Only the text and active flag are set; the caller paints the cell first.
    w.text = filled ? first_letter(key) : u"";
    w.active = filled ? 1 : 0;
}
}  // namespace

int32_t MenuEditPlayers::update_hair_color_button(int32_t row) {
    auto& w = *w_hair_color[row - 1];
    set_player_widget_color(w, row);
    letter_cell(w, row_player(row) != nullptr, u"H // 1 letter code for: HAIR COLOR");
    return 0;
}

int32_t MenuEditPlayers::update_hair_style_button(int32_t row) {
    auto& w = *w_hair_style[row - 1];
    set_player_widget_color(w, row);
    letter_cell(w, row_player(row) != nullptr, u"T // 1 letter code for: HAIR STYLE");
    return 0;
}

int32_t MenuEditPlayers::update_skin_color_button(int32_t row) {
    auto& w = *w_skin_color[row - 1];
    set_player_widget_color(w, row);
    letter_cell(w, row_player(row) != nullptr, u"S // 1 letter code for: SKIN COLOR");
    return 0;
}

int32_t MenuEditPlayers::update_face_button(int32_t row) {
    auto& w = static_cast<t_face_button&>(*w_face[row - 1]);
    set_player_widget_color(w, row);
    // The face cell holds the row's player itself, or null for an empty row.
    w.player = row_player(row);
    w.active = w.player ? 1 : 0;
    return 0;
}

int32_t MenuEditPlayers::update_number_button(int32_t row) {
    auto& w = *w_number[row - 1];
    auto p = row_player(row);
    // The number cell keeps the colours it was built with; only its text and active flag follow
    // the row.
    w.text = p ? decimal(p->nr) : u"";
    w.active = p ? 1 : 0;
    return 0;
}

int32_t MenuEditPlayers::update_name_button(int32_t row) {
    auto& w = *w_name[row - 1];
    set_player_widget_color(w, row);
    auto p = row_player(row);
    w.text = p ? p->name : u"";
    w.active = p ? 1 : 0;
    return 0;
}

int32_t MenuEditPlayers::update_surname_button(int32_t row) {
    auto& w = *w_surname[row - 1];
    set_player_widget_color(w, row);
    auto p = row_player(row);
    w.text = p ? p->surname : u"";
    w.active = p ? 1 : 0;
    return 0;
}

int32_t MenuEditPlayers::update_nationality_button(int32_t row) {
    auto& w = *w_nationality[row - 1];
    auto p = row_player(row);
    // A national team's players are all of its nation: nothing to show or edit.
    const bool shown = p && edited_team && edited_team->national == 0;
    w.text = shown ? u"(" + p->nat + u")" : u"";
    w.active = shown ? 1 : 0;
    return 0;
}

int32_t MenuEditPlayers::update_type_button(int32_t row) {
    auto& w = *w_type[row - 1];
    auto p = row_player(row);
    // pt goes through rotate with step 0 and bounds 0..7 before it indexes player_type.
    w.text = p ? player_type[static_cast<size_t>(rotate(p->pt, 0, 7, 0))] : u"";
    w.active = p ? 1 : 0;
    return 0;
}

int32_t MenuEditPlayers::update_skill_button(cells& column, int32_t row, int32_t t_player::*field) {
    auto& w = *column[row - 1];
    set_player_widget_color(w, row);
    // The cell is cleared and made inactive first, so an empty row or a player whose pt is ROLE_G
    // shows no skill.
    w.image = nullptr;
    w.active = 0;
    auto p = row_player(row);
    if (p && p->pt != ROLE_G) {
        const int32_t v = (*p).*field;
        w.image = img_skill;
        // The frame is chosen by set_frame from the level (v & 7) and the star bit ((v & 8) / 8);
        // 13 gives 5 and 1.
        w.set_frame(32, 13, v & 7, (v & 8) / 8);
        w.active = 1;
    }
    return 0;
}

int32_t MenuEditPlayers::update_passing_button(int32_t row) {
    return update_skill_button(w_passing, row, &t_player::pa);
}
int32_t MenuEditPlayers::update_shooting_button(int32_t row) {
    return update_skill_button(w_shooting, row, &t_player::sh);
}
int32_t MenuEditPlayers::update_heading_button(int32_t row) {
    return update_skill_button(w_heading, row, &t_player::he);
}
int32_t MenuEditPlayers::update_tackling_button(int32_t row) {
    return update_skill_button(w_tackling, row, &t_player::ta);
}
int32_t MenuEditPlayers::update_ball_control_button(int32_t row) {
    return update_skill_button(w_ball_control, row, &t_player::bc);
}
int32_t MenuEditPlayers::update_speed_button(int32_t row) { return update_skill_button(w_speed, row, &t_player::sp); }
int32_t MenuEditPlayers::update_finishing_button(int32_t row) {
    return update_skill_button(w_finishing, row, &t_player::fi);
}

int32_t MenuEditPlayers::update_price_button(int32_t row) {
    auto& w = *w_price[row - 1];
    auto p = row_player(row);
    w.text = u"";
    w.active = 0;
    if (p) {
        // update_price runs before the price is read, so the figure shown is the player's price
        // after that call.
        p->update_price();
        w.text = price[static_cast<size_t>(rotate(p->price, 0, static_cast<int32_t>(price.size()) - 1, 0))].figure;
        // The price cell can be selected only when pt equals ROLE_G; for other players it is shown
        // but inactive.
        w.active = p->pt == ROLE_G ? 1 : 0;
    }
    return 0;
}

int32_t MenuEditPlayers::update_new_player_button() {
    // NEW PLAYER is on only while the squad is below MAX_PLAYERS.
    const bool on = edited_team && edited_team->size < MAX_PLAYERS;
    paint(*w_new_player, on ? NEW_PLAYER_ON : GREY);
    w_new_player->active = on ? 1 : 0;
    return 0;
}

int32_t MenuEditPlayers::update_delete_player_button() {
    // DELETE PLAYER needs a selection and a squad above MIN_PLAYERS, the same checks
    // bc_delete_player makes.
    const bool on = selected_ply != 0 && edited_team && edited_team->size > MIN_PLAYERS;
    paint(*w_delete_player, on ? DELETE_PLAYER_ON : GREY);
    w_delete_player->active = on ? 1 : 0;
    return 0;
}

int32_t MenuEditPlayers::update_save_button() {
    const bool on = menu && menu->modified == 1;
    paint(*w_save, on ? SAVE_ON : GREY);
    w_save->active = on ? 1 : 0;
    return 0;
}

int32_t MenuEditPlayers::set_player_widget_color(t_widget& w, int32_t row) {
    // Rows follow the line-up by position: with 18 players and a bench of 5, row 1 is the
    // goalkeeper, rows 2..11 starters, 12..16 bench, 17..18 reserves and 19..32 empty. A missing
    // team counts as size 0, so every row is empty.
    const int32_t size = edited_team ? edited_team->size : 0;
    if (row == 1 && size >= 1)
        paint(w, ROW_GOALKEEPER);
    else if (row <= 11 && row <= size)
        paint(w, ROW_STARTER);
    else if (row <= 11 + settings.bench_size && row <= size)
        paint(w, ROW_BENCH);
    else if (row <= size)
        paint(w, ROW_RESERVE);
    else
        paint(w, ROW_EMPTY);
    // The selected row's colour is painted last, over its group colour.
    if (row == selected_ply) paint(w, ROW_SELECTED);
    return 0;
}

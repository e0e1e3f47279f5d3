// The team editor: the form of names, the line-up rows and tactics buttons, the kit area with its
// preview, the emblem, the formation board and the bottom bar.
#include "menus/team_editor/menu_edit_team.h"

#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_input_button.h"
#include "core/widgets/t_message_box.h"
#include "core/widgets/t_picture.h"
#include "menus/team_editor/t_player_kit.h"
#include "model/data_tactics_order.h"
#include "model/lib_data.h"
#include "model/t_tactics.h"
#include "model/t_team.h"
#include "model/widgets/t_board.h"
#include "model/widgets/t_face_button.h"
#include "platform/text.h"

namespace {

// Mode numbers handed as text to bc_set_menu by the bottom bar: PLAYERS goes to 16, and EXIT goes
// to 13, as does bc_save after a successful write.
constexpr int32_t MODE_EDIT_PLAYERS = 16;
constexpr int32_t MODE_SELECT_TEAM_TO_EDIT = 13;

// Body, light border and dark border.
struct colors {
    int32_t body, light, dark;
};
// Line-up row colours chosen by set_player_widget_color. The marked row takes precedence over the
// goalkeeper's row, which takes precedence over the other ten.
constexpr colors ROW_MARKED{0x993333, 0xC24242, 0x5A1E1E};
constexpr colors ROW_KEEPER{0x4AC058, 0x81D38B, 0x308C3B};
constexpr colors ROW_OTHER{0x308C3B, 0x4AC058, 0x1F5926};
// update_tactics_buttons paints the slot equal to edited_team->tactics with TACTICS_CURRENT and
// the other seventeen with TACTICS_OTHER.
constexpr colors TACTICS_CURRENT{0x9D7B03, 0xE2B004, 0x675103};
constexpr colors TACTICS_OTHER{0xE2B004, 0xFCCE30, 0x9D7B03};
constexpr colors TEAM_NAME{0x9C522A, 0xBB5A25, 0x69381D};
constexpr colors FIELD_CAPTION{0x808080, 0xC0C0C0, 0x404040};
constexpr colors FIELD_INPUT{0x10A000, 0x15E000, 0x096000};
// GREY is both the look of the read-only country, confederation and division fields and the
// disabled look of SAVE, NEW KIT, DELETE KIT and kit selectors past kit_count.
constexpr colors GREY{0x666666, 0x8F8D8D, 0x404040};
constexpr colors KIT_VALUE{0x530DB3, 0x6F12EE, 0x380977};
// KIT_CURRENT marks the selector of edited_team->kit. KIT_OTHER marks the other kits the team has.
constexpr colors KIT_CURRENT{0x881845, 0xDC246E, 0x510F29};
constexpr colors KIT_OTHER{0xDA2A70, 0xE45C92, 0xA41C52};
constexpr colors NEW_KIT{0x1769BD, 0x3A90E8, 0x10447A};
constexpr colors DELETE_KIT{0x3217BD, 0x5639E7, 0x221080};
constexpr colors SAVE_ON{0xDC0000, 0xFF4141, 0x8C0000};
constexpr colors PLAYERS{0x00825F, 0x00C28E, 0x00402F};
constexpr colors EXIT{0xC84200, 0xFF6519, 0x803300};
// All-zero colours, for widgets whose colours an update_ function paints right after creation, or
// which stay at zero.
constexpr colors NONE{0, 0, 0};

// set_colors takes body, light and dark in that order.
void paint(t_widget& w, const colors& c) { w.set_colors(c.body, c.light, c.dark); }

// Creates a widget of type W (a plain button by default), then sets its place and size, its
// colours and its text with the given alignment and charset. W needs set_geometry, set_colors and
// set_text.
template <class W = t_button>
std::shared_ptr<W> make(int32_t x, int32_t y, int32_t w, int32_t h, const colors& c, const std::u16string& text,
                        int32_t align, int32_t charset) {
    auto b = std::make_shared<W>();
    b->set_geometry(x, y, w, h);
    paint(*b, c);
    b->set_text(text, align, charset);
    return b;
}

// Decimal text of n, converted from Latin-1 to UTF-16, e.g. 16 becomes u"16". Used for labels and
// also for callback arguments, which are bound as text.
std::u16string num(int32_t n) { return plat::latin1_to_u16(std::to_string(n)); }

// The fixed captions of the form end in ":" after translation.
std::u16string field_caption(const std::u16string& key) { return gettext(key) + u":"; }

}  // namespace

MenuEditTeam::MenuEditTeam() {
    // Bound callback names are looked up through this class's table, which also reaches the
    // parent's callbacks.
    type_id = &callbacks();
    // The editor works on team[0] itself, so changes are shared with the player editor without
    // copying.
    edited_team = team[0];
    // With no team in slot 0, a blank team is created and stored back into team[0], so later modes
    // find the same object.
    if (!edited_team) edited_team = team[0] = std::make_shared<t_team>();
    selected_ply = 0;
    if (backgrounds) img_background = backgrounds->get("menu_edit_team.jpg");
    // A team never read from a team file (none chosen) gets no pictures.
    const bool loaded = !edited_team->players.empty();
    // The emblem is built before w_clnf reads edited_team->clnf further down.
    if (loaded) edited_team->load_clnf(0);

    // The eleven line-up rows, 25 pixels apart from y 400. The cells only show; the select
    // button over the whole row takes the keys, the joysticks and the mouse.
    for (int32_t i = 1; i <= 11; ++i) {
        // Row 1 sits at y 400 and row 11 at y 650.
        const int32_t y = 400 + 25 * (i - 1);
        const size_t k = static_cast<size_t>(i - 1);
        w_face[k] = make<t_face_button>(630, y, 24, 21, NONE, u"", 0, 0);
        // The display cells are inactive so that focus and input go only to the select button of
        // the row.
        w_face[k]->active = 0;
        // This needs w_face[k] assigned first, because the update functions index the arrays by
        // row - 1.
        update_face_button(i);
        add(w_face[k]);
        w_number[k] = make(654, y, 30, 21, NONE, u"", 0, 10);
        w_number[k]->active = 0;
        update_number_button(i);
        add(w_number[k]);
        w_name_surname[k] = make(684, y, 280, 21, NONE, u"", 0, 10);
        w_name_surname[k]->active = 0;
        update_name_surname_button(i);
        add(w_name_surname[k]);
        w_type[k] = make(964, y, 30, 21, NONE, u"", 0, 10);
        w_type[k]->active = 0;
        update_type_button(i);
        add(w_type[k]);
        // The select button spans x 630 to 994, exactly the four cells (24 + 30 + 280 + 30 = 364
        // pixels).
        auto select = make(630, y, 364, 21, NONE, u"", 0, 0);
        // The row number 1..11 is the argument of bc_select_player.
        select->bind("fire1_down", "bc_select_player", {num(i)});
        add(select);
    }
    // The 18 tactics slots in two columns of nine.
    for (int32_t k = 0; k < 18; ++k) {
        // Column k / 9 and row k % 9. For example, slot 10 lands at x 600, y 156.
        auto b =
            make(490 + 110 * (k / 9), 130 + 26 * (k % 9), 90, 22, NONE, tactics_name[static_cast<size_t>(k)], 0, 10);
        b->bind("fire1_down", "bc_tactics", {num(k)});
        // add returns the widget, which is kept so update_tactics_buttons can repaint it.
        w_tactics[static_cast<size_t>(k)] = add(b);
    }
    update_tactics_buttons();

    // The form.
    w_team_name = make<t_input_button>(60, 30, 520, 40, TEAM_NAME, edited_team->name, 0, 14);
    w_team_name->set_entry_limit(16);
    w_team_name->bind("on_update", "bc_update_team_name");
    add(w_team_name);
    // Captions are inactive and use alignment -1. Inputs (alignment 1) are returned so their
    // widgets can be kept in the members the callbacks read.
    auto caption = [this](int32_t x, int32_t y, int32_t w, const std::u16string& text) {
        add(make(x, y, w, 30, FIELD_CAPTION, text, -1, 10))->active = 0;
    };
    auto input = [this](int32_t x, int32_t y, int32_t w, const std::u16string& text, int32_t limit,
                        const std::string& callback) {
        auto b = make<t_input_button>(x, y, w, 30, FIELD_INPUT, text, 1, 10);
        b->set_entry_limit(limit);
        b->bind("on_update", callback);
        return add(b);
    };
    // Read-only values are shown in grey and cannot take focus.
    auto grey = [this](int32_t y, const std::u16string& text) {
        add(make(254, y, 202, 30, GREY, text, 1, 10))->active = 0;
    };
    caption(44, 110, 202, field_caption(u"CITY"));
    w_city = input(254, 110, 202, edited_team->city, 15, "bc_update_city");
    caption(44, 160, 202, field_caption(u"STADIUM"));
    w_stadium = input(254, 160, 202, edited_team->stadium, 15, "bc_update_stadium");
    // A national team shows its country field as the confederation, one row at y 235. A club shows
    // country and division at y 210 and 260.
    if (edited_team->national == 1) {
        caption(44, 235, 202, field_caption(u"CONFEDERATION"));
        grey(235, edited_team->country);
    } else {
        caption(44, 210, 202, field_caption(u"COUNTRY"));
        grey(210, edited_team->country);
        caption(44, 260, 202, field_caption(u"DIVISION"));
        grey(260, num(edited_team->division));
    }
    caption(44, 325, 148, field_caption(u"COACH"));
    // Limit of 22 characters. The coach row has a narrower caption (148) and starts its input at x
    // 200.
    w_coach_name = input(200, 325, 266, edited_team->coach_name, 22, "bc_update_coach_name");

    // The kit area: value buttons at x 50, selectors at x 440, the preview between them.
    const char* const value_callbacks[5] = {"bc_kit_style", "bc_shirt_1", "bc_shirt_2", "bc_shorts", "bc_socks"};
    const std::u16string value_texts[5] = {gettext(u"STYLE"), gettext(u"SHIRT") + u" 1", gettext(u"SHIRT") + u" 2",
                                           gettext(u"SHORTS"), gettext(u"SOCKS")};
    for (int32_t k = 0; k < 5; ++k) {
        // Rows at y 397, 457, 517, 577 and 637.
        auto b = add(make(50, 397 + 60 * k, 140, 36, KIT_VALUE, value_texts[k], 0, 10));
        // fire1 steps the value by +1 and fire2 by -1. The hold bindings repeat the step while the
        // button is held.
        b->bind("fire1_down", value_callbacks[k], {u"+1"});
        b->bind("fire1_hold", value_callbacks[k], {u"+1"});
        b->bind("fire2_down", value_callbacks[k], {u"-1"});
        b->bind("fire2_hold", value_callbacks[k], {u"-1"});
    }
    const std::u16string kit_texts[5] = {gettext(u"HOME KIT"), gettext(u"AWAY KIT"), gettext(u"THIRD KIT"),
                                         gettext(u"1ST CHANGE KIT"), gettext(u"2ND CHANGE KIT")};
    for (int32_t k = 0; k < 5; ++k) {
        // Each selector sits on the same row as the value button with the same index.
        auto b = make(440, 397 + 60 * k, 140, 36, NONE, kit_texts[k], 0, 10);
        b->bind("fire1_down", "bc_select_kit", {num(k)});
        w_kit[static_cast<size_t>(k)] = add(b);
    }
    update_kit_buttons();
    // The preview shares edited_team, so it follows the team's current kit after each reload or
    // recolor.
    player_kit = std::make_shared<t_player_kit>();
    player_kit->set_position(233, 385);
    player_kit->team = edited_team;
    // Only a team read from a file gets its preview built.
    if (loaded) player_kit->reload();
    add(player_kit);

    // The emblem centred on x 650, and the formation board of the edited team.
    w_clnf = std::make_shared<t_picture>();
    w_clnf->image = edited_team->clnf;
    // Without an emblem the picture has size 0 and sits at x 650.
    const int32_t ew = edited_team->clnf ? edited_team->clnf->width() : 0;
    const int32_t eh = edited_team->clnf ? edited_team->clnf->height() : 0;
    // The middle of the emblem on x 650, half a pixel to the left for an odd width.
    w_clnf->set_geometry(static_cast<int32_t>(650 - ew / 2.0), 32, ew, eh);
    add(w_clnf);
    if (loaded) {
        auto board = std::make_shared<t_board>();
        board->set_position(720, 55);
        // The board shows only the edited team; the second team is left null.
        board->set_teams(edited_team, nullptr);
        add(board);
    }

    // The bottom bar.
    auto players = add(make(40, 708, 160, 36, PLAYERS, gettext(u"PLAYERS"), 0, 14));
    players->bind("fire1_down", "bc_set_menu", {num(MODE_EDIT_PLAYERS)});
    w_new_kit = make(210, 708, 210, 36, NONE, gettext(u"NEW KIT"), 0, 14);
    w_new_kit->bind("fire1_down", "bc_new_kit");
    // NEW KIT and DELETE KIT start enabled or greyed according to kit_count.
    update_new_kit_button();
    add(w_new_kit);
    w_delete_kit = make(430, 708, 220, 36, NONE, gettext(u"DELETE KIT"), 0, 14);
    w_delete_kit->bind("fire1_down", "bc_delete_kit");
    update_delete_kit_button();
    add(w_delete_kit);
    w_save = make(660, 708, 160, 36, NONE, gettext(u"SAVE"), 0, 14);
    w_save->bind("fire1_down", "bc_save");
    // menu->modified is not reset here. A change already flagged, for example in the player
    // editor, leaves SAVE lit on entry.
    update_save_button();
    add(w_save);
    // EXIT leaves without saving; the edited values stay in the team[0] object.
    add(make(830, 708, 160, 36, EXIT, gettext(u"EXIT"), 0, 14))
        ->bind("fire1_down", "bc_set_menu", {num(MODE_SELECT_TEAM_TO_EDIT)});
    selected_widget = players;
}

// Built once and chained to the parent table. bc_set_menu, used by the bottom bar but not listed
// here, is found there.
const t_callback_table& MenuEditTeam::callbacks() {
    using S = MenuEditTeam;
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_select_player", &S::bc_select_player),
                                            bc("bc_tactics", &S::bc_tactics),
                                            bc("bc_update_team_name", &S::bc_update_team_name),
                                            bc("bc_update_city", &S::bc_update_city),
                                            bc("bc_update_stadium", &S::bc_update_stadium),
                                            bc("bc_update_coach_name", &S::bc_update_coach_name),
                                            bc("bc_kit_style", &S::bc_kit_style),
                                            bc("bc_shirt_1", &S::bc_shirt_1),
                                            bc("bc_shirt_2", &S::bc_shirt_2),
                                            bc("bc_shorts", &S::bc_shorts),
                                            bc("bc_socks", &S::bc_socks),
                                            bc("bc_select_kit", &S::bc_select_kit),
                                            bc("bc_new_kit", &S::bc_new_kit),
                                            bc("bc_delete_kit", &S::bc_delete_kit),
                                            bc("bc_save", &S::bc_save),
                                        }};
    return table;
}

// --- names ---------------------------------------------------------------------------------------

int32_t MenuEditTeam::bc_update_team_name() {
    // Called when the input commits its text. Every field change goes through menu_modified, so
    // SAVE lights up.
    edited_team->name = w_team_name->text;
    return menu_modified();
}

int32_t MenuEditTeam::bc_update_city() {
    edited_team->city = w_city->text;
    return menu_modified();
}

int32_t MenuEditTeam::bc_update_stadium() {
    edited_team->stadium = w_stadium->text;
    return menu_modified();
}

int32_t MenuEditTeam::bc_update_coach_name() {
    edited_team->coach_name = w_coach_name->text;
    return menu_modified();
}

int32_t MenuEditTeam::bc_save() {
    // save_team rebuilds the team file from the backup copy made when the team was opened and
    // writes it through a temporary file. A failure (a read-only folder, a full disk) leaves the
    // file as it was and is told here; the edit stays so the user can save again.
    const std::string failure = save_team(*edited_team);
    // An empty string means the write succeeded.
    if (!failure.empty()) {
        report_failure(*this, failure);
        return 0;
    }
    // The editor is left only after a successful write.
    game_action_queue->push(ACTION_SET_MODE, MODE_SELECT_TEAM_TO_EDIT);
    return 0;
}

int32_t MenuEditTeam::menu_modified() {
    // Returns 0 so that callbacks can end with return menu_modified().
    menu->modified = 1;
    update_save_button();
    return 0;
}

int32_t MenuEditTeam::update_save_button() {
    // SAVE is lit and usable only while the flag is exactly 1.
    const bool on = menu->modified == 1;
    paint(*w_save, on ? SAVE_ON : GREY);
    w_save->active = on ? 1 : 0;
    return 0;
}

// --- line-up and tactics -------------------------------------------------------------------------

int32_t MenuEditTeam::row_index(int32_t row) const {
    // The team's tactics slot picks an entry of tactics_array. If the slot is out of range or the
    // entry is missing, ordering 0 is used.
    const int32_t slot = edited_team->tactics;
    const t_tactics* t = slot >= 0 && slot < static_cast<int32_t>(tactics_array.size())
                             ? tactics_array[static_cast<size_t>(slot)].get()
                             : nullptr;
    int32_t b = t ? t->based_on : 0;
    // An out-of-range based_on also falls back to ordering 0.
    if (b < 0 || b >= static_cast<int32_t>(tactics_order.size())) b = 0;
    // row must be 1..11, and each tactics_order entry must hold at least 11 indices. The result is
    // an index into edited_team->players.
    return tactics_order[static_cast<size_t>(b)][static_cast<size_t>(row - 1)];
}

int32_t MenuEditTeam::bc_select_player(int32_t row) {
    // Rows outside 1..11 are ignored.
    if (row < 1 || row > 11) return 0;
    // Example: selecting row 3 marks it; selecting row 3 again unmarks it. Selecting row 7 instead
    // swaps the players behind rows 3 and 7 and clears the mark.
    if (selected_ply == 0) {
        selected_ply = row;
    } else if (selected_ply == row) {
        selected_ply = 0;
    } else {
        const int32_t a = row_index(selected_ply);
        const int32_t b = row_index(row);
        // The old row number is kept so that row can be repainted without the marked colour once
        // selected_ply is cleared.
        const int32_t marked = selected_ply;
        selected_ply = 0;
        // A squad too short for the row (never read from a team file) keeps its order.
        const int32_t n = static_cast<int32_t>(edited_team->players.size());
        if (a < n && b < n) {
            swap_elements(edited_team->players, a, b);
            // Only an actual swap counts as a change of the team.
            menu_modified();
        }
        update_player_buttons(marked);
    }
    // The selected row is always repainted, whether it was just marked, unmarked or swapped.
    update_player_buttons(row);
    return 0;
}

int32_t MenuEditTeam::bc_tactics(int32_t slot) {
    // Choosing the current slot again does nothing and does not flag a change.
    if (slot < 0 || slot > 17 || slot == edited_team->tactics) return 0;
    edited_team->tactics = slot;
    update_tactics_buttons();
    menu_modified();
    // All eleven rows are refreshed, because the row-to-player mapping follows the team's tactics.
    for (int32_t r = 1; r <= 11; ++r) update_player_buttons(r);
    return 0;
}

// Refreshes all four cells of one row. row must be 1..11.
int32_t MenuEditTeam::update_player_buttons(int32_t row) {
    update_face_button(row);
    update_number_button(row);
    update_name_surname_button(row);
    update_type_button(row);
    return 0;
}

int32_t MenuEditTeam::update_face_button(int32_t row) {
    auto& w = *w_face[static_cast<size_t>(row - 1)];
    set_player_widget_color(w, row);
    w.player = edited_team->player_at_position(row - 1);
    return 0;
}

int32_t MenuEditTeam::update_number_button(int32_t row) {
    auto p = edited_team->player_at_position(row - 1);
    // A row with no player shows an empty number.
    w_number[static_cast<size_t>(row - 1)]->text = p ? num(p->nr) : u"";
    return 0;
}

int32_t MenuEditTeam::update_name_surname_button(int32_t row) {
    auto& w = *w_name_surname[static_cast<size_t>(row - 1)];
    auto p = edited_team->player_at_position(row - 1);
    std::u16string text;
    // A space is added only when both parts exist. For example, name "Ana" with an empty surname
    // gives "Ana".
    if (p) text = p->name + (!p->name.empty() && !p->surname.empty() ? u" " : u"") + p->surname;
    w.set_text(text, 1, 0);
    set_player_widget_color(w, row);
    return 0;
}

int32_t MenuEditTeam::update_type_button(int32_t row) {
    auto p = edited_team->player_at_position(row - 1);
    // A missing player or a type index outside player_type gives an empty cell.
    w_type[static_cast<size_t>(row - 1)]->text = p && p->pt >= 0 && p->pt < static_cast<int32_t>(player_type.size())
                                                     ? player_type[static_cast<size_t>(p->pt)]
                                                     : u"";
    return 0;
}

int32_t MenuEditTeam::update_tactics_buttons() {
    for (int32_t k = 0; k < 18; ++k)
        paint(*w_tactics[static_cast<size_t>(k)], k == edited_team->tactics ? TACTICS_CURRENT : TACTICS_OTHER);
    return 0;
}

int32_t MenuEditTeam::set_player_widget_color(t_widget& widget, int32_t row) {
    // Row 1 while marked shows the marked colour. Rows above 11 are left unpainted.
    if (row == selected_ply)
        paint(widget, ROW_MARKED);
    else if (row == 1)
        paint(widget, ROW_KEEPER);
    else if (row <= 11)
        paint(widget, ROW_OTHER);
    return 0;
}

// --- kits ----------------------------------------------------------------------------------------

int32_t MenuEditTeam::step_kit_value(int32_t t_kit::*field, int32_t hi, int32_t step, bool style) {
    const int32_t k = edited_team->kit;
    // If there is no valid current kit, nothing changes and no change is flagged.
    if (k < 0 || k >= static_cast<int32_t>(edited_team->kits.size()) || !edited_team->kits[static_cast<size_t>(k)])
        return 0;
    t_kit& kit = *edited_team->kits[static_cast<size_t>(k)];
    // The field is moved by step within 0..hi through a pointer to member, so one routine serves
    // all five buttons.
    kit.*field = rotate(kit.*field, 0, hi, step);
    // A new style needs the preview rebuilt. A colour change only needs the existing preview
    // recoloured.
    if (style)
        player_kit->reload();
    else
        player_kit->recolor();
    // A team without an emblem file shows the home kit's standard emblem in its colours.
    if (k == 0) {
        edited_team->load_clnf(0);
        // load_clnf replaces edited_team->clnf, so the picture is pointed at the new image. Its
        // size and place stay as set in the constructor.
        w_clnf->image = edited_team->clnf;
    }
    return menu_modified();
}

// The upper bounds: styles run 0..20, colours 0..22.
int32_t MenuEditTeam::bc_kit_style(int32_t step) { return step_kit_value(&t_kit::style, 20, step, true); }
int32_t MenuEditTeam::bc_shirt_1(int32_t step) { return step_kit_value(&t_kit::shirt1, 22, step, false); }
int32_t MenuEditTeam::bc_shirt_2(int32_t step) { return step_kit_value(&t_kit::shirt2, 22, step, false); }
int32_t MenuEditTeam::bc_shorts(int32_t step) { return step_kit_value(&t_kit::shorts, 22, step, false); }
int32_t MenuEditTeam::bc_socks(int32_t step) { return step_kit_value(&t_kit::socks, 22, step, false); }

int32_t MenuEditTeam::bc_select_kit(int32_t slot) {
    // An inert selector can still hold the selection; a kit the team lacks is never shown.
    if (slot < 0 || slot >= edited_team->kit_count || slot >= static_cast<int32_t>(edited_team->kits.size())) return 0;
    // Only the shown kit changes, so menu_modified is not called.
    edited_team->kit = slot;
    player_kit->reload();
    update_kit_buttons();
    return 0;
}

int32_t MenuEditTeam::bc_new_kit() {
    // The number of kit slots before new_kit, which bounds the slots the copy may read from.
    const int32_t before = static_cast<int32_t>(edited_team->kits.size());
    auto kit = edited_team->new_kit();
    // A null result leaves the team and every button unchanged.
    if (!kit) return 0;
    // The count after adding, so the new kit is slot n - 1.
    const int32_t n = edited_team->kit_count;
    // The fourth kit: home shirt with away shorts and socks; the fifth: away shirt with home
    // shorts and socks. A team read with fewer than three kits takes what it lacks from its home
    // kit, or keeps the new kit's zeros when it has none.
    auto from = [&](int32_t slot) -> const t_kit* {
        // Slots outside the old list fall back to the home kit. A team with no earlier kits, or an
        // empty slot, yields null.
        if (slot < 0 || slot >= before) slot = 0;
        return slot < before && edited_team->kits[static_cast<size_t>(slot)]
                   ? edited_team->kits[static_cast<size_t>(slot)].get()
                   : nullptr;
    };
    // For n = 4: shirt from slot 0, shorts and socks from slot 1. For n = 5: shirt from slot 1,
    // shorts and socks from slot 0.
    if (const t_kit* shirt = from(n - 4)) {
        kit->style = shirt->style;
        kit->shirt1 = shirt->shirt1;
        kit->shirt2 = shirt->shirt2;
    }
    if (const t_kit* legs = from(5 - n)) {
        kit->shorts = legs->shorts;
        kit->socks = legs->socks;
    }
    // The new kit becomes the current kit shown in the preview.
    edited_team->kit = n - 1;
    player_kit->reload();
    update_kit_buttons();
    update_new_kit_button();
    update_delete_kit_button();
    // When the new kit reaches the limit, NEW KIT is disabled, so focus moves to DELETE KIT.
    if (w_new_kit->active == 0) selected_widget = w_delete_kit;
    return menu_modified();
}

int32_t MenuEditTeam::bc_delete_kit() {
    // A zero result means nothing was removed, so nothing is updated or flagged.
    if (edited_team->delete_kit() == 0) return 0;
    const int32_t last = edited_team->kit_count - 1;
    // Example: with 5 kits and kit 4 current, deleting leaves kit_count 4, so kit becomes 3 and
    // the preview is rebuilt. A lower current kit keeps its preview.
    if (edited_team->kit >= last) {
        edited_team->kit = last;
        player_kit->reload();
    }
    update_kit_buttons();
    update_new_kit_button();
    update_delete_kit_button();
    // When DELETE KIT becomes disabled, focus moves to NEW KIT.
    if (w_delete_kit->active == 0) selected_widget = w_new_kit;
    return menu_modified();
}

int32_t MenuEditTeam::update_kit_buttons() {
    for (int32_t k = 0; k < 5; ++k) {
        auto& w = *w_kit[static_cast<size_t>(k)];
        // Selectors at or past kit_count are greyed and cannot be chosen.
        if (k >= edited_team->kit_count) {
            paint(w, GREY);
            w.active = 0;
        } else {
            paint(w, k == edited_team->kit ? KIT_CURRENT : KIT_OTHER);
            w.active = 1;
        }
    }
    return 0;
}

int32_t MenuEditTeam::update_new_kit_button() {
    // NEW KIT is offered only below MAX_KITS, and DELETE KIT only above MIN_KITS.
    const bool on = edited_team->kit_count < MAX_KITS;
    paint(*w_new_kit, on ? NEW_KIT : GREY);
    w_new_kit->active = on ? 1 : 0;
    return 0;
}

int32_t MenuEditTeam::update_delete_kit_button() {
    const bool on = edited_team->kit_count > MIN_KITS;
    paint(*w_delete_kit, on ? DELETE_KIT : GREY);
    w_delete_kit->active = on ? 1 : 0;
    return 0;
}

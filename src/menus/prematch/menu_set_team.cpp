// The line-up screen.
#include "menus/prematch/menu_set_team.h"

#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/lib_image.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_label.h"
#include "core/widgets/t_picture.h"
#include "model/data_prices.h"
#include "model/data_tactics_order.h"
#include "model/lib_data.h"
#include "model/lib_png.h"
#include "model/t_color_replacement_list.h"
#include "model/t_competition.h"
#include "model/t_tactics.h"
#include "model/t_team.h"
#include "model/widgets/t_board.h"
#include "model/widgets/t_face_button.h"
#include "model/widgets/t_flag_button.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

// Game mode numbers this screen queues through ACTION_SET_MODE; 15 is this screen itself, queued
// again when the second side still needs its line-up.
constexpr int32_t MODE_SELECT_TEAMS = 12;
constexpr int32_t MODE_SET_TEAM = 15;
constexpr int32_t MODE_MATCH_PRESENTATION = 18;
constexpr int32_t MODE_PLAY_LEAGUE = 21;
constexpr int32_t MODE_PLAY_CUP = 29;
constexpr int32_t MODE_SELECT_TACTICS_TO_EDIT = 69;

// Top of row 1 and the distance between rows, in menu pixels.
constexpr int32_t ROW_TOP = 126;
// Row boxes are 17 pixels high, so 2 pixels separate the rows; row 32 starts at 126 + 19 × 31 =
// 715.
constexpr int32_t ROW_STEP = 19;

// The three shades in the order set_colors takes them.
struct colors {
    int32_t body, light, dark;
};

void paint(t_widget& w, const colors& c) { w.set_colors(c.body, c.light, c.dark); }

// Face and name boxes by row kind (goalkeeper, starters, bench, reserves, empty), own and opponent.
constexpr colors ROW_OWN[5] = {{0x00A7DE, 0x33CCFF, 0x005F7E},
                               {0x003FDE, 0x255EFF, 0x00247E},
                               {0x111188, 0x2D2DB3, 0x001140},
                               {0x404040, 0x606060, 0x202020},
                               {0x202020, 0x404040, 0x101010}};
// Indexed by the same row kind as ROW_OWN; reserves and empty rows share the own team's greys, so
// only the squad's first rows tell the two views apart.
constexpr colors ROW_OPPONENT[5] = {{0xE60000, 0xFF4141, 0xB40000},
                                    {0xB40000, 0xE60000, 0x780000},
                                    {0x780000, 0xB40000, 0x3C0000},
                                    {0x404040, 0x606060, 0x202020},
                                    {0x202020, 0x404040, 0x101010}};
// Overrides the row kind's colour for the marked row, and only in the own view.
constexpr colors ROW_MARKED{0x993333, 0xC24242, 0x5A1E1E};

// The chosen slot is drawn in the darker gold, every other slot in the lighter one.
constexpr colors TACTICS_CHOSEN{0x9D7B03, 0xE2B004, 0x675103};
constexpr colors TACTICS_OTHER{0xE2B004, 0xFCCE30, 0x9D7B03};
constexpr colors TEAM_NAME_OWN{0x6A5ACD, 0x8F83D7, 0x372989};
constexpr colors TEAM_NAME_OPPONENT{0xC14531, 0xDF897B, 0x8E3324};

// Control mode button by control 1 computer, 2 player, 3 coach.
constexpr colors CONTROL_COLORS[3] = {
    {0x981E1E, 0xC72929, 0x640000}, {0x0000C8, 0x1919FF, 0x000078}, {0x009BDC, 0x19BBFF, 0x0071A0}};

// Used both for shown numbers and for the text arguments bound to the row and tactics buttons.
std::u16string number(int32_t n) { return plat::latin1_to_u16(std::to_string(n)); }

// The preset formation a team's tactics slot is built on; a slot or preset outside the tables
// lists like the first preset, as the team's own lookup does.
int32_t formation_of(const t_team& t) {
    if (t.tactics < 0 || t.tactics >= SET_TEAM_TACTICS || !tactics_array[t.tactics]) return 0;
    int32_t b = tactics_array[t.tactics]->based_on;
    // The result indexes tactics_order in bc_select_player, so it must stay below that table's
    // size.
    return b >= 0 && b < static_cast<int32_t>(tactics_order.size()) ? b : 0;
}

// The input devices a side can play with; -1 (not chosen yet) and 0 (none, as a new team holds)
// are not among them.
bool is_device(int32_t d) { return d >= 1 && d <= 4; }

}  // namespace

// current_team has to be set before the first update call, since own_view() and every update read
// it.
MenuSetTeam::MenuSetTeam() {
    // Binds the bc_ names used below to this class's table, which also chains to the base table.
    type_id = &callbacks();
    music_mute = 1;

    // Faces of every player of both teams, so that either view can show them.
    for (const auto& t : team)
        if (t)
            for (const auto& pl : t->players)
                if (pl) pl->create_face();

    // team_to_set 0 sets up team[0] against team[1]; any other value sets up team[1] against
    // team[0].
    if (menu->team_to_set == 0) {
        own_team = team[0];
        opponent_team = team[1];
        // A first side without a device gets 1, which update_input_device_button shows as KEYBOARD
        // 1.
        if (!is_device(own_team->dev)) own_team->dev = 1;
    } else {
        own_team = team[1];
        opponent_team = team[0];
        // The second side avoids the first key set when the first side took it.
        if (!is_device(own_team->dev)) own_team->dev = opponent_team->dev == 1 ? 2 : 1;
    }
    // Starting on own_team keeps own_view() true for all the update calls in this constructor.
    current_team = own_team;

    if (backgrounds) img_background = backgrounds->get("menu_set_team.jpg");
    // A country without a small flag picture shows none.
    img_hflag = own_team->load_small_flag();
    img_aflag = opponent_team->load_small_flag();
    // Only a club's rows can show nationality flags, so the sheet loads only when at least one
    // team is a club; otherwise it stays empty and every row's flag button gets nothing.
    if (own_team->national == 0 || opponent_team->national == 0)
        img_pflags = load_image("images", "flags_t.png", 0, 0xFF3399);
    // Each team's clnf is what update_clnf_picture later shows for the team on show.
    own_team->load_clnf(0);
    opponent_team->load_clnf(0);
    img_stars = load_image("images", "stars.png", 1, 0x0000CC);
    img_controls = load_image("images", "controls.png", 0, 0);
    // Pixels 0xFCFCFC in the font become 0xFCFC00, giving the yellow font the skill buttons use.
    t_color_replacement_list yellow;
    yellow.add(0xFCFCFC, 0xFCFC00);
    img_ucode10y = load_and_edit_png("images/ucode_10.png", yellow, 1, 0x00F700);

    // The rows; the role, skill and star columns are placed by update_player_buttons.
    for (int32_t i = 1; i <= SET_TEAM_ROWS; ++i) {
        // r indexes the widget arrays from 0, while i is the row number from 1 that the name
        // button passes on; row 1 lies at y = 126.
        const int32_t r = i - 1;
        const int32_t y = ROW_TOP + ROW_STEP * r;
        auto face = std::make_shared<t_face_button>();
        face->set_geometry(30, y, 24, 17);
        face->active = 0;
        w_face[r] = add(face);

        auto nr = std::make_shared<t_button>();
        nr->set_geometry(54, y, 30, 17);
        nr->set_text(u"", 0, 10);
        nr->active = 0;
        w_number[r] = add(nr);

        auto name = std::make_shared<t_button>();
        name->set_geometry(84, y, 276, 17);
        name->set_text(u"", 0, 10);
        // Each name button hands its row number 1 to 32 to bc_select_player.
        name->bind("fire1_down", "bc_select_player", {number(i)});
        w_name[r] = add(name);

        auto flag = std::make_shared<t_flag_button>();
        flag->set_geometry(360, y, 24, 17);
        flag->img_pflags = img_pflags;
        flag->active = 0;
        w_nat_flag[r] = add(flag);

        // The code box overlaps the flag box; update_player_buttons fills one of them at most.
        auto code = std::make_shared<t_button>();
        code->set_geometry(363, y, 54, 17);
        code->set_text(u"", 0, 10);
        code->active = 0;
        w_nat_code[r] = add(code);

        auto type = std::make_shared<t_button>();
        type->set_geometry(0, y, 30, 17);
        type->set_text(u"", 0, 10);
        type->active = 0;
        w_type[r] = add(type);

        // Three skill boxes per row, one for each of the player's best skills.
        for (int32_t j = 0; j < 3; ++j) {
            auto skill = std::make_shared<t_button>();
            skill->set_geometry(0, y, 12, 17);
            skill->set_text(u"", 0, 10);
            skill->img_ucode = img_ucode10y;
            skill->active = 0;
            w_skill[r][j] = add(skill);
        }

        auto stars = std::make_shared<t_picture>();
        stars->set_geometry(0, y, 64, 16);
        stars->image = img_stars;
        w_stars[r] = add(stars);
    }
    // Needs every row widget created above, since it fills all 32 entries of each array.
    update_player_buttons();

    for (int32_t k = 0; k < SET_TEAM_TACTICS; ++k) {
        auto b = std::make_shared<t_button>();
        // Slots stack 20 pixels apart from the rows' top: slot 17 lies at 126 + 20 × 17 = 466.
        b->set_geometry(904, ROW_TOP + 20 * k, 90, 18);
        b->set_text(tactics_name[k], 0, 10);
        b->bind("fire1_down", "bc_tactics", {number(k)});
        w_tactics[k] = add(b);
    }
    update_tactics_buttons();

    w_compare_tactics = std::make_shared<t_button>();
    w_compare_tactics->set_geometry(627, 450, 264, 34);
    paint(*w_compare_tactics, {0x824200, 0xB46A00, 0x4C2600});
    w_compare_tactics->set_text(u"", 0, 10);
    w_compare_tactics->bind("fire1_down", "bc_compare_tactics");
    // With compare_tactics still 0 the button starts with the TEAM TACTICS text.
    update_compare_tactics_button();
    add(w_compare_tactics);

    w_opponent_team = std::make_shared<t_button>();
    w_opponent_team->set_geometry(627, 500, 175, 34);
    paint(*w_opponent_team, {0x8B2323, 0xBF4531, 0x571717});
    w_opponent_team->set_text(gettext(u"OPPONENT TEAM"), 0, 10);
    w_opponent_team->bind("fire1_down", "bc_view_opponent");
    add(w_opponent_team);

    w_edit_tactics = std::make_shared<t_button>();
    w_edit_tactics->set_geometry(819, 500, 175, 34);
    paint(*w_edit_tactics, {0xBA9206, 0xE9B607, 0x6A5304});
    w_edit_tactics->set_text(gettext(u"EDIT TACTICS"), 0, 10);
    w_edit_tactics->bind("fire1_down", "bc_edit_tactics");
    add(w_edit_tactics);

    w_control_mode = std::make_shared<t_button>();
    w_control_mode->set_geometry(627, 562, 120, 40);
    w_control_mode->set_text(u"", 0, 10);
    w_control_mode->bind("fire1_down", "bc_control_mode");
    update_control_mode_button();
    add(w_control_mode);

    w_input_device = std::make_shared<t_button>();
    w_input_device->set_geometry(627, 618, 200, 40);
    w_input_device->set_text(u"", 0, 10);
    w_input_device->bind("fire1_down", "bc_input_device");
    update_input_device_button();
    add(w_input_device);

    w_play_match = std::make_shared<t_button>();
    w_play_match->set_geometry(627, 686, 200, 44);
    paint(*w_play_match, {0xDC0000, 0xFF4141, 0x8C0000});
    w_play_match->set_text(gettext(u"PLAY MATCH"), 0, 14);
    w_play_match->bind("fire1_down", "bc_play_match");
    add(w_play_match);
    // PLAY MATCH holds the selection when the screen opens.
    selected_widget = w_play_match;

    w_exit = std::make_shared<t_button>();
    w_exit->set_geometry(849, 688, 145, 40);
    paint(*w_exit, {0xC84200, 0xFF6519, 0x803300});
    w_exit->set_text(gettext(u"EXIT"), 0, 14);
    w_exit->bind("fire1_down", "bc_exit");
    add(w_exit);

    // The board's top lines up with row 1 of the squad list.
    board = std::make_shared<t_board>();
    board->set_position(627, 126);
    board->set_teams(own_team, opponent_team);
    add(board);

    w_team_name = std::make_shared<t_button>();
    w_team_name->set_geometry(212, 45, 601, 41);
    w_team_name->set_text(u"", 0, 14);
    w_team_name->active = 0;
    update_team_name_button();
    add(w_team_name);

    w_clnf = std::make_shared<t_picture>();
    update_clnf_picture();
    add(w_clnf);

    // Only a position is set here; update_cnnc_button sizes the button from the flag.
    w_cnnc = std::make_shared<t_button>();
    w_cnnc->set_position(917, 45);
    w_cnnc->set_colors(0, 0x606060, 0x606060);
    w_cnnc->active = 0;
    update_cnnc_button();
    add(w_cnnc);

    w_coach_name = std::make_shared<t_label>();
    w_coach_name->set_geometry(757, 582, 0, 0);
    update_coach_name_label();
    add(w_coach_name);

    w_input_device_icon = std::make_shared<t_picture>();
    w_input_device_icon->set_position(629, 620);
    update_input_device_picture();
    add(w_input_device_icon);
}

const t_callback_table& MenuSetTeam::callbacks() {
    // Built once on first use; the base table is chained, so calls bound to the base's names
    // resolve too.
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_select_player", &MenuSetTeam::bc_select_player),
                                            bc("bc_tactics", &MenuSetTeam::bc_tactics),
                                            bc("bc_compare_tactics", &MenuSetTeam::bc_compare_tactics),
                                            bc("bc_view_opponent", &MenuSetTeam::bc_view_opponent),
                                            bc("bc_edit_tactics", &MenuSetTeam::bc_edit_tactics),
                                            bc("bc_control_mode", &MenuSetTeam::bc_control_mode),
                                            bc("bc_input_device", &MenuSetTeam::bc_input_device),
                                            bc("bc_play_match", &MenuSetTeam::bc_play_match),
                                            bc("bc_exit", &MenuSetTeam::bc_exit),
                                        }};
    return table;
}

// --- Rows and swaps ----------------------------------------------------------------------------

void MenuSetTeam::update_player_buttons() {
    const t_team& t = *current_team;
    // Club rows show a flag or a country code by the use_flags setting; national team rows show
    // neither.
    const bool flags = t.national == 0 && settings.use_flags == 1;
    const bool codes = t.national == 0 && settings.use_flags != 1;
    // The role column moves left when there is less in front of it: 363 for a national team, 391
    // after a flag, 417 after a code; with flags the skills sit at 422, 434 and 446 and the stars
    // at 462.
    const int32_t role_x = t.national != 0 ? 363 : (flags ? 391 : 417);
    for (int32_t i = 1; i <= SET_TEAM_ROWS; ++i) {
        const int32_t r = i - 1;
        // Rows are counted from 0 here and may have no player, which leaves every box of the row
        // empty.
        std::shared_ptr<t_player> p = t.player_at_position(r);

        set_player_widget_color(*w_face[r], i);
        w_face[r]->player = p;

        w_number[r]->text = p ? number(p->nr) : u"";

        if (p) {
            // The space goes in only when both parts exist, so a one-name player gets no stray
            // space.
            std::u16string name =
                !p->name.empty() && !p->surname.empty() ? p->name + u" " + p->surname : p->name + p->surname;
            w_name[r]->set_text(name, 1, 0);
        } else {
            w_name[r]->set_text(u"", 0, 0);
        }
        // Only the own team's filled rows can be clicked, so bc_select_player only gets rows
        // within the squad size.
        w_name[r]->active = own_view() && i <= t.size ? 1 : 0;
        set_player_widget_color(*w_name[r], i);

        if (flags) {
            w_nat_flag[r]->player = p;
        } else if (codes) {
            w_nat_code[r]->set_text(p ? u"(" + p->nat + u")" : u"", 0, 0);
        } else {
            // Neither column is used, so both are cleared to drop what a club view left in them.
            w_nat_flag[r]->player = nullptr;
            w_nat_code[r]->set_text(u"", 0, 0);
        }

        w_type[r]->x = role_x;
        // Roles come checked from the team file; an unknown one shows no code.
        const bool role_known = p && p->pt >= 0 && p->pt < static_cast<int32_t>(player_type.size());
        w_type[r]->set_text(role_known ? player_type[p->pt] : u"", 0, 0);

        for (int32_t j = 1; j <= 3; ++j) {
            // Skill boxes follow the role box at 31, 43 and 55 pixels.
            w_skill[r][j - 1]->x = role_x + 31 + 12 * (j - 1);
            w_skill[r][j - 1]->set_text(p ? p->get_best_skill(j) : u"", 0, 0);
        }

        w_stars[r]->x = role_x + 71;
        if (p) {
            // A price outside the table counts as price 0; the price's star count picks the row of
            // the 64 × 16 star sheet.
            const int32_t price_index = p->price >= 0 && p->price < static_cast<int32_t>(price.size()) ? p->price : 0;
            w_stars[r]->frame_x = 0;
            w_stars[r]->frame_y = price[price_index].stars;
            w_stars[r]->visible = 1;
        } else {
            w_stars[r]->visible = 0;
        }
    }
}

void MenuSetTeam::set_player_widget_color(t_widget& w, int32_t row) {
    const t_team& t = *current_team;
    // Row kinds: 1 goalkeeper, 2 to 11 starters, the next bench_size rows the bench, rows up to
    // the squad size the reserves, the rest empty; with a bench of 5, rows 12 to 16 are the bench.
    int32_t kind = 4;
    if (row == 1)
        kind = 0;
    else if (row <= 11)
        kind = 1;
    else if (row <= 11 + settings.bench_size)
        kind = 2;
    else if (row <= t.size)
        kind = 3;
    paint(w, own_view() ? ROW_OWN[kind] : ROW_OPPONENT[kind]);
    if (own_view() && row == selected_ply) paint(w, ROW_MARKED);
}

int32_t MenuSetTeam::bc_select_player(int32_t row) {
    // A first click marks the row, a click on the marked row unmarks it, and a click on another
    // row swaps the two players.
    if (selected_ply == 0) {
        selected_ply = row;
    } else if (selected_ply == row) {
        selected_ply = 0;
    } else {
        // The formation's order maps each row to an index in players: with row 3 marked and row 7
        // clicked, players[order[2]] and players[order[6]] trade places.
        const auto& order = tactics_order[formation_of(*current_team)];
        // Rows are 1 to 32 and only filled rows can be chosen, so both list indexes lie in the squad.
        if (row >= 1 && row <= SET_TEAM_ROWS && selected_ply >= 1 && selected_ply <= SET_TEAM_ROWS) {
            const int32_t a = order[selected_ply - 1], b = order[row - 1];
            const auto n = static_cast<int32_t>(current_team->players.size());
            // Both indexes are checked against the list so that a short squad never swaps past its
            // end.
            if (a < n && b < n) swap_elements(current_team->players, a, b);
        }
        selected_ply = 0;
    }
    // Redrawing after every click shows or clears the marked row's colour.
    update_player_buttons();
    return 0;
}

// --- Tactics, the opponent and the header ------------------------------------------------------

int32_t MenuSetTeam::bc_tactics(int32_t slot) {
    if (slot < 0 || slot >= SET_TEAM_TACTICS) return 0;
    current_team->tactics = slot;
    update_tactics_buttons();
    // A new slot can rest on another formation, which reorders the rows through formation_of.
    update_player_buttons();
    return 0;
}

void MenuSetTeam::update_tactics_buttons() {
    for (int32_t k = 0; k < SET_TEAM_TACTICS; ++k) {
        paint(*w_tactics[k], current_team->tactics == k ? TACTICS_CHOSEN : TACTICS_OTHER);
        w_tactics[k]->active = own_view() ? 1 : 0;
    }
}

int32_t MenuSetTeam::bc_compare_tactics() {
    // Flips between 0 and 1.
    compare_tactics = 1 - compare_tactics;
    board->set_compare_tactics(compare_tactics);
    update_compare_tactics_button();
    return 0;
}

void MenuSetTeam::update_compare_tactics_button() {
    w_compare_tactics->text = compare_tactics == 1 ? gettext(u"TACTICS COMPARISON") : gettext(u"TEAM TACTICS");
}

int32_t MenuSetTeam::bc_view_opponent() {
    // own_view() is read after the swap, so leaving the own view gives v = 1, which the board gets
    // and which hides the buttons below.
    current_team = own_view() ? opponent_team : own_team;
    const int32_t v = own_view() ? 0 : 1;
    board->set_view_opponent(v);
    update_player_buttons();
    update_tactics_buttons();
    update_control_mode_button();
    update_team_name_button();
    update_clnf_picture();
    update_cnnc_button();
    update_coach_name_label();
    update_input_device_picture();
    // The opponent view hides every button but the tactics and the control mode, and leaves the
    // selection on the hidden OPPONENT TEAM: fire 1 then comes back here.
    for (auto* w : {&w_compare_tactics, &w_opponent_team, &w_edit_tactics, &w_input_device, &w_play_match, &w_exit})
        (*w)->visible = 1 - v;
    return 0;
}

int32_t MenuSetTeam::bc_edit_tactics() {
    // The editor always gets own_team, even when this is pressed from another view.
    menu->team_to_show = own_team;
    game_action_queue->push(ACTION_SET_MODE, MODE_SELECT_TACTICS_TO_EDIT);
    return 0;
}

void MenuSetTeam::update_team_name_button() {
    w_team_name->set_text(current_team->name, 0, 0);
    paint(*w_team_name, own_view() ? TEAM_NAME_OWN : TEAM_NAME_OPPONENT);
}

void MenuSetTeam::update_clnf_picture() {
    w_clnf->image = current_team->clnf;
    // A team without an emblem gets a picture of size 0 × 0.
    const int32_t w = current_team->clnf ? current_team->clnf->width() : 0;
    const int32_t h = current_team->clnf ? current_team->clnf->height() : 0;
    // The emblem's middle on y = 65; an odd height puts it half a pixel lower.
    w_clnf->set_geometry(35, static_cast<int32_t>(65 - h / 2.0), w, h);
}

void MenuSetTeam::update_cnnc_button() {
    const plat::image_ptr& f = own_view() ? img_hflag : img_aflag;
    const int32_t w = f ? f->width() : 0;
    const int32_t h = f ? f->height() : 0;
    // The button is 4 pixels wider and taller than the flag and shows the whole flag as one frame;
    // with no flag it is hidden.
    w_cnnc->set_size(w + 4, h + 4);
    w_cnnc->image = f;
    w_cnnc->set_frame(w, h, 0, 0);
    w_cnnc->visible = f ? 1 : 0;
}

void MenuSetTeam::update_coach_name_label() { w_coach_name->set_text(current_team->coach_name, 1, 10); }

// --- Control mode, input device and leaving ----------------------------------------------------

int32_t MenuSetTeam::bc_control_mode() {
    // Steps only between CONTROL_PLAYER and CONTROL_COACH, so this button never sets the computer
    // control.
    own_team->control = rotate(own_team->control, CONTROL_PLAYER, CONTROL_COACH, 1);
    update_control_mode_button();
    return 0;
}

void MenuSetTeam::update_control_mode_button() {
    const int32_t c = current_team->control;
    // words and CONTROL_COLORS are indexed by c − 1; a control outside 1 to 3 keeps the button's
    // old text and colours.
    if (c >= CONTROL_COMPUTER && c <= CONTROL_COACH) {
        static const char16_t* const words[3] = {u"COMPUTER", u"PLAYER", u"COACH"};
        w_control_mode->text = gettext(words[c - 1]) + u":";
        paint(*w_control_mode, CONTROL_COLORS[c - 1]);
    }
    w_control_mode->active = own_view() ? 1 : 0;
}

int32_t MenuSetTeam::bc_input_device() {
    // Devices 1 and 2 are the keyboard sets, and each joystick adds one number after them.
    own_team->dev = rotate(own_team->dev, 1, joysticks + 2, 1);
    // A device whose fire button is held claims the side, the lowest number first.
    for (int32_t d = 1; d <= 4; ++d) {
        if (fire1_input(d) != 0) {
            own_team->dev = d;
            break;
        }
    }
    update_input_device_button();
    update_input_device_picture();
    return 0;
}

void MenuSetTeam::update_input_device_button() {
    const int32_t d = own_team->dev;
    // A device outside 1 to 4 leaves the old text standing.
    if (d < 1 || d > 4) return;
    const std::u16string word = d <= 2 ? gettext(u"KEYBOARD") : gettext(u"JOYSTICK");
    // Joysticks are numbered from 1 again: device 2 reads KEYBOARD 2 and device 3 reads JOYSTICK
    // 1.
    w_input_device->text = u"  " + word + u" " + number(d <= 2 ? d : d - 2);
}

void MenuSetTeam::update_input_device_picture() {
    const int32_t d = own_team->dev;
    // A device outside 1 to 4 (none) has no icon rather than a cell outside the sheet.
    if (own_view() && d >= 1 && d <= 4) {
        w_input_device_icon->image = img_controls;
        // Devices 1 and 2 take cell 0, the keyboard, and devices 3 and 4 take cell 1, the
        // joystick.
        w_input_device_icon->set_frame(36, 36, (d - 1) / 2, 0);
    } else {
        w_input_device_icon->image = nullptr;
    }
}

int32_t MenuSetTeam::bc_play_match() {
    // After the first side, a human opponent gets its own line-up: team_to_set turns 1 and this
    // mode opens again for team[1]; on the second pass, or against the computer, the presentation
    // follows.
    if (menu->team_to_set == 0 && opponent_team->control != CONTROL_COMPUTER) {
        menu->team_to_set = 1;
        game_action_queue->push(ACTION_SET_MODE, MODE_SET_TEAM);
    } else {
        game_action_queue->push(ACTION_SET_MODE, MODE_MATCH_PRESENTATION);
    }
    return 0;
}

int32_t MenuSetTeam::bc_exit() {
    leave_match_preparation();
    return 0;
}

void leave_match_preparation() {
    // Status 1 is taken as a friendly and status 2 as a competition; a competition typ other than
    // 0 (league) or 1 (cup) queues nothing.
    if (menu->status == 1) {
        game_action_queue->push(ACTION_SET_MODE, MODE_SELECT_TEAMS);
    } else if (menu->status == 2 && competition) {
        // Without a competition in memory there is no hub to go back to.
        if (competition->typ == 0) game_action_queue->push(ACTION_SET_MODE, MODE_PLAY_LEAGUE);
        if (competition->typ == 1) game_action_queue->push(ACTION_SET_MODE, MODE_PLAY_CUP);
    }
}

// The cup design form and its rounds table. Every value lives in the new cup and wraps inside its
// range; a row's settings belong to its row number, kept while the row is out of use.
#include "menus/diy/menu_design_diy_cup.h"

#include <algorithm>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_input_button.h"
#include "core/widgets/t_label.h"
#include "menus/diy/diy_form.h"
#include "model/t_cup.h"

namespace {
// A row outside 0..5 from a binding's argument touches nothing.
bool valid_row(int32_t row) { return row >= 0 && row <= 5; }

// Builds the DIY cup design screen around a new cup held in the shared cup pointer, and writes
// each change straight into that cup. Every setting button is bound by name to a callback. The
// callback steps the cup's value and then rewrites the button's text from the cup, so what is
// shown comes from the cup. The rounds table has six fixed rows, filled by update_round_row and
// shown only for rounds in use, and update_away_goals_visibility ties AWAY GOALS to the rounds'
// legs. The three team-source buttons total the legs and pass the cup on; EXIT drops it.
void add_heading(t_game_mode& screen, int32_t x, const std::u16string& text) {
    auto l = std::make_shared<t_label>();
    l->set_position(x, 296);
    l->set_text(text, 0, 14);
    screen.add(l);
}
}  // namespace

MenuDesignDiyCup::MenuDesignDiyCup() {
    type_id = &callbacks();
    if (backgrounds) img_background = backgrounds->get("menu_competition.jpg");
    // Created before any widget, because every caption below reads its default from the cup. It is
    // kept in the shared cup, not in this screen.
    cup = std::make_shared<t_cup>();
    cup->name = gettext(u"DIY CUP");
    // The hub then opens the cup on its first tie.
    menu->show_result = 0;

    add_diy_button(*this, 252, 40, 520, 40, DIY_TITLE, gettext(u"DESIGN DIY CUP"))->active = 0;
    // Starts with the translated default and writes back through bc_update_cup_name on each update
    // of the entry.
    w_cup_name = add_name_entry(*this, 42, 101, 930, cup->name, "bc_update_cup_name");

    // Left column: season or pitch type, TIME, ROUNDS; right column: AWAY GOALS, SUBSTITUTES,
    // BENCH SIZE; rows at y 144, 187 and 230.
    w_season_pitch_type = add_value(*this, 42, 144, 220, 34, cup->get_byseason_label());
    w_season_pitch_type->bind("fire1_down", "bc_season_pitch_type");
    w_season_start = add_value(*this, 272, 144, 70, 34, month_short(cup->season_start));
    // The cast relies on add_value having built a t_button, since w_season_start is held only as a
    // t_widget.
    bind_stepping(static_cast<t_button&>(*w_season_start), "bc_season_start");
    w_season_separator = add_caption(*this, 342, 144, 40, 34, u"-");
    w_season_end = add_value(*this, 382, 144, 70, 34, month_short(cup->season_end));
    bind_stepping(static_cast<t_button&>(*w_season_end), "bc_season_end");
    // Shares its place with the months; shown instead of them for a fixed pitch type.
    w_pitch_type = add_value(*this, 272, 144, 180, 34, pitch_types[static_cast<size_t>(cup->pitch_type)]);
    w_pitch_type->visible = 0;
    w_pitch_type->active = 0;
    bind_stepping(static_cast<t_button&>(*w_pitch_type), "bc_pitch_type");

    add_caption(*this, 472, 144, 218, 34, gettext(u"AWAY GOALS"));
    // Built by hand instead of with add_value, so w_away_goals is set and its visibility worked
    // out from the default rounds before add puts it on the screen. update_away_goals_visibility
    // reads w_away_goals and would find it empty if called any earlier.
    auto away = std::make_shared<t_button>();
    away->set_geometry(700, 144, 272, 34);
    paint_diy(*away, DIY_VALUE);
    away->set_text(cup->get_away_goals_label(), 0, 14);
    away->bind("fire1_down", "bc_away_goals");
    w_away_goals = away;
    update_away_goals_visibility();
    add(away);

    add_caption(*this, 42, 187, 230, 34, gettext(u"TIME"));
    w_time = add_value(*this, 282, 187, 180, 34, cup->get_time_label());
    w_time->bind("fire1_down", "bc_time");
    selected_widget = w_time;
    add_caption(*this, 42, 230, 230, 34, gettext(u"ROUNDS"));
    w_rounds = add_value(*this, 282, 230, 180, 34, number_text(cup->rounds));
    bind_stepping(static_cast<t_button&>(*w_rounds), "bc_rounds");
    add_caption(*this, 482, 187, 320, 34, gettext(u"SUBSTITUTES"));
    w_substitutes = add_value(*this, 812, 187, 160, 34, number_text(cup->substitutions));
    bind_stepping(static_cast<t_button&>(*w_substitutes), "bc_substitutes");
    add_caption(*this, 482, 230, 320, 34, gettext(u"BENCH SIZE"));
    w_bench_size = add_value(*this, 812, 230, 160, 34, number_text(cup->bench_size));
    bind_stepping(static_cast<t_button&>(*w_bench_size), "bc_bench_size");

    add_heading(*this, 307, gettext(u"TEAMS"));
    add_heading(*this, 607, gettext(u"DESCRIPTION"));
    for (int32_t i = 0; i < 6; ++i) {
        // Rows are 32 pixels apart from y 315. Row 5 starts at 475 and ends at 505, above CLUB
        // TEAMS at 535.
        const int32_t y = 315 + 32 * i;
        // The row number as text is the argument each row's bindings pass, arriving as the row
        // parameter of bc_legs and its neighbours.
        const std::u16string row = number_text(i);
        // The cells start empty and update_round_row below fills them, so all five cells of row i
        // must exist before it runs.
        w_round_name[i] = add_caption(*this, 42, y, 230, 30, u"");
        w_round_teams[i] = add_caption(*this, 282, y, 50, 30, u"");
        w_round_legs[i] = add_value(*this, 342, y, 130, 30, u"");
        w_round_legs[i]->bind("fire1_down", "bc_legs", {row});
        w_round_extra_time[i] = add_value(*this, 482, y, 240, 30, u"");
        w_round_extra_time[i]->bind("fire1_down", "bc_extra_time", {row});
        // Built like its neighbours, then greyed: every round keeps its penalties setting.
        w_round_penalties[i] = add_value(*this, 732, y, 240, 30, u"");
        w_round_penalties[i]->bind("fire1_down", "bc_penalties", {row});
        w_round_penalties[i]->active = 0;
        paint_diy(static_cast<t_button&>(*w_round_penalties[i]), DIY_GREY);
        update_round_row(i);
    }

    add_diy_button(*this, 342, 535, 340, 40, DIY_LEAD_ON, gettext(u"CLUB TEAMS"))->bind("fire1_down", "bc_club_teams");
    add_diy_button(*this, 342, 585, 340, 40, DIY_LEAD_ON, gettext(u"NATIONAL TEAMS"))
        ->bind("fire1_down", "bc_national_teams");
    add_diy_button(*this, 342, 635, 340, 40, DIY_LEAD_ON, gettext(u"CUSTOM TEAMS"))
        ->bind("fire1_down", "bc_custom_teams");
    add_diy_button(*this, 422, 700, 180, 34, DIY_EXIT, gettext(u"EXIT"))->bind("fire1_down", "bc_exit");
}

const t_callback_table& MenuDesignDiyCup::callbacks() {
    using S = MenuDesignDiyCup;
    // Lists all 17 names the constructor binds, each to the method of the same name.
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_update_cup_name", &S::bc_update_cup_name),
                                            bc("bc_season_pitch_type", &S::bc_season_pitch_type),
                                            bc("bc_season_start", &S::bc_season_start),
                                            bc("bc_season_end", &S::bc_season_end),
                                            bc("bc_pitch_type", &S::bc_pitch_type),
                                            bc("bc_away_goals", &S::bc_away_goals),
                                            bc("bc_time", &S::bc_time),
                                            bc("bc_rounds", &S::bc_rounds),
                                            bc("bc_substitutes", &S::bc_substitutes),
                                            bc("bc_bench_size", &S::bc_bench_size),
                                            bc("bc_legs", &S::bc_legs),
                                            bc("bc_extra_time", &S::bc_extra_time),
                                            bc("bc_penalties", &S::bc_penalties),
                                            bc("bc_club_teams", &S::bc_club_teams),
                                            bc("bc_national_teams", &S::bc_national_teams),
                                            bc("bc_custom_teams", &S::bc_custom_teams),
                                            bc("bc_exit", &S::bc_exit),
                                        }};
    return table;
}

int32_t MenuDesignDiyCup::bc_update_cup_name() {
    // Copies the whole entry text on each on_update, so the cup's name follows every edit.
    cup->name = w_cup_name->text;
    return 0;
}

int32_t MenuDesignDiyCup::bc_season_pitch_type() {
    // Flips 0 to 1; any value other than 0 becomes 0, so two presses return to the start.
    cup->byseason = cup->byseason == 0 ? 1 : 0;
    // The hidden values keep theirs and come back unchanged.
    const int32_t months = cup->byseason == 1 ? 1 : 0;
    // byseason 1 shows and enables the two months and the dash. Byseason 0 hides them and shows
    // the pitch type in the same place.
    w_season_start->visible = w_season_start->active = months;
    w_season_end->visible = w_season_end->active = months;
    w_season_separator->visible = months;
    // 1 - months keeps exactly one of the two overlapping values visible and active.
    w_pitch_type->visible = w_pitch_type->active = 1 - months;
    w_season_pitch_type->set_text(cup->get_byseason_label(), 0, 14);
    return 0;
}

int32_t MenuDesignDiyCup::bc_season_start(int32_t step) {
    // Months wrap within 0..11, the range month_short accepts.
    cup->season_start = rotate(cup->season_start, 0, 11, step);
    w_season_start->set_text(month_short(cup->season_start), 0, 14);
    return 0;
}

int32_t MenuDesignDiyCup::bc_season_end(int32_t step) {
    cup->season_end = rotate(cup->season_end, 0, 11, step);
    w_season_end->set_text(month_short(cup->season_end), 0, 14);
    return 0;
}

int32_t MenuDesignDiyCup::bc_pitch_type(int32_t step) {
    // Ten pitch types, 0..9, which are the indices read from pitch_types.
    cup->pitch_type = rotate(cup->pitch_type, 0, 9, step);
    w_pitch_type->set_text(pitch_types[static_cast<size_t>(cup->pitch_type)], 0, 14);
    return 0;
}

int32_t MenuDesignDiyCup::bc_away_goals() {
    // Steps forward only, cycling the three rules 0, 1 and 2 on each press.
    cup->away_goals = rotate(cup->away_goals, 0, 2, 1);
    w_away_goals->set_text(cup->get_away_goals_label(), 0, 14);
    return 0;
}

int32_t MenuDesignDiyCup::bc_time() {
    // There are two values, so each press toggles between 0 and 1.
    cup->time = rotate(cup->time, 0, 1, 1);
    w_time->set_text(cup->get_time_label(), 0, 14);
    return 0;
}

int32_t MenuDesignDiyCup::bc_rounds(int32_t step) {
    // The count wraps within 1..6, matching the six table rows; set_rounds stores it in the cup.
    cup->set_rounds(rotate(cup->rounds, 1, 6, step));
    w_rounds->set_text(number_text(cup->rounds), 0, 14);
    // All rows are redrawn, because the count decides which rows show. The away-goals check
    // follows, since a row leaving or joining use can change whether any round in use has two
    // legs.
    for (int32_t i = 0; i < 6; ++i) update_round_row(i);
    update_away_goals_visibility();
    return 0;
}

int32_t MenuDesignDiyCup::bc_substitutes(int32_t step) {
    // The bench size is the upper bound, so stepping keeps substitutes within 2..bench size. With
    // a bench of 3, stepping up from 3 wraps to 2.
    cup->substitutions = rotate(cup->substitutions, 2, cup->bench_size, step);
    w_substitutes->set_text(number_text(cup->substitutions), 0, 14);
    return 0;
}

int32_t MenuDesignDiyCup::bc_bench_size(int32_t step) {
    cup->bench_size = rotate(cup->bench_size, 2, 5, step);
    // Shrinking the bench pulls substitutes down with it. Example: bench 5 stepped up wraps to 2,
    // so substitutes 4 become 2. Both buttons are then rewritten.
    cup->substitutions = std::min(cup->substitutions, cup->bench_size);
    w_bench_size->set_text(number_text(cup->bench_size), 0, 14);
    w_substitutes->set_text(number_text(cup->substitutions), 0, 14);
    return 0;
}

int32_t MenuDesignDiyCup::bc_legs(int32_t row) {
    // The row comes from the binding's text argument, so it is checked before it indexes round and
    // the widget arrays.
    if (!valid_row(row)) return 0;
    auto& r = cup->round[static_cast<size_t>(row)];
    // Legs toggle between 1 and 2, and a round with 2 legs can show AWAY GOALS, hence the
    // visibility update.
    r.legs = rotate(r.legs, 1, 2, 1);
    w_round_legs[row]->set_text(cup->get_legs_label(row), 0, 14);
    update_away_goals_visibility();
    return 0;
}

int32_t MenuDesignDiyCup::bc_extra_time(int32_t row) {
    if (!valid_row(row)) return 0;
    auto& r = cup->round[static_cast<size_t>(row)];
    // Three extra-time settings, 0..2, stepped forward only.
    r.extra_time = rotate(r.extra_time, 0, 2, 1);
    w_round_extra_time[row]->set_text(cup->get_extra_time_label(row), 0, 14);
    return 0;
}

int32_t MenuDesignDiyCup::bc_penalties(int32_t row) {
    if (!valid_row(row)) return 0;
    auto& r = cup->round[static_cast<size_t>(row)];
    // Steps penalties through 0..2 like extra time; the buttons bound here are built inactive and
    // grey.
    r.penalties = rotate(r.penalties, 0, 2, 1);
    w_round_penalties[row]->set_text(cup->get_penalties_label(row), 0, 14);
    return 0;
}

void MenuDesignDiyCup::hand_over(int32_t mode) {
    int32_t legs = 0;
    // Only rounds in use count, so hidden rows keep their settings but add nothing. Example: 3
    // rounds with legs 1, 2 and 2 give total_legs 5.
    for (int32_t i = 0; i < cup->rounds && i < 6; ++i) legs += cup->round[static_cast<size_t>(i)].legs;
    cup->total_legs = legs;
    // 2 to the power of the number of rounds: 2 to 64 teams.
    hand_competition_over(cup, cup->round[0].teams, mode);
}

int32_t MenuDesignDiyCup::bc_club_teams() {
    hand_over(MODE_DIY_CLUB_TEAMS);
    return 0;
}

int32_t MenuDesignDiyCup::bc_national_teams() {
    hand_over(MODE_DIY_NATIONAL_TEAMS);
    return 0;
}

int32_t MenuDesignDiyCup::bc_custom_teams() {
    hand_over(MODE_DIY_CUSTOM_TEAMS);
    return 0;
}

int32_t MenuDesignDiyCup::bc_exit() {
    game_action_queue->push(ACTION_SET_MODE, MODE_MAIN_MENU);
    // The mode change is queued before the cup is dropped, and the cup is not read after this
    // line.
    cup.reset();
    return 0;
}

int32_t MenuDesignDiyCup::update_away_goals_visibility() {
    int32_t two_legs = 0;
    // Stops at rounds or 6, whichever is lower. Example: 2 rounds with legs 1 and 2 show AWAY
    // GOALS. Stepping rounds down to 1 hides it again, though round 1 keeps its 2 legs.
    for (int32_t i = 0; i < cup->rounds && i < 6; ++i)
        if (cup->round[static_cast<size_t>(i)].legs == 2) two_legs = 1;
    // Only visibility changes here; the cup's away_goals value stays as it was set.
    w_away_goals->visible = two_legs;
    return 0;
}

void MenuDesignDiyCup::update_round_row(int32_t i) {
    // Texts come from the cup for every row, hidden or not, so a row brought back into use shows
    // its kept settings.
    const auto& r = cup->round[static_cast<size_t>(i)];
    w_round_name[i]->set_text(r.name, 0, 14);
    w_round_teams[i]->set_text(number_text(r.teams), 0, 14);
    w_round_legs[i]->set_text(cup->get_legs_label(i), 0, 14);
    w_round_extra_time[i]->set_text(cup->get_extra_time_label(i), 0, 14);
    w_round_penalties[i]->set_text(cup->get_penalties_label(i), 0, 14);
    // Example: with 3 rounds, rows 0..2 show and rows 3..5 are hidden.
    const int32_t used = i < cup->rounds ? 1 : 0;
    // Walks the five cell arrays by pointer to set row i's visibility in each. The penalties cells
    // show too but stay inactive.
    for (auto* cells : {&w_round_name, &w_round_teams, &w_round_legs, &w_round_extra_time, &w_round_penalties})
        (*cells)[static_cast<size_t>(i)]->visible = used;
}

// The league design form. Every value lives in the new league itself and wraps inside its range.
#include "menus/diy/menu_design_diy_league.h"

#include <algorithm>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_input_button.h"
#include "menus/diy/diy_form.h"
#include "model/t_league.h"

// Builds the DIY league design screen around a new league held in the shared league pointer, and
// writes each change straight into it. Each value button is created empty and given its text by a
// matching update_*_button method. Each callback steps the league's value and then calls that same
// method, so the text comes from the league. The season/pitch switch trades the month buttons for
// the pitch-type button in one cell. The three team-source buttons compute the match total and
// hand the league on; EXIT queues the main menu and drops the league.
MenuDesignDiyLeague::MenuDesignDiyLeague() {
    type_id = &callbacks();
    if (backgrounds) img_background = backgrounds->get("menu_competition.jpg");
    // Created before any widget, because every update_*_button below reads it. It is kept in the
    // shared league, not in this screen.
    league = std::make_shared<t_league>();
    league->name = gettext(u"DIY LEAGUE");
    // The hub then opens on the league's first fixture.
    menu->show_result = 0;

    add_diy_button(*this, 252, 40, 520, 40, DIY_TITLE, gettext(u"DESIGN DIY LEAGUE"))->active = 0;
    // Writes back through bc_update_league_name on each update of the entry.
    w_league_name = add_name_entry(*this, 142, 120, 700, league->name, "bc_update_league_name");

    // A grid of rows 45 pixels apart: captions at x 142, values at x 602.
    w_season_pitch_type = add_value(*this, 142, 165, 440, 34, u"");
    w_season_pitch_type->bind("fire1_down", "bc_season_pitch_type");
    update_season_pitch_type_button();
    w_season_start = add_value(*this, 602, 165, 100, 34, u"");
    // The cast relies on add_value having built a t_button, since the field holds only a t_widget.
    bind_stepping(static_cast<t_button&>(*w_season_start), "bc_season_start");
    update_season_start_button();
    w_season_separator = add_caption(*this, 702, 165, 40, 34, u"-");
    w_season_end = add_value(*this, 742, 165, 100, 34, u"");
    bind_stepping(static_cast<t_button&>(*w_season_end), "bc_season_end");
    update_season_end_button();
    // Shares the value cell with the months; shown instead of them for a fixed pitch type.
    w_pitch_type = add_value(*this, 602, 165, 240, 34, u"");
    // The constructor shows the months and hides this button; bc_season_pitch_type swaps them.
    w_pitch_type->visible = 0;
    w_pitch_type->active = 0;
    bind_stepping(static_cast<t_button&>(*w_pitch_type), "bc_pitch_type");
    update_pitch_type_button();

    add_caption(*this, 142, 210, 440, 34, gettext(u"TIME"));
    w_time = add_value(*this, 602, 210, 240, 34, u"");
    w_time->bind("fire1_down", "bc_time");
    update_time_button();
    add_caption(*this, 142, 255, 440, 34, gettext(u"NUMBER OF TEAMS"));
    w_number_of_teams = add_value(*this, 602, 255, 240, 34, u"");
    // Fire 1 and fire 2 step the count up and down, and bc_number_of_teams wraps it within 2..24.
    bind_stepping(static_cast<t_button&>(*w_number_of_teams), "bc_number_of_teams");
    update_number_of_teams_button();
    add_caption(*this, 142, 300, 440, 34, gettext(u"PLAY EACH TEAM"));
    w_play_each_time = add_value(*this, 602, 300, 240, 34, u"");
    bind_stepping(static_cast<t_button&>(*w_play_each_time), "bc_play_each_time");
    update_play_each_time_button();
    add_caption(*this, 142, 345, 440, 34, gettext(u"POINTS FOR A WIN"));
    w_points_for_a_win = add_value(*this, 602, 345, 240, 34, u"");
    // The single-press values (season or pitch type, time, points for a win) bind fire 1 only and
    // step forward.
    w_points_for_a_win->bind("fire1_down", "bc_points_for_a_win");
    update_points_for_a_win_button();
    add_caption(*this, 142, 390, 440, 34, gettext(u"SUBSTITUTES"));
    w_substitutes = add_value(*this, 602, 390, 240, 34, u"");
    bind_stepping(static_cast<t_button&>(*w_substitutes), "bc_substitutes");
    update_substitutes_button();
    add_caption(*this, 142, 435, 440, 34, gettext(u"BENCH SIZE"));
    w_bench_size = add_value(*this, 602, 435, 240, 34, u"");
    bind_stepping(static_cast<t_button&>(*w_bench_size), "bc_bench_size");
    update_bench_size_button();

    add_diy_button(*this, 342, 505, 340, 40, DIY_LEAD_ON, gettext(u"CLUB TEAMS"))->bind("fire1_down", "bc_club_teams");
    add_diy_button(*this, 342, 565, 340, 40, DIY_LEAD_ON, gettext(u"NATIONAL TEAMS"))
        ->bind("fire1_down", "bc_national_teams");
    add_diy_button(*this, 342, 625, 340, 40, DIY_LEAD_ON, gettext(u"CUSTOM TEAMS"))
        ->bind("fire1_down", "bc_custom_teams");
    add_diy_button(*this, 422, 700, 180, 34, DIY_EXIT, gettext(u"EXIT"))->bind("fire1_down", "bc_exit");
    // Set last, once w_time exists.
    selected_widget = w_time;
}

const t_callback_table& MenuDesignDiyLeague::callbacks() {
    using S = MenuDesignDiyLeague;
    // Lists all 15 names the constructor binds, each to the method of the same name.
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_update_league_name", &S::bc_update_league_name),
                                            bc("bc_season_pitch_type", &S::bc_season_pitch_type),
                                            bc("bc_season_start", &S::bc_season_start),
                                            bc("bc_season_end", &S::bc_season_end),
                                            bc("bc_pitch_type", &S::bc_pitch_type),
                                            bc("bc_time", &S::bc_time),
                                            bc("bc_number_of_teams", &S::bc_number_of_teams),
                                            bc("bc_play_each_time", &S::bc_play_each_time),
                                            bc("bc_points_for_a_win", &S::bc_points_for_a_win),
                                            bc("bc_substitutes", &S::bc_substitutes),
                                            bc("bc_bench_size", &S::bc_bench_size),
                                            bc("bc_club_teams", &S::bc_club_teams),
                                            bc("bc_national_teams", &S::bc_national_teams),
                                            bc("bc_custom_teams", &S::bc_custom_teams),
                                            bc("bc_exit", &S::bc_exit),
                                        }};
    return table;
}

int32_t MenuDesignDiyLeague::bc_update_league_name() {
    // Copies the whole entry text on each on_update, so the league's name follows every edit.
    league->name = w_league_name->text;
    return 0;
}

int32_t MenuDesignDiyLeague::bc_season_pitch_type() {
    // Flips 0 to 1; any value other than 0 becomes 0, so two presses return to the start.
    league->byseason = league->byseason == 0 ? 1 : 0;
    // The hidden values keep theirs and come back unchanged.
    const int32_t months = league->byseason == 1 ? 1 : 0;
    w_season_start->visible = w_season_start->active = months;
    w_season_end->visible = w_season_end->active = months;
    w_season_separator->visible = months;
    // 1 - months keeps exactly one of the two overlapping values visible and active. The separator
    // is a caption and only its visibility is set.
    w_pitch_type->visible = w_pitch_type->active = 1 - months;
    update_season_pitch_type_button();
    return 0;
}

int32_t MenuDesignDiyLeague::bc_season_start(int32_t step) {
    // Months wrap within 0..11, the range month_short accepts; start and end are stepped
    // independently.
    league->season_start = rotate(league->season_start, 0, 11, step);
    update_season_start_button();
    return 0;
}

int32_t MenuDesignDiyLeague::bc_season_end(int32_t step) {
    league->season_end = rotate(league->season_end, 0, 11, step);
    update_season_end_button();
    return 0;
}

int32_t MenuDesignDiyLeague::bc_pitch_type(int32_t step) {
    // Ten pitch types, 0..9, the range update_pitch_type_button accepts.
    league->pitch_type = rotate(league->pitch_type, 0, 9, step);
    update_pitch_type_button();
    return 0;
}

int32_t MenuDesignDiyLeague::bc_time() {
    // There are two values, so each press toggles between 0 and 1.
    league->time = rotate(league->time, 0, 1, 1);
    update_time_button();
    return 0;
}

int32_t MenuDesignDiyLeague::bc_number_of_teams(int32_t step) {
    // Example: stepping up from 24 wraps to 2.
    league->number_of_teams = rotate(league->number_of_teams, 2, 24, step);
    update_number_of_teams_button();
    return 0;
}

int32_t MenuDesignDiyLeague::bc_play_each_time(int32_t step) {
    // The PLAY EACH TEAM count lives in league->rounds, within 1..10; hand_over multiplies the
    // match total by it.
    league->rounds = rotate(league->rounds, 1, 10, step);
    update_play_each_time_button();
    return 0;
}

int32_t MenuDesignDiyLeague::bc_points_for_a_win() {
    // Toggles between 2 and 3 points.
    league->points_for_a_win = rotate(league->points_for_a_win, 2, 3, 1);
    update_points_for_a_win_button();
    return 0;
}

int32_t MenuDesignDiyLeague::bc_substitutes(int32_t step) {
    // The bench size is the upper bound, so stepping keeps substitutes within 2..bench size. With
    // a bench of 3, stepping up from 3 wraps to 2.
    league->substitutions = rotate(league->substitutions, 2, league->bench_size, step);
    update_substitutes_button();
    return 0;
}

int32_t MenuDesignDiyLeague::bc_bench_size(int32_t step) {
    league->bench_size = rotate(league->bench_size, 2, 5, step);
    // Shrinking the bench pulls substitutes down with it. Example: bench 5 stepped up wraps to 2,
    // so substitutes 4 become 2. Both buttons are then redrawn.
    league->substitutions = std::min(league->substitutions, league->bench_size);
    update_bench_size_button();
    update_substitutes_button();
    return 0;
}

void MenuDesignDiyLeague::hand_over(int32_t mode) {
    const int32_t n = league->number_of_teams;
    // Each pair of teams meets rounds times. Example: 4 teams playing each other twice give 4 * 3
    // / 2 * 2 = 12 matches. n * (n - 1) is always even, so the division is exact; the largest
    // case, 24 teams meeting ten times, gives 2760.
    league->total_matches = n * (n - 1) / 2 * league->rounds;
    // The number of teams is the target the team browser must pick.
    hand_competition_over(league, n, mode);
}

int32_t MenuDesignDiyLeague::bc_club_teams() {
    hand_over(MODE_DIY_CLUB_TEAMS);
    return 0;
}

int32_t MenuDesignDiyLeague::bc_national_teams() {
    hand_over(MODE_DIY_NATIONAL_TEAMS);
    return 0;
}

int32_t MenuDesignDiyLeague::bc_custom_teams() {
    hand_over(MODE_DIY_CUSTOM_TEAMS);
    return 0;
}

int32_t MenuDesignDiyLeague::bc_exit() {
    // Queued before the league is dropped, and the league is not read after this line.
    game_action_queue->push(ACTION_SET_MODE, MODE_MAIN_MENU);
    league.reset();
    return 0;
}

int32_t MenuDesignDiyLeague::update_season_pitch_type_button() {
    w_season_pitch_type->set_text(league->get_byseason_label(), 0, 14);
    return 0;
}

int32_t MenuDesignDiyLeague::update_season_start_button() {
    w_season_start->set_text(month_short(league->season_start), 0, 14);
    return 0;
}

int32_t MenuDesignDiyLeague::update_season_end_button() {
    w_season_end->set_text(month_short(league->season_end), 0, 14);
    return 0;
}

int32_t MenuDesignDiyLeague::update_pitch_type_button() {
    const int32_t p = league->pitch_type;
    // A pitch_type outside 0..9 shows an empty text instead of indexing past pitch_types.
    w_pitch_type->set_text(p >= 0 && p <= 9 ? pitch_types[static_cast<size_t>(p)] : u"", 0, 14);
    return 0;
}

int32_t MenuDesignDiyLeague::update_time_button() {
    w_time->set_text(league->get_time_label(), 0, 14);
    return 0;
}

int32_t MenuDesignDiyLeague::update_number_of_teams_button() {
    w_number_of_teams->set_text(number_text(league->number_of_teams), 0, 14);
    return 0;
}

int32_t MenuDesignDiyLeague::update_play_each_time_button() {
    // The multiplication sign: "×2" for two meetings.
    w_play_each_time->set_text(u"\u00D7" + number_text(league->rounds), 0, 14);
    return 0;
}

int32_t MenuDesignDiyLeague::update_points_for_a_win_button() {
    w_points_for_a_win->set_text(number_text(league->points_for_a_win), 0, 14);
    return 0;
}

int32_t MenuDesignDiyLeague::update_substitutes_button() {
    w_substitutes->set_text(number_text(league->substitutions), 0, 14);
    return 0;
}

int32_t MenuDesignDiyLeague::update_bench_size_button() {
    w_bench_size->set_text(number_text(league->bench_size), 0, 14);
    return 0;
}

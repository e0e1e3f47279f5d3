// The friendly set-up screen.
#include "menus/teams/menu_friendly.h"

#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "core/widgets/t_button.h"
#include "menus/teams/lib_team_browsing.h"
#include "model/lib_team_list.h"
#include "platform/text.h"

// The status of 1 and a target of 2 teams make this a friendly. The team selection enables PLAY
// only when the picked count equals team_list_target, and the national teams' EXIT reads status 3
// as team editing and any other status except 2 as this screen.
MenuFriendly::MenuFriendly() {
    type_id = &callbacks();
    menu->status = 1;
    team_list_target = 2;
    img_background = browsing_background();

    add_browsing_title(*this);
    // The option rows of the match options, stepping and repeating while held.
    w_substitutes = add_option_row(*this, 1, gettext(u"SUBSTITUTES"), u"", "bc_substitutes", true);
    w_bench_size = add_option_row(*this, 2, gettext(u"BENCH SIZE"), u"", "bc_bench_size", true);
    // Both option rows are created with empty text, so their numbers are written from the settings
    // here, once the buttons exist.
    update_substitutes_button();
    update_bench_size_button();

    // The club button is kept in a local so that it can become the widget selected on entry.
    auto clubs = add_button(*this, 342, 380, 340, 40, COLORS_LEAD_ON, gettext(u"CLUB TEAMS"));
    clubs->bind("fire1_down", "bc_club_teams");
    add_button(*this, 342, 440, 340, 40, COLORS_LEAD_ON, gettext(u"NATIONAL TEAMS"))
        ->bind("fire1_down", "bc_national_teams");
    add_button(*this, 342, 500, 340, 40, COLORS_LEAD_ON, gettext(u"CUSTOM TEAMS"))
        ->bind("fire1_down", "bc_custom_teams");
    add_button(*this, 422, 700, 180, 34, COLORS_EXIT, gettext(u"EXIT"))->bind("fire1_down", "bc_set_menu", {u"1"});
    selected_widget = clubs;
}

// The table is built once, on first use, and chained to the base table. That is how bc_set_menu,
// which is bound below but not listed here, still resolves. The keys must match the names passed
// to bind.
const t_callback_table& MenuFriendly::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_substitutes", &MenuFriendly::bc_substitutes),
                                            bc("bc_bench_size", &MenuFriendly::bc_bench_size),
                                            bc("bc_club_teams", &MenuFriendly::bc_club_teams),
                                            bc("bc_national_teams", &MenuFriendly::bc_national_teams),
                                            bc("bc_custom_teams", &MenuFriendly::bc_custom_teams),
                                        }};
    return table;
}

int32_t MenuFriendly::bc_substitutes(int32_t step) {
    // The upper bound is the current bench size, so with a bench of 3 the substitutions stay in
    // 2..3.
    settings.substitutions = rotate(settings.substitutions, 2, settings.bench_size, step);
    // The settings are written on every step, so a change persists however the screen is left.
    settings.write(SETTINGS_VERSION);
    update_substitutes_button();
    return 0;
}

int32_t MenuFriendly::bc_bench_size(int32_t step) {
    settings.bench_size = rotate(settings.bench_size, 2, 5, step);
    // The bench size changes first and the substitutions are clamped after it. For example, 5
    // substitutions with the bench stepped down to 4 become 4, which is why both captions are
    // refreshed.
    if (settings.substitutions > settings.bench_size) settings.substitutions = settings.bench_size;
    settings.write(SETTINGS_VERSION);
    update_bench_size_button();
    update_substitutes_button();
    return 0;
}

int32_t MenuFriendly::bc_club_teams() {
    // A new empty list replaces any earlier picks, so each visit starts counting toward
    // team_list_target from zero.
    team_list = std::make_shared<t_team_list>();
    game_action_queue->push(ACTION_SET_MODE, MODE_CLUBS_CONFEDERATION);
    return 0;
}

int32_t MenuFriendly::bc_national_teams() {
    team_list = std::make_shared<t_team_list>();
    game_action_queue->push(ACTION_SET_MODE, MODE_NATIONALS_CONFEDERATION);
    return 0;
}

int32_t MenuFriendly::bc_custom_teams() {
    team_list = std::make_shared<t_team_list>();
    // Custom teams skip the confederation screen. The confederation is marked custom here because
    // the team selection's EXIT tests for it, and the file is chosen before going straight to
    // MODE_SELECT_TEAMS.
    menu->confederation = CONFEDERATION_CUSTOM;
    choose_team_file(CUSTOM_TEAMS_KEY);
    game_action_queue->push(ACTION_SET_MODE, MODE_SELECT_TEAMS);
    return 0;
}

void MenuFriendly::update_substitutes_button() {
    // The number is formatted as decimal digits and widened from Latin-1 to UTF-16 for the button
    // caption.
    w_substitutes->set_text(plat::latin1_to_u16(std::to_string(settings.substitutions)), 0, 14);
}

void MenuFriendly::update_bench_size_button() {
    w_bench_size->set_text(plat::latin1_to_u16(std::to_string(settings.bench_size)), 0, 14);
}

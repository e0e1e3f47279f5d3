// The main menu.
#include "menus/main/menu_main.h"

#include "core/common.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "menus/main/menu_look.h"
#include "model/lib_data.h"
#include "model/t_competition.h"
#include "model/t_player.h"
#include "model/t_team.h"

namespace {
// Game mode numbers, pushed as the second value of a queue action or handed to bc_set_menu as
// decimal text through mode_arg.
constexpr int32_t MODE_FRIENDLY = 5, MODE_DIY = 6, MODE_EDIT_TEAMS = 7, MODE_GAME_OPTIONS = 2, MODE_MATCH_OPTIONS = 3,
                  MODE_CONTROL = 4, MODE_PLAY_LEAGUE = 21, MODE_COMPETITION_WARNING = 27, MODE_PLAY_CUP = 29,
                  MODE_TACTICS = 69;
// The custom team whose players the tactics editor shows when opened from here.
constexpr int32_t tactics_team_number = 313;

// The digits from to_string are ASCII, so widening each char into a char16_t keeps the text: 27
// becomes u"27".
std::u16string mode_arg(int32_t mode) {
    std::string s = std::to_string(mode);
    return {s.begin(), s.end()};
}

// Every screen past this one that shows a team's emblem or its players' faces makes them again
// when it opens, so those of the teams met before are freed here.
void release_team_pictures(t_team* t) {
    // A null slot is skipped; the team's two picture pointers and each player's face pointers are
    // dropped.
    if (!t) return;
    t->clnf = nullptr;
    t->clnf_sh = nullptr;
    for (const auto& pl : t->players)
        if (pl) pl->face = pl->facesh = nullptr;
}
}  // namespace

const t_callback_table& MenuMain::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_set_diy_competition", &MenuMain::bc_set_diy_competition),
                                            bc("bc_set_competition", &MenuMain::bc_set_competition),
                                            bc("bc_edit_tactics", &MenuMain::bc_edit_tactics),
                                        }};
    return table;
}

MenuMain::MenuMain() {
    type_id = &callbacks();
    menu->status = 0;
    // Both the teams in the team array and the team last shown, such as the one bc_edit_tactics
    // stored, lose their pictures here.
    for (const auto& t : team) release_team_pictures(t.get());
    release_team_pictures(menu->team_to_show.get());
    if (backgrounds) img_background = backgrounds->get("menu_main.jpg");

    add_title(*this, u"TOVU VEVUDU");

    // Three groups of buttons in one column, a gap between the groups; without a competition in
    // memory the column closes up.
    constexpr int32_t x = 312, w = 400, h = 44, step = 54, gap = 22;
    int32_t y = 124;
    // next returns the current y, then moves it down by step, plus gap when it closes a group.
    // With a competition the column runs 124, 178, 232, then 308 after the gap; without one the
    // gap follows DIY at 178 and EDIT TEAMS lands at 254.
    auto next = [&](bool group_end = false) {
        int32_t at = y;
        y += step + (group_end ? gap : 0);
        return at;
    };
    w_friendly = add_button(*this, x, next(), w, h, menu_look::play, gettext(u"FRIENDLY"));
    w_friendly->bind("fire1_down", "bc_set_menu", {mode_arg(MODE_FRIENDLY)});
    // The gap goes after DIY only when no competition button follows to close the first group.
    auto diy = add_button(*this, x, next(!competition), w, h, menu_look::play, gettext(u"DIY COMPETITION"));
    diy->bind("fire1_down", "bc_set_diy_competition");
    if (competition) {
        // A competition whose ended is nonzero offers REPLAY, any other CONTINUE; the caption is
        // that word, a space and the competition's name.
        std::u16string word = competition->ended != 0 ? gettext(u"REPLAY") : gettext(u"CONTINUE");
        w_competition = add_button(*this, x, next(true), w, h, menu_look::resume, word + u" " + competition->name);
        w_competition->bind("fire1_down", "bc_set_competition");
    }
    auto edit_teams = add_button(*this, x, next(), w, h, menu_look::edit, gettext(u"EDIT TEAMS"));
    edit_teams->bind("fire1_down", "bc_set_menu", {mode_arg(MODE_EDIT_TEAMS)});
    auto edit_tactics = add_button(*this, x, next(true), w, h, menu_look::edit, gettext(u"EDIT TACTICS"));
    edit_tactics->bind("fire1_down", "bc_edit_tactics");
    auto game_options = add_button(*this, x, next(), w, h, menu_look::options, gettext(u"GAME OPTIONS"));
    game_options->bind("fire1_down", "bc_set_menu", {mode_arg(MODE_GAME_OPTIONS)});
    auto match_options = add_button(*this, x, next(), w, h, menu_look::options, gettext(u"MATCH OPTIONS"));
    match_options->bind("fire1_down", "bc_set_menu", {mode_arg(MODE_MATCH_OPTIONS)});
    auto control = add_button(*this, x, next(), w, h, menu_look::options, gettext(u"CONTROL"));
    control->bind("fire1_down", "bc_set_menu", {mode_arg(MODE_CONTROL)});

    selected_widget = w_friendly;
}

int32_t MenuMain::bc_set_diy_competition() {
    // Action 1 carries the mode to open; with a competition in memory the warning screen comes
    // first instead of the DIY menu.
    game_action_queue->push(1, competition ? MODE_COMPETITION_WARNING : MODE_DIY);
    return 0;
}

int32_t MenuMain::bc_set_competition() {
    if (!competition) return 0;
    // The status is set to 2 whether or not the competition is restarted.
    menu->status = 2;
    if (competition->ended != 0) {
        competition->restart();
        if (competition->teams)
            for (const auto& t : *competition->teams) {
                if (!t) continue;
                // Each team is read again before its counters are cleared, so the replay starts
                // from the team files with an empty table.
                load_team(*t);
                t->won = t->drawn = t->lost = 0;
                t->goals_for = t->goals_against = t->points = 0;
            }
        menu->show_result = 0;
    }
    // A typ of 0 opens the league screen (21); any other value opens the cup screen (29).
    game_action_queue->push(1, competition->typ == 0 ? MODE_PLAY_LEAGUE : MODE_PLAY_CUP);
    return 0;
}

int32_t MenuMain::bc_edit_tactics() {
    // A fresh team object is built on each press, with ext "cus" and number 313 set before
    // load_team, and every player's face is made before the editor opens.
    auto t = std::make_shared<t_team>();
    t->ext = u"cus";
    t->number = tactics_team_number;
    load_team(*t);
    for (const auto& pl : t->players) pl->create_face();
    // Kept in menu->team_to_show, whose pictures the main menu's constructor drops on the next
    // return.
    menu->team_to_show = t;
    game_action_queue->push(1, MODE_TACTICS);
    return 0;
}

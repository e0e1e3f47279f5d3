// The cup hub and its tie actions.
#include "menus/competition/menu_play_cup.h"

#include <algorithm>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_image.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "core/t_game_action_queue.h"
#include "menus/competition/lib_competition_look.h"
#include "menus/competition/menu_play_league.h"
#include "model/lib_png.h"
#include "model/lib_results.h"
#include "model/t_color_replacement_list.h"
#include "model/t_cup.h"
#include "model/t_match.h"
#include "model/t_team.h"
#include "platform/system.h"

using namespace competition_look;

namespace {

constexpr int32_t ROWS_SHOWN = 8;  // ties on screen at once
constexpr int32_t ROW_TOP = 120;
// Each tie takes a 26-pixel names line, a 26-pixel status line and a 12-pixel gap.
constexpr int32_t ROW_PITCH = 64;  // a tie's names and its status line

// A result counts as set only when it holds exactly two scores; until then the goal cells stay
// blank.
std::u16string goals_text(const t_match& m, size_t side) { return m.result.size() == 2 ? num(m.result[side]) : u""; }

std::u16string separator_text(const t_match& m) {
    return m.result.size() == 2 ? u"-" : first_word(gettext(u"V // code for: VERSUS"));
}

// Entries without two teams get no row and are never taken as the current tie, so the team
// pointers used below are not null.
bool complete(const std::shared_ptr<t_match>& m) { return m && m->teams.size() == 2 && m->teams[0] && m->teams[1]; }

}  // namespace

MenuPlayCup::MenuPlayCup() {
    type_id = &callbacks();
    music_mute = 0;
    set_background(*this);
    if (!cup) {
        w_exit = add_exit(*this, 762, MODE_MAIN_MENU);
        selected_widget = w_exit;
        return;
    }
    matches = static_cast<int32_t>(cup->calendar_current.size());
    // The window starts four ties above the current one, but never so far that it runs past the
    // last full window: with 16 ties and current tie 10 the offset is min(6, 8) = 6, and with
    // current tie 14 it is min(10, 8) = 8.
    if (matches > ROWS_SHOWN && cup->current_match > 4) offset = std::min(cup->current_match - 4, matches - ROWS_SHOWN);
    // A cup not drawn yet has no tie rows to draw with these.
    if (matches > 0) {
        img_scroll = load_image("images", "scroll.png", 0, 0);
        t_color_replacement_list green;
        // The 10-pixel font's white pixels are redrawn green for the status lines.
        green.add(0xFCFCFC, 0x21E337);
        img_ucode10g = load_and_edit_png("images/ucode_10.png", green, IMG_FLAG_MASKED, 0x00F700);
    }

    add_title(*this, 840, cup->get_menu_title());

    // Up to eight rows are centred in the band of eight from y 120 to 632.
    const int32_t y0 = matches >= ROWS_SHOWN ? ROW_TOP : ROW_TOP + 32 * (ROWS_SHOWN - matches);
    for (int32_t i = 0; i < matches; ++i) {
        const auto& m = cup->calendar_current[i];
        if (!complete(m)) continue;
        // The row position follows the tie's place in the list, so a skipped entry leaves its slot
        // empty.
        const int32_t y = y0 + ROW_PITCH * i;
        result_widgets.push_back(
            add_cell(*this, 207, y, 240, 26, control_colors(m->teams[0]->control), m->teams[0]->name, -1, 10));
        result_widgets.push_back(add_cell(*this, 467, y, 30, 26, none, goals_text(*m, 0), -1, 10));
        result_widgets.push_back(add_cell(*this, 497, y, 30, 26, none, separator_text(*m), 0, 10));
        result_widgets.push_back(add_cell(*this, 527, y, 30, 26, none, goals_text(*m, 1), 1, 10));
        result_widgets.push_back(
            add_cell(*this, 577, y, 240, 26, control_colors(m->teams[1]->control), m->teams[1]->name, 1, 10));
        auto status = add_cell(*this, 152, y + 26, 720, 26, none, m->status, 0, 10);
        // Setting a 10-pixel caption picks the white font; the status line is green.
        status->img_ucode = img_ucode10g;
        result_widgets.push_back(status);
    }
    // With more than eight ties this hides the rows outside the window and moves the rest into
    // place; with eight or fewer the positions set above stay.
    update_result_widgets();

    // The current tie; a cup with no tie in its list (never drawn) offers nothing to play.
    if (cup->current_match >= 0 && cup->current_match < matches && complete(cup->calendar_current[cup->current_match]))
        match = cup->get_match();
    if (match) {
        add_cell(*this, 110, 660, 322, 34, none, match->teams[0]->name, -1, 14);
        add_cell(*this, 452, 660, 40, 34, none, goals_text(*match, 0), -1, 14);
        add_cell(*this, 492, 660, 40, 34, none, separator_text(*match), 0, 14);
        add_cell(*this, 532, 660, 40, 34, none, goals_text(*match, 1), 1, 14);
        add_cell(*this, 592, 660, 322, 34, none, match->teams[1]->name, 1, 14);
    }
    // The scroll arrows and tie actions are built only while the cup is running; an ended cup
    // keeps the list, STATS and EXIT.
    if (match && cup->ended == 0) {
        if (matches > ROWS_SHOWN) {
            // The arrow image holds two 16 x 32 cells: frame 0 for up, frame 1 for down. Binding
            // both press and hold keeps scrolling while fire 1 stays down.
            auto up = add_box<t_button>(*this, 100, 114, 20, 36, none, u"", 0, 0);
            up->image = img_scroll;
            up->set_frame(16, 32, 0, 0);
            up->bind("fire1_down", "bc_scroll", {u"-1"});
            up->bind("fire1_hold", "bc_scroll", {u"-1"});
            auto down = add_box<t_button>(*this, 100, 568, 20, 36, none, u"", 0, 0);
            down->image = img_scroll;
            down->set_frame(16, 32, 1, 0);
            down->bind("fire1_down", "bc_scroll", {u"+1"});
            down->bind("fire1_hold", "bc_scroll", {u"+1"});
        }
        const bool human = is_human_fixture(*match);
        // A match left unfinished stored no result: the tie is offered again, and the cup moves
        // on only past a tie with a result.
        showing_result = menu->show_result != 0 && match->result.size() == 2;
        if (showing_result) {
            w_next_match = add_box<t_button>(*this, 82, 700, 460, 34, action, gettext(u"NEXT MATCH"), 0, 14);
            w_next_match->bind("fire1_down", "bc_next_match");
            w_next_match->bind("fire1_hold", "bc_next_match");
        } else {
            w_play_match = add_box<t_button>(*this, 82, 700, 220, 34, action,
                                             human ? u"- " + gettext(u"MATCH") + u" -" : gettext(u"VIEW MATCH"), 0, 14);
            w_play_match->bind("fire1_down", "bc_play_view_match");
            w_view_result =
                add_box<t_button>(*this, 322, 700, 220, 34, action,
                                  human ? u"- " + gettext(u"RESULT") + u" -" : gettext(u"VIEW RESULT"), 0, 14);
            w_view_result->bind("fire1_down", "bc_view_result");
            // Holding fire 1 runs on through the ties between computer teams.
            if (!human) w_view_result->bind("fire1_hold", "bc_view_result");
        }
    }
    add_box<t_button>(*this, 562, 700, 180, 34, action, gettext(u"STATS"), 0, 14)
        ->bind("fire1_down", "bc_set_menu", {num(MODE_VIEW_STATISTICS)});
    w_exit = add_exit(*this, 762, MODE_MAIN_MENU);

    // The first matching case picks the starting focus. EXIT when there is nothing to play, NEXT
    // MATCH after a result, MATCH for a human tie unless the player last chose RESULT, otherwise
    // VIEW RESULT.
    if (!match || cup->ended != 0)
        selected_widget = w_exit;
    else if (showing_result)
        selected_widget = w_next_match;
    else if (is_human_fixture(*match) && cup->user_prefers_result == 0)
        selected_widget = w_play_match;
    else
        selected_widget = w_view_result;
}

// These names are the ones the buttons bind to above; the table chains to the base mode's
// callbacks.
const t_callback_table& MenuPlayCup::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_next_match", &MenuPlayCup::bc_next_match),
                                            bc("bc_view_result", &MenuPlayCup::bc_view_result),
                                            bc("bc_scroll", &MenuPlayCup::bc_scroll),
                                            bc("bc_play_view_match", &MenuPlayCup::bc_play_view_match),
                                        }};
    return table;
}

// With eight ties or fewer the window cannot move; otherwise the offset moves by step, with 0 and
// matches - 8 passed to slide as its bounds.
int32_t MenuPlayCup::bc_scroll(int32_t step) {
    if (matches <= ROWS_SHOWN) return 0;
    offset = slide(offset, 0, matches - ROWS_SHOWN, step);
    update_result_widgets();
    return 0;
}

void MenuPlayCup::update_result_widgets() {
    if (matches <= ROWS_SHOWN) return;
    for (size_t k = 0; k < result_widgets.size(); ++k) {
        // The tie index is the widget's index divided by six, the widgets a row adds; the sixth of
        // each group (k % 6 == 5) is the status line, 26 pixels below the names. With offset 2,
        // tie 2 sits at y 120 with its status at 146, and tie 3 at 184.
        const auto t = static_cast<int32_t>(k / 6);
        auto& w = *result_widgets[k];
        if (t >= offset && t < offset + ROWS_SHOWN) {
            w.visible = 1;
            w.y = ROW_TOP + ROW_PITCH * (t - offset) + (k % 6 == 5 ? 26 : 0);
        } else {
            w.visible = 0;
        }
    }
}

int32_t MenuPlayCup::bc_next_match() {
    // Past the final there is nothing to move on to, and a tie without a result is played first.
    if (!match || cup->ended != 0 || match->result.size() != 2) return 0;
    cup->next_match();
    menu->show_result = 0;
    // Queuing the mode again rebuilds the whole screen around the cup's new current tie.
    game_action_queue->push(ACTION_SET_MODE, MODE_PLAY_CUP);
    return 0;
}

int32_t MenuPlayCup::bc_view_result() {
    // A tie already decided, or the cup over, takes no further result.
    if (!match || cup->ended != 0 || match->result.size() == 2) return 0;
    t_team& home = *match->teams[0];
    t_team& away = *match->teams[1];
    // Remembering the choice makes the next human tie open with VIEW RESULT selected.
    if (is_human_fixture(*match)) cup->user_prefers_result = 1;
    int32_t home_goals = generate_score(home, away, 0);
    int32_t away_goals = generate_score(away, home, 0);
    // The 90-minute score is stored first; when extra time is called for, the extra goals are
    // added on and the running totals stored again with the flag set.
    cup->set_result(home_goals, away_goals, 0);
    if (cup->play_extra_time() == 1) {
        home_goals += generate_score(home, away, 1);
        away_goals += generate_score(away, home, 1);
        cup->set_result(home_goals, away_goals, 1);
    }
    // Scorers are drawn for the full totals, extra time included.
    generate_scorers(home, home_goals);
    generate_scorers(away, away_goals);
    // Penalties come last, after both scores are stored.
    settle_by_penalties(*cup);
    // With show_result set, the rebuilt screen offers NEXT MATCH in place of MATCH and RESULT.
    menu->show_result = 1;
    game_action_queue->push(ACTION_SET_MODE, MODE_PLAY_CUP);
    return 0;
}

int32_t MenuPlayCup::bc_play_view_match() {
    if (!match || cup->ended != 0) return 0;
    // Clearing the choice makes the next human tie open with MATCH selected.
    cup->user_prefers_result = 0;
    play_view_match(*match);
    return 0;
}

// The league hub and its fixture actions.
#include "menus/competition/menu_play_league.h"

#include <algorithm>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "core/t_game_action_queue.h"
#include "menus/competition/lib_competition_look.h"
#include "model/lib_results.h"
#include "model/lib_team_list.h"
#include "model/t_league.h"
#include "model/t_match.h"
#include "model/t_team.h"

using namespace competition_look;

bool is_human_fixture(const t_match& m) {
    for (const auto& t : m.teams)
        if (!t || t->control != CONTROL_COMPUTER) return true;
    return false;
}

void play_view_match(const t_match& m) {
    team[0] = m.teams[0];
    team[1] = m.teams[1];
    if (team[0]->control != CONTROL_COMPUTER) {
        menu->team_to_set = 0;
        game_action_queue->push(ACTION_SET_MODE, MODE_SET_TEAM);
    } else if (team[1]->control != CONTROL_COMPUTER) {
        menu->team_to_set = 1;
        game_action_queue->push(ACTION_SET_MODE, MODE_SET_TEAM);
    } else {
        game_action_queue->push(ACTION_SET_MODE, MODE_MATCH_PRESENTATION);
    }
}

namespace {

// The current fixture, or none when the league has no fixture left at its current place (an
// ended league, or one whose list holds fewer fixtures than its cycles promise).
std::shared_ptr<t_match> current_fixture(t_league& l) {
    if (l.current_match < 0 || l.current_match >= static_cast<int32_t>(l.calendar_current.size())) return nullptr;
    const auto& m = l.calendar_current[l.current_match];
    if (!m || m->teams.size() != 2 || !m->teams[0] || !m->teams[1]) return nullptr;
    return l.get_match();
}

std::u16string goals_text(const t_match& m, size_t side) { return m.result.size() == 2 ? num(m.result[side]) : u""; }

}  // namespace

MenuPlayLeague::MenuPlayLeague() {
    if (league && league->current_round >= league->rounds) league->ended = 1;
    type_id = &callbacks();
    music_mute = 0;
    set_background(*this);
    if (!league) {
        w_exit = add_exit(*this, 762, MODE_MAIN_MENU);
        selected_widget = w_exit;
        return;
    }

    // The table: a sorted copy, so the league keeps its own order of teams.
    t_team_list table;
    if (league->teams)
        for (const auto& t : *league->teams)
            if (t) table.push_back(t);
    std::stable_sort(table.begin(), table.end(),
                     [](const auto& a, const auto& b) { return compare_teams_by_stats(*a, *b) < 0; });

    add_title(*this, 520, league->get_menu_title());

    // The headings and rows form a block centred on y 375 whatever the number of teams.
    const int32_t y0 = 364 - 11 * league->number_of_teams;
    const char16_t* headings[] = {u"PL // code for: PLAYED MATCHES", u"W // code for: WON MATCHES",
                                  u"D // code for: DRAWN MATCHES",   u"L // code for: LOST MATCHES",
                                  u"F // code for: GOALS FOR",       u"A // code for: GOALS AGAINST",
                                  u"PTS // code for: POINTS"};
    for (int32_t i = 0; i < 7; ++i)
        add_box<t_label>(*this, 460 + 60 * i, y0, 62, 21, none, first_word(gettext(headings[i])), 0, 10);

    int32_t k = 0;
    for (const auto& t : table) {
        const int32_t y = y0 + 20 + 22 * k;
        add_cell(*this, 100, y, 36, 24, none, num(k + 1), 0, 10);
        add_cell(*this, 140, y, 322, 24, control_colors(t->control), t->name, 1, 10);
        const int32_t values[] = {
            t->won + t->drawn + t->lost, t->won, t->drawn, t->lost, t->goals_for, t->goals_against, t->points};
        for (int32_t i = 0; i < 7; ++i) add_cell(*this, 460 + 60 * i, y, 62, 24, table_cell, num(values[i]), 0, 10);
        ++k;
    }

    if (league->ended == 0) {
        match = current_fixture(*league);
        // A league whose fixture list ran out before its cycles did has nothing left to play.
        if (!match) league->ended = 1;
    }
    if (match) {
        const bool human = is_human_fixture(*match);
        const bool played = match->result.size() == 2;
        add_box<t_label>(*this, 110, 660, 322, 34, none, match->teams[0]->name, -1, 14);
        add_box<t_label>(*this, 452, 660, 40, 34, none, goals_text(*match, 0), -1, 14);
        add_box<t_label>(*this, 492, 660, 40, 34, none, played ? u"-" : first_word(gettext(u"V // code for: VERSUS")),
                         0, 14);
        add_box<t_label>(*this, 532, 660, 40, 34, none, goals_text(*match, 1), 1, 14);
        add_box<t_label>(*this, 592, 660, 322, 34, none, match->teams[1]->name, 1, 14);

        // A match left unfinished stored no result: the fixture is offered again, and the league
        // moves on only past a fixture with a result.
        showing_result = menu->show_result != 0 && played;
        w_next_match = add_box<t_button>(*this, 82, 700, 460, 34, action, gettext(u"NEXT MATCH"), 0, 14);
        w_next_match->bind("fire1_down", "bc_next_match");
        w_next_match->bind("fire1_hold", "bc_next_match");
        w_next_match->visible = showing_result ? 1 : 0;

        w_play_match = add_box<t_button>(*this, 82, 700, 220, 34, action,
                                         human ? u"- " + gettext(u"MATCH") + u" -" : gettext(u"VIEW MATCH"), 0, 14);
        w_play_match->bind("fire1_down", "bc_play_view_match");
        w_play_match->visible = showing_result ? 0 : 1;

        w_view_result = add_box<t_button>(*this, 322, 700, 220, 34, action,
                                          human ? u"- " + gettext(u"RESULT") + u" -" : gettext(u"VIEW RESULT"), 0, 14);
        w_view_result->bind("fire1_down", "bc_view_result");
        // Holding fire 1 runs on through the fixtures between computer teams.
        if (!human) w_view_result->bind("fire1_hold", "bc_view_result");
        w_view_result->visible = showing_result ? 0 : 1;
    }

    add_box<t_button>(*this, 562, 700, 180, 34, action, gettext(u"STATS"), 0, 14)
        ->bind("fire1_down", "bc_set_menu", {num(MODE_VIEW_STATISTICS)});
    w_exit = add_exit(*this, 762, MODE_MAIN_MENU);

    if (!match)
        selected_widget = w_exit;
    else if (showing_result)
        selected_widget = w_next_match;
    else if (is_human_fixture(*match) && league->user_prefers_result == 0)
        selected_widget = w_play_match;
    else
        selected_widget = w_view_result;
}

const t_callback_table& MenuPlayLeague::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_next_match", &MenuPlayLeague::bc_next_match),
                                            bc("bc_view_result", &MenuPlayLeague::bc_view_result),
                                            bc("bc_play_view_match", &MenuPlayLeague::bc_play_view_match),
                                        }};
    return table;
}

int32_t MenuPlayLeague::bc_next_match() {
    // Only a fixture on show with its result can be passed; the league never moves past its end.
    if (!match || league->ended != 0 || match->result.size() != 2) return 0;
    league->next_match();
    menu->show_result = 0;
    game_action_queue->push(ACTION_SET_MODE, MODE_PLAY_LEAGUE);
    return 0;
}

int32_t MenuPlayLeague::bc_view_result() {
    // A fixture with a result already set would be counted twice in the table.
    if (!match || match->result.size() == 2) return 0;
    t_team& home = *match->teams[0];
    t_team& away = *match->teams[1];
    if (is_human_fixture(*match)) league->user_prefers_result = 1;
    const int32_t home_goals = generate_score(home, away, 0);
    const int32_t away_goals = generate_score(away, home, 0);
    league->set_result(home_goals, away_goals);
    generate_scorers(home, home_goals);
    generate_scorers(away, away_goals);
    menu->show_result = 1;
    game_action_queue->push(ACTION_SET_MODE, MODE_PLAY_LEAGUE);
    return 0;
}

int32_t MenuPlayLeague::bc_play_view_match() {
    if (!match) return 0;
    league->user_prefers_result = 0;
    play_view_match(*match);
    return 0;
}

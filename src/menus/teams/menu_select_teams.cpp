// The team selection screen.
#include "menus/teams/menu_select_teams.h"

#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_button.h"
#include "menus/teams/lib_team_browsing.h"
#include "menus/teams/t_team_button.h"
#include "model/lib_team_list.h"
#include "model/t_team.h"
#include "platform/text.h"

// With no list the count is 0. One pick toward a friendly's target of 2 gives the translated words
// followed by "1/2".
std::u16string selected_teams_text() {
    int32_t n = team_list ? static_cast<int32_t>(team_list->size()) : 0;
    return gettext(u"SELECTED TEAMS") + u" " + plat::latin1_to_u16(std::to_string(n)) + u"/" +
           plat::latin1_to_u16(std::to_string(team_list_target));
}

void update_play(t_button& play) {
    // Only an exact match counts, so a null list, or a list of 1 or 3 against a target of 2,
    // leaves PLAY grey and inactive.
    bool ready = team_list && static_cast<int32_t>(team_list->size()) == team_list_target;
    paint(play, ready ? COLORS_PLAY : COLORS_GREY);
    play.active = ready ? 1 : 0;
}

int32_t pick_team(const t_team& team, t_button& counter) {
    // A team already in the list can always be stepped, even when the list is full, so its control
    // can change or it can be un-picked. Only a new team is refused once the target is reached.
    const bool picked = inlist_team(team.ext, team.number) > 0;
    const bool full = team_list && static_cast<int32_t>(team_list->size()) >= team_list_target;
    if (!picked && full) {
        // Returning 0 leaves the row shown as not picked.
        counter.blinking = 1;
        return 0;
    }
    counter.blinking = 0;
    // The control returned by add_team is what the caller passes to set_control.
    return add_team(team.name, team.ext, team.number);
}

MenuSelectTeams::MenuSelectTeams() {
    type_id = &callbacks();
    music_mute = 0;
    img_background = browsing_background();
    add_browsing_title(*this);
    add_subtitle(*this, team_list_subtitle());

    // Picks made on other screens (other divisions, files, or before the line-up) show here.
    follow_chosen_list();
    t_team_list all = division_teams();
    t_team_list teams = page_of(all, team_page);
    load_emblems(teams);
    w_teams = add_team_buttons(*this, teams, "bc_pick_team");
    add_page_buttons(*this, static_cast<int32_t>(all.size()), team_page);
    // Each row starts with the control inlist_team reports, so picks made on other pages, files or
    // divisions show.
    for (auto& b : w_teams) b->set_control(inlist_team(b->team->ext, b->team->number));

    w_selected = add_button(*this, 62, 700, 300, 34, COLORS_LEAD_ON, selected_teams_text());
    // The counter button opens the picked-teams view, passing that mode's number as text.
    w_selected->bind("fire1_down", "bc_set_menu", {plat::latin1_to_u16(std::to_string(MODE_VIEW_SELECTED_TEAMS))});
    w_play = add_button(*this, 662, 700, 300, 34, COLORS_PLAY, gettext(u"PLAY"));
    w_play->bind("fire1_down", "bc_play");
    auto exit = add_button(*this, 422, 700, 180, 34, COLORS_EXIT, gettext(u"EXIT"));
    exit->bind("fire1_down", "bc_exit");
    // PLAY must be refreshed before the selection is chosen, since the choice reads
    // w_play->active: PLAY when ready, else the first team, else EXIT.
    update_play_button();
    if (w_play->active != 0)
        selected_widget = w_play;
    else if (!w_teams.empty())
        selected_widget = w_teams.front();
    else
        selected_widget = exit;
}

const t_callback_table& MenuSelectTeams::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_pick_team", &MenuSelectTeams::bc_pick_team),
                                            bc("bc_play", &MenuSelectTeams::bc_play),
                                            bc("bc_exit", &MenuSelectTeams::bc_exit),
                                            bc("bc_page", &MenuSelectTeams::bc_page),
                                        }};
    return table;
}

int32_t MenuSelectTeams::bc_pick_team(int32_t number) {
    // Every row whose team number matches is updated, and the counter is passed along so that a
    // refused pick can make it blink.
    for (auto& b : w_teams) {
        if (b->team->number != number) continue;
        b->set_control(pick_team(*b->team, *w_selected));
    }
    // PLAY and the counter caption are refreshed after each pick so that they follow the new
    // count.
    update_play_button();
    return 0;
}

int32_t MenuSelectTeams::bc_page(int32_t step) {
    // A page is turned by re-entering this mode, so the constructor rebuilds the rows from the new
    // team_page.
    team_page += step;
    game_action_queue->push(ACTION_SET_MODE, MODE_SELECT_TEAMS);
    return 0;
}

int32_t MenuSelectTeams::bc_play() {
    play_selected_teams();
    return 0;
}

int32_t MenuSelectTeams::bc_exit() {
    // For custom teams this list is the first screen of the activity, so in a competition its EXIT
    // drops the competition, as the national teams' screen does for its files.
    if (menu->status == 2 && menu->confederation == CONFEDERATION_CUSTOM)
        abort_competition();
    else
        game_action_queue->push(ACTION_SET_MODE, team_list_back_mode());
    return 0;
}

void MenuSelectTeams::update_play_button() {
    update_play(*w_play);
    w_selected->set_text(selected_teams_text(), 0, 14);
}

// The choice of a team to edit.
#include "menus/teams/menu_select_team_to_edit.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_message_box.h"
#include "menus/teams/lib_team_browsing.h"
#include "menus/teams/t_team_button.h"
#include "model/lib_data.h"
#include "model/t_team.h"

MenuSelectTeamToEdit::MenuSelectTeamToEdit() {
    type_id = &callbacks();
    img_background = browsing_background();
    add_browsing_title(*this);
    add_subtitle(*this, team_list_subtitle());

    // The file is read anew, so a name saved by the editors shows.
    follow_chosen_list();
    t_team_list all = division_teams();
    t_team_list teams = page_of(all, team_page);
    load_emblems(teams);
    w_teams = add_team_buttons(*this, teams, "bc_edit_team");
    add_page_buttons(*this, static_cast<int32_t>(all.size()), team_page);
    std::shared_ptr<t_widget> first;
    for (auto& b : w_teams) {
        paint(*b, COLORS_LEAD_ON);
        // Coming back from the editors, the team just edited is selected again.
        if (!first || (team[0] && team[0]->ext == b->team->ext && team[0]->number == b->team->number)) first = b;
    }
    auto exit = add_button(*this, 422, 700, 180, 34, COLORS_EXIT, gettext(u"EXIT"));
    exit->bind("fire1_down", "bc_exit");
    selected_widget = first ? first : exit;
}

const t_callback_table& MenuSelectTeamToEdit::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_edit_team", &MenuSelectTeamToEdit::bc_edit_team),
                                            bc("bc_exit", &MenuSelectTeamToEdit::bc_exit),
                                            bc("bc_page", &MenuSelectTeamToEdit::bc_page),
                                        }};
    return table;
}

int32_t MenuSelectTeamToEdit::bc_edit_team(int32_t number) {
    auto t = std::make_shared<t_team>();
    t->ext = menu->extension;
    t->number = number;
    // The team must read cleanly before its file is copied over the backup: a damaged file
    // stops here and the last good backup stays.
    load_checked_team(*t);
    t->kit = 0;
    // Saving goes through the backup, so a team whose backup cannot be written (a read-only
    // folder, a full disk) is not opened: the list stays, with the reason on it.
    const std::string failure = backup_file(team_file_path(t->ext), team_backup_path(t->ext));
    if (!failure.empty()) {
        report_failure(*this, failure);
        return 0;
    }
    for (const auto& p : t->players) p->create_face();
    team[0] = t;
    menu->modified = 0;
    game_action_queue->push(ACTION_SET_MODE, MODE_EDIT_PLAYERS);
    return 0;
}

int32_t MenuSelectTeamToEdit::bc_page(int32_t step) {
    team_page += step;
    game_action_queue->push(ACTION_SET_MODE, MODE_SELECT_TEAM_TO_EDIT);
    return 0;
}

int32_t MenuSelectTeamToEdit::bc_exit() {
    game_action_queue->push(ACTION_SET_MODE, team_list_back_mode());
    return 0;
}

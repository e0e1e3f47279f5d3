// The edit-teams screen.
#include "menus/teams/menu_edit_teams.h"

#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_button.h"
#include "menus/teams/lib_team_browsing.h"
#include "platform/text.h"

MenuEditTeams::MenuEditTeams() {
    type_id = &callbacks();
    // The status is set before the background and title are chosen. It makes this screen and every
    // browsing screen after it show the editing picture and title, and makes team_list_mode pick
    // the edit list.
    menu->status = 3;
    img_background = browsing_background();
    add_browsing_title(*this);
    auto clubs = add_button(*this, 342, 300, 340, 40, COLORS_LEAD_ON, gettext(u"CLUB TEAMS"));
    clubs->bind("fire1_down", "bc_set_menu", {plat::latin1_to_u16(std::to_string(MODE_CLUBS_CONFEDERATION))});
    add_button(*this, 342, 380, 340, 40, COLORS_LEAD_ON, gettext(u"NATIONAL TEAMS"))
        ->bind("fire1_down", "bc_set_menu", {plat::latin1_to_u16(std::to_string(MODE_NATIONALS_CONFEDERATION))});
    add_button(*this, 342, 460, 340, 40, COLORS_LEAD_ON, gettext(u"CUSTOM TEAMS"))
        ->bind("fire1_down", "bc_custom_teams");
    add_button(*this, 422, 700, 180, 34, COLORS_EXIT, gettext(u"EXIT"))
        ->bind("fire1_down", "bc_set_menu", {plat::latin1_to_u16(std::to_string(MODE_MAIN_MENU))});
    selected_widget = clubs;
}

const t_callback_table& MenuEditTeams::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_custom_teams", &MenuEditTeams::bc_custom_teams),
                                        }};
    return table;
}

int32_t MenuEditTeams::bc_custom_teams() {
    // Confederation 7 gives the list the caption CUSTOM TEAMS, and sends its EXIT back to this
    // screen through team_list_back_mode.
    menu->confederation = CONFEDERATION_CUSTOM;
    choose_team_file(CUSTOM_TEAMS_KEY);
    // The custom teams go straight to the edit list, whatever browse_divisions holds; the list
    // shows the division choose_team_file put in menu.division.
    game_action_queue->push(ACTION_SET_MODE, MODE_SELECT_TEAM_TO_EDIT);
    return 0;
}

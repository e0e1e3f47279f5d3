// The division screen of club teams.
#include "menus/teams/menu_clubs_division.h"

#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_button.h"
#include "menus/teams/lib_team_browsing.h"
#include "platform/text.h"

MenuClubsDivision::MenuClubsDivision() {
    type_id = &callbacks();
    img_background = browsing_background();
    add_browsing_title(*this);
    add_subtitle(*this, chosen_file_name());

    std::shared_ptr<t_widget> first;
    // The buttons follow browse_divisions, so the premier division comes first and no league comes
    // last.
    const auto n = static_cast<int32_t>(browse_divisions.size());
    for (int32_t i = 0; i < n; ++i) {
        int32_t d = browse_divisions[i];
        t_rect r = file_button_rect(i, n);
        auto b = add_button(*this, r.x, r.y, r.w, r.h, COLORS_LEAD_ON, division_name(d));
        b->bind("fire1_down", "bc_division", {plat::latin1_to_u16(std::to_string(d))});
        // The division chosen last is selected again when the team list comes back here.
        if (!first || d == menu->division) first = b;
    }
    auto exit = add_button(*this, 422, 700, 180, 34, COLORS_EXIT, gettext(u"EXIT"));
    // EXIT goes back to the country screen through the base class's bc_set_menu.
    exit->bind("fire1_down", "bc_set_menu", {plat::latin1_to_u16(std::to_string(MODE_CLUBS_COUNTRY))});
    selected_widget = first ? first : exit;
}

const t_callback_table& MenuClubsDivision::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_division", &MenuClubsDivision::bc_division),
                                        }};
    return table;
}

int32_t MenuClubsDivision::bc_division(int32_t d) {
    // Setting the division is all the team list needs, because division_teams reads menu.division
    // when the list is built.
    menu->division = d;
    game_action_queue->push(ACTION_SET_MODE, team_list_mode());
    return 0;
}

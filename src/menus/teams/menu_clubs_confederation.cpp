// The club confederation screen.
#include "menus/teams/menu_clubs_confederation.h"

#include <array>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_button.h"
#include "menus/teams/lib_team_browsing.h"
#include "platform/text.h"

MenuClubsConfederation::MenuClubsConfederation() {
    // The screen's callbacks are looked up through this class's table.
    type_id = &callbacks();
    img_background = browsing_background();
    add_browsing_title(*this);
    add_subtitle(*this, gettext(u"CONFEDERATION"));

    // The order matches the confederation codes 0..5 that the buttons pass to bc_confederation.
    const std::array<std::u16string, 6> names{gettext(u"EUROPE"), gettext(u"NORTH AMERICA"), gettext(u"SOUTH AMERICA"),
                                              gettext(u"AFRICA"), gettext(u"ASIA"),          gettext(u"OCEANIA")};
    std::shared_ptr<t_widget> first;
    for (int32_t c = 0; c < 6; ++c) {
        // A confederation without a team file present is shown grey and cannot be chosen.
        bool offered = !available_files(c).empty();
        auto b = add_button(*this, 342, 180 + 60 * c, 340, 40, offered ? COLORS_LEAD_ON : COLORS_GREY, names[c]);
        if (offered) {
            b->bind("fire1_down", "bc_confederation", {plat::latin1_to_u16(std::to_string(c))});
            // The first confederation that can be chosen gets the selection; when none can, EXIT
            // gets it.
            if (!first) first = b;
        } else {
            b->active = 0;
        }
    }
    // In a competition the label is ABORT, and bc_exit drops the competition.
    auto exit =
        add_button(*this, 422, 700, 180, 34, COLORS_EXIT, menu->status == 2 ? gettext(u"ABORT") : gettext(u"EXIT"));
    exit->bind("fire1_down", "bc_exit");
    selected_widget = first ? first : exit;
}

const t_callback_table& MenuClubsConfederation::callbacks() {
    // The table is built once, with t_game_mode's table passed first; that table provides
    // callbacks such as bc_set_menu, which the other browsing screens bind.
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_confederation", &MenuClubsConfederation::bc_confederation),
                                            bc("bc_exit", &MenuClubsConfederation::bc_exit),
                                        }};
    return table;
}

// c comes from the argument of an offered button. The country screen reads it through
// available_files.
int32_t MenuClubsConfederation::bc_confederation(int32_t c) {
    menu->confederation = c;
    game_action_queue->push(ACTION_SET_MODE, MODE_CLUBS_COUNTRY);
    return 0;
}

// Outside a competition, team editing (status 3) returns to EDIT TEAMS and anything else to
// FRIENDLY.
int32_t MenuClubsConfederation::bc_exit() {
    if (menu->status == 2)
        abort_competition();
    else
        game_action_queue->push(ACTION_SET_MODE, menu->status == 3 ? MODE_EDIT_TEAMS : MODE_FRIENDLY);
    return 0;
}

// The country screen of club teams.
#include "menus/teams/menu_clubs_country.h"

#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_button.h"
#include "menus/teams/lib_team_browsing.h"
#include "platform/text.h"

MenuClubsCountry::MenuClubsCountry() {
    type_id = &callbacks();
    img_background = browsing_background();
    add_browsing_title(*this);
    add_subtitle(*this, gettext(u"COUNTRY"));

    // Each button is labelled nations[slot] and passes its team-table slot as the argument.
    std::vector<int32_t> slots = available_files(menu->confederation);
    std::shared_ptr<t_widget> first;
    for (size_t i = 0; i < slots.size(); ++i) {
        t_rect r = file_button_rect(static_cast<int32_t>(i), static_cast<int32_t>(slots.size()));
        auto b = add_button(*this, r.x, r.y, r.w, r.h, COLORS_LEAD_ON, nations[slots[i]]);
        b->bind("fire1_down", "bc_country", {plat::latin1_to_u16(std::to_string(slots[i]))});
        if (!first) first = b;
    }
    auto exit = add_button(*this, 422, 700, 180, 34, COLORS_EXIT, gettext(u"EXIT"));
    // EXIT is handled by the base class's bc_set_menu, which goes back to the confederation
    // screen.
    exit->bind("fire1_down", "bc_set_menu", {plat::latin1_to_u16(std::to_string(MODE_CLUBS_CONFEDERATION))});
    selected_widget = first ? first : exit;
}

const t_callback_table& MenuClubsCountry::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_country", &MenuClubsCountry::bc_country),
                                        }};
    return table;
}

// A slot outside 1..255 or an empty table entry is ignored, and nothing is queued.
// choose_team_file must run first, because mode_after_team_file reads the browse_divisions it
// fills.
int32_t MenuClubsCountry::bc_country(int32_t slot) {
    if (slot < 1 || slot > 255 || !team_tab[slot]) return 0;
    choose_team_file(team_tab[slot]->ext);
    game_action_queue->push(ACTION_SET_MODE, mode_after_team_file());
    return 0;
}

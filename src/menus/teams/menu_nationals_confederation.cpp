// The national teams screen.
#include "menus/teams/menu_nationals_confederation.h"

#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_button.h"
#include "menus/teams/lib_team_browsing.h"
#include "platform/text.h"

// There is one button for each available national file, placed by file_button_rect from its
// position i out of the n files. Each button carries its slot number as text, which arrives as the
// int argument of bc_nationals.
MenuNationalsConfederation::MenuNationalsConfederation() {
    type_id = &callbacks();
    img_background = browsing_background();
    add_browsing_title(*this);
    add_subtitle(*this, gettext(u"NATIONAL TEAMS"));

    std::vector<int32_t> slots = available_files(CONFEDERATION_NATIONALS);
    std::shared_ptr<t_widget> first;
    for (size_t i = 0; i < slots.size(); ++i) {
        t_rect r = file_button_rect(static_cast<int32_t>(i), static_cast<int32_t>(slots.size()));
        auto b = add_button(*this, r.x, r.y, r.w, r.h, COLORS_LEAD_ON, nations[slots[i]]);
        b->bind("fire1_down", "bc_nationals", {plat::latin1_to_u16(std::to_string(slots[i]))});
        // The button whose file extension matches menu->extension, the file chosen last, is
        // selected, and a later match replaces an earlier one. With no match, the first button is
        // selected.
        if (!first || team_tab[slots[i]]->ext == menu->extension) first = b;
    }
    // In a competition (status 2) the button reads ABORT, and bc_exit then drops the competition.
    auto exit =
        add_button(*this, 422, 700, 180, 34, COLORS_EXIT, menu->status == 2 ? gettext(u"ABORT") : gettext(u"EXIT"));
    exit->bind("fire1_down", "bc_exit");
    selected_widget = first ? first : exit;
}

const t_callback_table& MenuNationalsConfederation::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_nationals", &MenuNationalsConfederation::bc_nationals),
                                            bc("bc_exit", &MenuNationalsConfederation::bc_exit),
                                        }};
    return table;
}

int32_t MenuNationalsConfederation::bc_nationals(int32_t slot) {
    // The slot comes from a button argument, so it is checked against 1..255 and against a present
    // team_tab entry before indexing. A bad slot does nothing.
    if (slot < 1 || slot > 255 || !team_tab[slot]) return 0;
    menu->confederation = CONFEDERATION_NATIONALS;
    choose_team_file(team_tab[slot]->ext);
    // National teams are listed whole: the division screen is never shown for them.
    if (browse_divisions.size() > 1) browse_divisions.erase(browse_divisions.begin() + 1, browse_divisions.end());
    game_action_queue->push(ACTION_SET_MODE, team_list_mode());
    return 0;
}

int32_t MenuNationalsConfederation::bc_exit() {
    // Status 2 aborts the competition, status 3 goes back to team editing, and any other status
    // returns to the friendly set-up.
    if (menu->status == 2)
        abort_competition();
    else
        game_action_queue->push(ACTION_SET_MODE, menu->status == 3 ? MODE_EDIT_TEAMS : MODE_FRIENDLY);
    return 0;
}

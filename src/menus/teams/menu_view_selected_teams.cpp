// The screen of the teams picked so far.
#include "menus/teams/menu_view_selected_teams.h"

#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_button.h"
#include "menus/teams/lib_team_browsing.h"
#include "menus/teams/menu_select_teams.h"
#include "menus/teams/t_team_button.h"
#include "model/lib_team_list.h"
#include "model/t_team.h"
#include "platform/text.h"

MenuViewSelectedTeams::MenuViewSelectedTeams() {
    type_id = &callbacks();
    img_background = browsing_background();
    add_browsing_title(*this);

    // The rows are the picks as they stand on entry; a team put back to not picked keeps its row
    // here, so that it can be picked again.
    // The emblems are made on copies: the picked teams themselves may be loaded already (back
    // from the line-up) and keep their squads and kits.
    t_team_list all;
    if (team_list)
        for (const auto& t : *team_list) {
            auto c = std::make_shared<t_team>();
            c->name = t->name;
            c->ext = t->ext;
            c->number = t->number;
            c->control = t->control;
            all.push_back(std::move(c));
        }
    t_team_list picked = page_of(all, picked_page);
    load_emblems(picked);
    w_teams = add_team_buttons(*this, picked, "bc_pick_team");
    for (size_t i = 0; i < w_teams.size(); ++i) {
        w_teams[i]->bindings.front()->method_arguments = {plat::latin1_to_u16(std::to_string(i))};
        w_teams[i]->set_control(picked[i]->control);
    }
    add_page_buttons(*this, static_cast<int32_t>(all.size()), picked_page);
    w_count = add_subtitle(*this, u"");
    w_play = add_button(*this, 662, 700, 300, 34, COLORS_PLAY, gettext(u"PLAY"));
    w_play->bind("fire1_down", "bc_play");
    auto exit = add_button(*this, 422, 700, 180, 34, COLORS_EXIT, gettext(u"EXIT"));
    exit->bind("fire1_down", "bc_set_menu", {plat::latin1_to_u16(std::to_string(MODE_SELECT_TEAMS))});
    update_play_button();
    selected_widget = w_play->active != 0 ? w_play : exit;
}

const t_callback_table& MenuViewSelectedTeams::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_pick_team", &MenuViewSelectedTeams::bc_pick_team),
                                            bc("bc_play", &MenuViewSelectedTeams::bc_play),
                                            bc("bc_page", &MenuViewSelectedTeams::bc_page),
                                        }};
    return table;
}

int32_t MenuViewSelectedTeams::bc_pick_team(int32_t row) {
    if (row < 0 || row >= static_cast<int32_t>(w_teams.size())) return 0;
    w_teams[row]->set_control(pick_team(*w_teams[row]->team, *w_count));
    update_play_button();
    return 0;
}

int32_t MenuViewSelectedTeams::bc_page(int32_t step) {
    picked_page += step;
    game_action_queue->push(ACTION_SET_MODE, MODE_VIEW_SELECTED_TEAMS);
    return 0;
}

int32_t MenuViewSelectedTeams::bc_play() {
    play_selected_teams();
    return 0;
}

void MenuViewSelectedTeams::update_play_button() {
    update_play(*w_play);
    w_count->set_text(selected_teams_text(), 0, 14);
}

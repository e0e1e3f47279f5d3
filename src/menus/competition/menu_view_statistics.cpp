// The statistics menu.
#include "menus/competition/menu_view_statistics.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_game_action_queue.h"
#include "menus/competition/lib_competition_look.h"
#include "model/t_competition.h"

using namespace competition_look;

// Builds the statistics menu of the competition in memory: three choice buttons and an EXIT
// button, each bound by name to a callback. The top scorers and squads buttons switch mode
// straight through bc_set_menu. Competition info and EXIT go through this class's own callbacks,
// which read the competition's typ to pick the league or the cup screen.
MenuViewStatistics::MenuViewStatistics() {
    type_id = &callbacks();
    set_background(*this);
    add_title(*this, 400, gettext(u"STATISTICS"));
    auto scorers = add_box<t_button>(*this, 342, 300, 340, 40, choice, gettext(u"HIGHEST SCORER LIST"), 0, 14);
    scorers->bind("fire1_down", "bc_set_menu", {num(MODE_TOP_SCORERS)});
    // Focus starts on the first choice, so an immediate fire 1 opens the scorers list.
    selected_widget = scorers;
    add_box<t_button>(*this, 342, 400, 340, 40, choice, gettext(u"COMPETITION INFO"), 0, 14)
        ->bind("fire1_down", "bc_competition_info");
    add_box<t_button>(*this, 342, 500, 340, 40, choice, gettext(u"VIEW SQUADS"), 0, 14)
        ->bind("fire1_down", "bc_set_menu", {num(MODE_SELECT_SQUAD)});
    add_box<t_button>(*this, 422, 700, 180, 34, exit_button, gettext(u"EXIT"), 0, 14)->bind("fire1_down", "bc_exit");
}

// Lists only this screen's two callbacks; bc_set_menu, also bound above, is not among them.
const t_callback_table& MenuViewStatistics::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_competition_info", &MenuViewStatistics::bc_competition_info),
                                            bc("bc_exit", &MenuViewStatistics::bc_exit),
                                        }};
    return table;
}

int32_t MenuViewStatistics::bc_competition_info() {
    // Typ 0 is a league and 1 a cup. With no competition, or any other typ, nothing is queued and
    // the menu stays open.
    if (competition && competition->typ == 0) game_action_queue->push(ACTION_SET_MODE, MODE_LEAGUE_INFO);
    if (competition && competition->typ == 1) game_action_queue->push(ACTION_SET_MODE, MODE_CUP_INFO);
    return 0;
}

int32_t MenuViewStatistics::bc_exit() {
    // Same typ rule as bc_competition_info, leading back to the competition's hub.
    if (competition && competition->typ == 0) game_action_queue->push(ACTION_SET_MODE, MODE_PLAY_LEAGUE);
    if (competition && competition->typ == 1) game_action_queue->push(ACTION_SET_MODE, MODE_PLAY_CUP);
    return 0;
}

// The list of the competition's squads.
#include "menus/competition/menu_select_squad_to_view.h"

#include <algorithm>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_game_action_queue.h"
#include "menus/competition/lib_competition_look.h"
#include "model/lib_team_list.h"
#include "model/t_competition.h"
#include "model/t_team.h"

using namespace competition_look;

int32_t squad_page = 0;

namespace {
constexpr int32_t BUTTON_W = 270;
constexpr int32_t ROW_PITCH = 36;
// The competition whose list squad_page belongs to: another one starts at its first page.
std::weak_ptr<t_competition> paged_competition;
}  // namespace

MenuSelectSquadToView::MenuSelectSquadToView() {
    type_id = &callbacks();
    set_background(*this);

    // A copy by name; the competition keeps its own order, which team_to_view counts in.
    t_team_list teams;
    if (competition && competition->teams)
        for (const auto& t : *competition->teams)
            if (t) teams.push_back(t);
    sort_by_names(teams);
    if (paged_competition.lock() != competition) squad_page = 0;
    paged_competition = competition;

    // A list too long for the screen (a cup of 64) is shown in equal pages, each laid out as a
    // list of its own; a list that fits keeps one screen.
    const auto all = static_cast<int32_t>(teams.size());
    const int32_t pages = std::max(1, (all + SQUADS_FIT - 1) / SQUADS_FIT);
    const int32_t per_page = (all + pages - 1) / pages;
    squad_page = std::clamp(squad_page, 0, pages - 1);
    const int32_t from = squad_page * per_page;
    const int32_t n = std::max(0, std::min(per_page, all - from));

    add_title(*this, 660, gettext(u"SELECT SQUAD TO VIEW"));

    // One column up to eight teams, else three filled top to bottom; every column starts on the
    // row count of the middle one, so the block is centred on y 419.
    const int32_t c1 = n / 3 + (n % 3 == 2 ? 1 : 0);
    const int32_t c2 = n / 3 + (n % 3 > 0 ? 1 : 0);
    for (int32_t k = 1; k <= n; ++k) {
        int32_t x = 512 - BUTTON_W / 2;
        int32_t y = 386 - 18 * n + ROW_PITCH * k;
        if (n > 8) {
            const int32_t top = 386 - 18 * c2;
            if (k <= c1) {
                x = 512 - BUTTON_W * 3 / 2 - 20;
                y = top + ROW_PITCH * k;
            } else if (k <= c1 + c2) {
                y = top + ROW_PITCH * (k - c1);
            } else {
                x = 512 + BUTTON_W / 2 + 20;
                y = top + ROW_PITCH * (k - c1 - c2);
            }
        }
        const auto& t = teams[static_cast<size_t>(from + k - 1)];
        auto b = add_box<t_button>(*this, x, y, BUTTON_W, 30, squad, t->name, 0, 14);
        b->bind("fire1_down", "bc_team", {num(t->number), t->ext});
        if (!selected_widget) selected_widget = b;
    }
    if (pages > 1) {
        // "<<" and ">>" where the team lists have them, grey and inactive at either end.
        const bool first = squad_page == 0, last = squad_page == pages - 1;
        auto back = add_box<t_button>(*this, 22, 636, 120, 34, first ? page_off : page_on, u"<<", 0, 14);
        back->active = first ? 0 : 1;
        back->bind("fire1_down", "bc_page", {u"-1"});
        auto on = add_box<t_button>(*this, 882, 636, 120, 34, last ? page_off : page_on, u">>", 0, 14);
        on->active = last ? 0 : 1;
        on->bind("fire1_down", "bc_page", {u"+1"});
    }
    auto exit = add_exit(*this, 422, MODE_VIEW_STATISTICS);
    if (!selected_widget) selected_widget = exit;
}

const t_callback_table& MenuSelectSquadToView::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_team", &MenuSelectSquadToView::bc_team),
                                            bc("bc_page", &MenuSelectSquadToView::bc_page),
                                        }};
    return table;
}

int32_t MenuSelectSquadToView::bc_team(int32_t number, std::u16string ext) {
    if (competition && competition->teams) {
        const auto& teams = *competition->teams;
        for (size_t i = 0; i < teams.size(); ++i)
            if (teams[i] && teams[i]->number == number && teams[i]->ext == ext)
                competition->team_to_view = static_cast<int32_t>(i);
    }
    game_action_queue->push(ACTION_SET_MODE, MODE_VIEW_TEAM);
    return 0;
}

int32_t MenuSelectSquadToView::bc_page(int32_t step) {
    squad_page += step;
    game_action_queue->push(ACTION_SET_MODE, MODE_SELECT_SQUAD);
    return 0;
}

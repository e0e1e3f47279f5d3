// The top scorers of the running competition, worked out once when the screen opens.
#include "menus/competition/menu_top_scorers.h"

#include <algorithm>
#include <vector>

#include "core/common.h"
#include "core/lib_language.h"
#include "menus/competition/lib_competition_look.h"
#include "model/lib_team_list.h"
#include "model/t_competition.h"
#include "model/t_player.h"
#include "model/t_team.h"

using namespace competition_look;

namespace {
// The list stops after the scorer that reaches this row: rows of 22 pixels between the title and
// EXIT.
constexpr int32_t LAST_ROW = 24;
}  // namespace

MenuTopScorers::MenuTopScorers() {
    type_id = &callbacks();
    set_background(*this);

    // Every player with a goal, teams in the competition's order, players in line-up order.
    std::vector<std::pair<t_player*, t_team*>> scorers;
    if (competition && competition->teams)
        for (const auto& t : *competition->teams) {
            if (!t) continue;
            for (const auto& p : t->players)
                if (p && p->goals > 0) scorers.emplace_back(p.get(), t.get());
        }
    std::stable_sort(scorers.begin(), scorers.end(),
                     [](const auto& a, const auto& b) { return compare_players_by_goals(*a.first, *b.first) < 0; });

    // A group opens with an empty row and its header; each scorer takes a row.
    int32_t row = 0;
    int32_t previous = 10000;
    for (const auto& [p, t] : scorers) {
        if (p->goals < previous) {
            row += 2;
            add_cell(*this, 392, 22 * row, 240, 22, scorer_group, num(p->goals), 0, 10);
            previous = p->goals;
        }
        row += 1;
        add_cell(*this, 392, 22 * row, 240, 22, scorer_name, p->get_single_name(), 0, 10);
        const t_team* own = p->team ? p->team : t;
        add_box<t_label>(*this, 642, 22 * row, 240, 22, none, u" (" + own->name + u")", 1, 10);
        if (row > LAST_ROW) break;
    }
    // The list is centred on y 408, between the title and EXIT.
    const int32_t shift = 375 - 11 * row;
    for (auto& w : widgets) w->y += shift;

    add_title(*this, 400, gettext(u"HIGHEST SCORER LIST"));
    selected_widget = add_exit(*this, 422, MODE_VIEW_STATISTICS);
}

const t_callback_table& MenuTopScorers::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(), {}};
    return table;
}

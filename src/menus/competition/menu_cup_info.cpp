// The cup's settings on three lines and a table of its rounds, the round being played in purple.
#include "menus/competition/menu_cup_info.h"

#include <algorithm>

#include "core/common.h"
#include "core/lib_language.h"
#include "menus/competition/lib_competition_look.h"
#include "model/t_cup.h"

using namespace competition_look;

namespace {
// Settings rows sit at y 195, 245 and 295, 50 apart, each LINE_H tall.
constexpr int32_t LINE_H = 34;
// Round i sits at y 375 + 34 * i and is 30 tall, leaving a 4-pixel gap; round 5 sits at y 545.
constexpr int32_t ROUND_TOP = 375, ROUND_PITCH = 34, ROUND_H = 30;
}  // namespace

MenuCupInfo::MenuCupInfo() {
    // Points at this screen's table, whose parent is the t_game_mode table.
    type_id = &callbacks();
    set_background(*this);
    // Without a cup, the screen shows only the background and EXIT.
    if (!cup) {
        selected_widget = add_exit(*this, 422, MODE_VIEW_STATISTICS);
        return;
    }
    t_cup& c = *cup;
    // The round table never reaches past the cup's six rounds.
    const int32_t rounds = std::clamp(c.rounds, 0, static_cast<int32_t>(c.round.size()));

    add_title(*this, 520, c.name);
    add_cell(*this, 72, 195, 220, LINE_H, read_only, c.get_byseason_label());
    // A season cup shows its start and end months; any other cup shows its pitch type in one
    // 180-wide cell spanning the same x 302 to 482.
    if (c.byseason == 1) {
        add_cell(*this, 302, 195, 70, LINE_H, read_only, month_short(c.season_start));
        add_cell(*this, 372, 195, 40, LINE_H, read_only, u"-");
        add_cell(*this, 412, 195, 70, LINE_H, read_only, month_short(c.season_end));
    } else {
        add_cell(*this, 302, 195, 180, LINE_H, read_only, pitch_name(c.pitch_type));
    }
    add_cell(*this, 502, 195, 180, LINE_H, read_only, gettext(u"AWAY GOALS"));
    // The away-goals rule matters only with a two-legged round.
    auto away = add_cell(*this, 692, 195, 250, LINE_H, read_only, c.get_away_goals_label());
    // Starts hidden; the loop only switches it on, so a single two-legged round among the shown
    // ones is enough.
    away->visible = 0;
    for (int32_t i = 0; i < rounds; ++i)
        if (c.round[i].legs == 2) away->visible = 1;

    add_cell(*this, 72, 245, 230, LINE_H, read_only, gettext(u"TIME"));
    add_cell(*this, 312, 245, 180, LINE_H, read_only, c.get_time_label());
    add_cell(*this, 72, 295, 230, LINE_H, read_only, gettext(u"ROUNDS"));
    // Shows the raw round count, even though the table below is clamped.
    add_cell(*this, 312, 295, 180, LINE_H, read_only, num(c.rounds));
    add_cell(*this, 512, 245, 320, LINE_H, read_only, gettext(u"SUBSTITUTES"));
    add_cell(*this, 842, 245, 100, LINE_H, read_only, num(c.substitutions));
    add_cell(*this, 512, 295, 320, LINE_H, read_only, gettext(u"BENCH SIZE"));
    add_cell(*this, 842, 295, 100, LINE_H, read_only, num(c.bench_size));

    // Labels without size: each heading is centred on its point, over its column.
    for (auto [x, key] : {std::pair{327, u"TEAMS"}, std::pair{597, u"DESCRIPTION"}}) {
        auto h = std::make_shared<t_label>();
        h->set_text(gettext(key), 0, 14);
        h->set_position(x, 356);
        add(h);
    }

    for (int32_t i = 0; i < rounds; ++i) {
        // Only the row equal to current_round is purple; when current_round is out of range, no
        // row is.
        const colors& set = i == c.current_round ? current_round : read_only;
        const int32_t y = ROUND_TOP + ROUND_PITCH * i;
        add_cell(*this, 72, y, 220, ROUND_H, set, c.round[i].name);
        add_cell(*this, 302, y, 50, ROUND_H, set, num(c.round[i].teams));
        add_cell(*this, 362, y, 120, ROUND_H, set, c.get_legs_label(i));
        add_cell(*this, 492, y, 210, ROUND_H, set, c.get_extra_time_label(i));
        add_cell(*this, 712, y, 230, ROUND_H, set, c.get_penalties_label(i));
    }
    // EXIT is added last and becomes the selected widget, so the focus starts on it; fire 1
    // returns to the statistics menu.
    selected_widget = add_exit(*this, 422, MODE_VIEW_STATISTICS);
}

const t_callback_table& MenuCupInfo::callbacks() {
    // A function-local static, built once on the first call; it adds no callbacks of its own
    // beyond the parent's.
    static const t_callback_table table{&t_game_mode::callbacks(), {}};
    return table;
}

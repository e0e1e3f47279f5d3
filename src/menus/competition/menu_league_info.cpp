// The league's settings in the rows of the league design form.
#include "menus/competition/menu_league_info.h"

#include "core/common.h"
#include "core/lib_language.h"
#include "menus/competition/lib_competition_look.h"
#include "model/t_league.h"

using namespace competition_look;

namespace {
// The value column runs from 602 to 842, the same span as the three season boxes below (602 + 100,
// 702 + 40, 742 + 100), so either group lines up with the other rows.
constexpr int32_t CAPTION_X = 142, CAPTION_W = 440;
constexpr int32_t VALUE_X = 602, VALUE_W = 240;
constexpr int32_t ROW_H = 34;
// The top of row r (0 the season or pitch type).
constexpr int32_t row_y(int32_t r) { return 200 + 45 * r; }
}  // namespace

// Without a league there is nothing to show: the screen holds only the exit back to the statistics
// menu.
MenuLeagueInfo::MenuLeagueInfo() {
    type_id = &callbacks();
    set_background(*this);
    if (!league) {
        selected_widget = add_exit(*this, 422, MODE_VIEW_STATISTICS);
        return;
    }
    t_league& l = *league;

    add_title(*this, 520, l.name);
    add_cell(*this, CAPTION_X, row_y(0), CAPTION_W, ROW_H, read_only, l.get_byseason_label());
    // The season's three boxes and the pitch type share the value column; one group shows.
    const int32_t by_season = l.byseason == 1 ? 1 : 0;
    // Only a byseason of exactly 1 shows the start month, dash and end month; any other value
    // hides them and shows the pitch type instead, through visible = 1 - by_season.
    add_cell(*this, 602, row_y(0), 100, ROW_H, read_only, month_short(l.season_start))->visible = by_season;
    add_cell(*this, 702, row_y(0), 40, ROW_H, read_only, u"-")->visible = by_season;
    add_cell(*this, 742, row_y(0), 100, ROW_H, read_only, month_short(l.season_end))->visible = by_season;
    add_cell(*this, VALUE_X, row_y(0), VALUE_W, ROW_H, read_only, pitch_name(l.pitch_type))->visible = 1 - by_season;

    const struct {
        const char16_t* caption;
        std::u16string value;
    } rows[] = {
        {u"TIME", l.get_time_label()},
        {u"NUMBER OF TEAMS", num(l.number_of_teams)},
        {u"PLAY EACH TEAM", u"\u00D7" + num(l.rounds)},
        {u"POINTS FOR A WIN", num(l.points_for_a_win)},
        {u"SUBSTITUTES", num(l.substitutions)},
        {u"BENCH SIZE", num(l.bench_size)},
    };
    // Row 0 holds the season or pitch type, so these rows start at 1: the last, BENCH SIZE, is row
    // 6 with its top at 200 + 45 * 6 = 470.
    int32_t r = 1;
    for (const auto& row : rows) {
        add_cell(*this, CAPTION_X, row_y(r), CAPTION_W, ROW_H, read_only, gettext(row.caption));
        add_cell(*this, VALUE_X, row_y(r), VALUE_W, ROW_H, read_only, row.value);
        ++r;
    }
    selected_widget = add_exit(*this, 422, MODE_VIEW_STATISTICS);
}

// The table only chains to the base mode's callbacks; this screen adds none of its own.
const t_callback_table& MenuLeagueInfo::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(), {}};
    return table;
}

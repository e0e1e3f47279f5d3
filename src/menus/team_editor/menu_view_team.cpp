// The squad sheet. Nothing here changes the competition: only the faces and the emblem are made
// again for display.
#include "menus/team_editor/menu_view_team.h"

#include <string>

#include "core/common.h"
#include "core/lib_image.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "core/t_backgrounds.h"
#include "core/t_settings.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_label.h"
#include "core/widgets/t_picture.h"
#include "model/lib_data.h"
#include "model/lib_png.h"
#include "model/t_color_replacement_list.h"
#include "model/t_competition.h"
#include "model/t_team.h"
#include "model/widgets/t_board.h"
#include "model/widgets/t_face_button.h"
#include "model/widgets/t_flag_button.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

struct colors {
    int32_t body, light, dark;
};
// Row colours chosen by set_player_widget_color: goalkeeper, the other starters, bench, reserves,
// and rows past the squad.
constexpr colors ROW_KEEPER{0x00A7DE, 0x33CCFF, 0x005F7E};
constexpr colors ROW_STARTER{0x003FDE, 0x255EFF, 0x00247E};
constexpr colors ROW_BENCH{0x111188, 0x2D2DB3, 0x001140};
constexpr colors ROW_RESERVE{0x404040, 0x606060, 0x202020};
constexpr colors ROW_EMPTY{0x202020, 0x404040, 0x101010};
constexpr colors TITLE{0x6A5ACD, 0x8F83D7, 0x372989};
constexpr colors EXIT{0xC84200, 0xFF6519, 0x803300};

// The sheet always draws 32 rows. The last one sits at y 715, whatever the squad size.
constexpr int32_t ROWS = 32;
// The mode the EXIT button returns to.
constexpr int32_t MODE_SELECT_SQUAD_TO_VIEW = 25;

void paint(t_widget& w, const colors& c) { w.set_colors(c.body, c.light, c.dark); }

std::u16string num(int32_t n) { return plat::latin1_to_u16(std::to_string(n)); }

// Unlike the editor's helper, this one only creates the widget and sets its place and size.
template <class W>
std::shared_ptr<W> make(int32_t x, int32_t y, int32_t w, int32_t h) {
    auto b = std::make_shared<W>();
    b->set_geometry(x, y, w, h);
    return b;
}

}  // namespace

MenuViewTeam::MenuViewTeam() {
    // Only the parent's callbacks are needed; EXIT uses bc_set_menu.
    type_id = &t_game_mode::callbacks();
    // The squad list always names a team of the competition; without one the sheet stays empty.
    const int32_t i = competition ? competition->team_to_view : -1;
    if (competition && competition->teams && i >= 0 && i < static_cast<int32_t>(competition->teams->size()))
        team = (*competition->teams)[static_cast<size_t>(i)];
    if (!team) team = std::make_shared<t_team>();
    if (backgrounds) img_background = backgrounds->get("menu_set_team.jpg");

    // An empty sheet (no team to view) loads no pictures; a country without a small flag
    // picture shows none.
    const bool loaded = !team->players.empty();
    if (loaded) img_hflag = team->load_small_flag();
    const bool club = team->national == 0;
    // The nationality flag sheet is loaded only for clubs, whose players can have different
    // nationalities.
    if (loaded && club) img_pflags = load_image("images", "flags_t.png", 0, 0xFF3399);
    for (const auto& p : team->players) p->create_face();
    if (loaded) {
        team->load_clnf(0);
        t_color_replacement_list yellow;
        yellow.add(0xFCFCFC, 0xFCFC00);
        // The glyph sheet, with the colour swap listed above applied, is used for the skill
        // letters.
        img_ucode10y = load_and_edit_png("images/ucode_10.png", yellow, 1, 0x0000FF);
    }

    // Columns after the name: nationality (clubs only), role, three skill letters, goals.
    const bool flags = club && settings.use_flags == 1;
    // National teams have no nationality column, so the role starts at 360. A flag column ends at
    // 384 and a nationality text at 417. Example with flags: role 391, skills 422, goals 489.
    const int32_t role_x = !club ? 360 : flags ? 391 : 417;
    const int32_t skill_x = role_x + 31;
    const int32_t goals_x = skill_x + 3 * 12 + 31;
    auto label = [this](int32_t x, int32_t y, int32_t w, const std::u16string& text) {
        auto l = make<t_label>(x, y, w, 17);
        l->set_text(text, 0, 10);
        return add(l);
    };
    for (int32_t i = 1; i <= ROWS; ++i) {
        const int32_t y = 126 + 19 * (i - 1);
        auto p = team->player_at_position(i - 1);
        auto face = make<t_face_button>(30, y, 24, 17);
        set_player_widget_color(*face, i);
        face->active = 0;
        face->player = p;
        add(face);
        label(54, y, 30, p ? num(p->nr) : u"");
        auto name = make<t_button>(84, y, 276, 17);
        set_player_widget_color(*name, i);
        std::u16string text;
        if (p) text = p->name + (!p->name.empty() && !p->surname.empty() ? u" " : u"") + p->surname;
        name->set_text(text, 1, 10);
        name->active = 0;
        add(name);
        if (flags) {
            auto flag = make<t_flag_button>(360, y, 24, 17);
            flag->active = 0;
            flag->player = p;
            flag->img_pflags = img_pflags;
            add(flag);
        } else if (club) {
            label(363, y, 54, p ? u"(" + p->nat + u")" : u"");
        }
        label(role_x, y, 30,
              p && p->pt >= 0 && p->pt < static_cast<int32_t>(player_type.size())
                  ? player_type[static_cast<size_t>(p->pt)]
                  : u"");
        for (int32_t k = 1; k <= 3; ++k)
            label(skill_x + 12 * (k - 1), y, 12, p ? p->get_best_skill(k) : u"")->img_ucode = img_ucode10y;
        label(goals_x, y, 30, p ? num(p->goals) : u"");
    }
    // The same word in every language, over the middle of the goals column.
    auto goals = make<t_label>(goals_x + 15, 116, 0, 0);
    goals->set_text(u"GOALS", 0, 10);
    add(goals);

    auto title = make<t_button>(212, 45, 601, 41);
    paint(*title, TITLE);
    title->set_text(team->name, 0, 14);
    title->active = 0;
    add(title);
    auto emblem = std::make_shared<t_picture>();
    emblem->image = team->clnf;
    const int32_t ew = team->clnf ? team->clnf->width() : 0;
    const int32_t eh = team->clnf ? team->clnf->height() : 0;
    // The middle of the emblem on y 65, half a pixel higher for an odd height.
    emblem->set_geometry(35, static_cast<int32_t>(65 - eh / 2.0), ew, eh);
    add(emblem);
    // The frame is 4 pixels larger than the flag and is hidden when the country has no flag
    // picture.
    const int32_t fw = img_hflag ? img_hflag->width() : 0, fh = img_hflag ? img_hflag->height() : 0;
    auto flag = make<t_button>(917, 45, fw + 4, fh + 4);
    flag->set_colors(0, 0x8F8D8D, 0x8F8D8D);
    flag->image = img_hflag;
    flag->set_frame(fw, fh, 0, 0);
    flag->active = 0;
    flag->visible = img_hflag ? 1 : 0;
    add(flag);
    if (loaded) {
        auto board = std::make_shared<t_board>();
        board->set_position(627, 126);
        board->set_teams(team, nullptr);
        add(board);
    }
    auto exit = make<t_button>(809, 688, 145, 40);
    paint(*exit, EXIT);
    exit->set_text(gettext(u"EXIT"), 0, 14);
    exit->bind("fire1_down", "bc_set_menu", {num(MODE_SELECT_SQUAD_TO_VIEW)});
    add(exit);
    selected_widget = exit;
}

int32_t MenuViewTeam::set_player_widget_color(t_widget& widget, int32_t row) {
    // Rows 1..11 always get starter colours, even past the squad size. Example with bench_size 5:
    // rows 12..16 are bench, rows up to team->size are reserves, and later rows are painted as
    // empty.
    if (row == 1)
        paint(widget, ROW_KEEPER);
    else if (row <= 11)
        paint(widget, ROW_STARTER);
    else if (row <= 11 + settings.bench_size)
        paint(widget, ROW_BENCH);
    else if (row <= team->size)
        paint(widget, ROW_RESERVE);
    else
        paint(widget, ROW_EMPTY);
    return 0;
}

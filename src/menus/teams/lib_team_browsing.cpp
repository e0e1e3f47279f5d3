// What the team browsing and selection screens share.
#include "menus/teams/lib_team_browsing.h"

#include <algorithm>
#include <map>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/t_game_mode.h"
#include "core/widgets/t_button.h"
#include "menus/teams/t_team_button.h"
#include "model/lib_data.h"
#include "model/t_competition.h"
#include "model/t_cup.h"
#include "model/t_league.h"
#include "model/t_team.h"
#include "platform/system.h"
#include "platform/text.h"

// Filled by choose_team_file; its size decides whether the division screen is shown, both on the
// way in (mode_after_team_file) and on the way back (team_list_back_mode).
std::vector<int32_t> browse_divisions;
// Both pages are held within range by page_of whenever a list is shown, so a page left over from a
// longer list is harmless.
int32_t team_page = 0;
int32_t picked_page = 0;

namespace {
// The file and division whose list team_page belongs to.
std::u16string paged_extension;
// Starts at -1, which no division set by choose_team_file or the division screen ever has, so the
// first call of follow_chosen_list always resets team_page.
int32_t paged_division = -1;
}  // namespace

// Only a change of file or division resets the page; coming back to the same list, say from
// viewing a team, keeps the page it was on.
void follow_chosen_list() {
    if (menu->extension == paged_extension && menu->division == paged_division) return;
    paged_extension = menu->extension;
    paged_division = menu->division;
    team_page = 0;
}

namespace {
// plat::fatal takes a std::string, so the key is converted to UTF-8 for the message.
std::string shown(const std::u16string& s) { return plat::u16_to_utf8(s); }
}  // namespace

// Buttons fill column by column (col = i / rows). Example n = 20: cols = clamp(28 / 9, 1, 3) = 3,
// rows = 7, step 52, so i = 9 gives col 1, row 2: {362, 284, 300, 40}. With n = 40, rows = 14 and
// step = 480 / 14 = 34, so the buttons shrink to 22 pixels high. n = 0 still yields one row.
t_rect file_button_rect(int32_t i, int32_t n) {
    int32_t cols = std::clamp((n + 8) / 9, 1, 3);
    int32_t rows = std::max((n + cols - 1) / cols, 1);
    int32_t step = rows <= 9 ? 52 : 480 / rows;  // rows between y 180 and 660
    int32_t col = i / rows, row = i % rows;
    int32_t y = 180 + step * row;
    if (cols == 1) return {342, y, 340, step - 12};
    if (cols == 2) return {162 + 360 * col, y, 340, step - 12};
    return {32 + 330 * col, y, 300, step - 12};
}

// Callers pass i < n, so rows is at least 1 here. Example n = 36 (a full page): cols = 47 / 12 =
// 3, rows = 12, step 40, h 34; i = 13 gives col 1, row 1: {352, 190, 320, 34}. Heights never drop
// below 10 pixels.
t_rect team_button_rect(int32_t i, int32_t n) {
    int32_t cols = std::clamp((n + 11) / 12, 1, 3);
    int32_t rows = (n + cols - 1) / cols;
    int32_t step = rows <= 12 ? 40 : 474 / rows;
    int32_t col = i / rows, row = i % rows;
    int32_t h = std::max(step - 6, 10);
    if (cols == 1) return {272, 150 + step * row, 480, h};
    if (cols == 2) return {42 + 480 * col, 150 + step * row, 460, h};
    return {22 + 330 * col, 150 + step * row, 320, h};
}

// Slot 0 is never looked at. The result is in ascending slot order and is empty when the
// confederation has no file with avail 1; the confederation screen greys such a confederation.
std::vector<int32_t> available_files(int32_t confederation) {
    std::vector<int32_t> slots;
    for (int32_t i = 1; i < 256; ++i)
        if (team_tab[i] && team_tab[i]->confederation == confederation && team_tab[i]->avail == 1 &&
            is_safe_key(team_tab[i]->ext))
            slots.push_back(i);
    return slots;
}

// Status 1 is a friendly, 2 a competition and 3 team editing; any other status gets the main menu
// picture.
plat::image_ptr browsing_background() {
    if (!backgrounds) return nullptr;
    switch (menu->status) {
        case 1:
            return backgrounds->get("menu_friendly.jpg");
        case 2:
            return backgrounds->get("menu_competition.jpg");
        case 3:
            return backgrounds->get("menu_edit.jpg");
        default:
            return backgrounds->get("menu_main.jpg");
    }
}

// It is empty outside these three activities, and also in a competition when none is loaded.
std::u16string browsing_title() {
    switch (menu->status) {
        case 1:
            return gettext(u"FRIENDLY");
        case 2:
            return competition ? competition->name : std::u16string();
        case 3:
            return gettext(u"EDIT TEAMS");
        default:
            return {};
    }
}

std::shared_ptr<t_button> add_browsing_title(t_game_mode& screen) {
    auto b = add_title(screen, browsing_title());
    // A competition keeps the colours of the screens that designed it.
    if (menu->status == 2) paint(*b, COLORS_COMPETITION_TITLE);
    return b;
}

// It is at a fixed place under the title and is inactive, so it can never be selected.
std::shared_ptr<t_button> add_subtitle(t_game_mode& screen, const std::u16string& text) {
    auto b = add_button(screen, 312, 96, 400, 34, COLORS_SUBTITLE, text);
    b->active = 0;
    return b;
}

// Example: division 3 gives "DIVISION 2", because the premier division is 1.
std::u16string division_name(int32_t division) {
    if (division == 0) return gettext(u"NO LEAGUE");
    if (division == 1) return gettext(u"PREMIER DIVISION");
    return gettext(u"DIVISION") + u" " + plat::latin1_to_u16(std::to_string(division - 1));
}

// Any other file is named from the nations table at the index ext2index gives for menu.extension.
std::u16string chosen_file_name() {
    if (menu->confederation == CONFEDERATION_CUSTOM) return gettext(u"CUSTOM TEAMS");
    return nations[ext2index(menu->extension)];
}

// Example: entries in divisions {1, 1, 3, 0} give divisions = 3, no_league = 1, browse_divisions
// {1, 3, 0} (2 holds no team) and menu.division = 1. A file whose teams are all in division 0
// gives {0} and division 0.
void choose_team_file(const std::u16string& ext) {
    std::vector<t_team_entry> entries = scan_team_file(ext);
    if (entries.empty()) plat::fatal("No team in data/team_" + shown(ext) + ".qzt");
    menu->extension = ext;
    menu->teams = static_cast<int32_t>(entries.size());
    menu->divisions = 1;
    menu->no_league = 0;
    for (const t_team_entry& e : entries) {
        menu->divisions = std::max(menu->divisions, e.division);
        if (e.division == 0) menu->no_league = 1;
    }
    // Only divisions that hold a team are offered; a negative one is a damaged file's and is
    // never listed.
    browse_divisions.clear();
    for (int32_t d = 1; d <= menu->divisions; ++d)
        if (std::any_of(entries.begin(), entries.end(), [d](const t_team_entry& e) { return e.division == d; }))
            browse_divisions.push_back(d);
    if (menu->no_league != 0) browse_divisions.push_back(0);
    menu->division = browse_divisions.empty() ? 1 : browse_divisions.front();
    paged_division = -1;  // a file chosen again starts at its first page
}

// Status 3 is team editing.
int32_t team_list_mode() { return menu->status == 3 ? MODE_SELECT_TEAM_TO_EDIT : MODE_SELECT_TEAMS; }

// With one division the team list opens directly, on the division choose_team_file already put in
// menu.division.
int32_t mode_after_team_file() { return browse_divisions.size() > 1 ? MODE_CLUBS_DIVISION : team_list_mode(); }

// Each team is bare; kits and emblems are added afterwards by load_emblems.
t_team_list division_teams() {
    t_team_list list;
    if (menu->extension.empty()) return list;  // no file chosen yet
    // Division 0 teams are listed only when menu.division is 0.
    for (const t_team_entry& e : scan_team_file(menu->extension)) {
        if (e.division != menu->division) continue;
        auto t = std::make_shared<t_team>();
        t->name = e.name;
        t->ext = menu->extension;
        t->number = e.number;
        t->division = e.division;
        list.push_back(std::move(t));
    }
    sort_by_names(list);
    return list;
}

std::u16string team_list_subtitle() {
    std::u16string s = chosen_file_name();
    if (menu->confederation < CONFEDERATION_NATIONALS && browse_divisions.size() > 1)
        s += u" - " + division_name(menu->division);
    return s;
}

// Each button is placed for a list of n buttons, so callers that pass one page get the layout of
// that page. The callback's only argument is the team number as text.
std::vector<std::shared_ptr<t_team_button>> add_team_buttons(t_game_mode& screen, const t_team_list& teams,
                                                             const std::string& callback) {
    std::vector<std::shared_ptr<t_team_button>> buttons;
    const auto n = static_cast<int32_t>(teams.size());
    for (int32_t i = 0; i < n; ++i) {
        t_rect r = team_button_rect(i, n);
        auto b = screen.add(std::make_shared<t_team_button>());
        b->set_geometry(r.x, r.y, r.w, r.h);
        b->team = teams[i];
        b->set_text(teams[i]->name, 1, 14);
        b->set_control(0);
        b->bind("fire1_down", callback, {plat::latin1_to_u16(std::to_string(teams[i]->number))});
        buttons.push_back(b);
    }
    return buttons;
}

// page is written back, so the caller's stored page follows the clamp. Example: 80 teams give
// pages = (80 + 35) / 36 = 3; page 5 becomes 2, which starts at team 72 and holds min(36, 8) = 8
// teams. An empty list gives page 0 and an empty result.
t_team_list page_of(const t_team_list& teams, int32_t& page) {
    const auto n = static_cast<int32_t>(teams.size());
    int32_t pages = std::max((n + TEAMS_PER_PAGE - 1) / TEAMS_PER_PAGE, 1);
    page = std::clamp(page, 0, pages - 1);
    auto from = teams.begin() + page * TEAMS_PER_PAGE;
    return t_team_list(from, from + std::min(TEAMS_PER_PAGE, n - page * TEAMS_PER_PAGE));
}

// Example: 80 teams on page 2 gives (2 + 1) * 36 = 108 >= 80, so ">>" is grey and inactive while
// "<<" stays active.
void add_page_buttons(t_game_mode& screen, int32_t count, int32_t page) {
    if (count <= TEAMS_PER_PAGE) return;
    bool last = (page + 1) * TEAMS_PER_PAGE >= count;
    auto back = add_button(screen, 22, 636, 120, 34, page > 0 ? COLORS_PAGE : COLORS_GREY, u"<<");
    back->active = page > 0 ? 1 : 0;
    back->bind("fire1_down", "bc_page", {u"-1"});
    auto on = add_button(screen, 882, 636, 120, 34, last ? COLORS_GREY : COLORS_PAGE, u">>");
    on->active = last ? 0 : 1;
    on->bind("fire1_down", "bc_page", {u"+1"});
}

// The emblem fields of each file are read once per call and shared by all of its teams. A team
// whose number has no section in its file is skipped and keeps its fields as they were.
void load_emblems(t_team_list& teams) {
    std::map<std::u16string, std::map<int32_t, t_emblem_fields>> files;
    for (auto& t : teams) {
        if (!files.count(t->ext)) files[t->ext] = read_emblem_fields(t->ext);
        const auto& sections = files[t->ext];
        auto it = sections.find(t->number);
        if (it == sections.end()) continue;
        t->country = it->second.country;
        t->national = it->second.national;
        // Only the home kit is set, as the single kit, before load_clnf(0) is called with index 0.
        t->kits = {std::make_shared<t_kit>(it->second.home)};
        t->kit_count = 1;
        t->load_clnf(0);
    }
}

// Custom teams return to EDIT TEAMS while editing and to FRIENDLY otherwise; club lists return
// like mode_after_team_file came in.
int32_t team_list_back_mode() {
    if (menu->confederation == CONFEDERATION_CUSTOM) return menu->status == 3 ? MODE_EDIT_TEAMS : MODE_FRIENDLY;
    if (menu->confederation == CONFEDERATION_NATIONALS) return MODE_NATIONALS_CONFEDERATION;
    return browse_divisions.size() > 1 ? MODE_CLUBS_DIVISION : MODE_CLUBS_COUNTRY;
}

// Only the holder that matches the competition is cleared: type 0 is the league, type 1 the cup.
void abort_competition() {
    team_list = nullptr;
    if (competition && competition->typ == 0) league = nullptr;
    if (competition && competition->typ == 1) cup = nullptr;
    competition = nullptr;
    game_action_queue->push(ACTION_SET_MODE, MODE_MAIN_MENU);
}

// Nothing happens until exactly team_list_target teams are picked. Every picked team is loaded and
// set to its first kit before anything starts.
void play_selected_teams() {
    if (!team_list || static_cast<int32_t>(team_list->size()) != team_list_target) return;
    for (const auto& t : *team_list) {
        load_checked_team(*t);
        t->kit = 0;
    }
    // The competition takes the list, which is then dropped, and its hub is chosen by type: 0
    // league, 1 cup.
    if (menu->status == 2 && competition) {
        competition->initialize(team_list);
        team_list = nullptr;
        game_action_queue->push(ACTION_SET_MODE, competition->typ == 0 ? MODE_PLAY_LEAGUE : MODE_PLAY_CUP);
        return;
    }
    // A friendly plays the first two picked teams. The first one that is not computer-controlled
    // gets the line-up screen; for example, a computer team 0 and a player team 1 set team_to_set
    // to 1. When both are computer teams, the match presentation comes next.
    team[0] = (*team_list)[0];
    team[1] = (*team_list)[1];
    if (team[0]->control != CONTROL_COMPUTER) {
        menu->team_to_set = 0;
        game_action_queue->push(ACTION_SET_MODE, MODE_SET_TEAM);
    } else if (team[1]->control != CONTROL_COMPUTER) {
        menu->team_to_set = 1;
        game_action_queue->push(ACTION_SET_MODE, MODE_SET_TEAM);
    } else {
        game_action_queue->push(ACTION_SET_MODE, MODE_MATCH_PRESENTATION);
    }
}

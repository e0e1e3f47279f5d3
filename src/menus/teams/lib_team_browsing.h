// What the team browsing and selection screens share: their colours, title and background by
// activity, the lists of team files and teams they offer, the way back from each of them, and
// loading the picked teams when play starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "menus/main/menu_look.h"
#include "model/lib_team_list.h"
#include "platform/image.h"

class t_game_mode;
class t_button;
class t_team;

// The colour sets of the main menu's look, and the ones only these screens use.
inline constexpr t_button_colors COLORS_TITLE = menu_look::title;
inline constexpr t_button_colors COLORS_COMPETITION_TITLE{0x415600, 0x5E7D00, 0x243000};  // as the DIY screens'
inline constexpr t_button_colors COLORS_SUBTITLE = menu_look::caption;
inline constexpr t_button_colors COLORS_LEAD_ON = menu_look::play;
inline constexpr t_button_colors COLORS_PAGE = menu_look::edit;
inline constexpr t_button_colors COLORS_GREY = menu_look::grey;
inline constexpr t_button_colors COLORS_EXIT = menu_look::exit;
inline constexpr t_button_colors COLORS_PLAY{0xDC0000, 0xFF4141, 0x8C0000};
// Team buttons by control: not picked, computer, player, coach.
inline constexpr t_button_colors COLORS_CONTROL[4]{{0x3A4656, 0x5C6E86, 0x1C232C},
                                                   {0x981E1E, 0xC72929, 0x640000},
                                                   {0x0000C8, 0x1919FF, 0x000078},
                                                   {0x009BDC, 0x19BBFF, 0x0071A0}};

// Confederation codes of menu.confederation beyond the six club confederations 0..5.
inline constexpr int32_t CONFEDERATION_NATIONALS = 6;
inline constexpr int32_t CONFEDERATION_CUSTOM = 7;
// The team file of the custom teams.
inline constexpr const char16_t* CUSTOM_TEAMS_KEY = u"cus";

// Game modes these screens lead to.
inline constexpr int32_t MODE_FRIENDLY = 5;
inline constexpr int32_t MODE_EDIT_TEAMS = 7;
inline constexpr int32_t MODE_CLUBS_CONFEDERATION = 8;
inline constexpr int32_t MODE_CLUBS_COUNTRY = 9;
inline constexpr int32_t MODE_CLUBS_DIVISION = 10;
inline constexpr int32_t MODE_NATIONALS_CONFEDERATION = 11;
inline constexpr int32_t MODE_SELECT_TEAMS = 12;
inline constexpr int32_t MODE_SELECT_TEAM_TO_EDIT = 13;
inline constexpr int32_t MODE_VIEW_SELECTED_TEAMS = 14;
inline constexpr int32_t MODE_SET_TEAM = 15;
inline constexpr int32_t MODE_EDIT_PLAYERS = 16;
inline constexpr int32_t MODE_MATCH_PRESENTATION = 18;
inline constexpr int32_t MODE_PLAY_LEAGUE = 21;
inline constexpr int32_t MODE_PLAY_CUP = 29;

// The divisions of the chosen team file that hold teams, in the order the division screen
// offers them (1, 2, ... then 0, no league); set when a country or a national file is chosen.
extern std::vector<int32_t> browse_divisions;

// A place on the 1024x768 menu screen.
struct t_rect {
    int32_t x, y, w, h;
};
// Button i of n of a list of team files (countries, national-team files, divisions): one column
// of up to nine, then two, then three columns, from y 150 down.
t_rect file_button_rect(int32_t i, int32_t n);
// Button i of n of a list of teams: one column of up to twelve, then two, then three columns,
// between y 150 and 624.
t_rect team_button_rect(int32_t i, int32_t n);
// The team files of the team table in a confederation (0..5 clubs, 6 national teams) that are
// present: their slots in table order.
std::vector<int32_t> available_files(int32_t confederation);

// The menu background of the activity under way (friendly, competition, team editing); none
// when the backgrounds are not loaded.
plat::image_ptr browsing_background();
// The title of the activity under way: FRIENDLY, the competition's name or EDIT TEAMS.
std::u16string browsing_title();
// The title button (inactive) every browsing screen starts with.
std::shared_ptr<t_button> add_browsing_title(t_game_mode& screen);
// The caption under the title that says what the screen offers (inactive).
std::shared_ptr<t_button> add_subtitle(t_game_mode& screen, const std::u16string& text);

// "PREMIER DIVISION", "DIVISION " + (d - 1), or "NO LEAGUE" for 0.
std::u16string division_name(int32_t division);
// The country or national-team file name of the chosen team file; "" when the table lacks it.
std::u16string chosen_file_name();

// Takes the chosen team file: menu.extension, teams, divisions, no_league and browse_divisions.
// A file without a team stops the game with a message naming it.
void choose_team_file(const std::u16string& ext);
// The screen that lists the chosen division's teams: 13 while editing teams, else 12.
int32_t team_list_mode();
// The mode after a team file is chosen: the division screen when several divisions hold teams,
// else the team list of the only one (menu.division set).
int32_t mode_after_team_file();

// The teams of the chosen file and division as bare teams (name, key, number, division), sorted
// by name; the file is read anew each time.
t_team_list division_teams();

// The caption of the team lists: the country or file name, with the division when the file has
// several.
std::u16string team_list_subtitle();
// One team button for each team, placed as a list of that many; a fire 1 press calls callback
// with the team's number.
class t_team_button;
std::vector<std::shared_ptr<t_team_button>> add_team_buttons(t_game_mode& screen, const t_team_list& teams,
                                                             const std::string& callback);

// A team list shows at most this many teams at once, in pages.
inline constexpr int32_t TEAMS_PER_PAGE = 36;
// The page shown of the team lists of a file and division, and of the picked teams.
extern int32_t team_page;
extern int32_t picked_page;
// Puts team_page back to the first page when the chosen file or division is not the one last
// listed, however it was chosen (browsing, or a competition handing over its custom teams).
void follow_chosen_list();
// The teams of page `page` of the list; page is first held within the pages the list has.
t_team_list page_of(const t_team_list& teams, int32_t& page);
// "<<" and ">>" under a list of count teams with more than one page, calling bc_page with "-1"
// and "+1"; grey and inactive at the first and last page.
void add_page_buttons(t_game_mode& screen, int32_t count, int32_t page);

// Makes the emblem of every team of the list (club logo, national flag, or the standard emblem in
// the home kit's colours), reading from each team's section only its country and home kit, so
// that a team the game would refuse is still listed.
void load_emblems(t_team_list& teams);

// Where the team lists go back to: the national teams, the division screen or the country screen;
// for custom teams the screen the activity began on.
int32_t team_list_back_mode();
// Drops the teams being picked and the competition being filled, and queues the main menu.
void abort_competition();

// PLAY of the selection screens: loads the picked teams and starts the friendly (line-up or
// presentation) or the competition (its hub).
void play_selected_teams();

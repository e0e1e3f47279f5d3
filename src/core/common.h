// State every screen shares: the global tables, the menu state handed from screen to screen and
// the other globals made at start-up. The match's own objects live in the match world. Classes of other units are only
// named here; their headers define them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/t_vec2d.h"
#include "platform/files.h"
#include "platform/image.h"

class t_player;
class t_team;
class t_tactics;
class t_tactics_stack;
class t_settings;
class t_match_settings;
class t_competition;
class t_league;
class t_cup;
class t_menu_music;
class t_menu_input;

// One entry of the team table.
struct t_file {
    std::u16string ext;         // team-file key, three lower-case letters: "data/team_" + ext + ".qzt"
    int32_t avail = 0;          // 1 when that team file exists
    int32_t confederation = 0;  // 0 UEFA .. 5 OFC, 6 national teams
};

// The user's choices handed from one screen to the next (one instance, `menu`).
class t_menu {
public:
    int32_t status = 0;                             // 0 main menu, 1 friendly, 2 DIY competition, 3 editing teams
    int32_t teams = 0;                              // teams in the chosen team file
    int32_t division = 0;                           // 0 no league, 1 premier division, d >= 2 division d - 1
    int32_t divisions = 0;                          // highest division of the chosen team file
    int32_t no_league = 0;                          // 1 when the chosen file holds teams of division 0
    std::u16string extension;                       // key of the chosen team file
    int32_t confederation = 0;                      // 0 UEFA .. 5 OFC clubs, 6 national teams, 7 custom teams
    int32_t modified = 0;                           // 1 while the edited team has unsaved changes
    int32_t team_to_set = 0;                        // which entry of `team` the line-up screen sets up
    int32_t show_result = 0;                        // 1: a competition hub shows the result just played
    int32_t tactics_to_edit = 0;                    // slot 0..17 of tactics_array being edited
    std::shared_ptr<t_tactics> edited_tactics;      // working copy of those tactics
    int32_t tactics_flip = 1;                       // 1: edits mirror into the zone across the centre line
    std::shared_ptr<t_tactics_stack> tactics_undo;  // the tactics editor's undo stack
    std::shared_ptr<t_team> team_to_show;           // team shown on the tactics editor's board
};

// --- Tables created when the program starts ---------------------------------------------------
// The players of the coming match by side and slot; slot 0 is never used.
extern std::array<std::array<std::shared_ptr<t_player>, 33>, 2> player;
extern std::array<std::u16string, 8> player_type;  // translated role codes
extern std::array<std::shared_ptr<t_team>, 2> team;
extern std::array<std::shared_ptr<t_tactics>, 18> tactics_array;  // 0..11 presets, 12..17 user slots
extern std::array<std::u16string, 18> tactics_name;
// Team table: slot 0 is never filled, so index 0 means "no entry".
extern std::array<std::shared_ptr<t_file>, 256> team_tab;
// Country name of team_tab[i]; nations[0] stays empty.
extern std::array<std::u16string, 256> nations;
// Round-robin fixture orders, one byte of the calendar file per entry.
extern std::array<int32_t, 4600> calendar;
// Nationality codes in the order of the flag sheet's cells.
extern std::array<std::u16string, 256> flags_table;

// --- Tables and objects of the screen base, created before the first screen --------------
extern std::array<std::array<int32_t, 3>, 8> graphics_mode;  // width, height, available
extern std::array<plat::image_ptr, 2> img_kit;
extern std::array<plat::image_ptr, 2> img_kit_raw;
extern std::array<plat::image_ptr, 2> img_kit_shad;
extern std::array<int32_t, 4> match_length;         // minutes of open play: 3, 5, 7, 10
extern std::array<std::u16string, 12> month_name;   // translated
extern std::array<std::u16string, 10> pitch_types;  // translated
extern std::shared_ptr<t_menu_input> menu_input;
extern std::shared_ptr<t_menu_music> menu_music;
extern float music_volume;  // menu music volume, 0 to 100, ramped by the menus
extern int32_t music_mute;  // not 0: the menu music ramps down to silence
extern std::shared_ptr<t_league> league;
extern std::shared_ptr<t_cup> cup;
extern int32_t team_list_target;            // number of teams to pick
extern std::shared_ptr<t_player> ply_temp;  // the player editor's copied player
extern int32_t memline;                     // line of the debug memory read-out
extern int64_t memqty;                      // bytes at the last debug read-out

// --- Other shared globals -------------------------------------------------------------------
extern int32_t debug;
extern int32_t frame;  // history-ring position
extern int32_t oldframe;
extern std::shared_ptr<t_menu> menu;
extern std::shared_ptr<t_match_settings> match_settings;
extern std::shared_ptr<t_competition> competition;
extern int32_t light;     // brightness of every menu colour drawn, 0 to 255
extern int32_t screen_w;  // size of the match screen
extern int32_t screen_h;
extern int32_t joysticks;                       // joysticks in use, at most 2
extern std::vector<std::string> audio_drivers;  // "auto", then the platform's back ends
extern plat::bank_ptr bnk_highlights;           // 30 stored highlights of 73216 bytes
extern int32_t hl_recorded;
extern int32_t current_highlight;
extern plat::image_ptr img_ucode10;  // the two font sheets and the pointer of the menus
extern plat::image_ptr img_ucode14;
extern plat::image_ptr img_arrow;
extern plat::image_ptr img_ucode10g;  // the 10-pixel font sheet of the match screens

// The smallest index 1..255 whose entry has exactly this key; 0 when none.
int32_t ext2index(const std::u16string& key);
// Reclaims unreferenced objects; shared objects go as their last holder lets go, so there is
// nothing left to do once a frame.
void flushmem();
// One line of the debug memory read-out, drawn and shown at once.
void memory(const std::u16string& label);

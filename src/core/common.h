// State shared by the screens and the match: the global tables and the user's choices.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/t_vec2d.h"

// One entry of the team table.
struct t_file {
    std::u16string ext;          // team-file key, three lower-case letters: "data/team_" + ext + ".qzt"
    int32_t avail = 0;           // 1 when that team file exists
    int32_t confederation = 0;   // 0 UEFA .. 5 OFC, 6 national teams
};

// Team table: slot 0 is never filled, so index 0 means "no entry".
extern std::array<std::shared_ptr<t_file>, 256> team_tab;
// Country name of team_tab[i]; nations[0] stays empty.
extern std::array<std::u16string, 256> nations;
// Round-robin fixture orders, one byte of the calendar file per entry.
extern std::array<int32_t, 4600> calendar;
// Nationality codes in the order of the flag sheet's cells.
extern std::array<std::u16string, 256> flags_table;

extern int32_t debug;
extern int32_t frame;      // history-ring position
extern int32_t oldframe;
extern int32_t light;      // brightness of every colour drawn, 0 to 255
extern int32_t screen_w;   // size of the match screen
extern int32_t screen_h;
extern int32_t joysticks;  // joysticks in use, at most 2

// The smallest index 1..255 whose entry has exactly this key; 0 when none.
int32_t ext2index(const std::u16string& key);

// The match world: the ball, the conditions, the sound of the match and the records of the
// running match, shared by the simulation, the match screens and their drawing. Each match
// loading makes them afresh; the menus never touch them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "match/sim/t_bench_status.h"
#include "match/sim/t_crowd.h"
#include "match/sim/t_function_key.h"
#include "match/sim/t_goal.h"
#include "match/sim/t_match_status.h"
#include "match/sim/t_stats.h"
#include "platform/audio.h"
#include "platform/image.h"

class t_ball;
class t_camera;
class t_coach;
class t_flagpost;
class t_sprite;
class t_grass;
class t_wind;
class t_sound;
class t_channel;

// --- The ball and the conditions of the match -----------------------------------------------
extern std::shared_ptr<t_ball> ball;
extern std::shared_ptr<t_grass> grass;
extern std::shared_ptr<t_wind> wind;
extern std::shared_ptr<t_sound> sound;
extern std::shared_ptr<t_channel> channel;

// --- Records of the running match -----------------------------------------------------------
extern std::shared_ptr<t_match_status> match_status;
extern std::shared_ptr<t_bench_status> bench_status;
extern std::shared_ptr<t_function_key> function_key;
extern std::shared_ptr<t_goal> g_goal;                    // the goal scored last
extern std::vector<std::shared_ptr<t_goal>> g_goal_list;  // the goals in the order scored
extern std::vector<t_crowd> crowd_list;
extern std::array<std::shared_ptr<t_stats>, 2> stats;  // one per side

// --- The camera for each tick of the history ring --------------------------------------------
extern std::array<int32_t, 3072> vcamera_x;
extern std::array<int32_t, 3072> vcamera_y;

// --- Match images -----------------------------------------------------------------------------
extern std::array<std::array<plat::image_ptr, 10>, 2> img_player;  // by team and skin tone
extern std::array<std::array<plat::image_ptr, 10>, 2> img_keeper;

// --- The camera, the bench and the pitch objects ------------------------------------------------
extern std::shared_ptr<t_camera> camera;
extern std::array<std::shared_ptr<t_coach>, 2> coach;  // coach of side 0 and 1
// The two pieces of the upper goal drawn among the sprites: 0 its front, 1 the back of its net.
extern std::array<std::shared_ptr<t_sprite>, 2> goal_tops;
extern std::array<std::shared_ptr<t_flagpost>, 4> flagposts;  // (-510, -640), (-510, 640), (510, -640), (510, 640)
// +1: team 0 takes the upper bench (coach at y -166) and team 1 the lower (y 70); -1 the reverse.
extern int32_t bench_side;
// Everything drawn on the pitch in depth order: the ball, both line-ups, the goal tops, the corner
// flags and the coaches. Sorted stably by y_compare every drawn frame.
extern std::vector<std::shared_ptr<t_sprite>> sprites;
extern int32_t crowd_limit;  // crowd members of a rank up to this are drawn
// False while matches are played without a picture (tools, tests, the soak): the loading then
// sets up the world alone, with no progress bar, pictures or sounds.
extern bool match_drawn;

// --- On-screen message and the drawn frame's clock --------------------------------------------
extern std::u16string message;  // what the last function key did; shown for 1200 ms
extern int32_t message_timer;   // ms clock when message was set
extern int32_t now;             // ms clock of the frame drawn last; written only by the frame drawing

// --- Weather overlays: the rain and snow tile and how many copies cover the pitch picture -----
extern const int32_t mod_w;  // 256
extern const int32_t mod_h;  // 512
extern const int32_t mod_x;  // ceil(1700 / mod_w) = 7
extern const int32_t mod_y;  // ceil(1800 / mod_h) = 4
extern int32_t fog_w;        // size of the fog picture in a match with fog
extern int32_t fog_h;

// --- Goals: the scorer lines of each team, joined by CR LF ------------------------------------
extern std::array<std::u16string, 2> score;

// --- Match images, loaded by match loading; leaving a match releases most of them --------------
extern std::array<std::array<plat::image_ptr, 4>, 4> img_pitch;  // pitch tiles [row][column], 512 x 512
extern std::array<plat::image_ptr, 5> img_crowd;                 // crowd tiles a..e
// A sheet of 50 x 50 shadow cells, kept as the parts of it that hold shadow: a shadow covers a
// small part of its cell, so each cell keeps only the smallest rectangle holding every pixel of
// it that is not fully transparent, and where that rectangle lies in the cell. A cell with no
// such pixel keeps no picture.
struct t_shadow_cell {
    plat::image_ptr img;
    int32_t x = 0;  // the rectangle's corner in the cell
    int32_t y = 0;
};
struct t_shadow_sheet {
    static constexpr int32_t CELL = 50;
    int32_t columns = 0;
    int32_t rows = 0;
    std::vector<t_shadow_cell> cells;  // row by row
    // The cell at column cx and row cy; null outside the sheet.
    const t_shadow_cell* cell(int32_t cx, int32_t cy) const;
};
using t_shadow_sheet_ptr = std::shared_ptr<const t_shadow_sheet>;
// The cells of a picture of 50 x 50 cells (a part-cell at the right or bottom edge is left out);
// null for no picture.
t_shadow_sheet_ptr cut_shadow_sheet(const plat::image_ptr& sheet);

extern std::array<t_shadow_sheet_ptr, 4> img_player_shadows;  // 0 by day; 0..3 at night, one per floodlight
extern std::array<t_shadow_sheet_ptr, 4> img_keeper_shadows;
extern plat::image_ptr img_goal_btm;
extern plat::image_ptr img_jumper;
extern plat::image_ptr img_replay;  // the replay mark
extern plat::image_ptr img_speed;   // the replay speed cells
extern plat::image_ptr img_wind;    // only the picture of the match's weather effect is loaded
extern plat::image_ptr img_rain;
extern plat::image_ptr img_snow;
extern plat::image_ptr img_fog;
extern plat::image_ptr img_tactics;  // the bench panels' art
extern plat::image_ptr img_time;
extern plat::image_ptr img_score;
extern plat::image_ptr img_number;      // shirt digits 0..9, 8 x 10 each
extern plat::image_ptr img_ucode14g;    // the 14-pixel font of the match screens
extern plat::pixmap_ptr img_keeper_cd;  // the goalkeepers' collision mask, read by colour

// --- Commentary: goal, own goal and corner samples, played on chn_comm -------------------------
extern plat::channel_ptr chn_comm;
extern std::array<plat::sound_ptr, 6> comm_goal;
extern std::array<plat::sound_ptr, 6> comm_owngoal;
extern std::array<plat::sound_ptr, 6> comm_corner;

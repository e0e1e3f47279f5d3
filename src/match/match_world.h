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
#include "platform/image.h"

class t_ball;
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

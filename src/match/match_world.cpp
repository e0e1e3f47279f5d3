// The match world's objects and records.
#include "match/match_world.h"

#include "match/sim/t_ball.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_sound.h"
#include "match/sim/t_wind.h"

std::shared_ptr<t_ball> ball;
std::shared_ptr<t_grass> grass;
std::shared_ptr<t_wind> wind;
std::shared_ptr<t_sound> sound;
std::shared_ptr<t_channel> channel;

std::shared_ptr<t_match_status> match_status;
std::shared_ptr<t_bench_status> bench_status;
std::shared_ptr<t_function_key> function_key;
std::shared_ptr<t_goal> g_goal;
std::vector<std::shared_ptr<t_goal>> g_goal_list;
std::vector<t_crowd> crowd_list;
std::array<std::shared_ptr<t_stats>, 2> stats;

std::array<int32_t, 3072> vcamera_x{};
std::array<int32_t, 3072> vcamera_y{};

std::array<std::array<plat::image_ptr, 10>, 2> img_player;
std::array<std::array<plat::image_ptr, 10>, 2> img_keeper;

// The simulation functions of a match and the match-wide records: the history ring's index,
// the end of every simulation tick, player movement, kick-off targets, possession and the
// players sent onto the ball's path.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "match/sim/t_bench_status.h"
#include "match/sim/t_crowd.h"
#include "match/sim/t_function_key.h"
#include "match/sim/t_goal.h"
#include "match/sim/t_match_status.h"
#include "match/sim/t_stats.h"

// --- Records of the running match, made afresh by each match loading ----------------------
extern std::shared_ptr<t_match_status> match_status;
extern std::shared_ptr<t_bench_status> bench_status;
extern std::shared_ptr<t_function_key> function_key;
extern std::shared_ptr<t_goal> g_goal;                    // the goal scored last
extern std::vector<std::shared_ptr<t_goal>> g_goal_list;  // the goals in the order scored
extern std::vector<t_crowd> crowd_list;

// --- The history ring: 3072 ticks of 1/480 s (6.4 s) ----------------------------------------
// Sets oldframe = frame and returns the next ring index; the caller assigns it to frame.
int32_t next_frame();
// Ticks from ring entry b forward to entry a, 0 to 3071.
int32_t frame_diff(int32_t a, int32_t b);
// The end of a simulation tick: advances frame (unless the bench rewrites the current entry,
// advance 0) and records the ball and both teams there. The phase then records the camera at
// frame; with the camera kept, it reads the previous tick's entry at oldframe.
void record_tick(int32_t advance = 1);

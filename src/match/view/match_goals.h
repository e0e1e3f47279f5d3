// The goals of a match and the scorer lines of the score panel: each goal is credited to the
// player who last had the ball, stamped with the game minute, and both lists are rebuilt from the
// whole goal list after every goal.
#pragma once

#include <cstdint>
#include <memory>

class t_goal;

// Records a goal for team index i (0 or 1), whose score has just gone up: the ball's last owner
// at the current minute, an own goal when he plays for the other side (his goals then stay).
int32_t add_goal(int32_t i);
// score[0] and score[1] written again from g_goal_list: one line per scorer, his minutes joined
// by commas, "(OG)" after an own goal, wrapped at 20 characters (17 for a national team).
void build_scorer_lists();
// The side whose list a goal stands in: the scorer's side, or the other one for an own goal;
// -1 for a goal without a scorer.
int32_t credited_side(const t_goal& g);
// 1 when a goal before g in g_goal_list has the same player and is credited to side index.
int32_t already_scored(const std::shared_ptr<t_goal>& g, int32_t index);
// Appends to score[index] "," and the minute (and "(OG)") of every other goal of g's player
// credited to side index, in scoring order.
void add_other_goals(const std::shared_ptr<t_goal>& g, int32_t index);

// Results of matches that are simulated instead of played, and the price rating of a fixture.
// Every rating counts only a team's starting eleven (the first eleven of its line-up).
#pragma once

#include <cstdint>

class t_team;
class t_cup;

// Attacking strength, 0..385: heading, finishing, speed, shooting and ball control of the
// wingers, midfielders and attackers.
int32_t offense(const t_team& team);
// Defending strength, 0..385: tackling, heading, passing, speed and ball control of the
// goalkeeper, backs, defenders and midfielders.
int32_t defense(const t_team& team);
// The goals of a against b, 0..6, or 0..2 when extra_time is not 0. Takes one random number.
int32_t generate_score(const t_team& a, const t_team& b, int32_t extra_time);
// Credits n goals to players of the starting eleven, weighted by their scoring skills and role.
// Takes one random number a goal. Always 0.
int32_t generate_scorers(t_team& team, int32_t n);
// After the last score of the cup's current tie: a tie the round settles by penalties is settled
// by a simulated shoot-out, drawing pairs of kicks 0..5 until they differ. That covers a level
// replay in a round with penalties in every match (a tie left unfinished on the pitch becomes
// such a replay). 1 when a shoot-out was recorded.
int32_t settle_by_penalties(t_cup& cup);
// Mean price rating of the starting eleven, 0..9.8.
float rank_team(const t_team& team);
// Rating 0..9 of a fixture (a whole number): a weighs one third, b two thirds.
double rank_match(const t_team& a, const t_team& b);

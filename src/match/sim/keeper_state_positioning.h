// The goalkeeper's open-play state: he walks to a point between the ball and his goal, comes
// out for a slow ball in his penalty area, goes for the ball in his goal area, and picks a save
// once the ball's predicted path has threatened his goal for longer than his reaction time.
#pragma once

#include <cstdint>

#include "match/sim/player_state.h"

class KeeperStatePositioning : public PlayerState {
public:
    void do_actions() override;
    // The save state chosen for a threatening ball (after the keeper's reaction delay), or none.
    State* check_conditions() override;
    void entry_actions() override;
    virtual void init(t_player* p);
    // Recomputes the point he walks to; called every 100 ticks.
    virtual void update_target();

    int32_t danger_time = 0;  // consecutive ticks in which the ball has threatened his goal
};

// Ticks the ball must have threatened the goal before a keeper of this skill (0 to 7) reacts:
// danger_time has to exceed it.
double keeper_reaction_delay(int32_t skill_keeper);

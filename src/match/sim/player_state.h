// The states of a player's machine (his `brain`): the base that knows the player it drives, and
// the running state of outfield players, which only counts its ticks.
#pragma once

#include "core/fsm/state.h"

class t_player;

class PlayerState : public State {
public:
    virtual void set_player(t_player* p);

    // The footballer driven; not owned: the player owns his states, so a state never keeps him
    // alive.
    t_player* player = nullptr;
};

// Outfield players carry the whole machine but run in this state, which never leaves by itself.
class PlayerStateStandRun : public PlayerState {
public:
    void do_actions() override;
    virtual void init(t_player* p);
};

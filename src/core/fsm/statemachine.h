// A small finite-state machine: named states, one active; each step the active state acts and
// its conditions may name the next one. The goalkeepers of a match each run one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/fsm/state.h"

class StateMachine {
public:
    virtual ~StateMachine() = default;

    // Appends the state; names are not checked for duplicates.
    virtual void add_state(const std::shared_ptr<State>& state);
    // One step: the active state acts, then the state active after that chooses the next.
    virtual void think();
    // Switches to the state of that name; the empty name makes the machine idle. An unknown
    // name writes a warning and leaves the old state active (after its exit actions).
    virtual void set_state(const std::u16string& name);

    std::vector<std::shared_ptr<State>> states;  // in the order added
    std::shared_ptr<State> active_state;
};

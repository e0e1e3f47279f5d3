// One state of a StateMachine: a name to be found by, a step counter and the operations the
// machine runs on entry, on each step, to choose the next state and on exit.
#pragma once

#include <cstdint>
#include <string>

class State {
public:
    virtual ~State() = default;

    // Writes name + ":" + timer on standard output; returns the empty string.
    virtual std::u16string ToString();
    virtual void set_name(const std::u16string& new_name);
    // Counts one step; an overriding state calls this first so that timer keeps counting.
    virtual void do_actions();
    // The state to go to next, or none to stay. The machine switches by the returned state's
    // name, so the state it enters is the one of its list under that name.
    virtual State* check_conditions();
    virtual void entry_actions();
    virtual void exit_actions();
    // 1 when name equals the argument exactly (same 16-bit units, letter case counts).
    virtual int32_t check_name(const std::u16string& other);

    int32_t timer = 0;  // steps of the machine (simulation ticks for the goalkeepers)
    std::u16string name;
};

// Stepping the machine and switching states by name.
#include "core/fsm/statemachine.h"

#include "platform/system.h"
#include "platform/text.h"

void StateMachine::add_state(const std::shared_ptr<State>& state) { states.push_back(state); }

void StateMachine::think() {
    if (!active_state) return;
    active_state->do_actions();
    // do_actions may have switched the machine, or made it idle.
    if (!active_state) return;
    if (State* next = active_state->check_conditions()) {
        // Copied: set_state may end the life of the state that returned it.
        const std::u16string name = next->name;
        set_state(name);
    }
}

void StateMachine::set_state(const std::u16string& name) {
    if (name.empty()) {
        active_state.reset();
        return;
    }
    if (active_state) active_state->exit_actions();
    bool found = false;
    // Every state of that name is entered in list order; the last one stays active.
    for (size_t i = 0; i < states.size(); ++i) {
        const std::shared_ptr<State> s = states[i];
        if (s->check_name(name)) {
            active_state = s;
            s->entry_actions();
            found = true;
        }
    }
    if (!found) plat::print("Warning! Cannot find state: " + plat::u16_to_utf8(name));
}

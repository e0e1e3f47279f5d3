// The queue of game actions.
#include "core/t_game_action_queue.h"

// The global queue: push builds a fresh action at the tail and pop takes the head, so actions
// start in the order they were queued.
std::shared_ptr<t_game_action_queue> game_action_queue;

std::string t_game_action_queue::ToString() const {
    std::string s;
    for (const auto& a : *this) s += "ACTION: " + a->ToString() + "\n";
    return s;
}

void t_game_action_queue::push(int32_t typ, int32_t mode) {
    auto a = std::make_shared<t_game_action>();
    a->set_type(typ, mode);
    push_back(std::move(a));
}

t_game_action_ptr t_game_action_queue::pop() {
    // An empty queue yields null, which pop_action takes as no action to run.
    if (empty()) return nullptr;
    t_game_action_ptr a = front();
    pop_front();
    return a;
}

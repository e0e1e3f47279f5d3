// The first-in first-out queue of game actions: the only way screens change.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "core/t_game_action.h"

class t_game_action_queue : public std::list<t_game_action_ptr> {
public:
    // One "ACTION: " + action + LF line per queued action, head first.
    std::string ToString() const;
    // Adds a new action (timer 0) at the tail.
    void push(int32_t typ, int32_t mode);
    // Removes and returns the head; null when empty.
    t_game_action_ptr pop();
};

extern std::shared_ptr<t_game_action_queue> game_action_queue;

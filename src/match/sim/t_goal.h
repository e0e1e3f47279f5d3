// One goal of the scorer lists.
#pragma once

#include <cstdint>
#include <memory>

class t_player;

class t_goal {
public:
    std::shared_ptr<t_player> player;  // the scorer: the ball's last owner when the goal was seen
    int32_t mnt = 0;                   // game minute
    int32_t typ = 0;                   // 0 goal, 1 own goal, 2 penalty (never recorded by a match)
};

// The settings of one knock-out round of a cup.
#pragma once

#include <cstdint>
#include <string>

struct t_round {
    std::u16string name;     // shown in titles; set by the cup from the number of rounds
    int32_t teams = 0;       // teams entering the round, 2^(rounds - index); 0 past the final
    int32_t legs = 1;        // 1 one leg, 2 two legs
    int32_t extra_time = 1;  // 0 none, 1 extra time, 2 extra time only in a replay
    int32_t penalties = 0;   // 0 none, 1 penalties, 2 penalties only in a replay
};

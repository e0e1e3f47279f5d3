// One league fixture, or one match of a cup tie, with its results.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class t_team;

// An empty array means the value does not exist yet (no result, no shoot-out); a present one
// always holds two numbers, teams[0]'s first.
struct t_match {
    std::vector<std::shared_ptr<t_team>> teams;  // [0] home (the match's team 0), [1] away
    std::vector<int32_t> result;                 // goals of the last match played for this fixture
    int32_t includes_extra_time = 0;             // 1 when result includes extra time
    std::vector<int32_t> result_after90;         // the score after 90 minutes
    std::vector<int32_t> result_penalties;       // the shoot-out score
    std::vector<int32_t> old_result;             // in a second leg: the first leg's result, first-leg order
    std::shared_ptr<t_team> qualified;           // the side that goes through; none while undecided
    std::u16string status;                       // the tie's state, shown under it

    // "team A vs team B RESULT: 2:1 STATUS: ...", as the cup's fixture listing prints it.
    std::u16string ToString() const;
};

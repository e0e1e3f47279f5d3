// The fixed table of hair-cut codes and its reverse lookup.
#include "model/data_hair_cuts.h"

// The codes are grouped by hundreds, and the trailing comments give the index range of each group.
const std::array<int32_t, 42> hair_cut = {
    101, 102,                                                                        // 0..1
    201,                                                                             // 2
    301, 302, 303,                                                                   // 3..5
    401, 402, 403,                                                                   // 6..8
    501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516,  // 9..24
    601, 602, 603, 604, 605, 606,                                                    // 25..30
    701, 702, 703,                                                                   // 31..33
    801, 802, 803, 804, 805, 806, 807, 808,                                          // 34..41
};

// The search is linear and returns the first matching index, so hair_type(503) is 11. An unknown
// code also returns 0, the index of code 101, so a miss cannot be told apart from 101.
int32_t hair_type(int32_t code) {
    for (int32_t i = 0; i < static_cast<int32_t>(hair_cut.size()); ++i)
        if (hair_cut[i] == code) return i;
    return 0;
}

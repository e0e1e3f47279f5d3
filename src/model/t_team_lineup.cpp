// The team's two line-up orders: formation position to player, and the starter a substitute replaces.
#include "core/common.h"
#include "model/data_substitution_rules.h"
#include "model/data_tactics_order.h"
#include "model/t_tactics.h"
#include "model/t_team.h"

std::shared_ptr<t_player> t_team::player_at_position(int32_t position, const t_tactics* tactics) const {
    if (!tactics && this->tactics >= 0 && this->tactics < int32_t(tactics_array.size()))
        tactics = tactics_array[this->tactics].get();
    if (position < 0 || position >= size || position >= int32_t(players.size())) return nullptr;
    // A tactics without a preset row lists like the 4-4-2, which keeps the line-up order.
    int32_t row = tactics ? tactics->based_on : 0;
    if (row < 0 || row >= int32_t(tactics_order.size())) row = 0;
    const int32_t slot = position < int32_t(tactics_order[row].size()) ? tactics_order[row][position] : position;
    // A squad of fewer than eleven (never read from a team file) may not reach the slot.
    return slot < int32_t(players.size()) ? players[slot] : nullptr;
}

int32_t t_team::easy_subs(int32_t role) const {
    const bool known = role >= 0 && role < int32_t(substitution_rules.size());
    const int32_t wanted[3] = {role, known ? substitution_rules[role][0] : role,
                               known ? substitution_rules[role][1] : role};
    // Each role is looked for among all eleven before the next is tried; the lowest position wins.
    for (int32_t r : wanted)
        for (int32_t j = 1; j <= 11; ++j) {
            auto p = player_at_position(j - 1);
            if (p && p->pt == r) return j;
        }
    return 1;
}

// Goal records and the scorer lists of the score panel.
#include "match/view/match_goals.h"

#include <string>

#include "core/common.h"
#include "core/lib_main.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "match/view/match_panels.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/text.h"

namespace {

// The minute as the scorer lists show it, with "(OG)" after an own goal.
std::u16string minute_text(const t_goal& g) {
    std::u16string s = plat::latin1_to_u16(std::to_string(g.mnt));
    if (g.typ == 1) s += u"(OG)";
    return s;
}

}  // namespace

// Records a goal for side i, keeps it as g_goal and rebuilds both scorer lists; the scorer is the
// ball's last owner.
int32_t add_goal(int32_t i) {
    auto g = std::make_shared<t_goal>();
    g_goal = g;
    g->player = ball ? ball->owner_last : nullptr;
    g->mnt = get_minute();
    // For example, i = 0 with a last owner from team[0] is a goal that adds to his count; a last
    // owner from team[1], or none, makes it an own goal.
    const bool own_side = g->player && i >= 0 && i < 2 && team[static_cast<size_t>(i)] &&
                          g->player->team == team[static_cast<size_t>(i)].get();
    if (own_side) {
        g->typ = 0;
        g->player->goals += 1;
    } else {
        g->typ = 1;
    }
    g_goal_list.push_back(g);
    build_scorer_lists();
    return 0;
}

// The scorer's side for a goal, the other side for an own goal; -1 without a scorer or a side 0 or
// 1.
int32_t credited_side(const t_goal& g) {
    if (!g.player || !g.player->team) return -1;
    const int32_t index = g.player->team->index;
    if (index < 0 || index > 1) return -1;
    return g.typ == 1 ? 1 - index : index;
}

// 1 when a goal earlier in g_goal_list has the same scorer credited to this side, so his line
// already holds g's minute.
int32_t already_scored(const std::shared_ptr<t_goal>& g, int32_t index) {
    for (const auto& e : g_goal_list) {
        if (e == g) return 0;
        if (e && e->player == g->player && credited_side(*e) == index) return 1;
    }
    return 0;
}

void add_other_goals(const std::shared_ptr<t_goal>& g, int32_t index) {
    for (const auto& e : g_goal_list) {
        if (!e || e == g || e->player != g->player || credited_side(*e) != index) continue;
        score[static_cast<size_t>(index)] += u"," + minute_text(*e);
    }
}

// One line per scorer and side, in the order of his first goal, with all his minutes on it.
void build_scorer_lists() {
    score[0].clear();
    score[1].clear();
    for (const auto& g : g_goal_list) {
        // A goal nobody can be credited with has no line to stand on.
        const int32_t s = g ? credited_side(*g) : -1;
        if (s < 0 || already_scored(g, s) == 1) continue;
        std::u16string& list = score[static_cast<size_t>(s)];
        if (!list.empty()) list += CRLF;
        list += g->player->get_single_name() + u" " + minute_text(*g);
        add_other_goals(g, s);
    }
    for (size_t i = 0; i < 2; ++i) {
        const int32_t national = team[i] ? team[i]->national : 0;
        // Cut to 20 - 3 x national, so 17 when national is 1.
        score[i] = limit_string(score[i], 20 - 3 * national);
    }
}

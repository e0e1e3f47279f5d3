// The team record: squad and kit limits, history recording and the table counters.
#include "model/t_team.h"

#include <algorithm>

// A player still referred to elsewhere (a match slot, a scorer list) no longer points at a
// team that is gone.
t_team::~t_team() {
    for (const auto& p : players)
        if (p && p->team == this) p->team = nullptr;
}

std::shared_ptr<t_player> t_team::new_player() {
    if (size >= MAX_PLAYERS) return nullptr;
    auto p = std::make_shared<t_player>();
    p->team = this;
    players.push_back(p);
    ++size;
    return p;
}

int32_t t_team::delete_player(const t_player* player) {
    if (size <= MIN_PLAYERS) return 0;
    auto it = std::find_if(players.begin(), players.end(), [&](const auto& p) { return p.get() == player; });
    if (it == players.end()) return 0;
    (*it)->team = nullptr;
    players.erase(it);
    --size;
    return 1;
}

std::shared_ptr<t_kit> t_team::new_kit() {
    if (kit_count >= MAX_KITS) return nullptr;
    auto k = std::make_shared<t_kit>();
    kits.push_back(k);
    ++kit_count;
    return k;
}

int32_t t_team::delete_kit() {
    if (kit_count <= MIN_KITS || kits.empty()) return 0;
    kits.pop_back();
    --kit_count;
    return 1;
}

int32_t t_team::save(int32_t frame) {
    for (const auto& p : players) p->save(frame);
    return 0;
}

int32_t t_team::update_statistics(int32_t gf, int32_t ga, int32_t w) {
    goals_for += gf;
    goals_against += ga;
    if (gf > ga) {
        ++won;
        points += w;
    } else if (gf == ga) {
        ++drawn;
        points += 1;
    } else {
        ++lost;
    }
    return 0;
}

// The goalkeeper's dives and the high catch: their phase tables and ticks.
#include "match/sim/keeper_state_dives.h"

#include <utility>

#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "model/t_player.h"

namespace {

// The slide-out after the last phase: the ground speed dies away by 43/48 a tick.
constexpr float slide_out = 43.0f / 48.0f;

using frame4 = std::array<int32_t, 4>;

// Packs one phase in KeeperFrame's member order: the four sprite columns by case, the row shared
// by all cases, the four ball x offsets by case, and the ball height shared by all cases.
KeeperFrame phase(frame4 fmx, int32_t fmy, frame4 offx, int32_t offz) { return {fmx, fmy, offx, offz}; }

}  // namespace

// Only an angle of exactly 180 adds 1, so 179.9 counts as a dive toward +x, and y = 0 counts as
// the negative half. For example, a = 180 and y = 500 give 1 + 2 = 3.
int32_t keeper_case(float a, float y) { return (a == 180.0f ? 1 : 0) + (y > 0.0f ? 2 : 0); }

// Both lists are cleared and then refilled in the same order, so frames[k] and bounds[k] always
// describe the same phase. Running init again replaces the table rather than adding to it. With
// active reset to null, show_active does nothing until do_actions has picked a phase.
void KeeperStateSave::set_up(t_player* p, const char16_t* state_name, int32_t state_length,
                             std::initializer_list<std::pair<int32_t, KeeperFrame>> phases) {
    set_player(p);
    name = state_name;
    active = nullptr;
    length = state_length;
    frames.clear();
    bounds.clear();
    for (const auto& [bound, f] : phases) {
        bounds.push_back(bound);
        frames.push_back(f);
    }
}

// Each entry starts the phase clock again from 0, so a repeated save replays its table from the
// first phase.
void KeeperStateSave::entry_actions() {
    timer = 0;
    if (player) player->speed = player->speed_running;
}

// A state of length 480 hands over on the tick the timer reaches 480. With no player the state is
// never left.
State* KeeperStateSave::check_conditions() {
    if (player && timer >= length) return player->state_positioning.get();
    return nullptr;
}

void KeeperStateSave::save_test() {
    // The check is skipped while he already owns the ball, so a held ball is not taken again on
    // every tick.
    if (!ball || ball->owner.get() == player) return;
    if (player->keeper_collision() == 1) ball->set_owner(player->weak_from_this().lock());
}

void KeeperStateSave::show_active() {
    if (!active) return;
    t_player& k = *player;
    // The case picks the column and x offset from the phase's four-value arrays, and the row and
    // height are shared by all cases.
    const auto c = static_cast<size_t>(keeper_case(k.a, k.y));
    k.fmx = static_cast<float>(active->fmx[c]);
    k.fmy = static_cast<float>(active->fmy);
    // The x offset depends on the case and the height depends only on the phase.
    k.hold_ball(active->offx[c], active->offz);
}

void KeeperStateSave::do_actions() {
    State::do_actions();
    if (!player) return;
    save_test();
    // This finds the first phase whose bound the timer has not reached, so the bounds must rise.
    // With the low single dive's bounds 24, 192 and 288, a timer of 100 passes 24 and stops at
    // 192, giving k = 1.
    size_t k = 0;
    while (k < bounds.size() && timer >= bounds[k]) ++k;
    if (k < bounds.size()) {
        active = &frames[k];
        // The speed is set again on every tick of the phase, so it stays constant for the whole
        // phase.
        phase_speeds(k);
    } else {
        // Past the last bound, active keeps the last phase, so its pose stays while he slides. A
        // speed of 20 falls to about 17.9 after one tick.
        player->v *= slide_out;
    }
    // This runs on every tick, so a caught ball follows his hands through each phase and through
    // the slide.
    show_active();
}

// --- Low, well wide of him: one long stretch -------------------------------------------------

void KeeperStateDivingLowSingle::init(t_player* p) {
    // The phases cover ticks 0–23, 24–191 and 192–287, and he slides out from 288 until
    // positioning takes over at 480.
    set_up(p, u"state_diving_low_single", 480,
           {{24, phase({0, 1, 2, 3}, 8, {13, -10, 17, -13}, 0)},
            {192, phase({4, 5, 6, 7}, 12, {13, -10, 17, -13}, 0)},
            {288, phase({4, 5, 6, 7}, 14, {16, -15, 14, -10}, 0)}});
}

void KeeperStateDivingLowSingle::phase_speeds(size_t k) {
    // After the first phase the speed grows with thrust_x. For example, thrust_x 0.5 gives 100 +
    // 10 = 110.
    player->v = k == 0 ? 120.0f : static_cast<float>(100.0 + 20.0 * player->thrust_x);
}

// --- Low, near him: down to the ball quickly --------------------------------------------------

void KeeperStateDivingLowDouble::init(t_player* p) {
    set_up(p, u"state_diving_low_double", 360,
           {{48, phase({0, 1, 2, 3}, 8, {13, -10, 17, -13}, 0)},
            {240, phase({4, 5, 6, 7}, 12, {13, -10, 17, -13}, 0)},
            {264, phase({4, 5, 6, 7}, 13, {12, -9, 17, -13}, 0)}});
}

void KeeperStateDivingLowDouble::phase_speeds(size_t k) {
    const t_player& pl = *player;
    // For example, skill_keeper 4 and thrust_x 0.5 give 20 + 144 × 0.5 = 92 in phase 1.
    player->v = k == 0 ? 10.0f : k == 1 ? static_cast<float>(20.0 + (pl.skill_keeper + 140.0) * pl.thrust_x) : 20.0f;
}

// --- Upper middle height: a stretch along the ground, never off it ----------------------------

void KeeperStateDivingMiddleOne::init(t_player* p) {
    set_up(p, u"state_diving_middle_one", 576,
           {{48, phase({0, 1, 2, 3}, 8, {10, -8, 13, -9}, 24)},
            {96, phase({0, 1, 2, 3}, 9, {10, -8, 13, -9}, 24)},
            {360, phase({0, 1, 2, 3}, 10, {10, -8, 13, -9}, 24)},
            {432, phase({0, 1, 2, 3}, 11, {8, -5, 10, -8}, 10)},
            {480, phase({0, 1, 2, 3}, 12, {8, -5, 15, -11}, 0)}});
}

void KeeperStateDivingMiddleOne::phase_speeds(size_t k) {
    const t_player& pl = *player;
    const double tx = pl.thrust_x;
    // The array has one entry per phase, and do_actions only passes a k below bounds.size(). For
    // example, skill 3 and thrust_x 1 give 166 in phase 2.
    const double v[] = {20.0, 120.0 * tx, (pl.skill_keeper + 163.0) * tx, 40.0 * tx, 40.0 * tx};
    player->v = static_cast<float>(v[k]);
}

// --- Lower middle height: a short spring off the ground ---------------------------------------

void KeeperStateDivingMiddleTwo::init(t_player* p) {
    set_up(p, u"state_diving_middle_two", 528,
           {{24, phase({4, 5, 6, 7}, 8, {16, -13, 16, -12}, 18)},
            {48, phase({4, 5, 6, 7}, 9, {16, -13, 16, -12}, 18)},
            {240, phase({4, 5, 6, 7}, 10, {16, -13, 16, -12}, 18)},
            {336, phase({4, 5, 6, 7}, 11, {16, -13, 18, -14}, 15)},
            {384, phase({4, 5, 6, 7}, 12, {13, -10, 17, -13}, 0)},
            {432, phase({4, 5, 6, 7}, 13, {12, -9, 17, -13}, 0)}});
}

void KeeperStateDivingMiddleTwo::phase_speeds(size_t k) {
    const t_player& pl = *player;
    const double tx = pl.thrust_x;
    const double v[] = {40.0 * tx, 40.0 * tx, (pl.skill_keeper + 128.0) * tx, 50.0 * tx, 20.0 * tx, 20.0 * tx};
    player->v = static_cast<float>(v[k]);
    // The upward speed is set only in phase 1. The other phases leave vz as it was. For example,
    // thrust_z 0.5 gives 70 + 15 = 85.
    if (k == 1) player->vz = static_cast<float>(70.0 + 30.0 * pl.thrust_z);
}

// --- High, within reach: a full-length leap, faster with skill --------------------------------

void KeeperStateDivingHighOne::init(t_player* p) {
    set_up(p, u"state_diving_high_one", 744,
           {{24, phase({4, 5, 6, 7}, 8, {16, -13, 16, -12}, 18)},
            {96, phase({0, 1, 2, 3}, 13, {13, -11, 10, -10}, 26)},
            {336, phase({0, 1, 2, 3}, 14, {13, -11, 10, -10}, 26)},
            {528, phase({0, 1, 2, 3}, 15, {14, -12, 10, -10}, 20)},
            {648, phase({0, 1, 2, 3}, 12, {8, -5, 15, -11}, 0)}});
}

void KeeperStateDivingHighOne::phase_speeds(size_t k) {
    const t_player& pl = *player;
    const double tx = pl.thrust_x;
    const double v[] = {10.0, 80.0 * tx, (pl.skill_keeper + 163.0) * tx, (pl.skill_keeper + 50.0) * tx, 20.0};
    player->v = static_cast<float>(v[k]);
    // The lift grows with skill. For example, skill 5 and thrust_z 1 give 5 + 13 + 10 = 28.
    if (k == 2) player->vz = static_cast<float>(pl.skill_keeper + 13.0 + 10.0 * pl.thrust_z);
}

// --- Straight up ----------------------------------------------------------------------------

void KeeperStateCatchingHigh::init(t_player* p) {
    // Its do_actions reads bounds[0] through bounds[3] directly, so this table must keep at least
    // four phases.
    set_up(p, u"state_catching_high", 480,
           {{24, phase({0, 0, 1, 1}, 8, {2, 0, 0, 0}, 30)},
            {96, phase({0, 0, 1, 1}, 17, {2, 0, 0, 0}, 30)},
            {288, phase({0, 0, 1, 1}, 18, {2, 0, 0, 0}, 30)},
            {432, phase({0, 0, 1, 1}, 16, {2, 0, 0, 0}, 15)}});
}

void KeeperStateCatchingHigh::phase_speeds(size_t k) {
    // Ground speed is zeroed only in phase 0 and never set again, so he stays on the spot for the
    // whole state.
    if (k == 0) player->v = 0.0f;
    if (k == 1) player->vz = 35.0f;
    if (k == 2) player->vz = 30.0f;
}

void KeeperStateCatchingHigh::do_actions() {
    State::do_actions();
    if (!player) return;
    save_test();
    // The phase is chosen directly here rather than by the base scan. Past bounds[3], neither a
    // phase nor a speed is set, and there is no slide-out.
    if (timer < bounds[2]) {
        const size_t k = timer < bounds[0] ? 0 : timer < bounds[1] ? 1 : 2;
        active = &frames[k];
        phase_speeds(k);
    } else if (timer < bounds[3]) {
        // The landing pose shows only in a tick he does not hold the ball; holding it, he keeps
        // the pose he had (the ball up high when he caught it in the air).
        if (!ball || ball->owner.get() != player) active = &frames[3];
    }
    // In the first ticks after bounds[3], active can still hold the phase-2 pose with the ball
    // high up.
    show_active();
}

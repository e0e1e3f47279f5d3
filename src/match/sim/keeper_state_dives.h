// The goalkeeper's saves: five dives and the high catch. Each plays a fixed, timed sequence of
// phases; every tick the keeper may meet the ball, gets the phase's ground and upward speeds,
// shows its sprite cell for his dive direction and half, and carries a caught ball in his hands.
// At its length the state hands him back to positioning.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "match/sim/player_state.h"

// One phase of a save. The four values of fmx and offx are for the four cases: 0 a dive toward
// +x by the keeper of the goal at negative y, 1 toward -x by him, 2 and 3 the same for the keeper
// of the goal at positive y.
struct KeeperFrame {
    std::array<int32_t, 4> fmx{};   // sprite column
    int32_t fmy = 0;                // sprite row
    std::array<int32_t, 4> offx{};  // a held ball's offset along x from the keeper, px
    int32_t offz = 0;               // a held ball's height above the keeper, px
};

// What the six saves share: the phase table with the tick each phase runs up to, the length,
// and the steps of a tick.
class KeeperStateSave : public PlayerState {
public:
    void do_actions() override;
    // The keeper's positioning once the state has run its length.
    State* check_conditions() override;
    void entry_actions() override;
    virtual void init(t_player* p) = 0;

    const KeeperFrame* active = nullptr;  // the phase shown; none until the state first runs
    std::vector<KeeperFrame> frames;      // the phases in order
    std::vector<int32_t> bounds;          // phase k applies while timer is below bounds[k]
    int32_t length = 0;                   // ticks until positioning takes over

protected:
    // Fills name, frames, bounds and length.
    void set_up(t_player* p, const char16_t* state_name, int32_t state_length,
                std::initializer_list<std::pair<int32_t, KeeperFrame>> phases);
    // The speeds of phase k: v, and vz where the phase lifts him.
    virtual void phase_speeds(size_t k) = 0;
    // Meets the ball unless he holds it already (a catch makes him its owner).
    void save_test();
    // The active phase's sprite cell for his case, and a held ball at its hands.
    void show_active();
};

class KeeperStateDivingLowSingle : public KeeperStateSave {
public:
    void init(t_player* p) override;

protected:
    void phase_speeds(size_t k) override;
};

class KeeperStateDivingLowDouble : public KeeperStateSave {
public:
    void init(t_player* p) override;

protected:
    void phase_speeds(size_t k) override;
};

class KeeperStateDivingMiddleOne : public KeeperStateSave {
public:
    void init(t_player* p) override;

protected:
    void phase_speeds(size_t k) override;
};

class KeeperStateDivingMiddleTwo : public KeeperStateSave {
public:
    void init(t_player* p) override;

protected:
    void phase_speeds(size_t k) override;
};

class KeeperStateDivingHighOne : public KeeperStateSave {
public:
    void init(t_player* p) override;

protected:
    void phase_speeds(size_t k) override;
};

// Straight up for a high ball at him: he never moves along the ground. Once he has landed
// (phase 3) without the ball he shows the landing pose; holding it he keeps it up high.
class KeeperStateCatchingHigh : public KeeperStateSave {
public:
    void do_actions() override;
    void init(t_player* p) override;

protected:
    void phase_speeds(size_t k) override;
};

// The case index of a keeper: 1 for a dive toward -x (a exactly 180), plus 2 in the half y > 0.
int32_t keeper_case(float a, float y);

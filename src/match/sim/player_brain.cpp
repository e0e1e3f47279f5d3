// Filling a player's state machine.
#include "match/sim/player_brain.h"

#include <memory>

#include "core/fsm/statemachine.h"
#include "match/sim/keeper_state_dives.h"
#include "match/sim/keeper_state_positioning.h"
#include "model/t_player.h"

namespace {

// Makes one state of type S, ties it to p through init, keeps it in the player's own field and
// appends it to the brain, so the order of the calls below is the order of the machine's states;
// p.brain must already exist.
template <class S>
void add(t_player& p, std::shared_ptr<PlayerState>& field) {
    auto s = std::make_shared<S>();
    s->init(&p);
    field = s;
    p.brain->add_state(s);
}

}  // namespace

int32_t fill_brain(t_player& p) {
    if (!p.brain) p.brain = std::make_shared<StateMachine>();
    // A filled player is recognised by his stand-run state alone; returning here keeps his eight
    // states from being added twice.
    if (p.state_stand_run) return 0;
    // Whatever else the machine held goes, so it ends with exactly these eight and none active.
    p.brain->states.clear();
    p.brain->active_state.reset();
    add<PlayerStateStandRun>(p, p.state_stand_run);
    add<KeeperStatePositioning>(p, p.state_positioning);
    add<KeeperStateDivingLowSingle>(p, p.state_diving_low_single);
    add<KeeperStateDivingLowDouble>(p, p.state_diving_low_double);
    add<KeeperStateDivingMiddleOne>(p, p.state_diving_middle_one);
    add<KeeperStateDivingMiddleTwo>(p, p.state_diving_middle_two);
    add<KeeperStateDivingHighOne>(p, p.state_diving_high_one);
    add<KeeperStateCatchingHigh>(p, p.state_catching_high);
    return 0;
}

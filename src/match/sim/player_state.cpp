// The player states' base and the outfield players' running state.
#include "match/sim/player_state.h"

void PlayerState::set_player(t_player* p) { player = p; }

void PlayerStateStandRun::do_actions() { State::do_actions(); }

void PlayerStateStandRun::init(t_player* p) {
    set_player(p);
    name = u"state_stand_run";
}

// The match screen base: construction, the replay and bench calls. The frame drawing and the
// leaving sequence come with the match view.
#include "match/view/t_match_mode.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/t_game_action_queue.h"
#include "match/match_world.h"
#include "match/sim/t_bench_status.h"

t_match_mode::t_match_mode() : frame0(frame) {}

t_match_mode::~t_match_mode() = default;

void t_match_mode::render() {}

int32_t t_match_mode::replay() {
    game_action_queue->push(ACTION_FADE_OUT, 0);
    game_action_queue->push(ACTION_CALL, 65);
    game_action_queue->push(ACTION_FADE_IN, 0);
    return 0;
}

int32_t t_match_mode::bench(int32_t t) {
    if (bench_status) bench_status->team = t;
    game_action_queue->push(ACTION_CALL, 60);
    return 0;
}

int32_t t_match_mode::quit_match() { return 0; }

// Goal.
#include "match/phases/t_match_goal.h"

#include <cmath>

#include "core/common.h"
#include "core/input.h"
#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/view/match_view.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/timing.h"

// The team defending the goal end concedes: team 0 at side 1 with goal end 1 gives 0, otherwise 1.
int32_t conceding_team(int32_t side_of_team0, int32_t goal_end) { return side_of_team0 == goal_end ? 0 : 1; }

// A direction is redrawn only while the scorer stands within 71 px of the centre line in x and it
// points into the goal: 2 (90 degrees, +y) for goal end 1, 6 (270 degrees, -y) for goal end -1.
int32_t draw_celebration(float scorer_x, int32_t goal_end) {
    int32_t c = 0;
    do {
        c = plat::rnd_int(0, 7);
    } while (std::fabs(scorer_x) < 71.0f && ((c == 2 && goal_end == 1) || (c == 6 && goal_end == -1)));
    return c;
}

t_match_goal::t_match_goal() {
    display_goal_scorer = 1;
    goal_end = ball->side.y;
    // The kick-off side is fixed now; the starting positions phase after this one uses it.
    match_status->kick_off_team = conceding_team(team[0]->side, goal_end);
    ball->set_owner(nullptr);
    team[0]->controlled = nullptr;
    team[1]->controlled = nullptr;
    reset_input_buffer(0);
    reset_input_buffer(1);
    // The outfield slots 1 to 11 of both sides get targets where they stand, so everyone stops
    // except those celebrate moves.
    for (int32_t i = 0; i < 2; ++i) {
        for (int32_t j = 1; j <= 11; ++j) {
            if (!player[i][j]) continue;
            player[i][j]->tx = player[i][j]->x;
            player[i][j]->ty = player[i][j]->y;
        }
    }
    if (g_goal) {
        scorer = g_goal->player;
        // g_goal type 1 marks an own goal.
        own_goal = g_goal->typ == 1 ? 1 : 0;
    }
    if (scorer) {
        cel = draw_celebration(scorer->x, goal_end);
        if (own_goal) {
            scorer->fmx = 3.0f;
            // The own-goal pose row is 14 for goal end 1 and 15 for goal end -1.
            scorer->fmy = static_cast<float>(14 + (1 - goal_end) / 2);
        } else {
            // He runs off 500 px in his direction; the pitch bounds stop him.
            scorer->tx = static_cast<float>(scorer->x + 500.0 * plat::cos_deg(45.0 * cel));
            scorer->ty = static_cast<float>(scorer->y + 500.0 * plat::sin_deg(45.0 * cel));
        }
    }
    time = plat::millisecs();
}

void t_match_goal::celebrate() {
    if (!scorer) return;
    if (own_goal) {
        // A goalkeeper faces his own goal; anyone else holds his head.
        if (scorer->pt == ROLE_G) {
            // A goalkeeper's column is 2 for goal end 1 and 6 for goal end -1.
            scorer->fmx = static_cast<float>(2 + 2 * (1 - goal_end));
            scorer->fmy = 1.0f;
        } else {
            scorer->fmx = 3.0f;
            scorer->fmy = static_cast<float>(14 + (1 - goal_end) / 2);
        }
        return;
    }
    scorer->fmx = static_cast<float>(cel);
    // The pose row cycles 11, 12, 13, stepping every 48 frames.
    scorer->fmy = static_cast<float>(11 + (frame / 48) % 3);
    // The match timer is scaled to 90 minutes; a zero length gives minute 0.
    const int32_t minute = match_status->length > 0 ? match_status->timer * 90 / match_status->length : 0;
    const int32_t s = scorer->team ? scorer->team->index : 0;
    for (int32_t j = 1; j <= 11; ++j) {
        const auto& pl = player[s][j];
        if (!pl) continue;
        // Half the team, chosen by shirt number and minute, follows the scorer around.
        if (pl != scorer && (pl->nr + minute) % 2 == 0) {
            pl->tx = static_cast<float>(scorer->x + 10.0 * pl->nr * plat::cos_deg(30.0 * pl->nr));
            pl->ty = static_cast<float>(scorer->y + 10.0 * pl->nr * plat::sin_deg(30.0 * pl->nr));
        }
        // Near the edge of the pitch he stops and turns to the crowd.
        if (std::fabs(pl->x) > 530.0f - 2.0f * pl->nr || std::fabs(pl->y) > 650.0f - pl->nr) {
            pl->tx = pl->x;
            pl->ty = pl->y;
            const double out = (plat::atan2_deg(pl->y, pl->x) + 360.0) / 45.0;
            pl->fmx = static_cast<float>(F2Int(static_cast<float>(out)) % 8);
            pl->fmy = 1.0f;
        }
    }
}

void t_match_goal::update() {
    if (has_left()) return;
    read_function_keys();
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k) {
        ball->update();
        ball->collision_goal();
        ball->collision_net();
        update_players(1, 1);
        celebrate();
        // Once the ball is still and there is a scorer, the recorded tick carries the scorer's
        // position.
        if (ball->v > 0.0f || ball->vz != 0.0f || !scorer)
            record_tick({0, 0, 0, 1}, {1, 0, 0});
        else
            record_tick({2, 1, static_cast<int32_t>(scorer->x), 1}, {2, 1, static_cast<int32_t>(scorer->y)});
    }
    // After 3 s with the ball at rest, the first pass shows the automatic replay and returns. The
    // next qualifying frame stores the highlight, centres the ball and goes to kick-off.
    if (ball->v == 0.0f && ball->vz == 0.0f && plat::millisecs() - time > 3000) {
        if (match_settings && match_settings->auto_replay == 1 && replay_done == 0) {
            replay();
            replay_done = 1;
            return;
        }
        record_action();
        ball_to_centre();
        leave_to(MODE_STARTING_POSITIONS);
        return;
    }
    test_keys(KEYS_ESC_R);
}

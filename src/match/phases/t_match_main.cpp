// Open play.
#include "match/phases/t_match_main.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/lib_misc.h"
#include "core/t_settings.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_sound.h"
#include "match/view/match_view.h"
#include "model/lib_results.h"
#include "model/t_competition.h"
#include "model/t_cup.h"
#include "model/t_league.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/timing.h"

// x is truncated before the test, so 71.9 and -71.5 count as inside the posts and 72 does not. A
// ball above z 33 is never a goal. Otherwise a defender's last touch gives a corner, anything else
// a goal kick.
int32_t goal_line_call(float x, float z, bool defender_touched_last) {
    const auto xi = static_cast<int32_t>(x);
    if (xi >= -71 && xi <= 71 && z <= 33.0f) return CALL_GOAL;
    return defender_touched_last ? CALL_CORNER : CALL_GOAL_KICK;
}

// Example: y -650 at side_y -1 gives 650, which is past the line at 644.
int32_t over_goal_line(float y, int32_t side_y) { return static_cast<double>(y) * side_y >= 644.0 ? 1 : 0; }

int32_t over_touchline(float x) { return std::fabs(x) > 514.0f ? 1 : 0; }

// True for depth strictly between 620 and 660, truncated x within ±91 and z below 43.
int32_t in_near_miss_zone(float x, float y, float z, int32_t side_y) {
    const auto xi = static_cast<int32_t>(x);
    return std::fabs(static_cast<double>(y) * side_y - 640.0) < 20.0 && xi >= -91 && xi <= 91 && z < 43.0f ? 1 : 0;
}

// With length 5400 the limits are 2700, 5400, 6300 and 7200. Any other period gives 0.
int32_t period_limit(int32_t period, int32_t length) {
    switch (period) {
        case t_match_status::FIRST_HALF:
            return length * 45 / 90;
        case t_match_status::SECOND_HALF:
            return length;
        case t_match_status::FIRST_EXTRA_TIME:
            return length * 105 / 90;
        case t_match_status::SECOND_EXTRA_TIME:
            return length * 120 / 90;
        default:
            return 0;
    }
}

// Past the limit a period still runs while the ball's zone is in front of a goal. Otherwise it
// ends only when |y| is below |y0|.
int32_t period_over(int32_t timer, int32_t limit, int32_t zone_x, int32_t zone_y, float y, float y0) {
    if (timer <= limit) return 0;
    if (std::abs(zone_x) <= 1 && std::abs(zone_y) == 3) return 0;  // in front of a goal
    return std::fabs(y) < std::fabs(y0) ? 1 : 0;
}

namespace {

// Membership is decided by comparing the player's team pointer with team[i].
bool of_team(const std::shared_ptr<t_player>& pl, int32_t i) { return pl && team[i] && pl->team == team[i].get(); }

// Commentary needs commentary 1 and sound on. It picks one of the six samples at random, skips
// silently if that sample or the channel is missing, and plays at 0.1 * sound_vol.
void start_comment(const std::array<plat::sound_ptr, 6>& samples) {
    if (!match_settings || match_settings->commentary != 1 || settings.sound_enabled == 0) return;
    const int32_t k = plat::rnd_int(0, 5);
    if (!samples[k] || !chn_comm) return;
    plat::set_channel_volume(chn_comm, static_cast<float>(0.1 * match_settings->sound_vol));
    plat::play_sound(samples[k], chn_comm);
}

// The mode that follows the end of the current period, with the results it hands to the
// competition: a league gets its result after the second half, a cup after the second half and
// again after extra time, each settled by penalties when the round asks for them.
int32_t end_of_period() {
    // A league result is stored only with menu status 2 and competition type 0. In a cup,
    // penalties are settled only when no extra time follows.
    const int32_t g0 = stats[0]->goal, g1 = stats[1]->goal;
    const bool in_cup = menu && menu->status == 2 && competition && competition->typ == 1 && cup;
    switch (match_status->period) {
        case t_match_status::FIRST_HALF:
            return MODE_HALF_TIME_STOP;
        case t_match_status::SECOND_HALF:
            if (menu && menu->status == 2 && competition && competition->typ == 0 && league) league->set_result(g0, g1);
            if (in_cup) {
                cup->set_result(g0, g1, 0);
                if (cup->play_extra_time() == 1) return MODE_EXTRA_TIME_STOP;
                settle_by_penalties(*cup);
            }
            return MODE_FULL_TIME_STOP;
        case t_match_status::FIRST_EXTRA_TIME:
            return MODE_HALF_EXTRA_TIME_STOP;
        case t_match_status::SECOND_EXTRA_TIME:
        default:
            if (in_cup) {
                cup->set_result(g0, g1, 1);
                settle_by_penalties(*cup);
            }
            return MODE_FULL_EXTRA_TIME_STOP;
    }
}

}  // namespace

t_match_main::t_match_main() {
    display_ball_owner = 1;
    match_status->event = t_match_status::IN_GAME;
}

void t_match_main::update() {
    if (has_left()) return;
    const int32_t ms = plat::millisecs();
    // Chants may start only in the first 2000 ms of every 16000 ms, and only when the chant
    // channel is idle.
    if (settings.sound_enabled != 0 && std::abs(ms) % 16000 < 2000 && channel && !plat::channel_playing(channel->chant))
        start_sound(sound->chant, channel->chant, settings.crowd_chants);
    // The match clock advances 25 units per frame, independent of the ticks below.
    match_status->timer += 25;
    if (plat::key_down(KEY_LALT) && plat::key_down(KEY_D)) {
        debug = debug == 0 ? 1 : 0;
        // The pause and flush keep Alt+D, while held, from toggling debug on every frame.
        plat::delay(100);
        plat::flush_keys();
    }
    read_function_keys();
    for (int32_t s = 0; s < 2; ++s) {
        one_side_plays(s);
        p[s]->angle = static_cast<int32_t>(plat::atan2_deg(p[s]->y1, p[s]->x1));
    }
    // Dribbling: the ball runs with the controlled player who has it at his feet.
    for (int32_t s = 0; s < 2; ++s) {
        const auto& c = team[s]->controlled;
        // Dribbling needs the ball owned by this side, the stick pushed and a controlled player.
        // It does not check that the controlled player is the owner.
        if (!of_team(ball->owner, s) || (p[s]->x1 == 0 && p[s]->y1 == 0) || !c) continue;
        ball->v = c->v;
        const float d = dist(c->x, c->y, ball->x, ball->y);
        // Within 7 px the ball runs 10 faster than the player, so it moves ahead of him. Within 8
        // px it follows the stick. At 7.5 px it turns but gets no boost.
        if (d <= 7.0f) ball->v += 10.0f;
        if (d <= 8.0f) ball->a = static_cast<float>(p[s]->angle);
    }
    ball_passkick(0);
    ball_passkick(1);
    // A stoppage ends the frame at once, so the distance and possession updates below are skipped
    // for that frame.
    for (int32_t k = 0; k < TICKS_PER_FRAME; ++k)
        if (tick()) return;
    for (int32_t s = 0; s < 2; ++s)
        for (int32_t j = 1; j <= 11; ++j)
            if (player[s][j]) player[s][j]->update_frame_distance();
    // Possession is counted once per frame for the owner's team.
    if (ball->owner && ball->owner->team) stats[ball->owner->team->index]->poss += 1;
    test_keys(KEYS_ESC_R);
}

// Fire and touch state is cleared on both sides so that a press from open play does not carry into
// the next mode.
void t_match_main::stop_play(int32_t next_mode) {
    for (int32_t s = 0; s < 2; ++s) {
        p[s]->fired = 0;
        p[s]->fire_time = 0;
        p[s]->atouch = 0;
        p[s]->atouch_time = 0;
    }
    leave_to(next_mode);
}

int32_t t_match_main::tick() {
    ball->update();
    ball->zmax = std::max(ball->zmax, ball->z);  // the highest point of the ball's flight
    // The attacking team attacks the end the ball was in at the start of the tick (team 1 when
    // it started on the halfway line).
    const int32_t a = team[0]->side == -ball->side.y ? 0 : 1;
    const int32_t d = 1 - a;

    // The defending keeper's catch is checked before any goal-line call, so a caught ball never
    // counts as out.
    if (player[d][1] && player[d][1]->keeper_collision()) {
        stop_play(MODE_KEEPER_STOP);
        return 1;
    }
    ball->collision_flagposts();
    // A goal-frame hit counts as a shot for the attackers.
    if (ball->collision_goal()) stats[a]->shot += 1;

    if (over_goal_line(ball->y, ball->side.y)) {
        switch (goal_line_call(ball->x, ball->z, of_team(ball->owner_last, d))) {
            case CALL_GOAL: {
                match_status->event = t_match_status::GOAL;
                stats[a]->goal += 1;
                // A goal also counts as a shot.
                stats[a]->shot += 1;
                add_goal(a);
                start_sound(sound->homegoal, channel->homegoal);
                // The own-goal commentary plays whenever the last owner was not on the attacking
                // team.
                start_comment(of_team(ball->owner_last, a) ? comm_goal : comm_owngoal);
                stop_play(MODE_GOAL);
                return 1;
            }
            case CALL_CORNER:
                match_status->event = t_match_status::CORNER;
                stop_play(MODE_CORNER_STOP);
                return 1;
            default:
                match_status->event = t_match_status::GOAL_KICK;
                stop_play(MODE_GOAL_KICK_STOP);
                return 1;
        }
    }

    // The near-miss sound plays once on entering the zone. Leaving the zone rearms it.
    if (in_near_miss_zone(ball->x, ball->y, ball->z, ball->side.y)) {
        if (missed_goal == 0) {
            missed_goal = 1;
            start_sound(sound->missgoal, channel->missgoal);
        }
    } else {
        missed_goal = 0;
    }

    // The touchline is tested after the goal line, so a ball over both is judged by the goal line.
    if (over_touchline(ball->x)) {
        stop_play(MODE_THROW_IN_STOP);
        return 1;
    }

    if (period_over(match_status->timer, period_limit(match_status->period, match_status->length), ball->zone_x,
                    ball->zone_y, ball->y, ball->y0)) {
        stop_play(end_of_period());
        return 1;
    }

    update_players(1, 1);
    team[0]->find_nearest();
    team[1]->find_nearest();

    switch_control(0);
    switch_control(1);
    settle_possession(frame);
    ball->update_zone();
    update_tactics(0);
    near_players();
    // The prediction is refreshed only when frame is a multiple of 40.
    if (frame % 40 == 0) ball->update_prediction();
    record_tick({1, 0, 0, 1}, {1, 0, 0});
    return 0;
}

// Open play without the match screens, and the plain set-up, kick-off and restarts that let two
// computer sides play on headless.
#include "match/sim/match_open_play.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/common.h"
#include "core/fsm/statemachine.h"
#include "core/input.h"
#include "core/lib_misc.h"
#include "match/match_world.h"
#include "match/sim/match_sim.h"
#include "match/sim/player_brain.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_function_key.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_wind.h"
#include "match/view/match_view.h"
#include "match/view/t_camera.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"
#include "platform/system.h"

namespace {

using ms = t_match_status;

// A stand-in phase gives up after this many frames (two minutes) should nobody come to rest.
constexpr int32_t MAX_PHASE_FRAMES = 4800;

bool owns_ball(const t_team* t) { return ball->owner && ball->owner->team == t; }

int32_t last_slot() { return std::clamp(11 + match_settings->bench_size, 11, 32); }

// The index of the team defending the end of the pitch with sign end (team 1 when neither does).
int32_t defender_of(int32_t end) { return team[0]->side == end ? 0 : 1; }

void face_ball(t_player& pl) {
    pl.a =
        static_cast<float>(plat::atan2_deg(static_cast<double>(ball->y) - pl.y, static_cast<double>(ball->x) - pl.x));
    const int32_t sector = F2Int(static_cast<float>(fmod_small(static_cast<double>(pl.a) + 360.0, 360.0) / 45.0)) % 8;
    pl.fmx = static_cast<float>(sector);
    pl.fmy = 1.0f;
}

// The goalkeepers go back to their positioning, the others to standing by; only once the
// players' state machines have states.
void set_brains() {
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 1; j <= 11; ++j) {
            const auto& pl = player[i][j];
            if (!pl || !pl->brain || pl->brain->states.empty()) continue;
            pl->brain->set_state(pl->pt == ROLE_G ? u"state_positioning" : u"state_stand_run");
        }
}

// Both sides lose their steered player and start from a cleared input and an idle kick.
void clear_inputs() {
    for (int32_t i = 0; i < 2; ++i) {
        team[i]->controlled = nullptr;
        const int32_t dev = p[i]->dev;
        *p[i] = t_input();
        p[i]->dev = dev;
    }
}

// Everybody at his kick-off place, facing the ball on the centre spot.
void place_for_kick_off() {
    set_starting_positions(match_status->kick_off_team);
    ball->set_position(0, 0, 0);
    ball->set_owner(nullptr);
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 1; j <= 11; ++j) {
            const auto& pl = player[i][j];
            if (!pl) continue;
            pl->x = pl->tx;
            pl->y = pl->ty;
            pl->z = 0.0f;
            pl->v = 0.0f;
            pl->vz = 0.0f;
            face_ball(*pl);
        }
}

// A goalkeeper whose state machine has no states yet would stand wherever he is: he is put at
// his target instead.
void place_keepers_without_states() {
    for (int32_t i = 0; i < 2; ++i) {
        const auto& k = player[i][1];
        if (!k || (k->brain && !k->brain->states.empty())) continue;
        k->x = k->tx;
        k->y = k->ty;
        face_ball(*k);
    }
}

// Plays the ball from (x, y) on the ground, last touched by taker.
void play_from(const std::shared_ptr<t_player>& taker, double x, double y, double a, float v, float vz) {
    ball->set_position(0, 0, 0);
    ball->x = static_cast<float>(x);
    ball->y = static_cast<float>(y);
    ball->set_owner(taker);
    ball->set_owner(nullptr);
    ball->a = static_cast<float>(a);
    ball->v = v;
    ball->vz = vz;
}

}  // namespace

void set_up_open_play(const std::shared_ptr<t_team>& home, const std::shared_ptr<t_team>& away,
                      const t_open_play_start& start) {
    if (!match_settings) match_settings = std::make_shared<t_match_settings>();
    match_settings->bench_size = std::clamp(start.bench_size, 2, 5);
    screen_w = start.screen_w;
    screen_h = start.screen_h;
    bench_side = 1;

    match_status = std::make_shared<t_match_status>();
    match_status->length = start.minutes * 60000;
    match_status->period = ms::FIRST_HALF;
    match_status->event = ms::INTRO;
    match_status->coin_toss = start.kick_off_team != 0 ? 1 : 0;
    match_status->kick_off_team = match_status->coin_toss;
    bench_status = std::make_shared<t_bench_status>();
    function_key = std::make_shared<t_function_key>();
    g_goal.reset();
    g_goal_list.clear();
    for (auto& s : stats) {
        s = std::make_shared<t_stats>();
        s->poss = 1;
    }
    grass = std::make_shared<t_grass>();
    grass->grass_type = 4;
    grass->friction = start.friction;
    grass->bounce = start.bounce;
    wind = std::make_shared<t_wind>();
    wind->speed = start.wind_speed;
    wind->dir = start.wind_dir;
    ball = std::make_shared<t_ball>();

    // The history ring starts afresh, the camera centred across the top of the pitch picture.
    frame = start.first_frame;
    oldframe = frame;
    const int32_t cx = static_cast<int32_t>(0.5 * (1700 - screen_w));
    vcamera_x.fill(cx);
    vcamera_y.fill(0);
    camera = std::make_shared<t_camera>();
    camera->x = static_cast<float>(cx);

    const std::shared_ptr<t_team> sides[2] = {home, away};
    for (int32_t i = 0; i < 2; ++i) {
        team[i] = sides[i];
        t_team& t = *team[i];
        t.index = i;
        t.side = i == 0 ? start.side0 : -start.side0;
        t.control = CONTROL_COMPUTER;
        t.controlled = t.nearest_1 = t.nearest_2 = nullptr;
        t.subs_count = 0;
        p[i] = std::make_shared<t_input>();
        for (auto& slot : player[i]) slot.reset();
        for (size_t k = 0; k < t.players.size() && k + 1 < player[i].size(); ++k) player[i][k + 1] = t.players[k];
        for (const auto& pl : t.players) std::fill(pl->data.begin(), pl->data.end(), t_data{});
        for (int32_t j = 1; j <= last_slot(); ++j) {
            const auto& pl = player[i][j];
            if (!pl) continue;
            pl->speed = pl->speed_running = pl->sp != 0 ? 148.0f : 120.0f;
            pl->ac = 0.004f;
            pl->z = pl->v = pl->vz = 0.0f;
            pl->goals = 0;
            pl->status = j <= 11 ? STATUS_PLAYING : STATUS_BENCH;
            pl->frame_distance = PREDICTION_SAMPLES;
            fill_brain(*pl);
            if (j > 11) {
                // Seated on the bench of the side's half of the touchline, 14 px apart.
                pl->x = pl->tx = -546.0f;
                pl->y = pl->ty = static_cast<float>(14 * (j - 11) + (1 - 2 * i == bench_side ? -166 : 70));
                pl->a = 0.0f;
                pl->fmx = 0.0f;
                pl->fmy = 1.0f;
            }
        }
    }
    // The match starts as the kick-off is taken: everybody in place, the kicker of the team
    // that won the toss beside the ball, playing it sideways at 250 px/s.
    place_for_kick_off();
    set_brains();
    clear_inputs();
    const int32_t k = match_status->kick_off_team;
    team[k]->find_nearest();
    if (const auto kicker = team[k]->nearest_1) {
        kicker->x = kicker->tx = static_cast<float>(-6 * team[k]->side);
        kicker->y = kicker->ty = 0.0f;
        face_ball(*kicker);
        ball->set_owner(kicker);
        ball->a = static_cast<float>(45.0 * kicker->fmx);
        ball->v = 250.0f;
    }
    match_status->event = ms::IN_GAME;
}

void t_open_play::record(int32_t pace) {
    record_tick();
    vcamera_x[frame] = static_cast<int32_t>(camera->updatex(1, pace, 0, 1));
    vcamera_y[frame] = static_cast<int32_t>(camera->updatey(1, pace, 0));
    if (on_tick) on_tick();
}

void t_open_play::kick_off() {
    const int32_t k = match_status->kick_off_team;
    // The starting positions: the ball on the centre spot, everybody walks to his kick-off place
    // until a frame ends with nobody moving.
    match_status->event = ms::INTRO;
    set_starting_positions(k);
    ball->set_position(0, 0, 0);
    ball->set_owner(nullptr);
    clear_inputs();
    set_brains();
    place_keepers_without_states();
    for (int32_t f = 0; f < MAX_PHASE_FRAMES; ++f) {
        int32_t moved = 0;
        for (int32_t t = 0; t < 12; ++t) {
            moved = update_players(0, 1);
            record(1);
        }
        frame_side_effects();
        if (moved == 0) break;
    }
    // The kick-off: the kicker steps beside the ball and, a second later, plays it along his
    // facing at 250 px/s; open play starts once it is more than 10 px from the centre spot.
    match_status->event = ms::KICK_OFF;
    team[k]->find_nearest();
    if (!team[k]->nearest_1) return;
    ball->set_owner(team[k]->nearest_1);
    team[k]->nearest_1->tx = static_cast<float>(ball->x - 6.0 * team[k]->side);
    team[k]->nearest_1->ty = ball->y;
    for (int32_t f = 1; f < MAX_PHASE_FRAMES; ++f) {
        // The millisecond clock runs 25 ms a frame: more than 1000 ms from the 41st frame on.
        if (f > 40 && team[k]->nearest_1) {
            ball->a = static_cast<float>(45.0 * team[k]->nearest_1->fmx);
            ball->v = 250.0f;
        }
        for (int32_t t = 0; t < 12; ++t) {
            ball->update();
            update_players(1, 0);
            team[0]->find_nearest();
            team[1]->find_nearest();
            record(1);
        }
        frame_side_effects();
        if (dist(ball->x, ball->y, 0.0f, 0.0f) > 10.0f) break;
    }
    match_status->event = ms::IN_GAME;
}

int32_t t_open_play::end_of_period() const {
    const t_match_status& m = *match_status;
    int32_t limit = 0, mode = 0;
    switch (m.period) {
        case ms::FIRST_HALF:
            limit = m.length * 45 / 90;
            mode = 53;
            break;
        case ms::SECOND_HALF:
            limit = m.length;
            mode = 56;
            break;
        case ms::FIRST_EXTRA_TIME:
            limit = m.length * 105 / 90;
            mode = 58;
            break;
        case ms::SECOND_EXTRA_TIME:
            limit = m.length * 120 / 90;
            mode = 59;
            break;
        default:
            return 0;
    }
    // Not while the ball is in front of a goal, nor while it moves away from the halfway line.
    const bool goal_front = std::abs(ball->zone_x) <= 1 && std::abs(ball->zone_y) == 3;
    if (m.timer > limit && !goal_front && std::fabs(ball->y) < std::fabs(ball->y0)) return mode;
    return 0;
}

int32_t t_open_play::tick() {
    ball->update();
    ball->zmax = std::max(ball->zmax, ball->z);

    // The team attacking the end the ball was in at the start of the tick.
    const int32_t a = team[0]->side == -ball->side.y ? 0 : 1;
    const int32_t d = 1 - a;
    if (player[d][1] && player[d][1]->keeper_collision() == 1) return 47;
    ball->collision_flagposts();
    if (ball->collision_goal() == 1) stats[a]->shot += 1;

    // Over a goal line: a goal between the posts and under the bar, else a corner after a
    // defender's touch or a goal kick.
    const double depth = static_cast<double>(ball->y) * ball->side.y;
    const int32_t bx = static_cast<int32_t>(ball->x);
    if (depth >= 644.0) {
        if (bx >= -71 && bx <= 71 && ball->z <= 33.0f) {
            match_status->event = ms::GOAL;
            stats[a]->goal += 1;
            stats[a]->shot += 1;
            add_goal(a);
            return 40;
        }
        if (ball->owner_last && ball->owner_last->team == team[d].get()) {
            match_status->event = ms::CORNER;
            return 41;
        }
        match_status->event = ms::GOAL_KICK;
        return 44;
    }
    // The near miss latches once per entry into the zone just in front of a goal mouth.
    if (std::fabs(depth - 640.0) < 20.0 && bx >= -91 && bx <= 91 && ball->z < 43.0f)
        missed_goal = 1;
    else
        missed_goal = 0;
    if (std::fabs(ball->x) > 514.0f) return 50;
    if (const int32_t end = end_of_period()) return end;

    update_players(1, 1);
    team[0]->find_nearest();
    team[1]->find_nearest();
    switch_control(0);
    switch_control(1);
    settle_possession(frame);
    ball->update_zone();
    update_tactics(0);
    near_players();
    if (frame % 40 == 0) ball->update_prediction();

    // The recorded tick; the camera follows the ball at the slow catch-up rate.
    record_tick();
    vcamera_x[frame] = static_cast<int32_t>(camera->updatex(1, 0, 0, 1));
    vcamera_y[frame] = static_cast<int32_t>(camera->updatey(1, 0, 0));
    if (on_tick) on_tick();
    return 0;
}

int32_t t_open_play::update() {
    match_status->timer += 25;
    for (int32_t s = 0; s < 2; ++s) {
        update_input_buffer(s);
        if (team[s]->control == CONTROL_PLAYER)
            read_input(s);
        else
            computer(s);
        p[s]->angle = static_cast<int32_t>(plat::atan2_deg(p[s]->y1, p[s]->x1));
    }
    // Dribbling: the steered owner pushes the ball along at his own speed, a little faster while
    // it is at his feet, and turns it with the stick.
    for (int32_t s = 0; s < 2; ++s) {
        const t_input& in = *p[s];
        const auto& c = team[s]->controlled;
        if (!owns_ball(team[s].get()) || (in.x1 == 0 && in.y1 == 0) || !c) continue;
        ball->v = c->v;
        const float gap = dist(c->x, c->y, ball->x, ball->y);
        if (gap <= 7.0f) ball->v = static_cast<float>(ball->v + 10.0);
        if (gap <= 8.0f) ball->a = static_cast<float>(in.angle);
    }
    ball_passkick(0);
    ball_passkick(1);

    int32_t end = 0;
    for (int32_t t = 0; t < 12 && end == 0; ++t) end = tick();
    if (end == 0) {
        for (int32_t s = 0; s < 2; ++s)
            for (int32_t j = 1; j <= 11; ++j)
                if (player[s][j]) player[s][j]->update_frame_distance();
        if (ball->owner && ball->owner->team) stats[ball->owner->team->index]->poss += 1;
    }
    // What drawing the frame would change besides pixels.
    frame_side_effects();
    return end;
}

void t_open_play::restart(int32_t mode) {
    const int32_t sx = ball->x < 0.0f ? -1 : 1;
    const int32_t sy = ball->y < 0.0f ? -1 : 1;
    switch (mode) {
        case 40:
            // The team that conceded kicks off.
            match_status->kick_off_team = defender_of(sy);
            kick_off();
            break;
        case 53:
            match_status->period = ms::SECOND_HALF;
            match_status->timer = match_status->length * 45 / 90;
            team[0]->side = -team[0]->side;
            team[1]->side = -team[1]->side;
            match_status->kick_off_team = 1 - match_status->coin_toss;
            kick_off();
            break;
        case 41: {
            // Crossed from beside the corner flag, diagonally toward the middle of the pitch.
            const int32_t r = 1 - defender_of(sy);
            stats[r]->corn += 1;
            ball->set_position(510 * sx, 640 * sy, 0);
            team[r]->find_nearest();
            const double a = plat::atan2_deg(-sy, -sx);
            play_from(team[r]->nearest_1, 510.0 * sx + 23.0 * plat::cos_deg(a), 640.0 * sy + 23.0 * plat::sin_deg(a), a,
                      270.0f, 170.0f);
            break;
        }
        case 44: {
            // The goalkeeper kicks straight up the pitch from the goal-kick spot.
            const int32_t r = defender_of(sy);
            play_from(player[r][1], 126.0 * sx, (582.0 - 23.0) * sy, plat::atan2_deg(-sy, 0), 270.0f, 170.0f);
            break;
        }
        case 47: {
            // The goalkeeper kicks the ball out of his hands away from his goal.
            const int32_t r = ball->owner && ball->owner->team ? ball->owner->team->index : defender_of(sy);
            stats[1 - r]->shot += 1;
            const auto& keeper = player[r][1];
            const double kx = keeper ? keeper->x : 0.0, ky = keeper ? keeper->y : 600.0 * sy;
            play_from(keeper, kx, ky - 12.0 * sy, plat::atan2_deg(-sy, 0), 270.0f, 170.0f);
            break;
        }
        case 50: {
            // Thrown in toward a team-mate by the side that did not touch the ball last, from
            // the touchline: never back over it.
            const t_team* last = ball->owner_last ? ball->owner_last->team : nullptr;
            const int32_t r = last == team[0].get() ? 1 : 0;
            const double ty = std::clamp(static_cast<double>(ball->y), -630.0, 630.0);
            ball->set_position(510 * sx, static_cast<int32_t>(ty), 0);
            ball->set_owner(nullptr);
            team[r]->find_nearest();
            const auto thrower = team[r]->nearest_1;
            if (thrower) {
                thrower->x = static_cast<float>(514 * sx);
                thrower->y = static_cast<float>(ty);
            }
            match_status->event = ms::THROW_IN;
            computer(r);
            int32_t x = p[r]->x0, y = p[r]->y0;
            if (x == sx) x = 0;
            if (x == 0 && y == 0) x = -sx;
            play_from(thrower, 510.0 * sx, ty, plat::atan2_deg(y, x), 270.0f, 170.0f);
            break;
        }
        default:
            return;
    }
    set_brains();
    clear_inputs();
    match_status->event = ms::IN_GAME;
    missed_goal = 0;
}

int32_t t_open_play::play(int32_t max_frames) {
    for (int32_t n = 0; n < max_frames; ++n) {
        const int32_t end = update();
        if (end == 56 || end == 59) return n + 1;
        if (end != 0) restart(end);
    }
    return max_frames;
}

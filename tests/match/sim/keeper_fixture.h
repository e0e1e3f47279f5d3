// Goalkeepers in the simulation tests: the match world of match_fixture.h with every line-up
// player's states, the generated contact mask, and shots at team 1's keeper (the goal at +y),
// played tick by tick as open play runs them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/fsm/statemachine.h"
#include "match/match_world.h"
#include "match/sim/keeper_mask.h"
#include "match/sim/keeper_state_positioning.h"
#include "match/sim/player_brain.h"
#include "match_fixture.h"
#include "platform/image.h"

namespace match_test {

// How a shot at the keeper ended.
enum shot_end { CAUGHT, SAVED, GOAL, WIDE, STOPPED };

inline const char* shot_end_name(shot_end e) {
    static const char* names[] = {"caught", "saved", "goal", "wide", "stopped"};
    return names[e];
}

class keeper_world : public match_world {
protected:
    void SetUp() override {
        match_world::SetUp();
        for (auto& side : player)
            for (auto& pl : side)
                if (pl) fill_brain(*pl);
        img_keeper_cd = plat::load_pixmap(std::string(TOVU_BUILD_DIR) + "/images/keeper_cd.png");
        ASSERT_TRUE(img_keeper_cd);
    }

    void TearDown() override {
        img_keeper_cd.reset();
        match_world::TearDown();
    }

    // Team 1's keeper (defending y = +640) settled on his line at x, positioning, facing up the
    // pitch; everybody else out of the way near the halfway line.
    static t_player& keeper_on_line(float x = 0.0f, int32_t skill = 4) {
        frame = 0;  // the prediction is refreshed every 40 ticks of the ring index
        for (int i = 0; i < 2; ++i)
            for (int j = 2; j <= 16; ++j)
                if (player[i][j]) {
                    player[i][j]->x = player[i][j]->tx = static_cast<float>(-400 + 30 * j);
                    player[i][j]->y = player[i][j]->ty = i == 0 ? -150.0f : -100.0f;
                }
        t_player& k = *player[1][1];
        k.x = k.tx = x;
        k.y = k.ty = 632.0f;
        k.z = 0.0f;
        k.v = k.vz = 0.0f;
        k.a = 270.0f;
        k.skill_keeper = skill;
        k.speed = k.speed_running = 140.0f;
        k.brain->set_state(u"state_positioning");
        k.frame_distance = 80;
        t_player& other = *player[0][1];
        other.x = other.tx = 0.0f;
        other.y = other.ty = -632.0f;
        other.brain->set_state(u"state_positioning");
        return k;
    }

    // Kicks the ball from (bx, by) toward the goal line point (gx, 640) at speed v, rising at vz.
    static void shoot(float bx, float by, float gx, float v, float vz) {
        const float a = static_cast<float>(std::atan2(640.0 - by, gx - bx) * 180.0 / M_PI);
        launch(bx, by, 0.0f, v, a, vz);
        ball->owner.reset();
        ball->owner_last.reset();
        ball->update_prediction();
    }

    // What happened: the first save state chosen, the mask colour under the ball when it first
    // reached the keeper's line (0 when it never did) and the ball right after that test.
    std::u16string dive;
    uint32_t contact = 0;
    bool arrived = false;
    float after_v = 0.0f, after_a = 0.0f;

    // Plays the ticks of open play that concern the keeper until the shot is decided: the ball
    // flies, the defending keeper meets it, the keepers think and move, reach estimates every
    // display frame and the prediction every 40 ticks.
    shot_end play_shot(int32_t max_ticks = 2400) {
        dive.clear();
        contact = 0;
        arrived = false;
        after_v = after_a = 0.0f;
        t_player& k = *player[1][1];
        for (int32_t t = 0; t < max_ticks; ++t) {
            ball->update();
            const int32_t a = team[0]->side == -ball->side.y ? 0 : 1;
            const bool arrival = !arrived && std::fabs(ball->y0 - k.y) >= 2.0f && std::fabs(ball->y - k.y) < 2.0f;
            if (arrival) {
                arrived = true;
                contact = keeper_mask_colour(F2Int(k.fmx), int32_t(std::floor(k.fmy)), F2Int(ball->x - k.x) + 24,
                                             F2Int(ball->y - k.y - ball->z + k.z) + 34);
            }
            const int32_t caught = player[1 - a][1]->keeper_collision();
            if (arrival) {
                after_v = ball->v;
                after_a = ball->a;
            }
            if (caught == 1) return CAUGHT;
            if (ball->y >= 644.0f) return std::fabs(ball->x) <= 71.0f && ball->z <= 33.0f ? GOAL : WIDE;
            update_players(1, 1);
            const auto& st = k.brain->active_state;
            if (st && st->name != u"state_positioning" && dive.empty()) dive = st->name;
            if (ball->owner.get() == &k) return CAUGHT;
            if (ball->owner_last.get() == &k && ball->y < k.y - 20.0f) return SAVED;
            if (ball->owner_last.get() == &k && std::fabs(ball->x) > 90.0f) return SAVED;
            if (t % 12 == 11)
                for (auto& side : player) side[1]->update_frame_distance();
            if (frame % 40 == 0) ball->update_prediction();
            record_tick();
            if (ball->v == 0.0f && ball->z == 0.0f) return STOPPED;
        }
        return STOPPED;
    }
};

}  // namespace match_test

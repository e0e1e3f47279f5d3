// Speed of the match simulation: one simulation tick (1/480 s) of the ball with the collision
// tests of open play, and one refresh of the ball's 80-sample prediction (every 40 ticks). A
// display frame runs twelve ticks in its 25 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/common.h"
#include "core/t_settings.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_wind.h"
#include "model/t_match_settings.h"

namespace {

void set_up_pitch() {
    settings.sound_enabled = 0;
    if (!match_settings) match_settings = std::make_shared<t_match_settings>();
    grass = std::make_shared<t_grass>();
    grass->friction = 0.5f;
    grass->bounce = 65;
    wind = std::make_shared<t_wind>();
    wind->speed = 2;
    wind->dir = 3;
    ball = std::make_shared<t_ball>();
}

// A lob from midfield toward the goal, thrown again whenever it has come to rest.
void relaunch_if_still() {
    if (ball->v > 0.0f || ball->vz != 0.0f || ball->z > 0.0f) return;
    ball->set_position(-40, 0, 0);
    ball->v = 420.0f;
    ball->vz = 260.0f;
    ball->a = 80.0f;
    ball->s = 3.0f;
}

void BM_ball_tick(benchmark::State& state) {
    set_up_pitch();
    for (auto _ : state) {
        relaunch_if_still();
        ball->update();
        ball->collision_flagposts();
        benchmark::DoNotOptimize(ball->collision_goal());
        ball->update_zone();
        record_tick();
    }
    ball.reset();
}
BENCHMARK(BM_ball_tick);

void BM_ball_prediction(benchmark::State& state) {
    set_up_pitch();
    relaunch_if_still();
    for (auto _ : state) {
        ball->update_prediction();
        benchmark::DoNotOptimize(ball->prediction[79].x);
    }
    ball.reset();
}
BENCHMARK(BM_ball_prediction);

}  // namespace

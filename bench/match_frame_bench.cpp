// Speed of drawing one whole match frame from the generated pictures: pitch, crowd, both squads
// with their shadows, the ball, the goals, the clock and the score panel, at 1680x1050 and
// 800x600, in milliseconds per frame. A frame lasts 25 ms; the match frame should take under
// 3 ms at 1680x1050 on one core in every weather and light: a clear day, and strong rain, snow
// and fog by day and at night (four shadows to everybody under the floodlights).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

// The match world of pictures that the view's frame tests look at.
#include "../tests/match/view/real_match.h"
#include "core/common.h"
#include "core/t_settings.h"
#include "match/match_world.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_wind.h"
#include "match/view/t_camera.h"
#include "match/view/t_match_mode.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"
#include "platform/backend.h"
#include "platform/video.h"

namespace {

// The build folder beside the benchmark's own folder holds the generated data.
std::filesystem::path build_folder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

void BM_match_frame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const int night = static_cast<int>(state.range(2)), weather = static_cast<int>(state.range(3));
    const int intensity = static_cast<int>(state.range(4));
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(build_folder());
    if (!std::filesystem::exists("images/stadium/generic_00.png")) {
        state.SkipWithError("no generated pictures beside the benchmark");
        std::filesystem::current_path(old);
        return;
    }
    plat::init_headless();
    match_settings = std::make_shared<t_match_settings>();
    match_status = std::make_shared<t_match_status>();
    match_status->length = 180000;
    match_status->timer = 70000;
    match_status->period = t_match_status::FIRST_HALF;
    for (auto& s : stats) s = std::make_shared<t_stats>();
    grass = std::make_shared<t_grass>();
    wind = std::make_shared<t_wind>();
    ball = std::make_shared<t_ball>();
    // Rain on a muddy pitch under cloud, snow on a snowed one, fog and wind on a normal one.
    const int grass_type = weather == 1 ? 1 : weather == 2 ? 7 : 4;
    view_test::load_pictured_match(
        view_test::match_look{w, h, night, weather == 1 ? 1 : 0, grass_type, weather, intensity, 0});
    // Open play near the centre circle, the camera over the ball.
    frame = 100;
    view_test::place_open_play(frame, 80, 150, 10);
    camera = std::make_shared<t_camera>();
    camera->x = 80 + 846 - w / 2.0f;
    camera->y = 150 + 918 - h / 2.0f;
    vcamera_x[frame] = static_cast<int32_t>(camera->updatex(3, 0, 0, 1));
    vcamera_y[frame] = static_cast<int32_t>(camera->updatey(3, 0, 0));
    team[0]->controlled = player[0][10];
    team[1]->controlled = player[1][8];
    score[0] = u"SCORER 12";
    stats[0]->goal = 1;
    light = 247;  // as after the fade in

    t_match_mode m;
    m.display_score = 1;
    for (auto _ : state) {
        m.render();
        benchmark::ClobberMemory();
    }

    for (size_t s = 0; s < 2; ++s) {
        for (auto& slot : player[s]) slot.reset();
        team[s].reset();
    }
    sprites.clear();
    ball.reset();
    plat::shutdown();
    std::filesystem::current_path(old);
}
BENCHMARK(BM_match_frame)
    ->ArgNames({"w", "h", "night", "weather", "intensity"})  // weather 0 wind, 1 rain, 2 snow, 3 fog
    ->Args({1680, 1050, 0, 0, 0})
    ->Args({800, 600, 0, 0, 0})
    ->Args({1680, 1050, 1, 1, 2})
    ->Args({1680, 1050, 0, 1, 2})
    ->Args({1680, 1050, 0, 2, 2})
    ->Args({1680, 1050, 1, 2, 2})
    ->Args({1680, 1050, 0, 3, 2})
    ->Args({1680, 1050, 1, 3, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

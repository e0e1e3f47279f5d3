// Speed of the match simulation alone: ten minutes of open play between two computer sides of
// generated teams, twenty-two players and the benches, without drawing. Reported as a multiple
// of real time ("x_real_time": seconds of play simulated per second); the target is 1000 or more
// on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/common.h"
#include "core/t_settings.h"
#include "match/match_world.h"
#include "match/sim/keeper_mask.h"
#include "match/sim/match_open_play.h"
#include "model/data_tactics_files.h"
#include "model/lib_data.h"
#include "model/t_match_settings.h"
#include "model/t_tactics.h"
#include "model/t_team.h"
#include "platform/backend.h"

namespace {

// The first two clubs of a generated team file.
std::shared_ptr<t_team> club(size_t k) {
    auto t = std::make_shared<t_team>();
    t->ext = u"eng";
    t->number = scan_team_file(t->ext).at(k).number;
    load_team(*t);
    return t;
}

void BM_open_play_ten_minutes(benchmark::State& state) {
    plat::init_headless();
    settings.sound_enabled = 0;
    match_settings = std::make_shared<t_match_settings>();
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(TOVU_BUILD_DIR);
    for (int32_t j = 0; j < 18; ++j) {
        tactics_array[j] = std::make_shared<t_tactics>();
        tactics_array[j]->load_file(tactics_preset_path(j));
    }
    const auto home = club(0), away = club(1);
    img_keeper_cd = load_keeper_cd();
    std::filesystem::current_path(here);

    constexpr int32_t frames = 40 * 60 * 10;  // 25 ms each
    for (auto _ : state) {
        state.PauseTiming();
        t_open_play_start start;
        start.minutes = 90;  // no half time inside the ten minutes
        set_up_open_play(home, away, start);
        t_open_play play;
        state.ResumeTiming();
        for (int32_t f = 0; f < frames; ++f) {
            if (const int32_t end = play.update()) {
                // The restarts are other phases: only open play is timed.
                state.PauseTiming();
                play.restart(end);
                state.ResumeTiming();
            }
        }
    }
    state.counters["x_real_time"] = benchmark::Counter(600.0, benchmark::Counter::kIsIterationInvariantRate);
    img_keeper_cd.reset();
    plat::shutdown();
}
BENCHMARK(BM_open_play_ten_minutes)->Unit(benchmark::kMillisecond);

}  // namespace

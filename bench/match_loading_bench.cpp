// How long a match takes to load, in milliseconds: the loading screen with its progress frames,
// the world and assets of two squads of 16 without them, and the stages (the world alone, the
// pitch tiles, the sheets and hair, the stadium pictures, the shadows, the sounds). Runs in the
// build folder, which holds the generated pictures and sounds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/common.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "match/loading/match_assets.h"
#include "match/loading/match_loading.h"
#include "match/loading/match_world_setup.h"
#include "match/match_world.h"
#include "match/sim/t_grass.h"
#include "model/t_kit.h"
#include "model/t_match_settings.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/backend.h"
#include "platform/video.h"

namespace {

std::shared_ptr<t_team> squad(int32_t shirt) {
    auto t = std::make_shared<t_team>();
    for (int32_t k = 0; k < 3; ++k) {
        auto kit = t->new_kit();
        kit->shirt1 = shirt + k;
        kit->shirt2 = 9;
        kit->shorts = 3;
        kit->socks = 4;
    }
    for (int32_t j = 1; j <= 16; ++j) {
        auto p = t->new_player();
        p->pt = j == 1 ? ROLE_G : ROLE_M;
        p->sk = j % 4;
        p->ht = j % 9;
        p->hc = j % 5;
        p->price = 20;
    }
    t->size = 16;
    return t;
}

// A night match in rain at 1680 x 1050 (four shadows a side), its world set up.
bool world() {
    if (!std::filesystem::exists("images/keeper_cd.png")) return false;
    plat::init_headless();
    plat::open_surface(1680, 1050);
    match_length = {3, 5, 7, 10};
    match_settings = std::make_shared<t_match_settings>();
    match_settings->pitch_type = 2;
    match_settings->weather_effect = 1;
    match_settings->weather_intensity = 2;
    match_settings->time = 1;
    menu = std::make_shared<t_menu>();
    menu->status = 1;
    set_up_match(squad(5), squad(12), 1, {1680, 1050, false});
    return true;
}

template <class F>
void stage(benchmark::State& state, F f) {
    if (!world()) {
        state.SkipWithError("no generated data in the working folder");
        return;
    }
    for (auto _ : state) f();
    plat::shutdown();
}

// The loading screen as the game runs it: display switch, world, progress frames, assets.
void BM_MatchLoadingScreen(benchmark::State& state) {
    stage(state, [] {
        graphics_mode[7] = {1680, 1050, 1};
        settings.gr_mode = 7;
        MatchLoading loading;
        benchmark::DoNotOptimize(&loading);
    });
}
void BM_LoadWholeMatch(benchmark::State& state) {
    stage(state, [] { set_up_match(team[0], team[1], 1, {1680, 1050, true}); });
}
void BM_LoadWorldOnly(benchmark::State& state) {
    stage(state, [] { set_up_match(team[0], team[1], 1, {1680, 1050, false}); });
}
void BM_LoadPitchTiles(benchmark::State& state) {
    stage(state, [] { img_pitch = load_pitch_tiles(grass->grass_type, 1, 0); });
}
void BM_LoadSheetsAndHair(benchmark::State& state) {
    stage(state, [] { load_team_sprites(match_settings->bench_size); });
}
void BM_LoadStadiumPictures(benchmark::State& state) {
    stage(state, [] { benchmark::DoNotOptimize(load_stadium_pictures(2, 1, 2)); });
}
void BM_LoadShadows(benchmark::State& state) {
    stage(state, [] { load_shadows(); });
}
void BM_LoadSounds(benchmark::State& state) {
    stage(state, [] { load_match_sounds(); });
}

}  // namespace

BENCHMARK(BM_MatchLoadingScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWholeMatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWorldOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPitchTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSheetsAndHair)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadStadiumPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadShadows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSounds)->Unit(benchmark::kMillisecond);

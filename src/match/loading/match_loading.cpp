// The match loading screen: display switch, the debug read-out, the world, the progress bar and
// the assets, in the loading's order.
#include "match/loading/match_loading.h"

#include <algorithm>
#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "match/loading/match_assets.h"
#include "match/loading/match_world_setup.h"
#include "match/match_world.h"
#include "model/t_team.h"
#include "platform/memory.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {
constexpr int32_t MODE_MATCH_INTRO = 36;
constexpr int32_t DEPTH_FULL_SCREEN = 32;
constexpr int32_t DEPTH_WINDOW = 0;
constexpr int32_t REFRESH_HZ = 60;
}  // namespace

void open_match_display(const t_open_display& open) {
    const auto& mode = graphics_mode[static_cast<size_t>(std::clamp(settings.gr_mode, 0, 7))];
    // The availability column is not consulted: an unavailable full screen falls back below.
    screen_w = mode[0];
    screen_h = mode[1];
    plat::close_surface();
    bool opened = settings.full_screen != 0 && open(screen_w, screen_h, DEPTH_FULL_SCREEN, REFRESH_HZ);
    if (!opened) opened = open(screen_w, screen_h, DEPTH_WINDOW, REFRESH_HZ);
    // The match never goes on without a surface to draw on.
    if (!opened)
        plat::fatal("Cannot open the match display at " + std::to_string(screen_w) + " x " + std::to_string(screen_h));
    plat::reset_draw_state();
    plat::hide_pointer();
}

int32_t loading_progress(int32_t side, int32_t j) {
    const int32_t s0 = team[0] ? team[0]->size : 0;
    const int32_t s1 = team[1] ? team[1]->size : 0;
    if (s0 + s1 <= 0) return 0;
    return (side * s0 + j) * 100 / (s0 + s1);
}

void draw_progress_frame(float fill) {
    // Fixed colours, not dimmed by the brightness of a fade. The empty bar's frame clears the
    // screen; a filled one draws over the same bar whole, so the rest of the screen is already
    // black and is not cleared again, which spares a full-screen fill for each player.
    if (fill < 0) {
        plat::set_cls_color(0, 0, 0);
        plat::cls();
    }
    const float x = 0.25f * static_cast<float>(screen_w);
    const float y = 0.495f * static_cast<float>(screen_h);
    const float h = 0.01f * static_cast<float>(screen_h);
    plat::set_tint(0, 0, 255);
    plat::draw_rect(x, y, 0.5f * static_cast<float>(screen_w), h);
    if (fill >= 0) {
        plat::set_tint(255, 255, 0);
        plat::draw_rect(x, y, fill, h);
        flushmem();
    }
    plat::present();
}

MatchLoading::MatchLoading() {
    open_match_display(plat::try_open_surface);

    memline = 0;
    memqty = plat::mem_allocated();
    if (debug != 0) memory(u"inizio match");

    set_up_match_world(plat::rnd_int);
    if (!match_drawn) return;

    // The menus' pictures wait for the menus: the backgrounds kept for going back and the menu
    // fonts (the match screens have their own) are let go while the match is on, and leaving
    // the match loads the fonts again.
    if (backgrounds) backgrounds->release_kept();
    img_ucode10.reset();
    img_ucode14.reset();

    draw_progress_frame(-1);  // the empty bar; the pitch tiles load behind it
    // The sheets fill the bar's first half, the hair its second.
    load_match_assets([](int32_t pass, int32_t side, int32_t j) {
        const double p = loading_progress(side, j) + 100.0 * pass;
        draw_progress_frame(static_cast<float>(p * 0.25 * screen_w / 100.0));
    });
    // The decodings of the loading are over: what they freed goes back to the system.
    plat::give_back_free_memory();
}

void MatchLoading::update() { game_action_queue->push(ACTION_SET_MODE, MODE_MATCH_INTRO); }

void MatchLoading::render() {}

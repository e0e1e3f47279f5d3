// The depth order, the on-screen test and the side effects of drawing a match frame.
#include "match/view/match_view.h"

#include <algorithm>

#include "core/common.h"
#include "match/match_world.h"
#include "model/t_match_settings.h"
#include "model/t_sprite.h"
#include "platform/system.h"
#include "platform/timing.h"

namespace {
std::vector<t_particle> particles;
}  // namespace

int32_t y_compare(t_sprite& a, t_sprite& b) { return a.get_y(frame) - b.get_y(frame); }

int32_t out_of_screen(int32_t x, int32_t y) {
    // The centre spot is picture pixel (846, 918); both screen bounds count as on the screen.
    const int32_t sx = x + 846 - vcamera_x[frame];
    if (sx < 0 || sx > screen_w) return 1;
    const int32_t sy = y + 918 - vcamera_y[frame];
    if (sy < 0 || sy > screen_h) return 1;
    return 0;
}

void frame_side_effects() {
    particles.clear();
    const int32_t effect = match_settings ? match_settings->weather_effect : 0;
    if (effect == 1 || effect == 2) {
        // Rain and snow reseed in every frame, whatever the intensity, so their particles stand
        // in the same places and the draws after a frame always start from the same state.
        plat::rnd_seed(1);
        const int32_t n = (effect == 1 ? 40 : 30) * std::max(0, match_settings->weather_intensity);
        particles.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            t_particle q;
            q.rx = plat::rnd_int(0, 255);
            q.ry = plat::rnd_int(0, 511);
            q.phase = effect == 1 ? plat::rnd_int(0, 511) : plat::rnd_int(0, 359);
            particles.push_back(q);
        }
    }
    if (static_cast<int64_t>(now) - message_timer > 1200) message.clear();
    now = plat::millisecs();
}

const std::vector<t_particle>& weather_particles() { return particles; }

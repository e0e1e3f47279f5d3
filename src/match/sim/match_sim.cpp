// The simulation functions of a match.
#include "match/sim/match_sim.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/common.h"
#include "match/sim/t_ball.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"

int32_t next_frame() {
    oldframe = frame;
    return (frame + 1) % HISTORY_TICKS;
}

int32_t frame_diff(int32_t a, int32_t b) { return (a - b + HISTORY_TICKS) % HISTORY_TICKS; }

namespace {

// The last record written for each match slot and the position and cell it came from. A record
// depends on nothing else, and most players stand or sit from one tick to the next: the same
// values are copied rather than rounded again.
struct record_memo {
    std::array<uint32_t, 5> from{};  // the bits of x, y, z, fmx and fmy
    t_data record;
    bool known = false;
};
std::array<std::array<record_memo, 33>, 2> last_record;

void record_player(t_player& pl, record_memo& m) {
    if (frame < 0 || frame >= HISTORY_TICKS) return;
    const std::array<uint32_t, 5> now = {std::bit_cast<uint32_t>(pl.x), std::bit_cast<uint32_t>(pl.y),
                                         std::bit_cast<uint32_t>(pl.z), std::bit_cast<uint32_t>(pl.fmx),
                                         std::bit_cast<uint32_t>(pl.fmy)};
    if (m.known && m.from == now) {
        pl.data[static_cast<size_t>(frame)] = m.record;
        return;
    }
    pl.save(frame);
    m.from = now;
    m.record = pl.data[static_cast<size_t>(frame)];
    m.known = true;
}

}  // namespace

void record_tick(int32_t advance) {
    if (advance) frame = next_frame();
    if (ball) ball->save(frame);
    // The match squads: the eleven and the bench, wherever the bench has moved them. A substitute's
    // record is written from kick-off on, so it is whole when he comes on; the reserves take no
    // part in the match and are never drawn.
    const int32_t bench = match_settings ? match_settings->bench_size : 0;
    const int32_t last = std::clamp(11 + bench, 11, 32);
    for (size_t i = 0; i < 2; ++i)
        for (int32_t j = 1; j <= last; ++j)
            if (t_player* pl = player[i][static_cast<size_t>(j)].get()) record_player(*pl, last_record[i][j]);
}

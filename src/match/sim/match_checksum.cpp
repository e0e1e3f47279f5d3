// The match state checksum.
#include "match/sim/match_checksum.h"

#include <cstring>
#include <memory>

#include "core/common.h"
#include "core/input.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "model/t_team.h"

namespace {

// Each byte is XORed into the hash and then multiplied by the prime. The order of the add calls
// therefore changes the result, so two runs compare only if they add the same fields in the same
// order.
class fnv1a {
public:
    void add(const void* bytes, size_t n) {
        const auto* b = static_cast<const unsigned char*>(bytes);
        for (size_t i = 0; i < n; ++i) {
            h_ ^= b[i];
            h_ *= 0x100000001b3ull;
        }
    }
    // The integer goes in through its bytes in memory, so the machine's byte order takes part in
    // the hash.
    void add(int32_t v) { add(&v, sizeof v); }
    // The float's bits are copied instead of converting its value, so 0.0 and -0.0 hash
    // differently.
    void add(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(&bits, sizeof bits);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

// A player by his place: side 0 or 1 times 100 plus his list place, or -1 for none.
int32_t who(const std::shared_ptr<t_player>& pl) {
    // Players are matched by pointer identity against each team's list. For example, list place 3
    // of team 1 gives 103.
    if (!pl) return -1;
    for (int32_t i = 0; i < 2; ++i) {
        if (!team[i]) continue;
        const auto& list = team[i]->players;
        for (size_t k = 0; k < list.size(); ++k)
            if (list[k] == pl) return i * 100 + static_cast<int32_t>(k);
    }
    return -2;  // somebody outside both squads
}

}  // namespace

uint64_t match_state_checksum() {
    fnv1a h;
    h.add(frame);
    h.add(oldframe);
    if (ball) {
        const t_ball& b = *ball;
        // Fourteen floats go in, in this fixed order.
        for (float f : {b.x, b.y, b.z, b.x0, b.y0, b.z0, b.v, b.vz, b.a, b.s, b.f, b.mx, b.my, b.zmax}) h.add(f);
        for (int32_t v : {b.side.x, b.side.y, b.zone_x, b.zone_y, b.zone_x_next, b.zone_y_next}) h.add(v);
        for (const t_vec3d& s : b.prediction) {
            h.add(s.x);
            h.add(s.y);
            h.add(s.z);
        }
        h.add(who(b.owner));
        h.add(who(b.owner_last));
        // When beaten is null nothing is added, rather than the -1 that who would give.
        if (b.beaten) h.add(who(b.beaten));  // only a human's player is ever beaten
    }
    for (int32_t i = 0; i < 2; ++i) {
        if (team[i]) {
            const t_team& t = *team[i];
            for (int32_t v : {t.side, t.index, t.control, t.tactics}) h.add(v);
            h.add(who(t.controlled));
            h.add(who(t.nearest_1));
            h.add(who(t.nearest_2));
            for (const auto& pl : t.players) {
                // An empty list slot adds nothing, so the values of the later players move up in
                // the byte stream.
                if (!pl) continue;
                for (float f : {pl->x, pl->y, pl->z, pl->v, pl->vz, pl->a, pl->tx, pl->ty, pl->fmx, pl->fmy, pl->speed,
                                pl->thrust_x, pl->thrust_z})
                    h.add(f);
                h.add(pl->status);
                h.add(pl->frame_distance);
            }
        }
        // The input, statistics and match status count only when they exist. A missing one adds no
        // bytes.
        if (p[i]) {
            const t_input& in = *p[i];
            for (int32_t v : {in.x0, in.x1, in.x2, in.y0, in.y1, in.y2, in.angle, in.fire10, in.fire11, in.fire20,
                              in.fire21, in.fired, in.fire_time, in.fire_angle, in.fire_z, in.atouch, in.atouch_time})
                h.add(v);
        }
        if (stats[i]) {
            const t_stats& s = *stats[i];
            for (int32_t v : {s.goal, s.poss, s.shot, s.corn}) h.add(v);
        }
    }
    if (match_status) {
        const t_match_status& m = *match_status;
        for (int32_t v : {m.timer, m.length, m.period, m.event, m.coin_toss, m.kick_off_team}) h.add(v);
    }
    return h.value();
}

// Recording highlights into the bank and writing them back into the history ring.
#include "match/view/match_highlights.h"

#include <memory>

#include "core/common.h"
#include "core/lib_main.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "model/t_player.h"

namespace {

// History ring length; every tick index below is taken modulo it, so records wrap around the ring.
constexpr int32_t RING = HISTORY_TICKS;
constexpr int32_t PLAYERS_KEPT = 11;  // match slots 1..11 of each side: the bench is not kept

plat::bank& bank() {
    // The bank lives for the whole run; a program that never made one gets it on first use.
    if (!bnk_highlights) bnk_highlights = std::make_shared<plat::bank>(HL_BANK_BYTES);
    // Grows a smaller existing bank so that every slot offset up to HL_BANK_BYTES can be poked.
    if (bnk_highlights->size() < static_cast<size_t>(HL_BANK_BYTES)) bnk_highlights->resize(HL_BANK_BYTES);
    return *bnk_highlights;
}

// Ring positions are whole pixels: their low 16 bits are stored.
int32_t whole(float v) { return static_cast<int32_t>(v) & 0xFFFF; }

// Reads back the 16 bits that whole stored and turns them into a float through short2c2.
float signed16(const plat::bank& b, int64_t at) { return static_cast<float>(short2c2(b.peek_short(at))); }

}  // namespace

// Once more than HL_SLOTS highlights exist, the oldest kept one sits right after the newest. With
// 35 recordings, n = 0 gives (35 + 0) % 30 = slot 5, which holds the sixth recording.
int32_t highlight_slot(int32_t n, int32_t recorded) { return recorded > HL_SLOTS ? (recorded + n) % HL_SLOTS : n; }

int32_t record_action() {
    plat::bank& b = bank();
    // Slot for this recording: the 31st recording (hl_recorded 30) gets 30 % 30 = slot 0.
    const int32_t s = hl_recorded < HL_SLOTS ? hl_recorded : hl_recorded % HL_SLOTS;
    for (int32_t r = 0; r < HL_RECORDS; ++r) {
        // Record r copies tick frame + 6 r, wrapped, so record 0 is the current tick.
        const auto t = static_cast<size_t>((frame + 6 * r) % RING);
        // Offset of the record: slot × 73216 + r × 143. A record is 7 ball bytes, 22 × 6 player
        // bytes and 4 camera bytes, which is 143.
        int64_t at = static_cast<int64_t>(s) * HL_SLOT_BYTES + static_cast<int64_t>(r) * HL_RECORD_BYTES;
        const t_data none;
        // With no ball, or a tick past its data, a default t_data is stored instead.
        const t_data& d = ball && t < ball->data.size() ? ball->data[t] : none;
        b.poke_short(at, whole(d.x));
        b.poke_short(at + 2, whole(d.y));
        b.poke_short(at + 4, whole(d.z));
        b.poke_byte(at + 6, d.fmx & 0xFF);
        at += 7;
        for (size_t side = 0; side < 2; ++side)
            for (size_t j = 1; j <= PLAYERS_KEPT; ++j, at += 6) {
                const t_player* pl = player[side][j].get();
                const t_data& e = pl && t < pl->data.size() ? pl->data[t] : none;
                b.poke_short(at, whole(e.x));
                b.poke_short(at + 2, whole(e.y));
                b.poke_byte(at + 4, e.fmx & 0xFF);
                b.poke_byte(at + 5, e.fmy & 0xFF);
            }
        b.poke_short(at, vcamera_x[t] & 0xFFFF);
        b.poke_short(at + 2, vcamera_y[t] & 0xFFFF);
    }
    // Counted only after writing, so the next call takes the next slot.
    hl_recorded += 1;
    return 0;
}

// o is a byte offset into the bank; a slot starts at slot × HL_SLOT_BYTES.
void load_highlight(int32_t o, int32_t start) {
    const plat::bank& b = bank();
    for (int32_t r = 0; r < HL_RECORDS; ++r) {
        // The double modulo keeps t in 0 .. RING - 1 for a negative start: start -6 gives RING -
        // 6.
        const auto t = static_cast<size_t>(((start + 6 * r) % RING + RING) % RING);
        int64_t at = static_cast<int64_t>(o) + static_cast<int64_t>(r) * HL_RECORD_BYTES;
        // When the ball is skipped, at still advances by 7 below, so the player fields stay
        // aligned.
        if (ball && t < ball->data.size()) {
            t_data& d = ball->data[t];
            d.x = signed16(b, at);
            d.y = signed16(b, at + 2);
            d.z = signed16(b, at + 4);
            d.fmx = b.peek_byte(at + 6);
        }
        at += 7;
        for (size_t side = 0; side < 2; ++side)
            for (size_t j = 1; j <= PLAYERS_KEPT; ++j, at += 6) {
                t_player* pl = player[side][j].get();
                // The continue still runs the loop's ++j and at += 6, so the next player's bytes
                // are read from the right place.
                if (!pl || t >= pl->data.size()) continue;
                t_data& e = pl->data[t];
                e.x = signed16(b, at);
                e.y = signed16(b, at + 2);
                e.fmx = b.peek_byte(at + 4);
                e.fmy = b.peek_byte(at + 5);
            }
        // The camera is written for every record, with no size check on the vcamera arrays.
        vcamera_x[t] = short2c2(b.peek_short(at));
        vcamera_y[t] = short2c2(b.peek_short(at + 2));
    }
}

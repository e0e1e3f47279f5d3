// What the five bench screens share: the pan of the camera to the bench and back, the bench tick
// (the world goes on, the history ring stays on the entry of the phase the bench covers), the
// frame of the three panels with the edge tests on the bench side's input, and the places beside
// the left touchline where bench players sit and substitutes wait.
#pragma once

#include <cstdint>
#include <string>

#include "core/input.h"
#include "match/phases/t_match_phase.h"

class t_player;

inline constexpr int32_t MODE_BENCH_SUBSTITUTIONS = 61;
inline constexpr int32_t MODE_BENCH_FORMATION = 62;
inline constexpr int32_t MODE_BENCH_TACTICS = 63;

// Coach x on the touchline, pitch pixels: seated, and standing 8 px nearer the pitch.
inline constexpr int32_t COACH_SEATED_X = -546;
inline constexpr int32_t COACH_STANDING_X = -538;
// The column of bench seats and the spot 16 px out of it where a player warms up and waits.
inline constexpr int32_t BENCH_SEAT_X = -546;
inline constexpr int32_t BENCH_OUT_X = -530;
// Coach animation ticks of a warm-up and of a change on the bench.
inline constexpr int32_t COACH_WARM_TICKS = 250;
inline constexpr int32_t COACH_CHANGE_TICKS = 500;

// What a panel acts on this frame, from the bench side's input after its ticks.
struct t_bench_input {
    int32_t step = 0;      // up (-1) or down (+1) let go this frame; 0 none
    int32_t fire1 = 0;     // fire 1 let go this frame
    int32_t sideways = 0;  // left or right pushed this frame
    int32_t esc = 0;       // Esc held
};

// The edge tests on one side's samples: rows move when the stick is let go (the filtered older
// sample against the newest), the screen is left when it is pushed, fire 1 acts on release.
t_bench_input bench_edges(const t_input& in, int32_t esc_held);

// Pitch y of bench seat i (0 the coach's, 1 to bench size the bench places) of side t.
int32_t bench_seat_y(int32_t t, int32_t i);
// Pitch y of the spot beside the halfway line where side t's called substitute waits.
int32_t waiting_spot_y(int32_t t);
// "F. SURNAME", or the one name the player has.
std::u16string bench_name(const t_player& pl);

class t_match_bench : public t_match_phase {
protected:
    t_match_bench();

    // Twelve bench ticks with the camera moving toward (x, y) at pace 1 across and pace_y along;
    // the coaches animate only with coaches 1.
    void bench_ticks(int32_t x, int32_t y, int32_t pace_y, int32_t coaches);
    // How far the view's centre is from pitch point (x, y), whole pixels per axis. An axis whose
    // camera stands at the edge of its window with the point beyond it counts 0: the camera is as
    // near as it can come (the bench lies past the right edge of the widest screens).
    static double view_distance(int32_t x, int32_t y);
    // The frame the three panels share: both sides' input, the function keys, twelve bench ticks
    // toward the bench with the coaches, then the edge tests on the bench side's input.
    t_bench_input panel_frame();
    // Starts a panel over the match view: screen origin, masked drawing at full opacity, and the
    // dark green of the panel's shadow, not scaled by the brightness.
    static void panel_begin();
    // The panel background row: a translucent band from (x0, y0) to (x1, y1).
    static void panel_band(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour);
    // The 82 x 66 cell of the bench art at column cx drawn at (x, y).
    static void panel_art(int32_t x, int32_t y, int32_t cx);

    int32_t t = 0;  // the side whose bench is open
};

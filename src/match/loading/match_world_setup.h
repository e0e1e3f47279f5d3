// The world a match is played in, set up from the two teams in `team` and their line-ups in
// `player`: ends and benches, the conditions with every RANDOM choice drawn, the clock, the
// ball and the pitch objects in the sprite list, the history ring, the camera, the pitch physics
// and the goalkeepers' collision map. Everything the simulation reads and nothing that is only
// drawn or heard: the pictures and sounds come after (match_assets.h), and a match run without
// drawing simply leaves them out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/system.h"

class t_team;

// A draw from the shared generator: an integer from lo to hi, both included. Tests pass a
// stand-in that records the draws or scripts their results.
using t_draw = std::function<int32_t(int32_t lo, int32_t hi)>;

// The line-up places of each side that play a match: 1 to 11 + bench size, never past the 32
// places of `player`.
int32_t match_squad_size(int32_t bench_size);

// --- Sides and conditions ---------------------------------------------------------------------
// Ends and bench side, a new sprite list holding a new ball, each team's index and cleared
// references, new function keys, the match's sound, commentary and replay switches, the pitch
// type, the weather, the wind, the time of day, a new clock with the coin toss, the bench status
// with its camera target, the substitution rules and fresh counters. Draws, in this order: ends,
// bench side, pitch type (RANDOM only), weather effect and intensity (RANDOM weather only), wind
// direction, time of day (RANDOM only), coin toss.
void set_sides_and_conditions(const t_draw& draw);
// The intensity of a random weather from its draw r of 1 to 16: 2 (strong) for 1, 1 for 2 to 7,
// 0 for 8 to 16.
int32_t random_weather_intensity(int32_t r);
// Pitch x the camera centres on when a bench opens, for a screen of this width.
int32_t bench_target_x(int32_t width);

// --- History ring start and pitch physics -----------------------------------------------------
// Every camera entry of the ring centred across the pitch picture at its top, fresh records for
// the ball and every player of both match squads, a new camera there, no highlight recorded yet.
void start_history_ring();
// The pitch-picture column of the left edge of a screen of this width centred across the picture.
int32_t ring_camera_x(int32_t width);
// Shadow colours, friction and bounce of `grass` from its pitch type's row, changed by rain or
// snow, the friction then scaled to the ball's units.
void set_pitch_physics();

// --- Pitch objects ----------------------------------------------------------------------------
// Appends both match squads to the sprite list (side 0 then 1, places in order), then the two
// pieces of the upper goal, the four corner flags and the two coaches on their benches. They get
// their pictures from the match's assets.
void make_pitch_objects();

// --- The whole world --------------------------------------------------------------------------
// Sides and conditions, ring start and pitch physics, the pitch objects, the goalkeepers'
// collision map and their state machines, for a screen of screen_w x screen_h. The match's sound
// and channel records start empty, so a match run without its assets plays silently.
void set_up_match_world(const t_draw& draw = plat::rnd_int);

// What set_up_match makes besides the world.
struct t_match_options {
    int32_t width = 1024;  // the screen the camera frames (screen_w, screen_h)
    int32_t height = 768;
    bool assets = false;  // also the pictures and sounds, for a match that is drawn
};

// One call for tools, tests and benchmarks: home plays as side 0 and away as side 1, each
// line-up filled from its squad list, the shared generator seeded with seed, then the world set
// up (and the assets loaded when asked). The conditions are those of `match_settings` (made
// when there is none); without a friendly or competition in `menu`, a match without bench rules
// takes the friendly's from the options.
void set_up_match(const std::shared_ptr<t_team>& home, const std::shared_ptr<t_team>& away, int32_t seed,
                  const t_match_options& options = {});

// The match view's functions that the match screens share: the depth order of the pitch objects,
// the on-screen test and what drawing a frame changes besides pixels. The panels, goal records,
// function keys and highlight bank have their own units, included here for the match screens.
#pragma once

#include <cstdint>
#include <vector>

#include "match/view/match_goals.h"
#include "match/view/match_highlights.h"
#include "match/view/match_keys.h"
#include "match/view/match_panels.h"

class t_sprite;

// Negative when a is drawn before b: the y recorded at the ring entry `frame`, height ignored.
int32_t y_compare(t_sprite& a, t_sprite& b);
// 1 when the pitch point (whole pixels, truncated by the caller) lies outside the screen for the
// camera recorded at `frame`; both screen edges count as on the screen, and x is tested first.
int32_t out_of_screen(int32_t x, int32_t y);

// One rain drop or snow flake of the weather pattern: its place in the 256 x 512 pattern and its
// phase (a drop's fall, 0..511) or sway (a flake's angle, 0..359 degrees).
struct t_particle {
    int32_t rx = 0;
    int32_t ry = 0;
    int32_t phase = 0;
};

// What drawing a match frame changes besides pixels: in a rain or snow match the shared generator
// is reseeded with 1 and the particles drawn from it (also at intensity 0, with none drawn), the
// message is cleared once it is more than 1200 ms old, and `now` takes the millisecond clock.
// The frame drawing calls it; a run that simulates without drawing calls it in its place, so both
// runs draw the same random numbers.
void frame_side_effects();
// The particles of the last frame_side_effects, in the order drawn from the generator.
const std::vector<t_particle>& weather_particles();

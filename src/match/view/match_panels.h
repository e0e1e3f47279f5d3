// The panels laid over the match: the clock in the top-left corner, the score with the team names,
// emblems and scorer lines at the bottom, the statistics table, and the rounded outline the bench
// and walk-out boxes are framed with. All draw in screen pixels with the origin at (0, 0).
#pragma once

#include <cstdint>

// The game minute of the match clock (timer x 90 / length), held at 45, 90, 105 or 120 while
// the first half, second half or an extra-time half runs past its end.
int32_t get_minute();
// The clock panel: the minute right-aligned in three 12-pixel columns ending at x 46, then the
// stopwatch piece at (46, 22). Keeps the drawing state.
void draw_time();
// The score panel along the bottom edge: it grows upward with the scorer lines or a tall emblem.
// Leaves the colour at (light, light, light).
void draw_score();
// "MATCH STATS": team names and eight counters of each side on translucent bands, the texts in
// the grey level given. Leaves mask blend, opacity 1 and the colour (level, level, level).
void draw_statistics(int32_t level);
// The possession share of side 0 in per cent (side 1 has 100 minus it), from the frame counts.
int32_t possession_percent(int32_t poss0, int32_t poss1);
// A two-pixel outline with rounded corners around the w x h box at (x, y), in the current colour;
// it covers columns x .. x + w + 1 and rows y .. y + h + 1.
int32_t draw_frame(int32_t x, int32_t y, int32_t w, int32_t h);

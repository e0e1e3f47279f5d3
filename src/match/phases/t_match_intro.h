// Game mode 36: the walk-out. The starters walk in from beyond the touchline and line up in two
// lines per team by the halfway line, the substitutes take their seats, and the team sheets are
// drawn over the pitch until a human presses fire 1 or the lines have stood for 20 seconds.
#pragma once

#include <string>

#include "match/phases/t_match_phase.h"

class t_match_intro : public t_match_phase {
public:
    t_match_intro();
    void update() override;
    // The match, then the team sheets over it.
    void render() override;

    int32_t dly = 0;   // ticks in which nobody moved; the walk-out ends at 9600
    int32_t dly2 = 0;  // ticks since the walk-out began; the camera follows the ball from 480
};

// Still ticks after which the walk-out ends by itself (20 s).
inline constexpr int32_t INTRO_STILL_TICKS = 9600;

// Places side i's starters beyond the touchline and its substitutes on their bench.
void place_walk_out(int32_t i);
// Shares side i's starters (slots 1 to 11) out over two walk-out lines, drawing from the shared
// generator: six in the first line, the goalkeeper leading it, five in the second. Sets each
// starter's target and `flag` (0 first line, 1 second).
void assign_walk_out_lines(int32_t i);

// Where the team sheets go on a match screen of w x h pixels (whole pixels, as drawn).
struct t_roster_layout {
    int32_t shadow_x = 0, shadow_y = 0;  // the shadow frame's corner
    int32_t x = 0, y = 0;                // the frame's corner (2 px up and left of its shadow)
    int32_t w = 0, h = 0;                // both frames' size
    int32_t right = 0, bottom = 0;       // R and B of the frame
    int32_t centre_x = 0;                // the title rule's centre
    int32_t title_rule_y = 0;            // the rule under the title
    int32_t names_rule_y = 0;            // the rules under the team names
    int32_t row_y[11] = {};              // the eleven line-up rows
};
t_roster_layout roster_layout(int32_t w, int32_t h);
// The sheet's title: "FRIENDLY" translated in a friendly, else the competition's title.
std::u16string roster_title();
// The home team's stadium and city, or nothing when either is missing.
std::u16string roster_venue();
// The team sheets: title, venue, emblems, names, both line-ups and the coaches, in a frame.
void draw_rosters();

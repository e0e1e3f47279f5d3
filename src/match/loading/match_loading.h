// The match loading screen (mode 31): between the match preparation screens and the walk-out it
// switches the display to the match resolution, sets up the match world, loads the match's
// pictures and sounds behind a progress bar, and hands over to the walk-out in its first frame.
#pragma once

#include <cstdint>
#include <functional>

#include "match/view/t_match_mode.h"

class MatchLoading : public t_match_mode {
public:
    // The whole loading runs here, presenting its own progress frames: when it returns the match
    // world is complete and the crowd can be heard (a match played without a picture has its
    // world only).
    MatchLoading();
    // Hands over to the walk-out (mode 36); reads no input.
    void update() override;
    // Nothing: the last progress frame stays on the screen.
    void render() override;
};

// Opens a display of w x h: full screen at 32 bits and 60 Hz (depth 32) or a window (depth 0);
// false when the display cannot give it.
using t_open_display = std::function<bool(int32_t w, int32_t h, int32_t depth, int32_t hz)>;
// The display switch: screen_w and screen_h become the size of the settings' match resolution;
// the menu display is closed and the match display opened, full screen when the settings ask
// for it. A full screen the display cannot give falls back to a window of the same size; when
// that fails too the program stops with a message naming the size. The pointer is hidden.
void open_match_display(const t_open_display& open);

// The progress of the player in match-squad place j of side i, 0 to 100: team 1's places are
// counted on from team 0's whole squad, so the bar ends full only when team 1's squad is no
// bigger than its match squad.
int32_t loading_progress(int32_t side, int32_t j);
// One progress frame, presented: the black screen with the empty blue bar across its middle half
// (fill negative), or the same bar with fill pixels of yellow from its left end drawn over the
// frame before.
void draw_progress_frame(float fill);

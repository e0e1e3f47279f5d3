// Tactics board pieces.
#include "tactics_editor/t_piece.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/common.h"
#include "core/lib_draw.h"
#include "core/lib_image.h"
#include "platform/input.h"
#include "platform/timing.h"
#include "platform/video.h"

namespace {
// Cursor keys, read directly: the key sets and joysticks do not move pieces.
constexpr int KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40;
// Frames between two steps of a held key: 10 squares a second at 40 frames a second.
constexpr int32_t STEP_FRAMES = 4;
}  // namespace

void t_piece::update() {
    if (entry_mode == 0) return;
    if (key_wait > 0) --key_wait;
    // At most one key a frame, in the order left, up, right, down; a step the edge holds back
    // still counts, so the screen hears of it and the wait starts again.
    if (key_wait == 0 && plat::key_down(KEY_LEFT)) {
        square.x = std::max(square.x - 1, xmin);
        set_changed(1);
        key_wait = STEP_FRAMES;
    }
    if (key_wait == 0 && plat::key_down(KEY_UP)) {
        square.y = std::max(square.y - 1, ymin);
        set_changed(1);
        key_wait = STEP_FRAMES;
    }
    if (key_wait == 0 && plat::key_down(KEY_RIGHT)) {
        square.x = std::min(square.x + 1, xmax);
        set_changed(1);
        key_wait = STEP_FRAMES;
    }
    if (key_wait == 0 && plat::key_down(KEY_DOWN)) {
        square.y = std::min(square.y + 1, ymax);
        set_changed(1);
        key_wait = STEP_FRAMES;
    }
    if (changed != 0) update_position();
}

int32_t t_piece::marker_grey(int32_t millis) {
    float t = 0.8f * static_cast<float>(std::llabs(static_cast<int64_t>(millis)));
    return static_cast<int32_t>(std::fabs(std::fmod(t, 328.0f) - 164.0f)) + 36;
}

void t_piece::draw_animated_border() {
    int32_t g = marker_grey(plat::millisecs());
    int32_t colour = entry_mode != 0 ? rgb(200, 200, 0) : rgb(g, g, g);
    set_color(colour, light);
    plat::draw_oval(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
    set_color(0xFFFFFF, light);
}

void t_piece::set_square(int32_t sx, int32_t sy) {
    square = {sx, sy};
    update_position();
}

void t_piece::set_grid_geometry(int32_t gx, int32_t gy, int32_t gw, int32_t gh) {
    grid_x = gx;
    grid_y = gy;
    grid_w = gw;
    grid_h = gh;
    update_position();
}

void t_piece::set_ranges(int32_t x_min, int32_t x_max, int32_t y_min, int32_t y_max) {
    xmin = x_min;
    xmax = x_max;
    ymin = y_min;
    ymax = y_max;
    update_position();
}

void t_piece::update_position() {
    // A piece whose ranges are not set yet stays at its grid origin rather than dividing by 0.
    x = grid_x + (xmax > xmin ? (square.x * grid_w) / (xmax - xmin) : 0);
    y = grid_y + (ymax > ymin ? (square.y * grid_h) / (ymax - ymin) : 0);
}

// The match view's shared functions. Stand-ins until the match view is built.
#include "match/view/match_view.h"

#include "core/common.h"
#include "match/match_world.h"
#include "model/t_sprite.h"

int32_t y_compare(t_sprite& a, t_sprite& b) { return a.get_y(frame) - b.get_y(frame); }

int32_t out_of_screen(int32_t x, int32_t y) {
    // The centre spot is picture pixel (846, 918); both screen bounds count as on the screen.
    const int32_t sx = x + 846 - vcamera_x[frame];
    if (sx < 0 || sx > screen_w) return 1;
    const int32_t sy = y + 918 - vcamera_y[frame];
    if (sy < 0 || sy > screen_h) return 1;
    return 0;
}

int32_t get_minute() { return 0; }
int32_t add_goal(int32_t) { return 0; }
int32_t read_function_keys() { return 0; }
int32_t record_action() { return 0; }
int32_t draw_frame(int32_t, int32_t, int32_t, int32_t) { return 0; }
void frame_side_effects() {}

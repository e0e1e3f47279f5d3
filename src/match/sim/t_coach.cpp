// The coach on the bench and his animation.
#include "match/sim/t_coach.h"

#include "core/lib_draw.h"
#include "platform/timing.h"

int32_t t_coach::update() {
    if (timer != 0) --timer;
    // The two cells of statuses 3 and 4 take turns every 200 ms of the clock.
    const int32_t b = plat::millisecs() % 400 > 200 ? 1 : 0;
    switch (status) {
        case 0:
        case 1:
            fmx = 0;
            fmy = 0;
            break;
        case 2:
            fmx = 3;
            fmy = 0;
            if (timer == 0) status = 1;
            break;
        case 3:
            fmx = 1 + b;
            fmy = 0;
            if (timer == 0) status = 1;
            break;
        case 4:
            fmx = 4 + b;
            fmy = 0;
            if (timer == 0) status = 1;
            break;
        default:
            break;
    }
    return 0;
}

int32_t t_coach::draw(int32_t) {
    // 29 x 29 cells in one row; the coach's feet are at (13, 25).
    if (fmx < 0 || fmx > 5 || fmy != 0) return 0;
    draw_sub_image_rect(img, static_cast<float>(x - 13), static_cast<float>(y - 25), 29, 29,
                        29.0f * static_cast<float>(fmx), 29.0f * static_cast<float>(fmy), 29, 29);
    return 0;
}

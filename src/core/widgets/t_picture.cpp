// Pictures.
#include "core/widgets/t_picture.h"

#include "platform/video.h"

// The cell becomes the whole widget size at column 0, row 0. Showing another cell needs a later
// set_frame.
void t_picture::set_geometry(int32_t nx, int32_t ny, int32_t nw, int32_t nh) {
    set_position(nx, ny);
    set_size(nw, nh);
    set_frame(nw, nh, 0, 0);
}

// Drawn at x, y itself, without the 2-pixel inset a button gives its picture.
void t_picture::render() {
    if (visible == 0 || !image) return;
    plat::draw_image_rect(*image, x, y, frame_w, frame_h, frame_x * frame_w, frame_y * frame_h, frame_w, frame_h);
}

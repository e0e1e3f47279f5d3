// Translucent panels.
#include "core/widgets/t_fader.h"

#include "core/lib_draw.h"

void t_fader::set_alpha_color(float a, int32_t c) {
    alpha = a;
    color = c;
}

// fade_rect takes the far corner, x + w and y + h, not a width and height.
void t_fader::render() {
    if (visible == 0) return;
    fade_rect(x, y, x + w, y + h, alpha, color);
}

// Labels.
#include "core/widgets/t_label.h"

#include "core/widgets/t_button.h"

// No box, picture or blend change, unlike t_button: only the caption, in the current colour state.
void t_label::render() {
    if (visible == 0) return;
    if (charset == 14) draw_14u();
    if (charset == 10) draw_10u();
}

void t_label::draw_10u() { draw_caption(*this, text, 10); }

void t_label::draw_14u() { draw_caption(*this, text, 14); }

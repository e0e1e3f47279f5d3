// A translucent rectangle of one colour laid under other widgets; it keeps its colour in fades.
#pragma once

#include "core/widgets/t_widget.h"

class t_fader : public t_widget {
public:
    void set_alpha_color(float alpha, int32_t color);
    void render() override;

    float alpha = 1.0f;  // opacity, 0 clear to 1 opaque
    int32_t color = 0;   // packed 0xRRGGBB
};

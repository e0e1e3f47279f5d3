// A bevelled, translucent box with an optional picture cell and a caption: the selectable
// element of the menus.
#pragma once

#include "core/widgets/t_widget.h"

class t_button : public t_widget {
public:
    t_button() { active = 1; }

    void render() override;
    // The picture cell at an inset of 2 pixels.
    virtual void draw_image();
    virtual void draw_10u();
    virtual void draw_14u();
    // The caption to draw.
    virtual std::u16string get_text();
    // The pulsing bevel of the selected button.
    virtual void draw_animated_border();

    // Grey levels per millisecond of the selection pulse.
    static constexpr float ratio = 0.4f;
};

// Draws a caption in the widget's font: anchored by align with the font's margin, centred
// vertically in the widget's height.
void draw_caption(const t_widget& w, const std::u16string& caption, int32_t charset);

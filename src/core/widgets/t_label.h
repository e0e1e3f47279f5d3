// A caption alone.
#pragma once

#include "core/widgets/t_widget.h"

// Draws its text field directly, never through a get_text override.
class t_label : public t_widget {
public:
    void render() override;
    virtual void draw_10u();
    virtual void draw_14u();
};

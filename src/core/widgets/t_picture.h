// One cell of an image alone, drawn with whatever colour state the widget before it left.
#pragma once

#include "core/widgets/t_widget.h"

class t_picture : public t_widget {
public:
    // Position, size, and the top-left w x h pixels of the image as the cell.
    void set_geometry(int32_t x, int32_t y, int32_t w, int32_t h) override;
    void render() override;
};

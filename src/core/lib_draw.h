// Drawing helpers shared by every screen and the match view: colours scaled by brightness,
// translucent rectangles, the button bevel, built-in-font text and images drawn only when they
// reach the display.
#pragma once

#include <cstdint>
#include <string>

#include "platform/image.h"

// The drawing colour: each channel of the packed colour x brightness / 255, truncated.
void set_color(int32_t colour, int32_t brightness);
// The mask colour of the masked loads that follow.
void set_mask_color(int32_t colour);
// A pixel value: the colour with alpha in the top byte.
int32_t set_alpha(int32_t rgb, int32_t alpha);
// A translucent filled rectangle in the colour itself (not scaled by the brightness); leaves the
// drawing colour at that colour, blending masked and opacity 1.
void fade_rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, float alpha, int32_t colour);
// A colour swinging between 20 and 80 per cent of the way from colour1 to colour2 (600 ms period).
int32_t sweep_color(int32_t colour1, int32_t colour2);
// Text in the built-in 8x16 font, top at y: align -1 ends at x, 0 centres on x, 1 starts at x.
void Draw_Text(const std::u16string& text, int32_t x, int32_t y, int32_t align);
void Draw_Text(const std::string& latin1, int32_t x, int32_t y, int32_t align);
// The two-pixel bevel of a w x h box, lit from the upper left; leaves the colour at white x brightness.
void draw_border(int32_t x, int32_t y, int32_t w, int32_t h, int32_t light_colour, int32_t dark_colour,
                 int32_t brightness);
// The whole image at (x, y), unless it is missing or wholly off the display.
void draw_image(const plat::image_ptr& img, int32_t x, int32_t y);
// A source rectangle drawn into a destination rectangle, unless missing or wholly off the display.
void draw_sub_image_rect(const plat::image_ptr& img, float x, float y, float w, float h, float sx, float sy, float sw,
                         float sh);
// Holds the game until no key is held and the first button of both joysticks is up.
void wait_nokey();
// A byte count as a short text in MB, kB or B (decimal units).
std::string megabytes(double bytes);

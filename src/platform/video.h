// The drawing surface and the software renderer. Everything is drawn into one 32-bit ARGB
// frame buffer in memory; the back end only shows it (a window) or keeps it (headless).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"

namespace plat {

// --- Window and surface -------------------------------------------------------------------
// The title is kept and applied when the window opens.
void set_title(const std::string& title);
// True when the display offers a full-screen mode of exactly w x h; depth 0 and hz 0 match any.
bool mode_exists(int w, int h, int depth = 0, int hz = 0);
// depth 0: a window of exactly w x h; otherwise full screen at w x h, 32 bits, 60 Hz.
// The frame buffer starts black. A surface the display cannot give stops the program.
void open_surface(int w, int h, int depth = 0, int hz = 0);
// The same, but false (and no surface open) when the display cannot give it.
bool try_open_surface(int w, int h, int depth = 0, int hz = 0);
void close_surface();
bool surface_open();
int surface_width();
int surface_height();
void hide_pointer();
// Shows the frame buffer: exactly once a frame in the main loop. Only what differs from the
// frame shown before reaches the display: an unchanged frame is not shown again, a frame that
// changed in a few places hands over just those rectangles. While most of the screen changes
// from frame to frame, the parts that may have changed go without being compared. The first frame after opening,
// and the next one after the window was exposed, resized or given the focus, go whole.
void present();
// Every call of present, shown or not (frames as the input's taps count them).
int present_count();

// A rectangle of the frame buffer in pixels: columns x .. x+w-1, rows y .. y+h-1.
struct screen_rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const screen_rect&) const = default;
};
// What the last present handed to the display (disjoint, top to bottom): the parts that
// changed, or on a busy screen the parts that may have; empty when nothing changed. A headless back end keeps track
// only when asked to.
const std::vector<screen_rect>& presented_rects();
// Presents that handed anything to the display.
int shown_count();

// The frame buffer, row-major, surface_width() * surface_height() pixels.
uint32_t* frame_buffer();
uint32_t frame_pixel(int x, int y);  // 0 outside the surface
bool save_frame_png(const std::string& path);

// --- Drawing state ------------------------------------------------------------------------
enum blend_mode { BLEND_MASK = 1, BLEND_SOLID = 2, BLEND_ALPHA = 3, BLEND_LIGHT = 4, BLEND_SHADE = 5 };

// The tint: the colour of primitives and glyphs and the modulation of images (0 to 255 each).
void set_tint(int r, int g, int b);
void get_tint(int& r, int& g, int& b);
// Opacity 0 to 1, used by BLEND_ALPHA (and LIGHT).
void set_opacity(float a);
float opacity();
void set_blend(int mode);
int blend();
// Added to every drawing position (the match view scrolls the pitch with it).
void set_origin(float x, float y);
float origin_x();
float origin_y();
void set_cls_color(int r, int g, int b);

// Resets tint white, opacity 1, MASK, origin (0, 0), clear colour black.
void reset_draw_state();

// --- Primitives (all clip to the surface) -------------------------------------------------
// Fills the whole surface with the clear colour, ignoring origin and blending.
void cls();
// Filled rectangle: columns x .. x+w-1, rows y .. y+h-1 (after the origin).
void draw_rect(float x, float y, float w, float h);
// A line from (x1, y1) towards (x2, y2), the end point itself not drawn.
void draw_line(float x1, float y1, float x2, float y2);
void plot(float x, float y);
// A filled ellipse inscribed in the rectangle.
void draw_oval(float x, float y, float w, float h);
// Text in the built-in 8x16 font (Latin-1 glyphs), cell top-left at (x, y), 8 pixels a character.
void draw_text(std::u16string_view text, float x, float y);
void draw_text(std::string_view latin1, float x, float y);
int text_width(std::u16string_view text);
int text_width(std::string_view latin1);
// The whole image with its top-left corner at (x, y).
void draw_image(const image& img, float x, float y);
// Source rectangle (sx, sy, sw, sh) drawn into (x, y, w, h), nearest neighbour, no filtering.
void draw_image_rect(const image& img, float x, float y, float w, float h, float sx, float sy, float sw, float sh);

}  // namespace plat

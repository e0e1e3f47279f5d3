// The base of every menu widget: a rectangle of the 1024x768 menu surface, an optional picture
// cell, the colours of a bevelled box, a caption, state flags and event bindings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/widgets/t_binding.h"
#include "platform/image.h"

class t_widget {
public:
    t_widget() = default;
    virtual ~t_widget() = default;

    virtual void set_geometry(int32_t x, int32_t y, int32_t w, int32_t h);
    virtual void set_position(int32_t x, int32_t y);
    virtual void set_size(int32_t w, int32_t h);
    // The caption's width in its font (up to its first line break) and the font's height.
    virtual void set_size_by_text();
    virtual void set_frame(int32_t frame_w, int32_t frame_h, int32_t frame_x, int32_t frame_y);
    virtual void set_colors(int32_t body, int32_t light_border, int32_t dark_border);
    // charset 0 keeps the font; 10 and 14 pick the global font sheets.
    virtual void set_text(const std::u16string& text, int32_t align, int32_t charset);
    // 1 when the pointer lies inside the widget, both far edges included.
    virtual int32_t mouse_over();
    virtual void update() {}
    virtual void render() {}
    virtual void bind(const std::string& event_name, const std::string& method_name,
                      std::vector<std::u16string> method_arguments = {});
    virtual void set_entry_mode(int32_t mode);
    virtual void toggle_entry_mode();
    virtual int32_t get_changed();
    virtual void set_changed(int32_t value);

    int32_t x = 0, y = 0, w = 0, h = 0;  // surface pixels
    plat::image_ptr image;
    int32_t frame_w = 0, frame_h = 0;  // cell size of image
    int32_t frame_x = 0, frame_y = 0;  // cell column and row shown
    int32_t body = 0;                  // packed colours; 0: no fill
    int32_t light_border = 0;          // 0: no bevel at all
    int32_t dark_border = 0;           // black when 0 and the light border is drawn
    std::u16string text;
    int32_t charset = 0;  // 10 or 14; anything else draws no caption
    int32_t align = 0;    // -1 right, 0 centred, 1 left
    plat::image_ptr img_ucode;
    int32_t visible = 1;
    int32_t active = 0;
    int32_t selected = 0;
    int32_t blinking = 0;
    std::vector<t_binding_ptr> bindings;
    int32_t entry_mode = 0;
    int32_t changed = 0;
};

using t_widget_ptr = std::shared_ptr<t_widget>;

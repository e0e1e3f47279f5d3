// The placeholder test card: every primitive of the renderer once, in the menus' 1024x768.
#include "core/placeholder_card.h"

#include <algorithm>
#include <string>

#include "platform/video.h"

namespace {

// A w x h box's two-pixel bevel, lit from the upper left, each line drawn without its end point.
void bevel(int x, int y, int w, int h) {
    plat::set_tint(230, 230, 230);
    plat::draw_line(x, y, x + w, y);
    plat::draw_line(x + 1, y + 1, x + w - 1, y + 1);
    plat::draw_line(x, y + 1, x, y + h);
    plat::draw_line(x + 1, y + 2, x + 1, y + h - 1);
    plat::set_tint(40, 40, 40);
    plat::draw_line(x + w - 2, y + 2, x + w - 2, y + h - 1);
    plat::draw_line(x + w - 1, y + 1, x + w - 1, y + h);
    plat::draw_line(x + 2, y + h - 2, x + w - 2, y + h - 2);
    plat::draw_line(x + 1, y + h - 1, x + w - 1, y + h - 1);
}

void centred(const std::string& text, int y) {
    plat::draw_text(std::string_view(text), 512 - plat::text_width(std::string_view(text)) / 2.f, y);
}

}  // namespace

void draw_placeholder_card(int frame, const plat::image* picture) {
    plat::reset_draw_state();
    plat::set_tint(16, 64, 32);
    plat::draw_rect(0, 0, 1024, 768);

    // Colour bars.
    static const int bars[8][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                   {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
    for (int i = 0; i < 8; ++i) {
        plat::set_tint(bars[i][0], bars[i][1], bars[i][2]);
        plat::draw_rect(64 + i * 112, 64, 112, 160);
    }

    // A button-like box with a bevel and its caption.
    plat::set_tint(90, 110, 160);
    plat::draw_rect(362, 280, 300, 40);
    bevel(362, 280, 300, 40);
    plat::set_tint(255, 255, 255);
    centred("Tovu Vevudu", 292);

    // Circles of the pitch and a translucent panel over them.
    plat::set_tint(240, 240, 240);
    plat::draw_oval(432, 360, 160, 160);
    plat::set_tint(16, 64, 32);
    plat::draw_oval(440, 368, 144, 144);
    plat::set_blend(plat::BLEND_ALPHA);
    plat::set_opacity(0.5f);
    plat::set_tint(0, 0, 0);
    plat::draw_rect(312, 420, 400, 40);
    plat::set_blend(plat::BLEND_MASK);
    plat::set_opacity(1);
    plat::set_tint(255, 220, 0);
    centred("placeholder screen", 432);

    // A square that moves one pixel a frame along the bottom.
    const int x = 64 + (frame * 4) % (1024 - 128 - 16);
    plat::set_tint(255, 128, 0);
    plat::draw_rect(x, 700, 16, 16);
    plat::set_tint(200, 200, 200);
    plat::draw_text(std::string_view("frame " + std::to_string(frame)), 64, 728);

    if (picture) {
        plat::set_tint(255, 255, 255);
        const float w = 256, h = picture->height() * 256.f / std::max(picture->width(), 1);
        plat::draw_image_rect(*picture, 1024 - 64 - w, 560 - h / 2, w, h, 0, 0, picture->width(), picture->height());
    }
    plat::reset_draw_state();
}

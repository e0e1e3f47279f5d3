// The contact sheet contact_sheet.png beside the data folders: every generated picture at 1:1
// under its file name, on a checkerboard that shows transparency, for review at a glance.
#include <algorithm>

#include "gen.h"

namespace gen {

void gen_contact_sheet(context& ctx) {
    constexpr int kWidth = 2100, kGap = 12, kLabel = 18;
    font_renderer label("DejaVuSans.ttf", 12);
    // Shelf packing in generation order.
    struct spot {
        int x, y;
    };
    std::vector<spot> spots;
    int x = kGap, y = kGap, shelf = 0;
    for (auto& e : ctx.pictures) {
        int w = std::max(e.pic.w, label.measure(e.name)), h = e.pic.h + kLabel;
        if (x + w + kGap > kWidth && x > kGap) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        spots.push_back({x, y});
        x += w + kGap;
        shelf = std::max(shelf, h);
    }
    canvas sheet(kWidth, y + shelf + kGap, opaque(0x202226));
    for (size_t i = 0; i < ctx.pictures.size(); i++) {
        const canvas& pic = ctx.pictures[i].pic;
        int px = spots[i].x, py = spots[i].y + kLabel;
        label.draw(sheet, spots[i].x, spots[i].y + 1, ctx.pictures[i].name, opaque(0xE0E0E0));
        for (int j = 0; j < pic.h; j++)
            for (int k = 0; k < pic.w; k++)
                sheet.set(px + k, py + j, ((k / 4 + j / 4) % 2) ? opaque(0x55585E) : opaque(0x45484E));
        sheet.paste(pic, px, py);
    }
    ctx.write_png("contact_sheet.png", sheet, false);
}

}  // namespace gen

// Loading and reading the goalkeepers' contact mask.
#include "match/sim/keeper_mask.h"

#include "core/lib_image.h"
#include "match/match_world.h"
#include "platform/indexed.h"
#include "platform/system.h"

plat::pixmap_ptr load_keeper_cd() {
    plat::pixmap_ptr mask = load_pixmap("images", "keeper_cd.png");
    // Checked here once, so that reading a cell never leaves the picture.
    if (!keeper_mask_fits(*mask)) plat::fatal("Error while loading: images/keeper_cd.png");
    // A map of a few colours, only ever read: kept one byte a pixel.
    plat::keep_indexed(mask);
    return mask;
}

int32_t keeper_mask_fits(const plat::pixmap& mask) {
    // Exactly the keeper's sheet: a larger picture (a mask drawn at another scale) would put
    // contact where his sprite shows none.
    return mask.width == 50 * KEEPER_MASK_COLUMNS && mask.height == 50 * KEEPER_MASK_ROWS &&
                   mask.pixels.size() >= static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height)
               ? 1
               : 0;
}

uint32_t keeper_mask_colour(int32_t column, int32_t row, int32_t cx, int32_t cy) {
    if (!img_keeper_cd || cx < 0 || cx > 49 || cy < 0 || cy > 49 || column < 0 || row < 0) return 0;
    const int32_t px = 50 * column + cx, py = 50 * row + cy;
    const plat::pixmap& m = *img_keeper_cd;
    if (px >= m.width || py >= m.height) return 0;
    return m.read(px, py) & 0xFFFFFFu;
}

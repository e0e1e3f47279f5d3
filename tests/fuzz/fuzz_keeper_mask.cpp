// The goalkeepers' contact mask: a picture the match keeps is exactly the keeper's cells, and
// every pixel of every cell reads as a colour.
#include "fuzz_support.h"
#include "match/match_world.h"
#include "match/sim/keeper_mask.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("images/keeper_cd.png", data, size);
    img_keeper_cd.reset();
    fuzz::run([] {
        img_keeper_cd = load_keeper_cd();
        fuzz::check(img_keeper_cd->width == 50 * KEEPER_MASK_COLUMNS && img_keeper_cd->height == 50 * KEEPER_MASK_ROWS,
                    "a mask the size of the keeper's sheet");
        uint32_t seen = 0;
        for (int32_t row = 0; row < KEEPER_MASK_ROWS; ++row)
            for (int32_t column = 0; column < KEEPER_MASK_COLUMNS; ++column)
                for (int32_t y = 0; y < 50; ++y)
                    for (int32_t x = 0; x < 50; ++x) seen |= keeper_mask_colour(column, row, x, y);
        fuzz::check(seen <= 0xFFFFFFu, "mask colours without alpha");
    });
    img_keeper_cd.reset();
    return 0;
}

// A pitch tile with a pitch palette swapped into it: the tile is the input, the palette one of
// the generated palette files.
#include "fuzz_support.h"
#include "match/loading/match_assets.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    fuzz::put("images/stadium/palettes/normal_sunny.pal", fuzz::generated("images/stadium/palettes/normal_sunny.pal"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("images/stadium/generic_00.png", data, size);
    fuzz::run([] { load_pitch_tile(0, 0, "images/stadium/palettes/normal_sunny.pal"); });
    return 0;
}
